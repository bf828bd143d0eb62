/*
 * Holds an in-memory device layer for tests: a manager owns devices, a device owns its resources
 * by kind, and a second manager owns stream media servers. A change is made under the owner's
 * mutex and then told to observers as an event with a numeric type, so a reader that reacts to the
 * event finds the new state. The create...Copy calls look objects up by GUID and hand out the
 * stored fakes themselves. Several reads first run the event thread's read hook, which lets a test
 * change the layer just before the read.
 */
#include "support/FakeDevices.h"

#include <algorithm>
#include <utility>

namespace KovrelTest {

using corvane::IAbstractDeviceManagerObserver;
using corvane::IAbstractDeviceObserver;

// Gives the event numbers of a resource kind. The rows are indexed by the enumerator's value, so
// they must stay in the order of ResourceKind. For a door the row says that adding raises type 43,
// removing raises 21, and a batch removal carries kind 8. A batch kind of 0 marks a kind that
// removeResources refuses.
const ResourceKindCodes& codesOf(ResourceKind kind) {
    // added, removed, batch kind, then the kind's own online, offline and renamed codes
    static const ResourceKindCodes table[] = {
        {33, 11, 1, 2, 3, 4},    // channel
        {35, 13, 0, 1, 2, 0},    // task
        {37, 15, 2, 0, 1, 2},    // alarm input
        {39, 17, 4, 1, 2, 3},    // alarm output
        {51, 29, 128, 0, 1, 2},  // audio input, batch-removed under the zone code
        {54, 31, 256, 0, 1, 2},  // broadcast
        {41, 19, 0, 1, 2, 3},    // card reader
        {43, 21, 8, 1, 2, 3},    // door
        {45, 23, 0, 1, 2, 3},    // lane controller
        {47, 25, 128, 0, 1, 2},  // zone
        {49, 27, 32, 0, 1, 2},   // radar
    };
    return table[static_cast<int>(kind)];
}

// ---------------------------------------------------------------------------------------------

CFakeDeviceTask::CFakeDeviceTask(std::weak_ptr<CEventThread> thread, std::string ownerGUID,
                                 std::string deviceGUID, ResourceSpec spec)
    : CFakeNumberedResource(thread, std::move(ownerGUID), std::move(deviceGUID), std::move(spec)),
      m_thread(thread) {}

// Returns null and raises nothing when the task already has a channel with this GUID.
std::shared_ptr<CFakeDeviceAnalyzeChannel> CFakeDeviceTask::addAnalyzeChannel(ResourceSpec spec) {
    std::shared_ptr<CFakeDeviceAnalyzeChannel> channel;
    {
        // The search and the insertion share one lock, so two threads adding the same GUID cannot
        // both succeed.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& existing : m_analyzeChannels) {
            if (existing->getGUID() == spec.guid) {
                return nullptr;
            }
        }
        // The spec is passed on without a move because its GUID is needed again for the event.
        channel =
            std::make_shared<CFakeDeviceAnalyzeChannel>(m_thread, m_ownerGUID, m_deviceGUID, spec);
        m_analyzeChannels.push_back(channel);
    }
    corvane::IAbstractTaskObserver::Param param;
    param.strDeviceGUID = m_deviceGUID;
    param.strTaskGUID = m_spec.guid;
    // Type 3 tells observers that an analyze channel was added; removeAnalyzeChannel sends 4.
    param.type = 3;
    param.strAnalyzeChannelGUID = spec.guid;
    fire(param);
    return channel;
}

// Drops the task's own reference only, so a caller that still holds the channel keeps a usable
// object. An unknown GUID returns false and raises no event.
bool CFakeDeviceTask::removeAnalyzeChannel(const std::string& guid) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The first match is enough, since addAnalyzeChannel keeps the GUIDs within a task unique.
        auto it = std::find_if(m_analyzeChannels.begin(), m_analyzeChannels.end(),
                               [&](const auto& c) { return c->getGUID() == guid; });
        if (it == m_analyzeChannels.end()) {
            return false;
        }
        m_analyzeChannels.erase(it);
    }
    corvane::IAbstractTaskObserver::Param param;
    param.strDeviceGUID = m_deviceGUID;
    param.strTaskGUID = m_spec.guid;
    param.type = 4;
    param.strAnalyzeChannelGUID = guid;
    fire(param);
    return true;
}

// Hands out the stored channel, or null when the task has none with this GUID.
std::shared_ptr<CFakeDeviceAnalyzeChannel> CFakeDeviceTask::analyzeChannel(
    const std::string& guid) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& channel : m_analyzeChannels) {
        if (channel->getGUID() == guid) {
            return channel;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<CFakeDeviceAnalyzeChannel>> CFakeDeviceTask::analyzeChannels() const {
    // The list is copied under the lock, so a caller can walk it while others add or remove
    // channels; the channels themselves are shared.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_analyzeChannels;
}

// ---------------------------------------------------------------------------------------------

CFakeDevice::CFakeDevice(std::weak_ptr<CEventThread> thread, DeviceSpec spec)
    : m_thread(thread),
      m_guid(spec.guid),
      m_spec(std::move(spec)),
      m_observers(CObserverSet<IAbstractDeviceObserver>::create(thread)) {}

// Defines a getter that returns one field of m_spec by value, so the result stays valid after the
// lock is gone. Because m_mutex is not recursive, none of these getters may be called from a
// function passed to change or modify, which runs with the mutex held.
#define KOVREL_TEST_DEVICE_GETTER(Type, name, member) \
    Type CFakeDevice::name() {                        \
        std::lock_guard<std::mutex> lock(m_mutex);    \
        return m_spec.member;                         \
    }

KOVREL_TEST_DEVICE_GETTER(std::string, getOwnerGUID, ownerGUID)
KOVREL_TEST_DEVICE_GETTER(std::string, getName, name)
KOVREL_TEST_DEVICE_GETTER(std::string, getAddress, address)
KOVREL_TEST_DEVICE_GETTER(std::uint16_t, getPort, port)
KOVREL_TEST_DEVICE_GETTER(int, getAccessMode, accessMode)
KOVREL_TEST_DEVICE_GETTER(int, getProperty8, property8)
KOVREL_TEST_DEVICE_GETTER(std::string, getSerialNumber, serialNumber)
KOVREL_TEST_DEVICE_GETTER(std::string, getAccessIdentifier, accessIdentifier)
KOVREL_TEST_DEVICE_GETTER(bool, isOnline, online)
KOVREL_TEST_DEVICE_GETTER(std::string, getLastError, lastError)
KOVREL_TEST_DEVICE_GETTER(corvane::LoginLockInfo, getLoginLockInfo, loginLock)
KOVREL_TEST_DEVICE_GETTER(corvane::EventNotice, getEventNotice, notice)
KOVREL_TEST_DEVICE_GETTER(int, getPasswordSecurityLevel, passwordLevel)
KOVREL_TEST_DEVICE_GETTER(int, getCloudAccessType, cloudAccessType)
KOVREL_TEST_DEVICE_GETTER(std::string, getFirmwareVersion, firmwareVersion)
KOVREL_TEST_DEVICE_GETTER(corvane::UpgradeInfo, getUpgradeInfo, upgrade)
KOVREL_TEST_DEVICE_GETTER(bool, isAbilityAvailable, abilityAvailable)
KOVREL_TEST_DEVICE_GETTER(bool, isSupportApplication, supportApplication)
KOVREL_TEST_DEVICE_GETTER(bool, getProperty28, property28)
KOVREL_TEST_DEVICE_GETTER(int, getUserID, userID)
KOVREL_TEST_DEVICE_GETTER(bool, getProperty30, property30)
KOVREL_TEST_DEVICE_GETTER(int, getProperty31, property31)

#undef KOVREL_TEST_DEVICE_GETTER

std::string CFakeDevice::getGUID() {
    // Needs no lock, because no method here writes m_guid after the constructor. The searches
    // through device lists and the events rely on that.
    return m_guid;
}

corvane::Device::DeviceCategory CFakeDevice::getDeviceCategory() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The stored number is cast as it stands, with no check that an enumerator has that value.
    return static_cast<corvane::Device::DeviceCategory>(m_spec.category);
}

bool CFakeDevice::registerObserver(IAbstractDeviceObserver* observer) {
    return m_observers->add(observer);
}

bool CFakeDevice::syncUnregisterObserver(IAbstractDeviceObserver* observer) {
    // The true asks the observer set to wait for a call under way to end before it returns.
    return m_observers->remove(observer, true);
}

// Copies all fields under one lock, so they belong together, which a row of single getter calls
// cannot promise while another thread changes the device.
DeviceSpec CFakeDevice::spec() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_spec;
}

// The event carries just the GUID and the type; an observer reads the new values back through the
// getters.
void CFakeDevice::fireType(int type) {
    IAbstractDeviceObserver::Param param;
    param.strDeviceGUID = m_guid;
    param.type = type;
    m_observers->fire(param);
}

// Applies a change and then announces it. The order matters: goOffline, for example, clears the
// online flag before type 2 goes out, so an observer that answers the event with isOnline does not
// read the old value. The lock is released before firing, and apply must not call back into a
// locking method of this device.
void CFakeDevice::change(const std::function<void(DeviceSpec&)>& apply, int type) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        apply(m_spec);
    }
    fireType(type);
}

void CFakeDevice::goOnline() {
    // Only the online flag changes, so an error text or login lock left by an earlier failed login
    // stays readable.
    change([](DeviceSpec& s) { s.online = true; }, 0);
}

void CFakeDevice::goOffline() {
    change([](DeviceSpec& s) { s.online = false; }, 2);
}

void CFakeDevice::goOfflineWithLoginError(const std::string& lastError,
                                          const corvane::LoginLockInfo& loginLock) {
    // The three fields change under one lock, so no reader finds the device offline with the error
    // of an earlier attempt. Type 1 sets this apart from the plain offline event, type 2.
    change(
        [&](DeviceSpec& s) {
            s.online = false;
            s.lastError = lastError;
            s.loginLock = loginLock;
        },
        1);
}

void CFakeDevice::rename(const std::string& name) {
    change([&](DeviceSpec& s) { s.name = name; }, 3);
}

void CFakeDevice::modify(const std::function<void(DeviceSpec&)>& apply) {
    change(
        [&](DeviceSpec& s) {
            // Any number of fields may change here under the single event of type 4. A new owner
            // GUID reaches resources added from now on, since add reads it when it builds them.
            apply(s);
            s.guid = m_guid;  // the GUID is the device's identity; it does not change
        },
        4);
}

void CFakeDevice::setCloudAccessType(int cloudAccessType) {
    change([&](DeviceSpec& s) { s.cloudAccessType = cloudAccessType; }, 5);
}

void CFakeDevice::setUpgradeInfo(const corvane::UpgradeInfo& upgrade) {
    change([&](DeviceSpec& s) { s.upgrade = upgrade; }, 6);
}

void CFakeDevice::setAbilityAvailable(bool available) {
    change([&](DeviceSpec& s) { s.abilityAvailable = available; }, 7);
}

// Leaves the spec alone: the fault text travels in the event only, so no getter returns it later.
void CFakeDevice::raiseFault(const std::string& faultInfo) {
    IAbstractDeviceObserver::Param param;
    param.strDeviceGUID = m_guid;
    param.type = 8;
    param.strFaultInfo = faultInfo;
    m_observers->fire(param);
}

// Unlike a fault, the notice is stored first and its event, type 9, does not contain it; observers
// fetch it with getEventNotice.
void CFakeDevice::raiseNotice(const corvane::EventNotice& notice) {
    change([&](DeviceSpec& s) { s.notice = notice; }, 9);
}

void CFakeDevice::raiseAuthenticationState() {
    fireType(32);
}

// Sends an event exactly as given and changes no state, so a test can raise one that does not
// match what the device holds.
void CFakeDevice::fire(const IAbstractDeviceObserver::Param& param) {
    m_observers->fire(param);
}

// Common path of the named add functions. The fake's type picks both the list and, through its
// interface type, the event code: adding a door puts it in the door list and raises type 43. A
// GUID already present in that list gives null and no event; the same GUID under another kind is
// accepted, since only one list is searched.
template <class Fake>
std::shared_ptr<Fake> CFakeDevice::add(ResourceSpec spec) {
    std::shared_ptr<Fake> item;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto& list = listOf<Fake>();
        for (const auto& existing : list) {
            if (existing->getGUID() == spec.guid) {
                return nullptr;
            }
        }
        // The new resource gets the device's present owner GUID. The spec is copied, not moved,
        // because its name and GUID go into the event below.
        item = std::make_shared<Fake>(m_thread, m_spec.ownerGUID, m_guid, spec);
        list.push_back(item);
    }
    IAbstractDeviceObserver::Param param;
    param.strDeviceGUID = m_guid;
    param.type = codesOf(KindOf<typename Fake::InterfaceType>::value).added;
    // An added resource is described by name and GUID in the two text fields, while a removal
    // names it in strChildGUID.
    param.strChildText1 = spec.name;
    param.strChildText2 = spec.guid;
    // Fired after the lock is released, so when several threads add at once the events need not
    // follow the order of the list, unlike those of addDevice.
    m_observers->fire(param);
    return item;
}

// Counterpart of add for a single resource, raising the kind's removed code, for example 21 for a
// door. The object lives on for anyone who still holds it; false means that this list had no such
// GUID, and then nothing is raised.
template <class Fake>
bool CFakeDevice::remove(const std::string& guid) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto& list = listOf<Fake>();
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const auto& item) { return item->getGUID() == guid; });
        if (it == list.end()) {
            return false;
        }
        list.erase(it);
    }
    IAbstractDeviceObserver::Param param;
    param.strDeviceGUID = m_guid;
    param.type = codesOf(KindOf<typename Fake::InterfaceType>::value).removed;
    param.strChildGUID = guid;
    m_observers->fire(param);
    return true;
}

// Takes out every listed resource of one kind under a single lock and raises no event, which is
// left to removeResources. The result names the GUIDs that were really there, in list order.
template <class Fake>
std::vector<std::string> CFakeDevice::removeAll(const std::unordered_set<std::string>& guids) {
    std::vector<std::string> removed;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& list = listOf<Fake>();
    for (auto it = list.begin(); it != list.end();) {
        if (guids.count((*it)->getGUID()) != 0) {
            // The GUID is copied before the erase, which may destroy the resource.
            removed.push_back((*it)->getGUID());
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns and advances by itself only in the other branch.
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    return removed;
}

// These named functions are the way in from other sources, since the body of the add template is
// visible in this one alone.
std::shared_ptr<CFakeChannel> CFakeDevice::addChannel(ResourceSpec spec) {
    return add<CFakeChannel>(std::move(spec));
}
std::shared_ptr<CFakeDeviceTask> CFakeDevice::addTask(ResourceSpec spec) {
    return add<CFakeDeviceTask>(std::move(spec));
}
std::shared_ptr<CFakeAlarmInput> CFakeDevice::addAlarmInput(ResourceSpec spec) {
    return add<CFakeAlarmInput>(std::move(spec));
}
std::shared_ptr<CFakeAlarmOutput> CFakeDevice::addAlarmOutput(ResourceSpec spec) {
    return add<CFakeAlarmOutput>(std::move(spec));
}
std::shared_ptr<CFakeAudioInput> CFakeDevice::addAudioInput(ResourceSpec spec) {
    return add<CFakeAudioInput>(std::move(spec));
}
std::shared_ptr<CFakeBroadcast> CFakeDevice::addBroadcast(ResourceSpec spec) {
    return add<CFakeBroadcast>(std::move(spec));
}
std::shared_ptr<CFakeCardReader> CFakeDevice::addCardReader(ResourceSpec spec) {
    return add<CFakeCardReader>(std::move(spec));
}
std::shared_ptr<CFakeDoor> CFakeDevice::addDoor(ResourceSpec spec) {
    return add<CFakeDoor>(std::move(spec));
}
std::shared_ptr<CFakeLaneController> CFakeDevice::addLaneController(ResourceSpec spec) {
    return add<CFakeLaneController>(std::move(spec));
}
std::shared_ptr<CFakeZone> CFakeDevice::addZone(ResourceSpec spec) {
    return add<CFakeZone>(std::move(spec));
}
std::shared_ptr<CFakeRadar> CFakeDevice::addRadar(ResourceSpec spec) {
    return add<CFakeRadar>(std::move(spec));
}

// The lookups by kind differ only in the fake type, which selects the list to search.
std::shared_ptr<CFakeChannel> CFakeDevice::channel(const std::string& guid) const {
    return resource<CFakeChannel>(guid);
}
std::shared_ptr<CFakeDeviceTask> CFakeDevice::task(const std::string& guid) const {
    return resource<CFakeDeviceTask>(guid);
}
std::shared_ptr<CFakeAlarmInput> CFakeDevice::alarmInput(const std::string& guid) const {
    return resource<CFakeAlarmInput>(guid);
}
std::shared_ptr<CFakeAlarmOutput> CFakeDevice::alarmOutput(const std::string& guid) const {
    return resource<CFakeAlarmOutput>(guid);
}
std::shared_ptr<CFakeAudioInput> CFakeDevice::audioInput(const std::string& guid) const {
    return resource<CFakeAudioInput>(guid);
}
std::shared_ptr<CFakeBroadcast> CFakeDevice::broadcast(const std::string& guid) const {
    return resource<CFakeBroadcast>(guid);
}
std::shared_ptr<CFakeCardReader> CFakeDevice::cardReader(const std::string& guid) const {
    return resource<CFakeCardReader>(guid);
}
std::shared_ptr<CFakeDoor> CFakeDevice::door(const std::string& guid) const {
    return resource<CFakeDoor>(guid);
}
std::shared_ptr<CFakeLaneController> CFakeDevice::laneController(const std::string& guid) const {
    return resource<CFakeLaneController>(guid);
}
std::shared_ptr<CFakeZone> CFakeDevice::zone(const std::string& guid) const {
    return resource<CFakeZone>(guid);
}
std::shared_ptr<CFakeRadar> CFakeDevice::radar(const std::string& guid) const {
    return resource<CFakeRadar>(guid);
}

// Calls fn with a null pointer of the fake type of the kind.
template <class Fn>
static auto withKind(ResourceKind kind, Fn fn) {
    // The null pointer carries nothing but a type, so fn must not dereference it. The return type
    // is deduced, so fn has to return the same type for every kind.
    switch (kind) {
        case ResourceKind::Channel:
            return fn(static_cast<CFakeChannel*>(nullptr));
        case ResourceKind::Task:
            return fn(static_cast<CFakeDeviceTask*>(nullptr));
        case ResourceKind::AlarmInput:
            return fn(static_cast<CFakeAlarmInput*>(nullptr));
        case ResourceKind::AlarmOutput:
            return fn(static_cast<CFakeAlarmOutput*>(nullptr));
        case ResourceKind::AudioInput:
            return fn(static_cast<CFakeAudioInput*>(nullptr));
        case ResourceKind::Broadcast:
            return fn(static_cast<CFakeBroadcast*>(nullptr));
        case ResourceKind::CardReader:
            return fn(static_cast<CFakeCardReader*>(nullptr));
        case ResourceKind::Door:
            return fn(static_cast<CFakeDoor*>(nullptr));
        case ResourceKind::LaneController:
            return fn(static_cast<CFakeLaneController*>(nullptr));
        case ResourceKind::Zone:
            return fn(static_cast<CFakeZone*>(nullptr));
        // Radar leaves the switch for the return below, which also serves any value that no case
        // lists.
        case ResourceKind::Radar:
            break;
    }
    return fn(static_cast<CFakeRadar*>(nullptr));
}

// Turns a kind known at run time into the template argument of remove. For ResourceKind::Door the
// tag is a CFakeDoor pointer, so remove<CFakeDoor> runs and raises type 21.
bool CFakeDevice::removeResource(ResourceKind kind, const std::string& guid) {
    return withKind(kind,
                    [&](auto* tag) { return remove<std::remove_pointer_t<decltype(tag)>>(guid); });
}

// Removes many resources with one event in place of one per resource. Returns true even when none
// of the GUIDs was found, because the event still goes out.
bool CFakeDevice::removeResources(ResourceKind kind, const std::unordered_set<std::string>& guids) {
    const int batchKind = codesOf(kind).batchKind;
    // Tasks, card readers and lane controllers have batch kind 0; for them nothing is removed and
    // nothing is raised.
    if (batchKind == 0) {
        return false;
    }
    withKind(kind,
             [&](auto* tag) { return removeAll<std::remove_pointer_t<decltype(tag)>>(guids); });
    // The set goes out as given, including GUIDs that the device did not hold.
    IAbstractDeviceObserver::Param param;
    param.strDeviceGUID = m_guid;
    // All batch removals share type 58 and are told apart by the kind field. Audio inputs and
    // zones both send 128 there, so with these an observer has to go by the GUIDs.
    param.type = 58;
    param.setGUIDs = guids;
    param.kind = batchKind;
    m_observers->fire(param);
    return true;
}

namespace {

template <class Fake, class Interface>
void copyList(std::vector<std::shared_ptr<Interface>>& out,
              const std::vector<std::shared_ptr<Fake>>& from) {
    // A vector of fakes cannot be assigned to a vector of interfaces, but each shared pointer
    // converts by itself. What the target held before is replaced.
    out.assign(from.begin(), from.end());
}

}  // namespace

// Fills the requested lists under one lock, so they all show the device at the same moment. With
// the names doorList and zoneList only copy.doors and copy.zones are written; the other lists stay
// as the caller passed them, and an unknown name is skipped.
void CFakeDevice::copyResources(corvane::DevcieAndResourceCopy& copy,
                                const std::vector<std::string>& listNames) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::string& name : listNames) {
        if (name == "doorList") {
            copyList(copy.doors, m_doors);
        } else if (name == "cardReaderList") {
            copyList(copy.cardReaders, m_cardReaders);
        } else if (name == "channelList") {
            copyList(copy.channels, m_channels);
        } else if (name == "taskList") {
            copyList(copy.tasks, m_tasks);
        } else if (name == "alarmInputList") {
            copyList(copy.alarmInputs, m_alarmInputs);
        } else if (name == "audioInputList") {
            copyList(copy.audioInputs, m_audioInputs);
        } else if (name == "broadcastList") {
            copyList(copy.broadcasts, m_broadcasts);
        } else if (name == "alarmOutputList") {
            copyList(copy.alarmOutputs, m_alarmOutputs);
        } else if (name == "zoneList") {
            copyList(copy.zones, m_zones);
        } else if (name == "radarList") {
            copyList(copy.radars, m_radars);
        } else if (name == "laneControllerList") {
            copyList(copy.laneControllers, m_laneControllers);
        }
    }
}

// ---------------------------------------------------------------------------------------------

CFakeDeviceManager::CFakeDeviceManager(std::weak_ptr<CEventThread> thread)
    : m_thread(thread), m_observers(CObserverSet<IAbstractDeviceManagerObserver>::create(thread)) {}

// Stores the device twice, in a vector that keeps the order of adding and in a map for lookups by
// GUID. Both change under the same lock and must stay in step. A GUID already in use returns null
// and raises nothing.
std::shared_ptr<CFakeDevice> CFakeDeviceManager::addDevice(DeviceSpec spec) {
    std::shared_ptr<CFakeDevice> device;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_byGUID.count(spec.guid) != 0) {
            return nullptr;
        }
        device = std::make_shared<CFakeDevice>(m_thread, spec);
        m_devices.push_back(device);
        m_byGUID.emplace(spec.guid, device);
        // Raised under the lock, so that the events tell the changes in the order the list took
        // them also when several threads add and delete devices at once.
        IAbstractDeviceManagerObserver::Param param;
        param.type = 0;
        param.strDeviceGUID = spec.guid;
        // Since m_mutex is held here, observers must not run inside this call: one that asked the
        // manager for a device would wait for the same mutex.
        m_observers->fire(param);
    }
    return device;
}

// Raises one event, type 1, for the device and none for the resources it held. Whoever still holds
// the device can go on using it, though lookups no longer find it.
bool CFakeDeviceManager::deleteDevice(const std::string& guid) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = std::find_if(m_devices.begin(), m_devices.end(),
                               [&](const auto& d) { return d->getGUID() == guid; });
        if (it == m_devices.end()) {
            return false;
        }
        m_devices.erase(it);
        // An entry left in the map would keep the device reachable by GUID and make addDevice
        // refuse that GUID.
        m_byGUID.erase(guid);
        IAbstractDeviceManagerObserver::Param param;
        param.type = 1;
        param.strDeviceGUID = guid;
        m_observers->fire(param);
    }
    return true;
}

// Every lookup of a device by GUID in this manager goes through here. The returned pointer keeps
// the device alive even if it is deleted right after.
std::shared_ptr<CFakeDevice> CFakeDeviceManager::device(const std::string& guid) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_byGUID.find(guid);
    return it == m_byGUID.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<CFakeDevice>> CFakeDeviceManager::devices() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returned by value, so callers can go through the devices and call their locking getters
    // without holding the manager's mutex.
    return m_devices;
}

void CFakeDeviceManager::fire(const IAbstractDeviceManagerObserver::Param& param) {
    m_observers->fire(param);
}

bool CFakeDeviceManager::getAllAbstractDeviceStructs(
    std::vector<corvane::AbstractDeviceStruct>& devices) {
    // The hook runs before any lock is taken, so it may add or delete devices, and the list read
    // below already shows the result.
    CEventThread::beforeRead(m_thread, "getAllAbstractDeviceStructs", {});
    devices.clear();
    // The parameter hides the method of the same name, hence the explicit this.
    for (const auto& device : this->devices()) {
        devices.push_back({device->getOwnerGUID(), device->getGUID(), device->getName()});
    }
    return true;
}

// Runs no read hook, unlike createDeviceCopy. When the device is unknown, info keeps what it had.
bool CFakeDeviceManager::getAbstractDeviceByGUID(corvane::AbstractDeviceStruct& info,
                                                 const std::string& deviceGUID) {
    auto found = device(deviceGUID);
    if (!found) {
        return false;
    }
    info = {found->getOwnerGUID(), found->getGUID(), found->getName()};
    return true;
}

std::shared_ptr<corvane::IAbstractDevice> CFakeDeviceManager::createDeviceCopy(
    const std::string& deviceGUID) {
    CEventThread::beforeRead(m_thread, "createDeviceCopy", deviceGUID);
    // The result is the stored device itself, not a snapshot, so later changes such as a rename
    // show through it.
    return device(deviceGUID);
}

// Also hands out the stored devices, without running the read hook. With no devices it returns
// true and an empty list.
bool CFakeDeviceManager::createAllDeviceCopy(
    std::vector<std::shared_ptr<corvane::IAbstractDevice>>& devices) {
    auto all = this->devices();
    devices.assign(all.begin(), all.end());
    return true;
}

// Gives the device together with the lists named by the caller. For an unknown device it returns
// false before touching the copy.
bool CFakeDeviceManager::createDeviceAndResourceCopy(corvane::DevcieAndResourceCopy& copy,
                                                     const std::string& deviceGUID,
                                                     const std::vector<std::string>& listNames) {
    CEventThread::beforeRead(m_thread, "createDeviceAndResourceCopy", deviceGUID);
    auto found = device(deviceGUID);
    if (!found) {
        return false;
    }
    copy.device = found;
    found->copyResources(copy, listNames);
    return true;
}

// Finds one resource in two steps, first the device and then the GUID in that device's list for
// the fake type. Null means that either was missing; the caller cannot tell which.
template <class Fake, class Interface>
std::shared_ptr<Interface> CFakeDeviceManager::copyOne(const std::string& deviceGUID,
                                                       const std::string& guid) const {
    // The hook gets the same label for every kind and the GUID of the resource, not that of the
    // device.
    CEventThread::beforeRead(m_thread, "createResourceCopy", guid);
    auto found = device(deviceGUID);
    return found ? found->resource<Fake>(guid) : nullptr;
}

template <class Fake, class Interface>
bool CFakeDeviceManager::copyAll(std::vector<std::shared_ptr<Interface>>& out,
                                 const std::string& deviceGUID) const {
    CEventThread::beforeRead(m_thread, "createAllResourceCopys", deviceGUID);
    // Cleared before the lookup, so an unknown device gives false with an empty list, while true
    // with an empty list means that the device has no resource of this kind.
    out.clear();
    auto found = device(deviceGUID);
    if (!found) {
        return false;
    }
    auto all = found->all<Fake>();
    out.assign(all.begin(), all.end());
    return true;
}

// The three-text copies find the resource by strChildText2, its GUID; the name is not checked.
#define KOVREL_TEST_COPIES(Kind, Fake, Interface)                                               \
    std::shared_ptr<corvane::Interface> CFakeDeviceManager::create##Kind##Copy(                 \
        const std::string& deviceGUID, const std::string& text2, const std::string&) {          \
        return copyOne<Fake, corvane::Interface>(deviceGUID, text2);                            \
    }                                                                                           \
    std::shared_ptr<corvane::Interface> CFakeDeviceManager::create##Kind##Copy(                 \
        const std::string& deviceGUID, const std::string& guid) {                               \
        return copyOne<Fake, corvane::Interface>(deviceGUID, guid);                             \
    }                                                                                           \
    bool CFakeDeviceManager::createAll##Kind##Copys(                                            \
        std::vector<std::shared_ptr<corvane::Interface>>& out, const std::string& deviceGUID) { \
        return copyAll<Fake, corvane::Interface>(out, deviceGUID);                              \
    }

// Each line defines three methods. The one for Door makes createDoorCopy with two or three texts,
// both ending in copyOne, and createAllDoorCopys, which ends in copyAll.
KOVREL_TEST_COPIES(Channel, CFakeChannel, IAbstractChannel)
KOVREL_TEST_COPIES(Task, CFakeDeviceTask, IAbstractTask)
KOVREL_TEST_COPIES(AlarmInput, CFakeAlarmInput, IAbstractAlarmInput)
KOVREL_TEST_COPIES(AudioInput, CFakeAudioInput, IAbstractAudioInput)
KOVREL_TEST_COPIES(Broadcast, CFakeBroadcast, IAbstractBroadcast)
KOVREL_TEST_COPIES(AlarmOutput, CFakeAlarmOutput, IAbstractAlarmOutput)
KOVREL_TEST_COPIES(CardReader, CFakeCardReader, IAbstractCardReader)
KOVREL_TEST_COPIES(Door, CFakeDoor, IAbstractDoor)
KOVREL_TEST_COPIES(LaneController, CFakeLaneController, IAbstractLaneController)
KOVREL_TEST_COPIES(Zone, CFakeZone, IAbstractZone)
KOVREL_TEST_COPIES(Radar, CFakeRadar, IAbstractRadar)

#undef KOVREL_TEST_COPIES

std::shared_ptr<corvane::IAbstractAnalyzeChannel> CFakeDeviceManager::createAnalyzeChannelCopy(
    const std::string& deviceGUID, const std::string& taskGUID, const std::string& text2,
    const std::string&) {
    // The third text is taken as the GUID of the analyze channel and the fourth is ignored, as in
    // the three-text copies of the other kinds.
    return createAnalyzeChannelCopy(deviceGUID, taskGUID, text2);
}

std::shared_ptr<corvane::IAbstractAnalyzeChannel> CFakeDeviceManager::createAnalyzeChannelCopy(
    const std::string& deviceGUID, const std::string& taskGUID,
    const std::string& analyzeChannelGUID) {
    // The fake type also stands in for the interface, so that the result still offers
    // analyzeChannel. The hook runs once, for the task's GUID, and not again for the analyze
    // channel.
    auto task = copyOne<CFakeDeviceTask, CFakeDeviceTask>(deviceGUID, taskGUID);
    return task ? task->analyzeChannel(analyzeChannelGUID) : nullptr;
}

bool CFakeDeviceManager::createAllAnalyzeChannelCopys(
    std::vector<std::shared_ptr<corvane::IAbstractAnalyzeChannel>>& analyzeChannels,
    const std::string& deviceGUID, const std::string& taskGUID) {
    // Emptied first, so a missing device or task leaves no entries from an earlier call behind the
    // false.
    analyzeChannels.clear();
    auto task = copyOne<CFakeDeviceTask, CFakeDeviceTask>(deviceGUID, taskGUID);
    if (!task) {
        return false;
    }
    auto all = task->analyzeChannels();
    analyzeChannels.assign(all.begin(), all.end());
    return true;
}

bool CFakeDeviceManager::registerObserver(IAbstractDeviceManagerObserver* observer) {
    return m_observers->add(observer);
}

bool CFakeDeviceManager::asyncUnregisterObserver(IAbstractDeviceManagerObserver* observer) {
    // The false makes this return without waiting for an observer call under way, so the observer
    // may still be in use afterwards; syncUnregisterObserver waits.
    return m_observers->remove(observer, false);
}

bool CFakeDeviceManager::syncUnregisterObserver(IAbstractDeviceManagerObserver* observer) {
    return m_observers->remove(observer, true);
}

// ---------------------------------------------------------------------------------------------

CFakeStreamMediaServer::CFakeStreamMediaServer(std::weak_ptr<CEventThread> thread,
                                               corvane::StreamMediaServerStruct info)
    : m_info(std::move(info)),
      m_observers(CObserverSet<corvane::IAbstractSMSObserver>::create(std::move(thread))) {}

std::string CFakeStreamMediaServer::getGUID() {
    // Read without the lock, because rename and setNameQuietly write the name only and the GUID
    // stays as constructed.
    return m_info.strGUID;
}

std::string CFakeStreamMediaServer::getName() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_info.strName;
}

bool CFakeStreamMediaServer::registerObserver(corvane::IAbstractSMSObserver* observer) {
    return m_observers->add(observer);
}

bool CFakeStreamMediaServer::syncUnregisterObserver(corvane::IAbstractSMSObserver* observer) {
    return m_observers->remove(observer, true);
}

corvane::StreamMediaServerStruct CFakeStreamMediaServer::info() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_info;
}

// The new name is stored before the event, type 0, goes out. The event holds only the GUID, so
// observers read the name from the server.
void CFakeStreamMediaServer::rename(const std::string& name) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_info.strName = name;
    }
    corvane::IAbstractSMSObserver::Param param;
    param.strGUID = m_info.strGUID;
    param.type = 0;
    m_observers->fire(param);
}

// Changes the name without an event, so observers learn of it only when they next read the server.
void CFakeStreamMediaServer::setNameQuietly(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_info.strName = name;
}

void CFakeStreamMediaServer::fire(const corvane::IAbstractSMSObserver::Param& param) {
    m_observers->fire(param);
}

CFakeSMSManager::CFakeSMSManager(std::weak_ptr<CEventThread> thread)
    : m_thread(thread),
      m_observers(CObserverSet<corvane::IAbstractSMSManagerObserver>::create(thread)) {}

// Servers are kept in one list without a map, so the check for a GUID already in use walks it. A
// duplicate returns null and raises no event; otherwise type 0 follows once the lock is free.
std::shared_ptr<CFakeStreamMediaServer> CFakeSMSManager::addServer(
    corvane::StreamMediaServerStruct info) {
    std::shared_ptr<CFakeStreamMediaServer> server;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& existing : m_servers) {
            if (existing->getGUID() == info.strGUID) {
                return nullptr;
            }
        }
        server = std::make_shared<CFakeStreamMediaServer>(m_thread, info);
        m_servers.push_back(server);
    }
    corvane::IAbstractSMSManagerObserver::Param param;
    param.type = 0;
    param.strGUID = info.strGUID;
    m_observers->fire(param);
    return server;
}

// Raises type 1 after the server has left the list, so a lookup made in answer to the event no
// longer finds it, unless it has been added again. An unknown GUID returns false without an event.
bool CFakeSMSManager::deleteServer(const std::string& guid) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = std::find_if(m_servers.begin(), m_servers.end(),
                               [&](const auto& s) { return s->getGUID() == guid; });
        if (it == m_servers.end()) {
            return false;
        }
        m_servers.erase(it);
    }
    corvane::IAbstractSMSManagerObserver::Param param;
    param.type = 1;
    param.strGUID = guid;
    m_observers->fire(param);
    return true;
}

// Returns the stored server, or null for an unknown GUID; createStreamMediaServerCopy passes on
// the same object.
std::shared_ptr<CFakeStreamMediaServer> CFakeSMSManager::server(const std::string& guid) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& server : m_servers) {
        if (server->getGUID() == guid) {
            return server;
        }
    }
    return nullptr;
}

void CFakeSMSManager::fire(const corvane::IAbstractSMSManagerObserver::Param& param) {
    m_observers->fire(param);
}

bool CFakeSMSManager::getAllStreamMediaServerStructs(
    std::vector<corvane::StreamMediaServerStruct>& servers) {
    servers.clear();
    // Held while info takes each server's own mutex. The order is manager first, then server, and
    // no server method takes the manager's mutex, so the two cannot block each other.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& server : m_servers) {
        servers.push_back(server->info());
    }
    // True also when there are no servers; the list is then empty.
    return true;
}

std::shared_ptr<corvane::IAbstractStreamMediaServer> CFakeSMSManager::createStreamMediaServerCopy(
    const std::string& serverGUID) {
    return server(serverGUID);
}

bool CFakeSMSManager::registerObserver(corvane::IAbstractSMSManagerObserver* observer) {
    return m_observers->add(observer);
}

bool CFakeSMSManager::syncUnregisterObserver(corvane::IAbstractSMSManagerObserver* observer) {
    return m_observers->remove(observer, true);
}

}  // namespace KovrelTest
