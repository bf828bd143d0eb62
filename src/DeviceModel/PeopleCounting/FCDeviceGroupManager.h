#pragma once

// Reads the people-counting camera groups from the devices themselves and fills the group model.
// Per online device of categories 0 and 182: one capability request, one group-list request, and
// with a logic tree one channel conversion per listed channel. The requests of a device run one
// after another on a small shared pool of threads, several devices at once; each device's result
// is applied on the GUI thread, in device order, one device per event-loop turn.

#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/PeopleCounting/FCDeviceGroupModel.h>
#include <Kovrel/KovrelExport.h>
#include "QuorixGUIToolkit/ObjectSingleton.h"
#include "corvane/DeviceInterfaces.h"

namespace Abilex {
class CPCDeviceGroupChannelInfo;
}  // namespace Abilex

namespace Kovrel {

class CFCDeviceGroupManager;
class CIDeviceManagerModel;
class CLogicModel;

}  // namespace Kovrel

// One instance slot for the library and its host: instantiated and exported by the library, so
// the host's inline calls reach the library's slot. Declared before the class takes it as base,
// which would otherwise fix its visibility as hidden.
extern template class KOVREL_EXPORT
    QuorixGUIToolkit::CObjectSingleton<Kovrel::CFCDeviceGroupManager>;

namespace Kovrel {

class KOVREL_EXPORT CFCDeviceGroupManager
    : public QObject,
      public QuorixGUIToolkit::CObjectSingleton<CFCDeviceGroupManager> {
    Q_OBJECT

public:
    explicit CFCDeviceGroupManager(QObject* parent = nullptr);
    ~CFCDeviceGroupManager() override;

    // Creates the group model, or gives the parameter to the one there is, then refreshes.
    // Always true.
    bool initDeviceGroupModel(const FCDeviceGroupModelNodeParam& param);
    // Keeps the model only while the manager has none; the manager then owns it.
    void SetDeviceGroupModel(CFCDeviceGroupModel* model);
    CFCDeviceGroupModel* getDeviceGroupModel() const;
    CLogicModel* getLogicModel() const;
    // The logic tree in which the groups' channels are looked up; not owned.
    void setGroupChannelMode(CLogicModel* logicModel);

    // Clears the group model and starts reading every device's groups again; returns at once,
    // false only without a group model. signalRefreshFinished follows once every device of this
    // refresh has been applied; a later refresh drops what an earlier one has not yet applied.
    bool refreshDeviceGroupModel();
    void updateCustomGroupData(tag_FCGroupListInfo groups);
    void deletcCustomGroupData(std::vector<std::string> groupIDs);

    // The device-manager model of the devices that take part (for the host's own views).
    CIDeviceManagerModel* getDeviceManagerModel() const { return m_pDeviceManagerModel; }
    // The groups of the device whose update completed last.
    const tag_FCGroupListInfo& getLastGroupList() const { return m_lastGroupList; }

    // Waits until no device request of any manager is running (or msecs pass; -1 waits for
    // good). Results that arrive for a deleted manager are dropped. Without this call, the
    // application's destructor drops the requests not yet started and waits for the running
    // ones, so none outlives the application.
    static bool waitForRequests(int msecs = -1);

signals:
    void signalDeviceRemoved(std::string strDeviceGUID);
    void signalRefreshFinished();

private slots:
    void onDeviceRemoved(const QModelIndex& miParent, int iStart, int iEnd);
    void onDeviceInserted(const QModelIndex& miParent, int iStart, int iEnd);

private:
    struct DeviceGroups;
    struct Refresh;

    // Queues the device's requests in the given refresh (a refresh of its own when null).
    void refreshSingleDevice(std::string deviceGUID, std::shared_ptr<Refresh> refresh = nullptr);
    // The device's requests, on a pool thread: nothing of the manager is touched.
    static DeviceGroups updateGroupDeviceItem(std::string deviceGUID, bool convertChannels);
    // On the GUI thread: the result of the refresh's device in the given place.
    void onDeviceGroupsRead(const std::shared_ptr<Refresh>& refresh, std::size_t place,
                            DeviceGroups groups);
    void applyDeviceGroups(const DeviceGroups& groups);

    CIDeviceManagerModel* m_pDeviceManagerModel = nullptr;  // a Qt child
    // Watched: a model given by the host may be deleted by its own parent first.
    QPointer<CFCDeviceGroupModel> m_pGroupModel;
    QPointer<CLogicModel> m_pLogicModel;
    tag_FCGroupListInfo m_lastGroupList;
    // Results of refreshes started before the current one are dropped.
    std::uint64_t m_refreshGeneration = 0;
};

// Whether the device can keep camera groups.
KOVREL_EXPORT bool isSupportPCDeviceGroupCap(const std::string& deviceGUID);
// Reads the device's camera groups into info; false when the device cannot be asked or its
// answer is no group list.
KOVREL_EXPORT bool getPCDeviceGroupChannelInfo(Abilex::CPCDeviceGroupChannelInfo& info,
                                               const std::string& deviceGUID);

}  // namespace Kovrel
