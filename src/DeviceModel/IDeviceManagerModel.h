#pragma once

#include <QWidget>
#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <Kovrel/DeviceModel/VideoDeviceNodeParam.h>
#include <Kovrel/KovrelExport.h>
#include <Kovrel/DeviceModel/ObserverLink.h>
#include "QuorixGUIToolkit/Combination_Model.h"
#include "corvane/DeviceInterfaces.h"

namespace Kovrel {

class CIDeviceModel;

// The root of the device tree: one device node per device of the manager, stacked as the
// sub-models of one combination model. Nodes that the filter rejects are kept aside, hidden, and
// come back at the end when they pass it again.
//
// The shown nodes follow the manager's order of its devices by the live-list rule of every tree:
// its added and deleted events are hints, and once they are in the model reads the manager's
// list once and brings its nodes to it. A node the filter showed again stays after the others,
// in the order they came back, as does a device added after it.
//
// The manager reports devices added and deleted on its own thread; that only emits signals, and
// the queued slot changes the tree on the GUI thread. SignalUpdateDev is emitted on the
// reporting thread, so its receivers connect with the automatic or queued type.
//
// A host must not destroy this model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal it emits on the
// layer's thread may run: the destruction waits for the emission in progress, which waits for the
// GUI thread.
class KOVREL_EXPORT CIDeviceManagerModel : public QuorixGUIToolkit::CCombination_Model,
                                           public corvane::IAbstractDeviceManagerObserver {
    Q_OBJECT

public:
    // parent is accepted for the callers' sake and not used: the owner deletes the model.
    CIDeviceManagerModel(VideoDeviceNodeParam param,
                         std::shared_ptr<corvane::IAbstractDeviceManager> deviceManager,
                         QObject* parent = nullptr, QWidget* parentWidget = nullptr);
    ~CIDeviceManagerModel() override;

    using QuorixGUIToolkit::CCombination_Model::parent;

    // The shown nodes, in order; always true.
    bool FindDeviceModels(std::vector<CIDeviceModel*>& models) const;
    // The shown node of the device, or null; hidden nodes are not found.
    CIDeviceModel* FindDeviceModelByDeviceGUID(const std::string& deviceGUID) const;

    // True hides the node. Asked when a node is made and again after each event of its device
    // that may change the answer (online, offline, name, record, abilities), so a rule may read
    // any of these and the rows follow it.
    virtual bool needFilter(CIDeviceModel* model);
    // Hides the shown nodes that the filter now rejects.
    void updateFilter();
    // Shows every hidden node again (after the shown ones), then filters all of them.
    void updateFilterEx();

    void setLoginFailedNeedInfoDeviceGUID(const std::string& deviceGUID);

    void updateAbstractDeviceManagerState(
        const IAbstractDeviceManagerObserver::Param& param) override;

signals:
    void SignalUpdateDevMgr(IAbstractDeviceManagerObserver::Param param);
    void SignalUpdateDev();
    void signalDeviceEvent(corvane::IAbstractDeviceObserver::Param param);

private slots:
    void OnUpdateDevMgr(IAbstractDeviceManagerObserver::Param param);
    void onSignalVideoDeviceEvent(corvane::IAbstractDeviceObserver::Param param);

private:
    void judgeAgain(const corvane::IAbstractDeviceObserver::Param& param);
    void AddDeviceModel(const std::string& deviceGUID);
    bool DeleteDeviceModel(const std::string& deviceGUID);
    bool IsExistDevice(const std::string& deviceGUID) const;
    // A new node for the device, kept as shown or as hidden by the filter; null when it cannot
    // be made.
    CIDeviceModel* makeNode(const std::string& deviceGUID);
    void hide(CIDeviceModel* model);
    void show(CIDeviceModel* model);
    void forget(CIDeviceModel* model);

    std::shared_ptr<corvane::IAbstractDeviceManager> m_pDeviceManager;
    VideoDeviceNodeParam m_param;
    QWidget* m_pParentWidget = nullptr;
    std::set<std::string> m_setLoginFailedNeedInfoDeviceGUID;
    std::vector<CIDeviceModel*> m_vecHiddenModels;
    // Every node, shown or hidden, by the GUID it was built for; a device has at most one.
    struct NodeState {
        CIDeviceModel* model = nullptr;
        bool hidden = false;
    };
    std::unordered_map<std::string, NodeState> m_nodes;
    // The shown nodes, in the manager's order but for those that came back after the others.
    class NodeRows;
    std::unique_ptr<NodeRows> m_rows;
    std::vector<std::string> m_cameBack;  // in the order they came
    CObserverLink<corvane::IAbstractDeviceManager, corvane::IAbstractDeviceManagerObserver> m_link;
};

}  // namespace Kovrel
