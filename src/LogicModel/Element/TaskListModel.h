#pragma once

#include <QModelIndex>
#include <QVector>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/LogicEvent.h>
#include <Kovrel/LogicModel/LogicModelDefine.h>
#include <Kovrel/LogicModel/ObserverLink.h>
#include "QuorixGUIToolkit/Combination_Model.h"
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

// The intelligent-analysis tasks of one area: an optional "Task" header row and one task node
// per task. The list follows the area's task additions and removals.
class KOVREL_EXPORT CITaskListModel : public QuorixGUIToolkit::CCombination_Model,
                                      public CAbstractLogicModelType,
                                      public IUiAreaObserver {
    Q_OBJECT

public:
    CITaskListModel(const LogicNodeParam& param,
                    std::shared_ptr<corvane::IGroupManager> groupManager,
                    std::shared_ptr<corvane::IGroup> area, QObject* parent);
    ~CITaskListModel() override;

    bool GetAllElements(QVector<corvane::IElement*>& out) const;
    QModelIndex GetElementIndex(const std::string& elementGUID);
    bool IsExistElement(const std::string& elementGUID) const;
    corvane::IElement* getElementByGuid(const std::string& elementGUID);
    LogicModelType GetLogicModelType() const override { return TaskList; }

signals:
    void signalUiAreaEvent(IUiAreaObserver::Param struParam);

private slots:
    void onUiAreaEvent(IUiAreaObserver::Param struParam);

private:
    virtual void AddElement(const std::string& elementGUID, unsigned int row);
    void AddElements(std::vector<std::shared_ptr<corvane::IElement>> elements, unsigned int row);
    virtual void RemoveElement(const std::string& elementGUID);
    void UpdateUiAreaState(const corvane::IGroupObserver::Param& param) override;

    std::shared_ptr<corvane::IGroupManager> m_groupManager;
    std::shared_ptr<corvane::IGroup> m_area;
    LogicNodeParam m_param;
    CObserverLink<corvane::IGroup, corvane::IGroupObserver> m_link;
};

}  // namespace Kovrel
