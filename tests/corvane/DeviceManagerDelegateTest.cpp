#include <gtest/gtest.h>

#include "Recorders.h"
#include "support/FakeLogicalLayer.h"
#include "vastrel/DeviceManagerDelegate.h"

namespace {

using KovrelTest::CFakeLogicalLayer;
using vastrel::CDeviceManagerDelegate;

class DeviceManagerDelegate : public ::testing::Test {
protected:
    void SetUp() override { CDeviceManagerDelegate::installManager(nullptr); }
    void TearDown() override { CDeviceManagerDelegate::installManager(nullptr); }

    std::shared_ptr<KovrelTest::CFakeDevice> addDevice(const std::string& guid) {
        KovrelTest::DeviceSpec spec;
        spec.ownerGUID = "owner";
        spec.guid = guid;
        spec.name = "Device " + guid;
        return layer.deviceManager()->addDevice(spec);
    }

    CFakeLogicalLayer layer;
    CDeviceManagerDelegate delegate;
};

TEST_F(DeviceManagerDelegate, WithoutAManagerEveryCallGivesTheEmptyAnswer) {
    std::vector<corvane::AbstractDeviceStruct> structs(2);
    EXPECT_FALSE(delegate.getAllAbstractDeviceStructs(structs));
    EXPECT_TRUE(structs.empty());

    corvane::AbstractDeviceStruct one{"o", "g", "n"};
    EXPECT_FALSE(delegate.getAbstractDeviceByGUID(one, "g"));
    EXPECT_TRUE(one.strDeviceGUID.empty());

    std::vector<std::shared_ptr<corvane::IAbstractDevice>> devices(1);
    EXPECT_FALSE(delegate.createAllDeviceCopy(devices));
    EXPECT_TRUE(devices.empty());

    corvane::DevcieAndResourceCopy copy;
    copy.channels.resize(3);
    EXPECT_FALSE(delegate.createDeviceAndResourceCopy(copy, "g", {"channelList"}));
    EXPECT_TRUE(copy.channels.empty());
    EXPECT_EQ(copy.device, nullptr);

    EXPECT_EQ(delegate.createDeviceCopy("g"), nullptr);
    EXPECT_EQ(delegate.createChannelCopy("g", "c", "name"), nullptr);
    EXPECT_EQ(delegate.createZoneCopy("g", "z"), nullptr);
    EXPECT_EQ(delegate.createAnalyzeChannelCopy("g", "t", "a"), nullptr);
    std::vector<std::shared_ptr<corvane::IAbstractCardReader>> readers(1);
    EXPECT_FALSE(delegate.createAllCardReaderCopys(readers, "g"));
    EXPECT_TRUE(readers.empty());

    CDeviceManagerRecorder observer;
    EXPECT_FALSE(delegate.registerObserver(&observer));
    EXPECT_FALSE(delegate.syncUnregisterObserver(&observer));
}

TEST_F(DeviceManagerDelegate, ForwardsToTheInstalledManager) {
    ASSERT_TRUE(CDeviceManagerDelegate::installManager(layer.deviceManager()));
    auto device = addDevice("dev-1");
    auto channel = device->addChannel({"ch-1", "Door camera", 1});
    device->addZone({"zone-1", "Hall", 2});

    std::vector<corvane::AbstractDeviceStruct> structs;
    EXPECT_TRUE(delegate.getAllAbstractDeviceStructs(structs));
    ASSERT_EQ(structs.size(), 1u);
    EXPECT_EQ(structs[0].strDeviceGUID, "dev-1");

    EXPECT_EQ(delegate.createDeviceCopy("dev-1"), device);
    EXPECT_EQ(delegate.createDeviceCopy("nobody"), nullptr);
    EXPECT_EQ(delegate.createChannelCopy("dev-1", "ch-1", "Door camera"), channel);
    EXPECT_EQ(delegate.createChannelCopy("dev-1", "ch-1"), channel);

    corvane::DevcieAndResourceCopy copy;
    EXPECT_TRUE(delegate.createDeviceAndResourceCopy(copy, "dev-1", {"channelList"}));
    EXPECT_EQ(copy.device, device);
    ASSERT_EQ(copy.channels.size(), 1u);
    EXPECT_TRUE(copy.zones.empty());  // not asked for
}

TEST_F(DeviceManagerDelegate, AnObserverLeavesTheManagerThatTookItEvenAfterAnotherIsInstalled) {
    ASSERT_TRUE(CDeviceManagerDelegate::installManager(layer.deviceManager()));
    CDeviceManagerRecorder observer;
    ASSERT_TRUE(delegate.registerObserver(&observer));
    addDevice("dev-1");
    layer.waitIdle();
    ASSERT_EQ(observer.size(), 1u);
    EXPECT_EQ(observer.params()[0].strDeviceGUID, "dev-1");

    CFakeLogicalLayer other;
    ASSERT_TRUE(CDeviceManagerDelegate::installManager(other.deviceManager()));
    EXPECT_TRUE(delegate.syncUnregisterObserver(&observer));
    EXPECT_FALSE(layer.deviceManager()->hasObservers());

    addDevice("dev-2");
    layer.waitIdle();
    EXPECT_EQ(observer.size(), 1u);
}

TEST_F(DeviceManagerDelegate, RefusesToForwardToADelegate) {
    EXPECT_FALSE(
        CDeviceManagerDelegate::installManager(std::make_shared<CDeviceManagerDelegate>()));
    EXPECT_EQ(CDeviceManagerDelegate::installedManager(), nullptr);
    EXPECT_EQ(delegate.createDeviceCopy("g"), nullptr);
}

}  // namespace
