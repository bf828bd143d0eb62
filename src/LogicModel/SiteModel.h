#pragma once

#include <memory>
#include <string>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/LogicEvent.h>
#include <Kovrel/DeviceModel/ObserverLink.h>
#include "QuorixGUIToolkit/Combination_Model.h"
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

class CLiveList;
class CSiteModelFactory;

// The composite at the top of the logic tree. It observes the group manager; each callback
// becomes a CSiteEvent that the GUI thread applies by adding, deleting or moving area models.
class KOVREL_EXPORT CAbstractSiteModel : public QuorixGUIToolkit::CCombination_Model,
                                         public corvane::ISiteManagerObserver,
                                         public IUiSiteObserver {
    Q_OBJECT

public:
    explicit CAbstractSiteModel(QObject* parent = nullptr);
    ~CAbstractSiteModel() override;

    virtual void Init() = 0;
    virtual void Uninit() = 0;
    virtual void UpdateSiteManagerState(const corvane::ISiteManagerObserver::Param& param);
    virtual void AddSiteModel(const std::string& siteGUID) = 0;
    virtual bool DeleteSiteModel(const std::string& siteGUID) = 0;
    virtual bool IsExistSiteModel(const std::string& siteGUID) const = 0;
    virtual void AddAreaModel(const std::string& areaGUID, const std::string& areaName,
                              int position) = 0;
    virtual void AddAreaModel(const std::string& areaGUID, int position) = 0;
    virtual void DeleteAreaModel(const std::string& areaGUID) = 0;
    virtual bool IsExistAreaModel(const std::string& areaGUID) const = 0;
    virtual void ChangeAreaOrder(const std::string& areaGUID, unsigned int position) = 0;

signals:
    void SignalSiteEvent(const Kovrel::CSiteEvent& eventSite);

protected:
    // Undoes the constructor's connection: the model still emits site events but acts on none.
    void DisconnectSiteEvent();

private slots:
    void OnSiteEvent(const Kovrel::CSiteEvent& eventSite);
};

// A host must not destroy this model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal it emits on the
// layer's thread may run: the destruction waits for the emission in progress, which waits for the
// GUI thread.
class KOVREL_EXPORT CSiteModel : public CAbstractSiteModel {
    Q_OBJECT

public:
    CSiteModel(bool flag, std::shared_ptr<corvane::IGroupManager> manager, QObject* parent);
    ~CSiteModel() override;

protected:
    CSiteModel(bool flag, std::shared_ptr<corvane::IGroupManager> manager,
               const std::string& siteGUID, CSiteModelFactory* factory, QObject* parent);

    int GetFirstSiteModel() const;
    // Starts the group manager's callbacks. Only a model that is built to its last class calls it,
    // before it lists the areas; no base constructor does, so no callback reaches a half-built
    // model.
    void AttachToManager();
    // Stops the group manager's callbacks; subclasses call it first thing in their destructor.
    void DetachFromManager();
    void UpdateUiSiteStateChanged(const corvane::IGroupManagerObserver::Param& param) override;
    // The live list that counts each site event as it is emitted; set before AttachToManager.
    void CountEventsIn(CLiveList& list) { m_counted = &list; }

    std::shared_ptr<corvane::IGroupManager> m_groupManager;

private:
    CObserverLink<corvane::IGroupManager, corvane::IGroupManagerObserver> m_managerLink;
    CLiveList* m_counted = nullptr;
};

}  // namespace Kovrel
