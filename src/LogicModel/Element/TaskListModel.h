#pragma once

#include <QModelIndex>
#include <QVector>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/LogicEvent.h>
#include <Kovrel/LogicModel/LogicModelDefine.h>
#include <Kovrel/DeviceModel/ObserverLink.h>
#include "QuorixGUIToolkit/Combination_Model.h"
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

// The intelligent-analysis tasks of one area: an optional "Task" header row and one task node
// per task, in the area's order. The list follows the area's tasks as they join, leave and move.
//
// A host must not destroy this model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal it emits on the
// layer's thread may run: the destruction waits for the emission in progress, which waits for the
// GUI thread.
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
    class TaskRows;

    // Hints to the live list of tasks: the nodes follow the area's order at the next reconcile.
    virtual void AddElement(const std::string& elementGUID, unsigned int row);
    void AddElements(std::vector<std::shared_ptr<corvane::IElement>> elements, unsigned int row);
    virtual void RemoveElement(const std::string& elementGUID);
    void UpdateUiAreaState(const corvane::IGroupObserver::Param& param) override;

    std::shared_ptr<corvane::IGroupManager> m_groupManager;
    std::shared_ptr<corvane::IGroup> m_area;
    LogicNodeParam m_param;
    // The task nodes follow the area's tasks, in the area's order; its events are hints.
    std::unique_ptr<TaskRows> m_tasks;
    CObserverLink<corvane::IGroup, corvane::IGroupObserver> m_link;
};

}  // namespace Kovrel
