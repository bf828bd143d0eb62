#pragma once

#include <QModelIndex>
#include <QPointer>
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

class CAbstractElementListModel;
class CITaskListModel;
class CLogicModelFactory;

// The node of one area: its area row, then one list per element kind that the node parameter
// asks for, then child areas added later. It re-emits the area's events and its lists' element
// events, and answers the tree's lookups by GUID.
class KOVREL_EXPORT CAbstractAreaModel : public QuorixGUIToolkit::CCombination_Model,
                                         public IUiAreaObserver,
                                         public CAbstractLogicModelType {
    Q_OBJECT

public:
    CAbstractAreaModel(const std::string& areaGUID, QObject* parent);
    CAbstractAreaModel(std::shared_ptr<corvane::IGroup> area, QObject* parent);
    ~CAbstractAreaModel() override;

    LogicModelType GetLogicModelType() const override { return Area; }
    std::string GetAreaID() const { return m_areaID; }
    bool GetAllAreaModels(QVector<CAbstractAreaModel*>& out) const;

    virtual void AddAreaModel(const std::string& areaGUID) = 0;

signals:
    void SignalElementEvent(const Kovrel::CElementEvent& eventElement);
    void SignalAreaEvent(const Kovrel::CAreaEvent& eventArea);
    void SignalAreaEventThis(const Kovrel::CAreaEvent& eventArea);

protected:
    bool IsExistArea(const std::string& areaGUID) const;
    void DeleteAreaModel(const std::string& areaGUID);
    QModelIndex GetAreaIndex() const;
    // Whether a call of the layer may still emit; false once the model has begun to go.
    virtual bool AcceptsEvents() const { return true; }

    std::string m_areaID;

private slots:
    void OnAreaEvent(const Kovrel::CAreaEvent& eventArea);

private:
    void UpdateUiAreaState(const corvane::IGroupObserver::Param& param) override;
};

// A host must not destroy this model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal it emits on the
// layer's thread may run: the destruction waits for the emission in progress, which waits for the
// GUI thread.
class KOVREL_EXPORT CAreaModel : public CAbstractAreaModel {
    Q_OBJECT

public:
    CAreaModel(LogicNodeParam param, std::shared_ptr<corvane::IGroupManager> manager,
               const std::string& areaGUID, CLogicModelFactory* factory, QObject* parent,
               StruResouceOfElementParam resources, const std::string& areaName);
    CAreaModel(LogicNodeParam param, std::shared_ptr<corvane::IGroupManager> manager,
               std::shared_ptr<corvane::IGroup> area,
               const std::vector<std::shared_ptr<corvane::IElement>>& elements,
               CLogicModelFactory* factory, QObject* parent, StruResouceOfElementParam resources);
    ~CAreaModel() override;

    using CAbstractAreaModel::GetAllAreaModels;

    corvane::IGroup* GetArea() const { return m_area.get(); }
    CAreaModel* FindAreaModelByAreaID(const std::string& areaID) const;
    corvane::IGroup* FindAreaByAreaID(const std::string& areaID) const;
    CAreaModel* FindAreaModelByElementID(const std::string& elementID) const;
    corvane::IElement* FindElementByElementID(const std::string& elementID) const;
    bool GetAllAreaModels(QVector<CAreaModel*>& out) const;
    bool GetAllAreas(QVector<corvane::IGroup*>& out) const;
    bool GetAllElementListModels(QVector<CAbstractElementListModel*>& out) const;
    bool GetAllElements(QVector<corvane::IElement*>& out) const;
    bool GetAllTaskListModels(QVector<CITaskListModel*>& out) const;
    bool GetChildAreaModels(QVector<CAreaModel*>& out) const;
    bool GetChildAreas(QVector<corvane::IGroup*>& out) const;
    CAbstractElementListModel* GetChildElementListModel(LogicModelType type) const;
    CITaskListModel* GetChildTaskListModel() const;
    bool GetChildElements(QVector<corvane::IElement*>& out) const;
    QModelIndex GetAreaIndexByAreaID(const std::string& areaID);
    QModelIndex GetElementIndexByElementID(const std::string& elementID);

protected:
    bool AcceptsEvents() const override { return m_link.IsOpen(); }

private:
    void Build(const std::vector<std::shared_ptr<corvane::IElement>>* elements);
    void AddAreaRow();
    void AddAreaModel(const std::string& areaGUID) override;
    void creatElementListModel(LogicModelType type);
    void creatElementListModel(LogicModelType type,
                               const std::vector<std::shared_ptr<corvane::IElement>>& elements);
    void creatElementListModel(LogicModelType type,
                               const std::vector<std::shared_ptr<corvane::IElement>>* elements);
    template <class Visit>
    bool forEachSubModel(Visit visit) const;
    void createTaskElementListModel();

    std::shared_ptr<corvane::IGroupManager> m_groupManager;
    std::shared_ptr<corvane::IGroup> m_area;
    LogicNodeParam m_param;
    QPointer<CLogicModelFactory> m_factory;
    StruResouceOfElementParam m_resources;
    CObserverLink<corvane::IGroup, corvane::IGroupObserver> m_link;
};

}  // namespace Kovrel
