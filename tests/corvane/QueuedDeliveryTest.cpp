/*
 * Drives a fake logical layer from the GUI thread and checks what reaches a receiver's slots once
 * the event loop runs. Each test registers one receiver, raises events, lets the layer go idle,
 * then pumps the loop until the expected number of records is there. Registration has to come
 * before the events, and unregistration before the receiver goes out of scope.
 */
#include <gtest/gtest.h>

#include "QtWait.h"
#include "RecordingReceiver.h"
#include "support/FakeLogicalLayer.h"

namespace {

using KovrelTest::CFakeLogicalLayer;
using KovrelTest::DeviceSpec;
using KovrelTest::ResourceKind;
using KovrelTest::ResourceSpec;

DeviceSpec deviceSpec(const std::string& guid, const std::string& name) {
    DeviceSpec spec;
    spec.guid = guid;
    spec.name = name;
    return spec;
}

TEST(QueuedDelivery, DeviceEventsReachTheGuiThreadInOrderWithTheirRecordsIntact) {
    CFakeLogicalLayer layer;
    auto device = layer.deviceManager()->addDevice(deviceSpec("dev-1", "Gate camera"));
    CRecordingReceiver receiver;
    ASSERT_TRUE(device->registerObserver(&receiver));

    device->goOffline();
    device->addZone({"zone-1", "Hall", 7});
    // Only zone-1 was added; the event still lists both GUIDs, because it carries the set asked
    // for, not the set found.
    device->removeResources(ResourceKind::Zone, {"zone-1", "zone-unknown"});
    device->raiseFault("disk full");
    layer.waitIdle();

    // The layer was idle first, so both signals of all four events are already queued. Waiting on
    // the short-name vector alone would otherwise let the test read the full-name one too early.
    ASSERT_TRUE(processEventsUntil([&] { return receiver.deviceEvents.size() == 4; }));
    // The count is per operation, not per signal: four events give 4 here, although each one emits
    // two signals.
    EXPECT_EQ(receiver.operationsOffGuiThread.load(), 4);
    EXPECT_EQ(receiver.operationsOnGuiThread.load(), 0);
    EXPECT_EQ(receiver.slotsOffGuiThread, 0);

    const auto& events = receiver.deviceEvents;
    EXPECT_EQ(events[0].type, 2);
    EXPECT_EQ(events[0].strDeviceGUID, "dev-1");
    EXPECT_EQ(events[1].type, 47);
    // The two texts are in the reverse order of the arguments to addZone: the GUID arrives in the
    // second, the name in the first.
    EXPECT_EQ(events[1].strChildText2, "zone-1");
    EXPECT_EQ(events[1].strChildText1, "Hall");
    EXPECT_EQ(events[2].type, 58);
    EXPECT_EQ(events[2].kind, 128);
    EXPECT_EQ(events[2].setGUIDs, (std::unordered_set<std::string>{"zone-1", "zone-unknown"}));
    EXPECT_EQ(events[3].type, 8);
    EXPECT_EQ(events[3].strFaultInfo, "disk full");

    // The same records also travel under the full name that some models register.
    ASSERT_EQ(receiver.fullNameDeviceEvents.size(), 4u);
    EXPECT_EQ(receiver.fullNameDeviceEvents[2].setGUIDs, events[2].setGUIDs);

    EXPECT_TRUE(device->syncUnregisterObserver(&receiver));
}

TEST(QueuedDelivery, ManagerElementAndOrganizationRecordsCrossToTheGuiThread) {
    CFakeLogicalLayer layer;
    CRecordingReceiver receiver;
    ASSERT_TRUE(layer.deviceManager()->registerObserver(&receiver));

    KovrelTest::ElementSpec elementSpec;
    elementSpec.guid = "cam-1";
    auto element = layer.groupManager()->newElement<KovrelTest::CFakeCamera>(elementSpec);
    ASSERT_TRUE(element->registerObserver(&receiver));

    auto organization = layer.organizationManager()->addOrganization({"org-1", "", "Head", 1, 0});
    ASSERT_TRUE(organization->registerObserver(&receiver));

    layer.deviceManager()->addDevice(deviceSpec("dev-9", "NVR"));
    element->setBatteryPercentage(42);
    // The observer sits on org-1, so it hears of the new child through its parent, and the record
    // describes org-2 with its level 2 and index 3.
    layer.organizationManager()->addOrganization({"org-2", "org-1", "Branch", 2, 3});
    layer.waitIdle();

    ASSERT_TRUE(processEventsUntil([&] {
        return receiver.managerEvents.size() == 1 && receiver.elementEvents.size() == 1 &&
               receiver.organizationEvents.size() == 1;
    }));
    EXPECT_EQ(receiver.slotsOffGuiThread, 0);
    EXPECT_EQ(receiver.managerEvents[0].type, 0);
    EXPECT_EQ(receiver.managerEvents[0].strDeviceGUID, "dev-9");
    EXPECT_EQ(receiver.elementEvents[0].state, corvane::IElementObserver::BatteryChanged);
    EXPECT_EQ(receiver.elementEvents[0].iBatteryPercentage, 42);
    const auto& child = receiver.organizationEvents[0];
    EXPECT_EQ(child.type, 2);
    EXPECT_EQ(child.strGUID, "org-2");
    EXPECT_EQ(child.strParentGUID, "org-1");
    EXPECT_EQ(child.strName, "Branch");
    EXPECT_EQ(child.iLevel, 2);
    EXPECT_EQ(child.iIndex, 3);

    // One receiver is registered with three subjects, and leaving one does not end the other two
    // registrations.
    layer.deviceManager()->syncUnregisterObserver(&receiver);
    element->syncUnregisterObserver(&receiver);
    organization->syncUnregisterObserver(&receiver);
}

}  // namespace
