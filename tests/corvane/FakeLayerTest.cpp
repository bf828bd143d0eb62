// The in-memory logical layer raises what the library's models rely on: the codes and texts of
// each event, and copies that the managers find again from the event's texts.
#include <gtest/gtest.h>

#include "Recorders.h"
#include "support/FakeLogicalLayer.h"

namespace {

using namespace KovrelTest;

std::shared_ptr<CFakeDevice> addDevice(CFakeLogicalLayer& layer, const std::string& guid) {
    DeviceSpec spec;
    spec.guid = guid;
    spec.name = "Device " + guid;
    spec.ownerGUID = "owner-1";
    return layer.deviceManager()->addDevice(spec);
}

#define KOVREL_KIND(Name, Kind, FakeType, InterfaceType, Member, ListName)                       \
    struct Name {                                                                                \
        using Fake = FakeType;                                                                   \
        using Interface = corvane::InterfaceType;                                                \
        static constexpr ResourceKind kind = ResourceKind::Kind;                                 \
        static constexpr const char* listName = ListName;                                        \
        static std::shared_ptr<Fake> add(CFakeDevice& d, ResourceSpec s) {                       \
            return d.add##Kind(std::move(s));                                                    \
        }                                                                                        \
        static std::shared_ptr<Interface> copy(corvane::IAbstractDeviceManager& m,               \
                                               const std::string& device, const std::string& t2, \
                                               const std::string& t1) {                          \
            return m.create##Kind##Copy(device, t2, t1);                                         \
        }                                                                                        \
        static std::shared_ptr<Interface> copy(corvane::IAbstractDeviceManager& m,               \
                                               const std::string& device,                        \
                                               const std::string& guid) {                        \
            return m.create##Kind##Copy(device, guid);                                           \
        }                                                                                        \
        static std::size_t countAll(corvane::IAbstractDeviceManager& m,                          \
                                    const std::string& device) {                                 \
            std::vector<std::shared_ptr<Interface>> all;                                         \
            m.createAll##Kind##Copys(all, device);                                               \
            return all.size();                                                                   \
        }                                                                                        \
        static std::size_t inCopy(const corvane::DevcieAndResourceCopy& c) {                     \
            return c.Member.size();                                                              \
        }                                                                                        \
    };

KOVREL_KIND(ChannelKind, Channel, CFakeChannel, IAbstractChannel, channels, "channelList")
KOVREL_KIND(TaskKind, Task, CFakeDeviceTask, IAbstractTask, tasks, "taskList")
KOVREL_KIND(AlarmInputKind, AlarmInput, CFakeAlarmInput, IAbstractAlarmInput, alarmInputs,
            "alarmInputList")
KOVREL_KIND(AlarmOutputKind, AlarmOutput, CFakeAlarmOutput, IAbstractAlarmOutput, alarmOutputs,
            "alarmOutputList")
KOVREL_KIND(AudioInputKind, AudioInput, CFakeAudioInput, IAbstractAudioInput, audioInputs,
            "audioInputList")
KOVREL_KIND(BroadcastKind, Broadcast, CFakeBroadcast, IAbstractBroadcast, broadcasts,
            "broadcastList")
KOVREL_KIND(CardReaderKind, CardReader, CFakeCardReader, IAbstractCardReader, cardReaders,
            "cardReaderList")
KOVREL_KIND(DoorKind, Door, CFakeDoor, IAbstractDoor, doors, "doorList")
KOVREL_KIND(LaneControllerKind, LaneController, CFakeLaneController, IAbstractLaneController,
            laneControllers, "laneControllerList")
KOVREL_KIND(ZoneKind, Zone, CFakeZone, IAbstractZone, zones, "zoneList")
KOVREL_KIND(RadarKind, Radar, CFakeRadar, IAbstractRadar, radars, "radarList")

#undef KOVREL_KIND

template <class Kind>
class FakeResourceKinds : public ::testing::Test {};

using AllKinds = ::testing::Types<ChannelKind, TaskKind, AlarmInputKind, AlarmOutputKind,
                                  AudioInputKind, BroadcastKind, CardReaderKind, DoorKind,
                                  LaneControllerKind, ZoneKind, RadarKind>;
TYPED_TEST_SUITE(FakeResourceKinds, AllKinds);

TYPED_TEST(FakeResourceKinds, AddedResourcesAreFoundAgainFromTheirEventAndRemovalsNameThem) {
    using Kind = TypeParam;
    const ResourceKindCodes& codes = codesOf(Kind::kind);
    CFakeLogicalLayer layer;
    auto device = addDevice(layer, "dev-1");
    auto& manager = *layer.deviceManager();
    CDeviceRecorder recorder;
    device->registerObserver(&recorder);

    auto added = Kind::add(*device, {"r-1", "First", 1});
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Kind::add(*device, {"r-1", "Again", 2}), nullptr);
    layer.waitIdle();

    ASSERT_EQ(recorder.size(), 1u);
    const auto event = recorder.params()[0];
    EXPECT_EQ(event.type, codes.added);
    EXPECT_EQ(event.strDeviceGUID, "dev-1");
    // The library asks for the copy with the device GUID, then strChildText2, then strChildText1.
    auto copy = Kind::copy(manager, event.strDeviceGUID, event.strChildText2, event.strChildText1);
    EXPECT_EQ(copy.get(), static_cast<typename Kind::Interface*>(added.get()));
    EXPECT_EQ(Kind::copy(manager, "dev-1", "r-1").get(), copy.get());
    EXPECT_EQ(Kind::copy(manager, "dev-1", "missing"), nullptr);
    EXPECT_EQ(Kind::copy(manager, "no-device", "r-1"), nullptr);
    EXPECT_EQ(copy->getName(), "First");
    EXPECT_EQ(copy->getDeviceGUID(), "dev-1");
    EXPECT_EQ(copy->getOwnerGUID(), "owner-1");
    EXPECT_EQ(Kind::countAll(manager, "dev-1"), 1u);

    corvane::DevcieAndResourceCopy withList;
    ASSERT_TRUE(manager.createDeviceAndResourceCopy(withList, "dev-1", {Kind::listName}));
    EXPECT_EQ(Kind::inCopy(withList), 1u);
    corvane::DevcieAndResourceCopy withoutList;
    ASSERT_TRUE(manager.createDeviceAndResourceCopy(withoutList, "dev-1", {}));
    EXPECT_EQ(Kind::inCopy(withoutList), 0u);

    EXPECT_TRUE(device->removeResource(Kind::kind, "r-1"));
    EXPECT_FALSE(device->removeResource(Kind::kind, "r-1"));
    layer.waitIdle();
    ASSERT_EQ(recorder.size(), 2u);
    EXPECT_EQ(recorder.params()[1].type, codes.removed);
    EXPECT_EQ(recorder.params()[1].strChildGUID, "r-1");
    EXPECT_EQ(Kind::countAll(manager, "dev-1"), 0u);

    Kind::add(*device, {"r-2", "Second", 2});
    Kind::add(*device, {"r-3", "Third", 3});
    const bool batch = device->removeResources(Kind::kind, {"r-2", "r-unknown"});
    layer.waitIdle();
    if (codes.batchKind == 0) {
        EXPECT_FALSE(batch);
        EXPECT_EQ(Kind::countAll(manager, "dev-1"), 2u);
        EXPECT_EQ(recorder.size(), 4u);
    } else {
        EXPECT_TRUE(batch);
        EXPECT_EQ(Kind::countAll(manager, "dev-1"), 1u);
        ASSERT_EQ(recorder.size(), 5u);
        const auto removal = recorder.params()[4];
        EXPECT_EQ(removal.type, 58);
        EXPECT_EQ(removal.kind, codes.batchKind);
        EXPECT_EQ(removal.setGUIDs, (std::unordered_set<std::string>{"r-2", "r-unknown"}));
    }
    device->syncUnregisterObserver(&recorder);
}

TEST(FakeDevice, DeviceEventsCarryTheirCodesAndTheStateIsThereWhenTheyArrive) {
    CFakeLogicalLayer layer;
    auto device = addDevice(layer, "dev-1");
    CDeviceRecorder recorder;
    device->registerObserver(&recorder);

    device->goOfflineWithLoginError("50-153", {true, 0, 61});
    device->goOffline();
    device->goOnline();
    device->rename("Lobby");
    device->modify([](DeviceSpec& spec) {
        spec.address = "10.1.1.9";
        spec.guid = "stolen";
    });
    device->setCloudAccessType(1);
    device->setUpgradeInfo({});
    device->setAbilityAvailable(false);
    device->raiseFault("fan");
    device->raiseNotice({0, "NA", "tamper", 3});
    device->raiseAuthenticationState();
    layer.waitIdle();

    std::vector<int> types;
    for (const auto& param : recorder.params()) {
        types.push_back(param.type);
    }
    EXPECT_EQ(types, (std::vector<int>{1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 32}));
    EXPECT_EQ(recorder.params()[8].strFaultInfo, "fan");
    EXPECT_EQ(device->getLastError(), "50-153");
    EXPECT_EQ(device->getLoginLockInfo().iRemainingLockSeconds, 61);
    EXPECT_EQ(device->getName(), "Lobby");
    EXPECT_EQ(device->getAddress(), "10.1.1.9");
    EXPECT_EQ(device->getGUID(), "dev-1");  // a change of its DeviceSpec keeps the identity
    EXPECT_EQ(device->getEventNotice().strText, "tamper");
    EXPECT_TRUE(device->isOnline());
    device->syncUnregisterObserver(&recorder);
}

TEST(FakeDevice, ResourcesRaiseTheirKindsOwnRowCodes) {
    CFakeLogicalLayer layer;
    auto device = addDevice(layer, "dev-1");
    auto output = device->addAlarmOutput({"out-1", "Siren", 1});
    auto zone = device->addZone({"zone-1", "Hall", 7});
    CAlarmOutputRecorder outputs;
    CZoneRecorder zones;
    output->registerObserver(&outputs);
    zone->registerObserver(&zones);

    output->setOnline(true);
    output->setOnline(false);
    output->rename("Horn");
    zone->setOnline(true);
    zone->setOnline(false);
    zone->rename("Lobby");
    layer.waitIdle();

    ASSERT_EQ(outputs.size(), 3u);
    ASSERT_EQ(zones.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(outputs.params()[i].type, i + 1);
        EXPECT_EQ(zones.params()[i].type, i);
        EXPECT_EQ(zones.params()[i].strGUID, "zone-1");
    }
    EXPECT_EQ(zone->getNo(), 7u);
    EXPECT_EQ(zone->getName(), "Lobby");
    output->syncUnregisterObserver(&outputs);
    zone->syncUnregisterObserver(&zones);
}

TEST(FakeDevice, TaskEventsNameTheAnalyzeChannelThatTheManagerFindsAgain) {
    CFakeLogicalLayer layer;
    auto device = addDevice(layer, "dev-1");
    auto task = device->addTask({"task-1", "Count", 1});
    CTaskRecorder recorder;
    task->registerObserver(&recorder);

    auto channel = task->addAnalyzeChannel({"ac-1", "Entrance", 0});
    task->rename("Counting");
    task->removeAnalyzeChannel("ac-1");
    layer.waitIdle();

    ASSERT_EQ(recorder.size(), 3u);
    const auto added = recorder.params()[0];
    EXPECT_EQ(added.type, 3);
    // The library asks with the record's device GUID, its second text and the channel's GUID.
    EXPECT_EQ(added.strDeviceGUID, "dev-1");
    EXPECT_EQ(added.strTaskGUID, "task-1");
    EXPECT_EQ(added.strAnalyzeChannelGUID, "ac-1");
    EXPECT_EQ(recorder.params()[1].type, 0);
    EXPECT_EQ(recorder.params()[2].type, 4);

    task->addAnalyzeChannel({"ac-2", "Exit", 0});
    auto& manager = *layer.deviceManager();
    EXPECT_NE(manager.createAnalyzeChannelCopy("dev-1", "task-1", "ac-2"), nullptr);
    EXPECT_EQ(manager.createAnalyzeChannelCopy("dev-1", "task-1", "ac-1"), nullptr);
    std::vector<std::shared_ptr<corvane::IAbstractAnalyzeChannel>> all;
    EXPECT_TRUE(manager.createAllAnalyzeChannelCopys(all, "dev-1", "task-1"));
    EXPECT_EQ(all.size(), 1u);
    task->syncUnregisterObserver(&recorder);
}

TEST(FakeDeviceManager, ReportsDevicesAddedAndDeleted) {
    CFakeLogicalLayer layer;
    auto& manager = *layer.deviceManager();
    CDeviceManagerRecorder recorder;
    manager.registerObserver(&recorder);

    auto device = addDevice(layer, "dev-1");
    EXPECT_EQ(addDevice(layer, "dev-1"), nullptr);
    addDevice(layer, "dev-2");
    EXPECT_TRUE(manager.deleteDevice("dev-1"));
    EXPECT_FALSE(manager.deleteDevice("dev-1"));
    layer.waitIdle();

    ASSERT_EQ(recorder.size(), 3u);
    EXPECT_EQ(recorder.params()[0].type, 0);
    EXPECT_EQ(recorder.params()[2].type, 1);
    EXPECT_EQ(recorder.params()[2].strDeviceGUID, "dev-1");
    std::vector<corvane::AbstractDeviceStruct> structs;
    manager.getAllAbstractDeviceStructs(structs);
    ASSERT_EQ(structs.size(), 1u);
    EXPECT_EQ(structs[0].strDeviceGUID, "dev-2");
    EXPECT_EQ(device->getName(), "Device dev-1");  // a holder keeps its copy
    manager.syncUnregisterObserver(&recorder);
}

TEST(FakeSMSManager, ServersComeGoAndChangeTheirName) {
    CFakeLogicalLayer layer;
    auto& manager = *layer.smsManager();
    auto server = manager.addServer({"sms-1", "Relay", "10.0.0.5", 554});
    CSMSRecorder recorder;
    server->registerObserver(&recorder);
    server->rename("Relay 2");
    layer.waitIdle();

    ASSERT_EQ(recorder.size(), 1u);
    EXPECT_EQ(recorder.params()[0].type, 0);
    EXPECT_EQ(manager.createStreamMediaServerCopy("sms-1")->getName(), "Relay 2");
    std::vector<corvane::StreamMediaServerStruct> servers;
    manager.getAllStreamMediaServerStructs(servers);
    ASSERT_EQ(servers.size(), 1u);
    EXPECT_EQ(servers[0].strGUID, "sms-1");
    EXPECT_TRUE(manager.deleteServer("sms-1"));
    EXPECT_EQ(manager.createStreamMediaServerCopy("sms-1"), nullptr);
    server->syncUnregisterObserver(&recorder);
}

// ---------------------------------------------------------------------------------------------

TEST(FakeGroups, AreasAndTheirElementsRaiseTheStatesTheTreesFollow) {
    CFakeLogicalLayer layer;
    auto& manager = *layer.groupManager();
    CGroupManagerRecorder areas;
    manager.registerObserver(&areas);

    auto area = manager.addGroup("area-1", "Ground floor");
    manager.addGroup("area-0", "Basement", 0);
    CGroupRecorder members;
    area->registerObserver(&members);

    ElementSpec cameraSpec;
    cameraSpec.guid = "cam-1";
    cameraSpec.name = "Door";
    auto camera = manager.newElement<CFakeCamera>(cameraSpec);
    ElementSpec taskSpec;
    taskSpec.guid = "task-1";
    taskSpec.type = corvane::IElement::Task;
    auto task = manager.newElement<CFakeTask>(taskSpec);

    EXPECT_TRUE(manager.addElement("area-1", camera, "info"));
    EXPECT_FALSE(manager.addElement("area-1", camera));
    EXPECT_TRUE(manager.addElement("area-1", task));
    EXPECT_TRUE(manager.moveElement("area-1", "task-1", 0));
    EXPECT_TRUE(manager.removeElements("area-1", {"cam-1", "cam-x"}));
    EXPECT_TRUE(manager.removeElement("area-1", "task-1"));
    layer.waitIdle();

    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas.params()[1].state, corvane::IGroupManagerObserver::GroupAdded);
    EXPECT_EQ(areas.params()[1].uiChangeOrderIndex, 0u);
    EXPECT_EQ(areas.params()[1].strGroupName, "Basement");
    EXPECT_EQ(manager.groups()[0]->getGUID(), "area-0");

    const auto events = members.params();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].state, corvane::IGroupObserver::ElementAddedWithInfo);
    EXPECT_EQ(events[0].strElementGUID, "cam-1");
    EXPECT_EQ(events[0].strElementInfo, "info");
    EXPECT_EQ(events[0].elementType, corvane::IElement::EncodingChannel);
    EXPECT_EQ(events[1].state, corvane::IGroupObserver::ElementAdded);  // what task lists take
    EXPECT_EQ(events[1].elementType, corvane::IElement::Task);
    EXPECT_EQ(events[2].state, corvane::IGroupObserver::ElementOrderChanged);
    EXPECT_EQ(events[2].uiChangeOrderIndex, 0u);
    EXPECT_EQ(events[3].state, corvane::IGroupObserver::ElementsDeleted);
    EXPECT_EQ(events[3].setElementGUIDs, (std::unordered_set<std::string>{"cam-1", "cam-x"}));
    EXPECT_EQ(events[4].state, corvane::IGroupObserver::ElementRemoved);
    EXPECT_EQ(events[4].strElementGUID, "task-1");
    EXPECT_EQ(camera->getGroupGUID(), "area-1");

    manager.syncUnregisterObserver(&areas);
    area->syncUnregisterObserver(&members);
}

TEST(FakeGroups, QueriesFilterByTheElementTypeMask) {
    CFakeLogicalLayer layer;
    auto& manager = *layer.groupManager();
    auto area = manager.addGroup("area-1", "Ground floor");
    ElementSpec spec;
    spec.guid = "cam-1";
    manager.addElement("area-1", manager.newElement<CFakeCamera>(spec));
    spec.guid = "in-1";
    spec.type = corvane::IElement::AlarmInput;
    manager.addElement("area-1", manager.newElement<CFakeElement>(spec));

    std::vector<corvane::GroupElements> all;
    ASSERT_TRUE(manager.getAllGroupsAndElements(all, corvane::IElement::AlarmInput, false));
    ASSERT_EQ(all.size(), 1u);
    ASSERT_EQ(all[0].elements.size(), 1u);
    EXPECT_EQ(all[0].elements[0]->getGUID(), "in-1");
    ASSERT_TRUE(manager.getAllGroupsAndElements(all, 0, false));
    EXPECT_TRUE(all[0].elements.empty());

    std::vector<std::shared_ptr<corvane::IElement>> elements;
    manager.getElementsOfGroup(elements, area, corvane::IElement::EncodingChannel | 2, false);
    EXPECT_EQ(elements.size(), 2u);
    EXPECT_NE(dynamic_cast<corvane::ICamera*>(elements[0].get()), nullptr);
    EXPECT_EQ(manager.createElementCopy("area-1", "Ground floor", "in-1", "").get(),
              elements[1].get());
    EXPECT_EQ(manager.createElementCopy("area-2", "in-1"), nullptr);

    corvane::GroupNameInfo name;
    EXPECT_TRUE(manager.getGroupName(name, "area-1"));
    EXPECT_EQ(name.strGroupName, "Ground floor");
}

TEST(FakeGroups, RenamingAnAreaTellsTheAreaAndEachOfItsElements) {
    CFakeLogicalLayer layer;
    auto& manager = *layer.groupManager();
    auto area = manager.addGroup("area-1", "Old");
    ElementSpec spec;
    spec.guid = "cam-1";
    auto camera = manager.newElement<CFakeCamera>(spec);
    manager.addElement("area-1", camera);
    CGroupRecorder areaEvents;
    CElementRecorder elementEvents;
    area->registerObserver(&areaEvents);
    camera->registerObserver(&elementEvents);

    EXPECT_TRUE(manager.renameGroup("area-1", "New"));
    layer.waitIdle();

    ASSERT_EQ(areaEvents.size(), 1u);
    EXPECT_EQ(areaEvents.params()[0].state, corvane::IGroupObserver::GroupNameChanged);
    EXPECT_EQ(areaEvents.params()[0].strGroupName, "New");
    ASSERT_EQ(elementEvents.size(), 1u);
    EXPECT_EQ(elementEvents.params()[0].state, corvane::IElementObserver::GroupNameChanged);
    EXPECT_EQ(camera->getGroupName(), "New");
    area->syncUnregisterObserver(&areaEvents);
    camera->syncUnregisterObserver(&elementEvents);
}

TEST(FakeTasks, RuleAndAnalyzeChannelEventsNameTheirChildInTheFieldTheirListReads) {
    CFakeLogicalLayer layer;
    auto& manager = *layer.groupManager();
    ElementSpec taskSpec;
    taskSpec.guid = "task-1";
    taskSpec.type = corvane::IElement::Task;
    taskSpec.taskInfo.iTaskType = 7;
    auto task = manager.newElement<CFakeTask>(taskSpec);
    ElementSpec channelSpec;
    channelSpec.guid = "ac-1";
    channelSpec.taskGUID = "task-1";
    channelSpec.property23 = 5;
    auto channel = manager.newElement<CFakeAnalyzeChannel>(channelSpec);
    CElementRecorder taskEvents;
    CElementRecorder channelEvents;
    task->registerObserver(&taskEvents);
    channel->registerObserver(&channelEvents);

    EXPECT_FALSE(task->hasAnalyzeChannels());
    EXPECT_TRUE(task->addAnalyzeChannel(channel));
    EXPECT_TRUE(task->addRule(manager.newRule({"rule-1", "task-1", "R1", "Line", "cross"})));
    EXPECT_TRUE(channel->addRule(manager.newRule({"rule-2", "task-1", "R2", "Area", "enter"})));
    EXPECT_TRUE(task->removeRule("rule-1"));
    layer.waitIdle();

    const auto t = taskEvents.params();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].state, corvane::IElementObserver::AnalyzeChannelAdded);
    EXPECT_EQ(t[0].strGUID, "ac-1");
    EXPECT_EQ(t[1].state, corvane::IElementObserver::RuleAdded);
    EXPECT_EQ(t[1].strChildGUID, "rule-1");
    EXPECT_EQ(t[2].state, corvane::IElementObserver::RuleRemoved);
    EXPECT_EQ(t[2].strChildGUID, "rule-1");
    const auto c = channelEvents.params();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].state, corvane::IElementObserver::RuleAdded);
    EXPECT_EQ(c[0].strGUID, "rule-2");

    // An analyze channel answers for its rules as a task does.
    std::shared_ptr<corvane::IElement> asElement = channel;
    auto* asTask = dynamic_cast<corvane::ITask*>(asElement.get());
    ASSERT_NE(asTask, nullptr);
    ASSERT_NE(asTask->getRule("rule-2"), nullptr);
    EXPECT_EQ(asTask->getRule("rule-2")->getEventType(), "enter");
    EXPECT_EQ(channel->getTaskGUID(), "task-1");
    EXPECT_EQ(channel->getProperty23(), 5);
    EXPECT_TRUE(task->hasAnalyzeChannels());
    EXPECT_EQ(task->getTaskInfo().iTaskType, 7);
    EXPECT_EQ(task->getAnalyzeChannel("ac-1").get(),
              static_cast<corvane::IAnalyzeChannel*>(channel.get()));

    task->syncUnregisterObserver(&taskEvents);
    channel->syncUnregisterObserver(&channelEvents);
}

TEST(FakeRules, ChangesRaiseTheRuleStates) {
    CFakeLogicalLayer layer;
    auto rule = layer.groupManager()->newRule({"rule-1", "task-1", "R1", "Line", "cross"});
    CRuleRecorder recorder;
    rule->registerObserver(&recorder);
    rule->rename("Fence");
    rule->setRuleID("R9");
    rule->setEventType("leave");
    layer.waitIdle();

    ASSERT_EQ(recorder.size(), 3u);
    EXPECT_EQ(recorder.params()[0].state, corvane::IRuleObserver::RuleNameChanged);
    EXPECT_EQ(recorder.params()[1].state, corvane::IRuleObserver::RuleIDChanged);
    EXPECT_EQ(recorder.params()[2].state, corvane::IRuleObserver::EventTypeChanged);
    EXPECT_EQ(rule->getEventType(), "leave");
    rule->syncUnregisterObserver(&recorder);
}

// ---------------------------------------------------------------------------------------------

TEST(FakeMediaGroups, ElementsAddedToAGroupAreFoundAgainFromTheirEvent) {
    CFakeLogicalLayer layer;
    auto& manager = *layer.mediaGroupManager();
    auto group = manager.addMediaGroup("mg-1", "Announcements");
    EXPECT_EQ(manager.addMediaGroup("mg-1", "Again"), nullptr);
    CMediaGroupRecorder recorder;
    group->registerObserver(&recorder);

    auto element = group->addElement({"me-1", 2, "Closing", "", "/media/closing.wav", 2048, 65});
    group->rename("Notices");
    group->removeElement("me-1");
    layer.waitIdle();

    const auto events = recorder.params();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, 3);
    EXPECT_EQ(events[0].strGroupGUID, "mg-1");
    EXPECT_EQ(events[0].strElementGUID, "me-1");
    EXPECT_EQ(events[1].type, 2);
    EXPECT_EQ(events[1].strName, "Notices");
    EXPECT_EQ(events[2].type, 4);
    EXPECT_EQ(element->getMediaGroupGUID(), "mg-1");
    EXPECT_EQ(element->getDuration(), 65);

    group->addElement({"me-2", 1, "Opening", "", "/media/opening.mp3", 1024, 30});
    EXPECT_NE(manager.createMediaElementCopy("mg-1", "me-2"), nullptr);
    EXPECT_EQ(manager.createMediaElementCopy("mg-1", "me-1"), nullptr);
    std::vector<std::shared_ptr<corvane::IMediaElement>> elements;
    EXPECT_TRUE(manager.getMediaElementsOfGroup(elements, manager.createMediaGroupCopy("mg-1")));
    EXPECT_EQ(elements.size(), 1u);
    std::vector<corvane::MediaGroupStruct> groups;
    EXPECT_TRUE(manager.getAllMediaGroups(groups));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].strName, "Notices");
    group->syncUnregisterObserver(&recorder);
}

TEST(FakeOrganizations, TheTreeAndItsPersonsRaiseTheEventsOfTheirLevel) {
    CFakeLogicalLayer layer;
    auto& manager = *layer.organizationManager();
    COrganizationManagerRecorder top;
    manager.registerObserver(&top);

    auto root = manager.addOrganization({"org-1", "", "Head office", 1, 0});
    COrganizationRecorder rootEvents;
    root->registerObserver(&rootEvents);
    EXPECT_NE(manager.addOrganization({"org-2", "org-1", "Branch", 2, 0}), nullptr);
    EXPECT_EQ(manager.addOrganization({"org-3", "org-unknown", "Lost", 2, 0}), nullptr);

    PersonSpec personSpec;
    personSpec.guid = "p-1";
    personSpec.name = "Ada";
    personSpec.organizationGUID = "org-1";
    auto person = manager.addPerson(personSpec);
    ASSERT_NE(person, nullptr);
    CPersonRecorder personEvents;
    person->registerObserver(&personEvents);
    person->update([](PersonSpec& s) { s.name = "Ada L."; }, 8);
    EXPECT_TRUE(manager.renameOrganization("org-1", "Headquarters"));
    EXPECT_TRUE(manager.deletePerson("p-1"));
    EXPECT_TRUE(manager.deleteOrganization("org-2"));
    manager.beginPersonImport();
    layer.waitIdle();

    std::vector<int> topTypes;
    for (const auto& p : top.params()) {
        topTypes.push_back(p.type);
    }
    EXPECT_EQ(topTypes, (std::vector<int>{0, 7}));
    std::vector<int> rootTypes;
    for (const auto& p : rootEvents.params()) {
        rootTypes.push_back(p.type);
    }
    EXPECT_EQ(rootTypes, (std::vector<int>{2, 4, 0, 5, 3}));
    EXPECT_EQ(rootEvents.params()[1].strGUID, "p-1");
    EXPECT_EQ(rootEvents.params()[2].strName, "Headquarters");
    ASSERT_EQ(personEvents.size(), 1u);
    EXPECT_EQ(personEvents.params()[0].type, 8);
    EXPECT_EQ(person->getName(), "Ada L.");

    corvane::OrganizationPropety rootInfo;
    EXPECT_TRUE(manager.getRootOrganization(rootInfo));
    EXPECT_EQ(rootInfo.strGUID, "org-1");
    std::vector<corvane::OrganizationPropety> children;
    manager.getSubOrganizations(children, "org-1");
    EXPECT_TRUE(children.empty());

    manager.syncUnregisterObserver(&top);
    root->syncUnregisterObserver(&rootEvents);
    person->unregisterObserver(&personEvents);
}

TEST(FakeOrganizations, PersonCopiesKeepTheQueryAndListsFollowTheOrganization) {
    CFakeLogicalLayer layer;
    auto& manager = *layer.organizationManager();
    manager.addOrganization({"org-1", "", "Head office", 1, 0});
    PersonSpec spec;
    spec.guid = "p-1";
    spec.organizationGUID = "org-1";
    manager.addPerson(spec);
    spec.guid = "p-2";
    manager.addPerson(spec);

    std::vector<std::shared_ptr<corvane::IPersonel>> persons;
    EXPECT_TRUE(manager.getPersonsOfOrganization(persons, "org-1", 0));
    EXPECT_EQ(persons.size(), 2u);

    corvane::PersonelQueryParam query;
    query.strFields = "basic,cards";
    EXPECT_NE(manager.createPersonCopy("p-2", query), nullptr);
    EXPECT_EQ(manager.createPersonCopy("p-9", query), nullptr);
    EXPECT_EQ(manager.lastPersonQuery().strFields, "basic,cards");
    EXPECT_EQ(manager.lastPersonQuery().strScope, "all");

    manager.setSID("sid-42");
    EXPECT_EQ(manager.sid(), "sid-42");
}

}  // namespace
