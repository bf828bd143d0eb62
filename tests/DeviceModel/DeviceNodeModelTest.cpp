/*
 * Runs a single CIDeviceModel against an in-memory layer and checks what it asks for, which lists
 * and rows it builds, how it relays device events and how it lets go of its device. Resources are
 * added to a fake device, a delegate forwards the node's fetch to the layer and records the list
 * names it carried, and the tests read the rows back through the Qt model interface. What the fake
 * raises after a node exists counts only once deliver has run, so a test fires, delivers and then
 * compares. The fixture owns the layer, the manager, the device, the node and a model tester, and
 * their lifetimes depend on the order of release.
 */
#include <Fundra/Log.h>
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QVector>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/AlarmInputModel.h>
#include <Kovrel/DeviceModel/AlarmOutputModel.h>
#include <Kovrel/DeviceModel/AudioInputModel.h>
#include <Kovrel/DeviceModel/BroadcastModel.h>
#include <Kovrel/DeviceModel/CardReaderModel.h>
#include <Kovrel/DeviceModel/ChannelModel.h>
#include <Kovrel/DeviceModel/DoorModel.h>
#include <Kovrel/DeviceModel/IDeviceModel.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/DeviceModel/LaneControllerModel.h>
#include <Kovrel/DeviceModel/RadarModel.h>
#include <Kovrel/DeviceModel/TaskModel.h>
#include <Kovrel/DeviceModel/ZoneModel.h>
#include "DeviceTreeTestUtil.h"
#include "vastrel/DeviceManagerDelegate.h"

namespace {

using namespace Kovrel;
using DeviceTreeTest::deliver;
using DeviceTreeTest::deviceSpec;
using KovrelTest::ResourceSpec;
using Tester = QAbstractItemModelTester;
using Names = std::vector<std::string>;

// The device manager as the library builds its own, forwarding to the in-memory layer, that
// also remembers which lists each node asked for.
class CRecordingManager : public vastrel::CDeviceManagerDelegate {
public:
    bool createDeviceAndResourceCopy(corvane::DevcieAndResourceCopy& copy,
                                     const std::string& deviceGUID,
                                     const std::vector<std::string>& listNames) override {
        {
            // The lock covers just the append and is released before the call is forwarded, so it
            // is not held while the layer works.
            std::lock_guard<std::mutex> lock(mutex);
            asked.push_back(listNames);
        }
        return vastrel::CDeviceManagerDelegate::createDeviceAndResourceCopy(copy, deviceGUID,
                                                                            listNames);
    }
    std::mutex mutex;
    // One entry per fetch, in call order. An empty entry means a fetch that named no lists, which
    // differs from no fetch at all.
    std::vector<Names> asked;
};

class DeviceNodeTest : public ::testing::Test {
protected:
    // The recording manager is built without arguments, so the installed manager is its link to
    // this fixture's layer.
    void SetUp() override {
        vastrel::CDeviceManagerDelegate::installManager(layer.deviceManager());
        manager = std::make_shared<CRecordingManager>();
    }
    // The node goes while the layer's manager is still installed, because its teardown may still
    // use the manager and the device.
    void TearDown() override {
        node.reset();
        vastrel::CDeviceManagerDelegate::installManager(nullptr);
    }

    // The GUID is the same for each call and the fixture keeps just the latest device. A test that
    // needs another category deletes the earlier device first.
    std::shared_ptr<KovrelTest::CFakeDevice> addDevice(int category = 0) {
        device = layer.deviceManager()->addDevice(deviceSpec("dev-1", "Gate", category));
        return device;
    }
    // The new node is constructed before the assignment destroys the previous one, so for a moment
    // both exist. Tests that build repeatedly drop the tester first, so that it does not outlive
    // the model it watches. In Warning mode the tester logs a broken model rule and does not fail
    // the test by itself.
    CIDeviceModel* build(const VideoDeviceNodeParam& param, const std::string& guid = "dev-1") {
        node = std::make_unique<CIDeviceModel>(param, manager, guid, nullptr, true, nullptr);
        tester = std::make_unique<Tester>(node.get(), Tester::FailureReportingMode::Warning);
        return node.get();
    }
    QVector<QAbstractItemModel*> lists() const {
        QVector<QAbstractItemModel*> models;
        node->GetAllModels(models);
        return models;
    }

    // Declared first and so destroyed last: the manager, the device and the node are gone before
    // the layer is.
    KovrelTest::CFakeLogicalLayer layer;
    std::shared_ptr<CRecordingManager> manager;
    std::shared_ptr<KovrelTest::CFakeDevice> device;
    std::unique_ptr<CIDeviceModel> node;
    std::unique_ptr<Tester> tester;
};

TEST_F(DeviceNodeTest, AsksForTheWantedListsInTheManagersOrder) {
    addDevice();
    const auto all = [] {
        VideoDeviceNodeParam p;
        p.bDoor = p.bCardReader = p.bTask = p.bAlarmInput = p.bAudioInput = p.bBroadcast =
            p.bAlarmOutput = p.bZone = p.bRadar = p.bLaneController = true;
        p.eChannelParam = static_cast<VideoDeviceNodeParam::ChannelParam>(1);
        return p;
    };
    const struct {
        VideoDeviceNodeParam param;
        Names expected;
    } cases[] = {
        {VideoDeviceNodeParam{}, {}},
        {[] {
             // Card readers alone still fetch the doors, and the doors come first in the request.
             VideoDeviceNodeParam p;
             p.bCardReader = true;
             return p;
         }(),
         {"doorList", "cardReaderList"}},
        {all(),
         {"doorList", "cardReaderList", "channelList", "taskList", "alarmInputList",
          "audioInputList", "broadcastList", "alarmOutputList", "zoneList", "radarList",
          "laneControllerList"}},
    };
    for (const auto& c : cases) {
        // The manager is shared by all cases. Clearing it here makes the size check below prove
        // that one build makes exactly one fetch.
        manager->asked.clear();
        tester.reset();
        build(c.param);
        ASSERT_EQ(manager->asked.size(), 1u);
        EXPECT_EQ(manager->asked[0], c.expected);
    }
}

// The device row is the node's top row; the lists' rows hang below it, kind after kind.
TEST_F(DeviceNodeTest, BuildsTheRowAndTheListsInOrder) {
    addDevice();
    device->addDoor({"door-1", "Main door", 1});
    device->addChannel({"ch-1", "Camera 1", 1});
    device->addTask({"task-1", "Counting", 1});
    device->addAlarmInput({"ai-1", "Smoke", 1});
    device->addRadar({"radar-1", "Fence", 1});
    device->addZone({"zone-1", "Hall", 1});
    device->addCardReader({"cr-1", "Reader", 1, true, 0xFFFFFFFFu});
    // Delivers the additions before the node exists, so the rows checked first come from the
    // node's fill and not from added events.
    deliver(layer);

    VideoDeviceNodeParam param;
    param.bShowDevice = true;
    param.eChannelParam = static_cast<VideoDeviceNodeParam::ChannelParam>(1);
    param.bDoor = param.bTask = param.bAlarmInput = param.bAudioInput = param.bBroadcast =
        param.bAlarmOutput = param.bZone = param.bRadar = param.bLaneController =
            param.bCardReader = true;
    build(param);

    const auto models = lists();
    // Each wanted kind gets a list even when the device has nothing for it: audio inputs,
    // broadcasts, alarm outputs and lane controllers are empty here. The positions follow the
    // node's own order, not the order in which the resources were added.
    ASSERT_EQ(models.size(), 11);
    EXPECT_TRUE(qobject_cast<CIDoorModel*>(models[0]));
    EXPECT_TRUE(qobject_cast<CICardReaderModel*>(models[1]));
    EXPECT_TRUE(qobject_cast<CIDeviceChannelModel*>(models[2]));
    EXPECT_TRUE(qobject_cast<CIDeviceTaskModel*>(models[3]));
    EXPECT_TRUE(qobject_cast<CIAlarmInputModel*>(models[4]));
    EXPECT_TRUE(qobject_cast<CIAudioInputModel*>(models[5]));
    EXPECT_TRUE(qobject_cast<CIBroadcastModel*>(models[6]));
    EXPECT_TRUE(qobject_cast<CIAlarmOutputModel*>(models[7]));
    EXPECT_TRUE(qobject_cast<CIZoneModel*>(models[8]));
    EXPECT_TRUE(qobject_cast<CIRadarModel*>(models[9]));
    EXPECT_TRUE(qobject_cast<CILaneControllerModel*>(models[10]));
    EXPECT_EQ(node->getEncodeChannelModel(), models[2]);

    ASSERT_EQ(node->rowCount(), 1);
    const QModelIndex deviceRow = node->index(0, 0);
    EXPECT_EQ(deviceRow.data(NodeTypeRole).toInt(), DeviceRow);
    EXPECT_EQ(deviceRow.data(Qt::DisplayRole).toString(), "Gate");
    QStringList below;
    for (int r = 0; r < node->rowCount(deviceRow); ++r) {
        below << node->index(r, 0, deviceRow).data().toString();
    }
    // Seven rows from eleven lists, as an empty list adds no row. The zone Hall precedes the radar
    // Fence although the radar was added first.
    EXPECT_EQ(below, (QStringList{"Main door", "Reader", "Camera 1", "Counting", "Smoke", "Hall",
                                  "Fence"}));
    EXPECT_EQ(node->getDevice().get(), device.get());

    // A resource added later joins its list, below the device row.
    device->addAlarmInput({"ai-2", "Glass", 2});
    deliver(layer);
    // Smoke is row 4, so the second alarm input becomes row 5 and pushes Hall and Fence to rows 6
    // and 7, which makes eight rows.
    EXPECT_EQ(node->index(5, 0, deviceRow).data().toString(), "Glass");
    EXPECT_EQ(node->rowCount(deviceRow), 8);
}

// The channel setting keeps its default here, so a channel on the device yields neither a list nor
// a row.
TEST_F(DeviceNodeTest, NoChannelParamBuildsNoChannelList) {
    addDevice();
    device->addChannel({"ch-1", "Camera 1", 1});
    deliver(layer);
    VideoDeviceNodeParam param;
    param.bShowDevice = true;
    build(param);
    EXPECT_EQ(node->getEncodeChannelModel(), nullptr);
    EXPECT_EQ(node->rowCount(node->index(0, 0)), 0);
}

TEST_F(DeviceNodeTest, WithoutDeviceRowTheListsAreTheTopLevel) {
    addDevice();
    device->addAlarmInput({"ai-1", "Smoke", 1});
    device->addAlarmInput({"ai-2", "Glass", 2});
    deliver(layer);
    VideoDeviceNodeParam param;
    param.bAlarmInput = true;
    build(param);
    ASSERT_EQ(node->rowCount(), 2);
    EXPECT_EQ(node->index(0, 0).data().toString(), "Smoke");
    EXPECT_EQ(node->index(1, 0).data(NodeTypeRole).toInt(), AlarmInputRow);
}

// The zone list is left out only when the flag is set and the category is 19 or 102. Category 0
// with the flag, or 19 without it, keeps the list.
TEST_F(DeviceNodeTest, AccessControllersCanGoWithoutZones) {
    const struct {
        int category;
        bool noZoneOfAccessController;
        bool zones;
    } cases[] = {
        {19, true, false},
        {102, true, false},
        {0, true, true},
        {19, false, true},
    };
    for (const auto& c : cases) {
        tester.reset();
        node.reset();
        // On the first pass no device has been added yet, so there is nothing to delete.
        if (device) layer.deviceManager()->deleteDevice("dev-1");
        addDevice(c.category);
        VideoDeviceNodeParam param;
        param.bZone = true;
        param.bNoZoneOfAccessController = c.noZoneOfAccessController;
        manager->asked.clear();
        build(param);
        // The request names the zones in every case; the flag and the category decide only whether
        // a list is built from them.
        EXPECT_EQ(manager->asked.back(), Names{"zoneList"});
        const auto models = lists();
        // The size is tested first, so models[0] is not read when no list was built.
        EXPECT_EQ(models.size() == 1 && qobject_cast<CIZoneModel*>(models[0]), c.zones)
            << c.category;
    }
}

// The node only relays: one event, one of each signal and one log line, whatever the type.
TEST_F(DeviceNodeTest, RelaysEveryDeviceEventOnce) {
    addDevice();
    VideoDeviceNodeParam param;
    param.bShowDevice = true;
    build(param);
    QSignalSpy events(node.get(), &CIDeviceModel::signalVideoDeviceEvent);
    QSignalSpy updates(node.get(), &CIDeviceModel::SignalUpdateDev);
    Fundra::details::ScopedLogCapture log;
    // The values include a negative one and are not in a regular sequence, so the comparison by
    // index below also proves that the order of events is kept.
    const int types[] = {0, 2, 3, 11, 33, 58, 77, -4};
    for (int type : types) {
        corvane::IAbstractDeviceObserver::Param p;
        p.strDeviceGUID = "dev-1";
        p.type = type;
        device->fire(p);
    }
    deliver(layer);
    ASSERT_EQ(events.count(), 8);
    EXPECT_EQ(updates.count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(events[i][0].value<corvane::IAbstractDeviceObserver::Param>().type, types[i]);
    }
    int lines = 0;
    for (const std::string& message : log.Messages()) {
        // The whole text is compared, so other messages logged meanwhile do not count.
        lines += message == "IdeviceModel updateAbstractDeviceState DeviceIp:[dev-1]" ? 1 : 0;
    }
    EXPECT_EQ(lines, 8);
}

// The node keeps the GUID it was asked for, but a failed fetch leaves it without a device row and
// without even an empty alarm input list.
TEST_F(DeviceNodeTest, DeviceThatCannotBeFetchedGivesAnEmptyNode) {
    VideoDeviceNodeParam param;
    param.bShowDevice = true;
    param.bAlarmInput = true;
    build(param, "ghost");
    EXPECT_EQ(node->getDevice(), nullptr);
    EXPECT_EQ(node->getGUID(), "ghost");
    EXPECT_EQ(node->rowCount(), 0);
    EXPECT_TRUE(lists().isEmpty());
}

TEST_F(DeviceNodeTest, WithoutManagerTheListsHaveNoDevice) {
    VideoDeviceNodeParam param;
    param.bShowDevice = true;
    param.bAlarmInput = true;
    // Constructed directly because build would pass the fixture's manager.
    node = std::make_unique<CIDeviceModel>(param, nullptr, "dev-1", nullptr, true, nullptr);
    Tester check(node.get(), Tester::FailureReportingMode::Warning);
    EXPECT_EQ(node->getDevice(), nullptr);
    EXPECT_EQ(node->rowCount(), 0);
    // Unlike after a failed fetch, the wanted list exists here, with no rows.
    EXPECT_EQ(lists().size(), 1);
}

// A node destroyed while its device keeps raising events leaves the device first; nothing
// raised meanwhile reaches the node, its row or its lists.
TEST_F(DeviceNodeTest, ShutDownWhileEventsAreInFlight) {
    addDevice();
    for (int i = 0; i < 8; ++i) {
        device->addAlarmInput({"ai-" + std::to_string(i), "Input", static_cast<unsigned>(i)});
    }
    deliver(layer);
    VideoDeviceNodeParam param;
    param.bShowDevice = true;
    param.bAlarmInput = true;
    build(param);
    for (int i = 0; i < 300; ++i) {
        i % 2 ? device->goOnline() : device->goOffline();
        device->alarmInput("ai-" + std::to_string(i % 8))->setOnline(i % 3 == 0);
        // The node is dropped midway with no deliver before it, so events raised up to round 150
        // may still be waiting. The remaining 149 rounds raise more after it has gone.
        if (i == 150) {
            tester.reset();
            node.reset();
        }
    }
    deliver(layer);
    // Checks the device and each alarm input separately, since a registration left on any of them
    // would point to a destroyed object.
    EXPECT_FALSE(device->hasObservers());
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(device->alarmInput("ai-" + std::to_string(i))->hasObservers());
    }
}

}  // namespace
