#pragma once

// Devices of the in-memory logical layer: a device manager whose devices hold every resource kind,
// and the stream-media-server manager. Mutators change the state at once and raise the matching
// observer events, which reach the observers on the layer's thread (see CObserverSet).
//
// A "copy" that the managers hand out is the live object itself, so every holder sees every
// change. On a resource-added event strChildText2 carries the resource's GUID and strChildText1
// its name, which is what the three-text copy calls take.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "corvane/DeviceInterfaces.h"
#include "support/ObserverSet.h"

namespace KovrelTest {

enum class ResourceKind {
    Channel,
    Task,
    AlarmInput,
    AlarmOutput,
    AudioInput,
    Broadcast,
    CardReader,
    Door,
    LaneController,
    Zone,
    Radar,
};

// The device event codes of a kind and its own row codes.
struct ResourceKindCodes {
    int added;
    int removed;
    int batchKind;  // kind of a batch removal (event 58); 0 where the kind has none
    int online;
    int offline;
    int renamed;
};

const ResourceKindCodes& codesOf(ResourceKind kind);

struct ResourceSpec {
    std::string guid;
    std::string name;
    unsigned int no = 0;
    bool online = true;
    unsigned int doorNo = 0;  // card readers: the door they serve
};

template <class Interface>
struct KindOf;

template <>
struct KindOf<corvane::IAbstractChannel> {
    static constexpr ResourceKind value = ResourceKind::Channel;
};
template <>
struct KindOf<corvane::IAbstractTask> {
    static constexpr ResourceKind value = ResourceKind::Task;
};
template <>
struct KindOf<corvane::IAbstractAlarmInput> {
    static constexpr ResourceKind value = ResourceKind::AlarmInput;
};
template <>
struct KindOf<corvane::IAbstractAlarmOutput> {
    static constexpr ResourceKind value = ResourceKind::AlarmOutput;
};
template <>
struct KindOf<corvane::IAbstractAudioInput> {
    static constexpr ResourceKind value = ResourceKind::AudioInput;
};
template <>
struct KindOf<corvane::IAbstractBroadcast> {
    static constexpr ResourceKind value = ResourceKind::Broadcast;
};
template <>
struct KindOf<corvane::IAbstractCardReader> {
    static constexpr ResourceKind value = ResourceKind::CardReader;
};
template <>
struct KindOf<corvane::IAbstractDoor> {
    static constexpr ResourceKind value = ResourceKind::Door;
};
template <>
struct KindOf<corvane::IAbstractLaneController> {
    static constexpr ResourceKind value = ResourceKind::LaneController;
};
template <>
struct KindOf<corvane::IAbstractZone> {
    static constexpr ResourceKind value = ResourceKind::Zone;
};
template <>
struct KindOf<corvane::IAbstractRadar> {
    static constexpr ResourceKind value = ResourceKind::Radar;
};

// What every resource has: identity, name and observers.
template <class Interface, class Observer>
class CFakeResource : public Interface {
public:
    CFakeResource(std::weak_ptr<CEventThread> thread, std::string ownerGUID, std::string deviceGUID,
                  ResourceSpec spec)
        : m_ownerGUID(std::move(ownerGUID)),
          m_deviceGUID(std::move(deviceGUID)),
          m_spec(std::move(spec)),
          m_observers(CObserverSet<Observer>::create(std::move(thread))) {}

    using InterfaceType = Interface;

    std::string getOwnerGUID() override { return m_ownerGUID; }
    std::string getDeviceGUID() override { return m_deviceGUID; }
    std::string getGUID() override { return m_spec.guid; }
    std::string getName() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_spec.name;
    }
    bool registerObserver(Observer* observer) override { return m_observers->add(observer); }
    bool syncUnregisterObserver(Observer* observer) override {
        return m_observers->remove(observer, true);
    }

    ResourceSpec spec() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_spec;
    }
    // Raises any event of the resource's own observers.
    void fire(const typename Observer::Param& param) { m_observers->fire(param); }
    bool hasObservers() const { return !m_observers->empty(); }

protected:
    mutable std::mutex m_mutex;
    const std::string m_ownerGUID;
    const std::string m_deviceGUID;
    ResourceSpec m_spec;
    ObserverSetPtr<Observer> m_observers;
};

// A resource with a number and an online state, which raises its kind's row codes.
template <class Interface, class Observer>
class CFakeNumberedResource : public CFakeResource<Interface, Observer> {
public:
    using CFakeResource<Interface, Observer>::CFakeResource;

    unsigned int getNo() override { return this->m_spec.no; }
    bool isOnline() override {
        std::lock_guard<std::mutex> lock(this->m_mutex);
        return this->m_spec.online;
    }

    void rename(const std::string& name) {
        {
            std::lock_guard<std::mutex> lock(this->m_mutex);
            this->m_spec.name = name;
        }
        fireOwn(codesOf(KindOf<Interface>::value).renamed);
    }
    void setOnline(bool online) {
        {
            std::lock_guard<std::mutex> lock(this->m_mutex);
            this->m_spec.online = online;
        }
        const ResourceKindCodes& codes = codesOf(KindOf<Interface>::value);
        fireOwn(online ? codes.online : codes.offline);
    }

protected:
    void fireOwn(int type) {
        typename Observer::Param param;
        if constexpr (std::is_same_v<Observer, corvane::IAbstractTaskObserver>) {
            param.strDeviceGUID = this->m_deviceGUID;
            param.strTaskGUID = this->m_spec.guid;
        } else {
            param.strGUID = this->m_spec.guid;
        }
        param.type = type;
        this->fire(param);
    }
};

using CFakeChannel =
    CFakeNumberedResource<corvane::IAbstractChannel, corvane::IAbstractChannelObserver>;
using CFakeAlarmInput =
    CFakeNumberedResource<corvane::IAbstractAlarmInput, corvane::IAbstractAlarmInputObserver>;
using CFakeAlarmOutput =
    CFakeNumberedResource<corvane::IAbstractAlarmOutput, corvane::IAbstractAlarmOutputObserver>;
using CFakeAudioInput =
    CFakeNumberedResource<corvane::IAbstractAudioInput, corvane::IAbstractAudioInputObserver>;
using CFakeBroadcast =
    CFakeNumberedResource<corvane::IAbstractBroadcast, corvane::IAbstractBroadcastObserver>;
using CFakeDoor = CFakeNumberedResource<corvane::IAbstractDoor, corvane::IAbstractDoorObserver>;
using CFakeLaneController = CFakeNumberedResource<corvane::IAbstractLaneController,
                                                  corvane::IAbstractLaneControllerObserver>;
using CFakeZone = CFakeNumberedResource<corvane::IAbstractZone, corvane::IAbstractZoneObserver>;
using CFakeRadar = CFakeNumberedResource<corvane::IAbstractRadar, corvane::IAbstractRadarObserver>;
using CFakeDeviceAnalyzeChannel =
    CFakeResource<corvane::IAbstractAnalyzeChannel, corvane::IAbstractAnalyzeChannelObserver>;

class CFakeCardReader : public CFakeNumberedResource<corvane::IAbstractCardReader,
                                                     corvane::IAbstractCardReaderObserver> {
public:
    using CFakeNumberedResource::CFakeNumberedResource;
    unsigned int getDoorNo() override { return m_spec.doorNo; }
};

// A device's intelligent-analysis task with its analyze channels.
class CFakeDeviceTask
    : public CFakeNumberedResource<corvane::IAbstractTask, corvane::IAbstractTaskObserver> {
public:
    CFakeDeviceTask(std::weak_ptr<CEventThread> thread, std::string ownerGUID,
                    std::string deviceGUID, ResourceSpec spec);

    // Raise task event 3 and 4 with the analyze channel's GUID.
    std::shared_ptr<CFakeDeviceAnalyzeChannel> addAnalyzeChannel(ResourceSpec spec);
    bool removeAnalyzeChannel(const std::string& guid);

    std::shared_ptr<CFakeDeviceAnalyzeChannel> analyzeChannel(const std::string& guid) const;
    std::vector<std::shared_ptr<CFakeDeviceAnalyzeChannel>> analyzeChannels() const;

private:
    std::weak_ptr<CEventThread> m_thread;
    std::vector<std::shared_ptr<CFakeDeviceAnalyzeChannel>> m_analyzeChannels;
};

// Everything a device reports about itself.
struct DeviceSpec {
    std::string ownerGUID;
    std::string guid;
    std::string name;
    std::string address = "10.0.0.1";
    std::uint16_t port = 8000;
    int accessMode = 0;
    int property8 = 0;
    int category = 0;
    std::string serialNumber;
    std::string accessIdentifier;
    bool online = true;
    std::string lastError = "0-0";
    corvane::LoginLockInfo loginLock;
    corvane::EventNotice notice;
    int passwordLevel = 3;
    int cloudAccessType = 0;
    std::string firmwareVersion;
    corvane::UpgradeInfo upgrade;
    bool abilityAvailable = true;
    bool supportApplication = false;
    bool property28 = false;
    int userID = -1;
    bool property30 = false;
    int property31 = 0;
};

class CFakeDevice : public corvane::IAbstractDevice {
public:
    CFakeDevice(std::weak_ptr<CEventThread> thread, DeviceSpec spec);

    std::string getOwnerGUID() override;
    std::string getGUID() override;
    std::string getName() override;
    std::string getAddress() override;
    std::uint16_t getPort() override;
    int getAccessMode() override;
    int getProperty8() override;
    corvane::Device::DeviceCategory getDeviceCategory() override;
    std::string getSerialNumber() override;
    std::string getAccessIdentifier() override;
    bool isOnline() override;
    std::string getLastError() override;
    corvane::LoginLockInfo getLoginLockInfo() override;
    corvane::EventNotice getEventNotice() override;
    int getPasswordSecurityLevel() override;
    int getCloudAccessType() override;
    std::string getFirmwareVersion() override;
    corvane::UpgradeInfo getUpgradeInfo() override;
    bool isAbilityAvailable() override;
    bool isSupportApplication() override;
    bool getProperty28() override;
    int getUserID() override;
    bool getProperty30() override;
    int getProperty31() override;
    bool registerObserver(corvane::IAbstractDeviceObserver* observer) override;
    bool syncUnregisterObserver(corvane::IAbstractDeviceObserver* observer) override;

    DeviceSpec spec() const;

    // Device events: 0 online, 2 offline, 1 offline with the login error given as "module-code",
    // 3 name, 4 any other change of the DeviceSpec, 5 cloud access type, 6 upgrade, 7 ability,
    // 8 fault, 9 notice, 32 authentication.
    void goOnline();
    void goOffline();
    void goOfflineWithLoginError(const std::string& lastError,
                                 const corvane::LoginLockInfo& loginLock = {});
    void rename(const std::string& name);
    void modify(const std::function<void(DeviceSpec&)>& change);
    void setCloudAccessType(int cloudAccessType);
    void setUpgradeInfo(const corvane::UpgradeInfo& upgrade);
    void setAbilityAvailable(bool available);
    void raiseFault(const std::string& faultInfo);
    void raiseNotice(const corvane::EventNotice& notice);
    void raiseAuthenticationState();
    // Any event, as given.
    void fire(const corvane::IAbstractDeviceObserver::Param& param);
    bool hasObservers() const { return !m_observers->empty(); }

    // Resources. Adding raises the kind's added code, removing its removed code; a batch removal
    // raises event 58 with the kind's batch code, and is refused (false, nothing removed) for the
    // kinds that have none. Adding a GUID that is there already adds nothing and returns null.
    std::shared_ptr<CFakeChannel> addChannel(ResourceSpec spec);
    std::shared_ptr<CFakeDeviceTask> addTask(ResourceSpec spec);
    std::shared_ptr<CFakeAlarmInput> addAlarmInput(ResourceSpec spec);
    std::shared_ptr<CFakeAlarmOutput> addAlarmOutput(ResourceSpec spec);
    std::shared_ptr<CFakeAudioInput> addAudioInput(ResourceSpec spec);
    std::shared_ptr<CFakeBroadcast> addBroadcast(ResourceSpec spec);
    std::shared_ptr<CFakeCardReader> addCardReader(ResourceSpec spec);
    std::shared_ptr<CFakeDoor> addDoor(ResourceSpec spec);
    std::shared_ptr<CFakeLaneController> addLaneController(ResourceSpec spec);
    std::shared_ptr<CFakeZone> addZone(ResourceSpec spec);
    std::shared_ptr<CFakeRadar> addRadar(ResourceSpec spec);
    bool removeResource(ResourceKind kind, const std::string& guid);
    bool removeResources(ResourceKind kind, const std::unordered_set<std::string>& guids);

    std::shared_ptr<CFakeChannel> channel(const std::string& guid) const;
    std::shared_ptr<CFakeDeviceTask> task(const std::string& guid) const;
    std::shared_ptr<CFakeAlarmInput> alarmInput(const std::string& guid) const;
    std::shared_ptr<CFakeAlarmOutput> alarmOutput(const std::string& guid) const;
    std::shared_ptr<CFakeAudioInput> audioInput(const std::string& guid) const;
    std::shared_ptr<CFakeBroadcast> broadcast(const std::string& guid) const;
    std::shared_ptr<CFakeCardReader> cardReader(const std::string& guid) const;
    std::shared_ptr<CFakeDoor> door(const std::string& guid) const;
    std::shared_ptr<CFakeLaneController> laneController(const std::string& guid) const;
    std::shared_ptr<CFakeZone> zone(const std::string& guid) const;
    std::shared_ptr<CFakeRadar> radar(const std::string& guid) const;

    // Fills the lists of the copy record, in the order in which the resources were added.
    void copyResources(corvane::DevcieAndResourceCopy& copy,
                       const std::vector<std::string>& listNames) const;

    // The resources of one kind, in the order of adding, and one of them by GUID (null if none).
    template <class Fake>
    std::vector<std::shared_ptr<Fake>> all() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return listOf<Fake>();
    }
    template <class Fake>
    std::shared_ptr<Fake> resource(const std::string& guid) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& item : listOf<Fake>()) {
            if (item->getGUID() == guid) {
                return item;
            }
        }
        return nullptr;
    }

private:
    template <class Fake>
    std::vector<std::shared_ptr<Fake>>& listOf() {
        if constexpr (std::is_same_v<Fake, CFakeChannel>) {
            return m_channels;
        } else if constexpr (std::is_same_v<Fake, CFakeDeviceTask>) {
            return m_tasks;
        } else if constexpr (std::is_same_v<Fake, CFakeAlarmInput>) {
            return m_alarmInputs;
        } else if constexpr (std::is_same_v<Fake, CFakeAlarmOutput>) {
            return m_alarmOutputs;
        } else if constexpr (std::is_same_v<Fake, CFakeAudioInput>) {
            return m_audioInputs;
        } else if constexpr (std::is_same_v<Fake, CFakeBroadcast>) {
            return m_broadcasts;
        } else if constexpr (std::is_same_v<Fake, CFakeCardReader>) {
            return m_cardReaders;
        } else if constexpr (std::is_same_v<Fake, CFakeDoor>) {
            return m_doors;
        } else if constexpr (std::is_same_v<Fake, CFakeLaneController>) {
            return m_laneControllers;
        } else if constexpr (std::is_same_v<Fake, CFakeZone>) {
            return m_zones;
        } else {
            static_assert(std::is_same_v<Fake, CFakeRadar>, "not a resource of a device");
            return m_radars;
        }
    }
    template <class Fake>
    const std::vector<std::shared_ptr<Fake>>& listOf() const {
        return const_cast<CFakeDevice*>(this)->listOf<Fake>();
    }
    template <class Fake>
    std::shared_ptr<Fake> add(ResourceSpec spec);
    template <class Fake>
    bool remove(const std::string& guid);
    template <class Fake>
    std::vector<std::string> removeAll(const std::unordered_set<std::string>& guids);

    void fireType(int type);
    void change(const std::function<void(DeviceSpec&)>& apply, int type);

    std::weak_ptr<CEventThread> m_thread;
    const std::string m_guid;
    mutable std::mutex m_mutex;
    DeviceSpec m_spec;
    ObserverSetPtr<corvane::IAbstractDeviceObserver> m_observers;
    std::vector<std::shared_ptr<CFakeChannel>> m_channels;
    std::vector<std::shared_ptr<CFakeDeviceTask>> m_tasks;
    std::vector<std::shared_ptr<CFakeAlarmInput>> m_alarmInputs;
    std::vector<std::shared_ptr<CFakeAlarmOutput>> m_alarmOutputs;
    std::vector<std::shared_ptr<CFakeAudioInput>> m_audioInputs;
    std::vector<std::shared_ptr<CFakeBroadcast>> m_broadcasts;
    std::vector<std::shared_ptr<CFakeCardReader>> m_cardReaders;
    std::vector<std::shared_ptr<CFakeDoor>> m_doors;
    std::vector<std::shared_ptr<CFakeLaneController>> m_laneControllers;
    std::vector<std::shared_ptr<CFakeZone>> m_zones;
    std::vector<std::shared_ptr<CFakeRadar>> m_radars;
};

class CFakeDeviceManager : public corvane::IAbstractDeviceManager {
public:
    explicit CFakeDeviceManager(std::weak_ptr<CEventThread> thread);

    // Adds a device and raises the manager's event 0; null when the GUID is taken.
    std::shared_ptr<CFakeDevice> addDevice(DeviceSpec spec);
    // Removes a device and raises event 1; holders keep their copy.
    bool deleteDevice(const std::string& guid);
    std::shared_ptr<CFakeDevice> device(const std::string& guid) const;
    std::vector<std::shared_ptr<CFakeDevice>> devices() const;
    void fire(const corvane::IAbstractDeviceManagerObserver::Param& param);
    bool hasObservers() const { return !m_observers->empty(); }

    bool getAllAbstractDeviceStructs(std::vector<corvane::AbstractDeviceStruct>& devices) override;
    bool getAbstractDeviceByGUID(corvane::AbstractDeviceStruct& device,
                                 const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractDevice> createDeviceCopy(
        const std::string& deviceGUID) override;
    bool createAllDeviceCopy(
        std::vector<std::shared_ptr<corvane::IAbstractDevice>>& devices) override;
    bool createDeviceAndResourceCopy(corvane::DevcieAndResourceCopy& copy,
                                     const std::string& deviceGUID,
                                     const std::vector<std::string>& listNames) override;

    std::shared_ptr<corvane::IAbstractChannel> createChannelCopy(const std::string& deviceGUID,
                                                                 const std::string& text2,
                                                                 const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractChannel> createChannelCopy(
        const std::string& deviceGUID, const std::string& channelGUID) override;
    bool createAllChannelCopys(std::vector<std::shared_ptr<corvane::IAbstractChannel>>& channels,
                               const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractTask> createTaskCopy(const std::string& deviceGUID,
                                                           const std::string& text2,
                                                           const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractTask> createTaskCopy(const std::string& deviceGUID,
                                                           const std::string& taskGUID) override;
    bool createAllTaskCopys(std::vector<std::shared_ptr<corvane::IAbstractTask>>& tasks,
                            const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractAnalyzeChannel> createAnalyzeChannelCopy(
        const std::string& deviceGUID, const std::string& taskGUID, const std::string& text2,
        const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractAnalyzeChannel> createAnalyzeChannelCopy(
        const std::string& deviceGUID, const std::string& taskGUID,
        const std::string& analyzeChannelGUID) override;
    bool createAllAnalyzeChannelCopys(
        std::vector<std::shared_ptr<corvane::IAbstractAnalyzeChannel>>& analyzeChannels,
        const std::string& deviceGUID, const std::string& taskGUID) override;
    std::shared_ptr<corvane::IAbstractAlarmInput> createAlarmInputCopy(
        const std::string& deviceGUID, const std::string& text2, const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractAlarmInput> createAlarmInputCopy(
        const std::string& deviceGUID, const std::string& alarmInputGUID) override;
    bool createAllAlarmInputCopys(
        std::vector<std::shared_ptr<corvane::IAbstractAlarmInput>>& alarmInputs,
        const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractAudioInput> createAudioInputCopy(
        const std::string& deviceGUID, const std::string& text2, const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractAudioInput> createAudioInputCopy(
        const std::string& deviceGUID, const std::string& audioInputGUID) override;
    bool createAllAudioInputCopys(
        std::vector<std::shared_ptr<corvane::IAbstractAudioInput>>& audioInputs,
        const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractBroadcast> createBroadcastCopy(
        const std::string& deviceGUID, const std::string& text2, const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractBroadcast> createBroadcastCopy(
        const std::string& deviceGUID, const std::string& broadcastGUID) override;
    bool createAllBroadcastCopys(
        std::vector<std::shared_ptr<corvane::IAbstractBroadcast>>& broadcasts,
        const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractAlarmOutput> createAlarmOutputCopy(
        const std::string& deviceGUID, const std::string& text2, const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractAlarmOutput> createAlarmOutputCopy(
        const std::string& deviceGUID, const std::string& alarmOutputGUID) override;
    bool createAllAlarmOutputCopys(
        std::vector<std::shared_ptr<corvane::IAbstractAlarmOutput>>& alarmOutputs,
        const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractCardReader> createCardReaderCopy(
        const std::string& deviceGUID, const std::string& text2, const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractCardReader> createCardReaderCopy(
        const std::string& deviceGUID, const std::string& cardReaderGUID) override;
    bool createAllCardReaderCopys(
        std::vector<std::shared_ptr<corvane::IAbstractCardReader>>& cardReaders,
        const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractDoor> createDoorCopy(const std::string& deviceGUID,
                                                           const std::string& text2,
                                                           const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractDoor> createDoorCopy(const std::string& deviceGUID,
                                                           const std::string& doorGUID) override;
    bool createAllDoorCopys(std::vector<std::shared_ptr<corvane::IAbstractDoor>>& doors,
                            const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractLaneController> createLaneControllerCopy(
        const std::string& deviceGUID, const std::string& text2, const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractLaneController> createLaneControllerCopy(
        const std::string& deviceGUID, const std::string& laneControllerGUID) override;
    bool createAllLaneControllerCopys(
        std::vector<std::shared_ptr<corvane::IAbstractLaneController>>& laneControllers,
        const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractZone> createZoneCopy(const std::string& deviceGUID,
                                                           const std::string& text2,
                                                           const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractZone> createZoneCopy(const std::string& deviceGUID,
                                                           const std::string& zoneGUID) override;
    bool createAllZoneCopys(std::vector<std::shared_ptr<corvane::IAbstractZone>>& zones,
                            const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractRadar> createRadarCopy(const std::string& deviceGUID,
                                                             const std::string& text2,
                                                             const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractRadar> createRadarCopy(const std::string& deviceGUID,
                                                             const std::string& radarGUID) override;
    bool createAllRadarCopys(std::vector<std::shared_ptr<corvane::IAbstractRadar>>& radars,
                             const std::string& deviceGUID) override;

    bool registerObserver(corvane::IAbstractDeviceManagerObserver* observer) override;
    bool asyncUnregisterObserver(corvane::IAbstractDeviceManagerObserver* observer) override;
    bool syncUnregisterObserver(corvane::IAbstractDeviceManagerObserver* observer) override;

private:
    template <class Fake, class Interface>
    std::shared_ptr<Interface> copyOne(const std::string& deviceGUID,
                                       const std::string& guid) const;
    template <class Fake, class Interface>
    bool copyAll(std::vector<std::shared_ptr<Interface>>& out, const std::string& deviceGUID) const;

    std::weak_ptr<CEventThread> m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<CFakeDevice>> m_devices;  // in the order they were added
    // The same devices by GUID, as a real manager finds them: every copy call looks one up.
    std::unordered_map<std::string, std::shared_ptr<CFakeDevice>> m_byGUID;
    ObserverSetPtr<corvane::IAbstractDeviceManagerObserver> m_observers;
};

// ---------------------------------------------------------------------------------------------
// Stream media servers

class CFakeStreamMediaServer : public corvane::IAbstractStreamMediaServer {
public:
    CFakeStreamMediaServer(std::weak_ptr<CEventThread> thread,
                           corvane::StreamMediaServerStruct info);

    std::string getGUID() override;
    std::string getName() override;
    bool registerObserver(corvane::IAbstractSMSObserver* observer) override;
    bool syncUnregisterObserver(corvane::IAbstractSMSObserver* observer) override;

    corvane::StreamMediaServerStruct info() const;
    // Raises the server's event 0.
    void rename(const std::string& name);
    // Changes the name and raises nothing.
    void setNameQuietly(const std::string& name);
    void fire(const corvane::IAbstractSMSObserver::Param& param);

private:
    mutable std::mutex m_mutex;
    corvane::StreamMediaServerStruct m_info;
    ObserverSetPtr<corvane::IAbstractSMSObserver> m_observers;
};

class CFakeSMSManager : public corvane::IAbstractSMSManager {
public:
    explicit CFakeSMSManager(std::weak_ptr<CEventThread> thread);

    // Raise the manager's events 0 and 1; adding a GUID that is taken gives null.
    std::shared_ptr<CFakeStreamMediaServer> addServer(corvane::StreamMediaServerStruct info);
    bool deleteServer(const std::string& guid);
    std::shared_ptr<CFakeStreamMediaServer> server(const std::string& guid) const;
    void fire(const corvane::IAbstractSMSManagerObserver::Param& param);

    bool getAllStreamMediaServerStructs(
        std::vector<corvane::StreamMediaServerStruct>& servers) override;
    std::shared_ptr<corvane::IAbstractStreamMediaServer> createStreamMediaServerCopy(
        const std::string& serverGUID) override;
    bool registerObserver(corvane::IAbstractSMSManagerObserver* observer) override;
    bool syncUnregisterObserver(corvane::IAbstractSMSManagerObserver* observer) override;

private:
    std::weak_ptr<CEventThread> m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<CFakeStreamMediaServer>> m_servers;
    ObserverSetPtr<corvane::IAbstractSMSManagerObserver> m_observers;
};

}  // namespace KovrelTest
