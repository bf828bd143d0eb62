#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/IDeviceManagerModel.h>
#include <Kovrel/DeviceModel/IDeviceModel.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include "DeviceTreeTestUtil.h"

namespace {

using namespace Kovrel;
using DeviceTreeTest::deliver;
using DeviceTreeTest::deviceSpec;
using KovrelTest::DeviceSpec;
using Tester = QAbstractItemModelTester;

VideoDeviceNodeParam rowsOnly(std::vector<int> categories = {}, bool include = false) {
    VideoDeviceNodeParam param;
    param.bShowDevice = true;
    for (int category : categories) {
        param.vecDeviceCategory.push_back(static_cast<corvane::Device::DeviceCategory>(category));
    }
    param.bIncludeCategory = include;
    return param;
}

class DeviceManagerModelTest : public ::testing::Test {
protected:
    std::shared_ptr<KovrelTest::CFakeDevice> add(const std::string& guid, const std::string& name,
                                                 int category = 0) {
        return layer.deviceManager()->addDevice(deviceSpec(guid, name, category));
    }
    void build(VideoDeviceNodeParam param) {
        model = std::make_unique<CIDeviceManagerModel>(param, layer.deviceManager());
        tester = std::make_unique<Tester>(model.get(), Tester::FailureReportingMode::Warning);
    }
    // The device GUIDs of the top-level rows, as a view reads them.
    std::vector<std::string> shown() const {
        std::vector<std::string> guids;
        for (int row = 0; row < model->rowCount(); ++row) {
            guids.push_back(model->index(row, 0).data(DeviceGUIDRole).toString().toStdString());
        }
        return guids;
    }
    void managerEvent(int type, const std::string& guid) {
        corvane::IAbstractDeviceManagerObserver::Param param;
        param.type = type;
        param.strDeviceGUID = guid;
        layer.deviceManager()->fire(param);
    }

    KovrelTest::CFakeLogicalLayer layer;
    std::unique_ptr<CIDeviceManagerModel> model;
    std::unique_ptr<Tester> tester;
};

using Guids = std::vector<std::string>;

TEST_F(DeviceManagerModelTest, OneRowPerDeviceInTheManagersOrder) {
    add("a", "NVR A");
    add("b", "NVR B");
    add("c", "NVR C");
    build(rowsOnly());
    EXPECT_EQ(shown(), (Guids{"a", "b", "c"}));
    EXPECT_EQ(model->index(1, 0).data(Qt::DisplayRole).toString(), "NVR B");
    EXPECT_EQ(model->index(1, 0).data(NodeTypeRole).toInt(), DeviceRow);

    std::vector<CIDeviceModel*> nodes;
    EXPECT_TRUE(model->FindDeviceModels(nodes));
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[2]->getGUID(), "c");
    EXPECT_EQ(model->FindDeviceModelByDeviceGUID("b"), nodes[1]);
    EXPECT_EQ(model->FindDeviceModelByDeviceGUID("B"), nullptr);
}

TEST_F(DeviceManagerModelTest, AddedAndDeletedDevicesFollowTheManager) {
    add("a", "NVR A");
    build(rowsOnly());
    QSignalSpy updates(model.get(), &CIDeviceManagerModel::SignalUpdateDev);
    DeviceTreeTest::CStructureCounter structure(model.get());

    add("b", "NVR B");
    deliver(layer);
    EXPECT_EQ(shown(), (Guids{"a", "b"}));

    layer.deviceManager()->deleteDevice("a");
    deliver(layer);
    EXPECT_EQ(shown(), (Guids{"b"}));

    managerEvent(1, "nobody");  // a device without a node
    managerEvent(2, "b");       // no such event type
    managerEvent(-1, "b");
    deliver(layer);
    EXPECT_EQ(shown(), (Guids{"b"}));
    EXPECT_EQ(updates.count(), 5);
    EXPECT_EQ(structure.resets, 0);
    EXPECT_EQ(structure.layouts, 0);
}

// A repeated added event, or one for a device that was listed already, gives no second row.
TEST_F(DeviceManagerModelTest, RepeatedAddedEventsDoNotDuplicateADevice) {
    add("a", "NVR A");
    add("hidden", "Information Release Server");
    build(rowsOnly());
    add("b", "NVR B");
    managerEvent(0, "b");
    managerEvent(0, "a");
    managerEvent(0, "hidden");
    deliver(layer);
    EXPECT_EQ(shown(), (Guids{"a", "b"}));

    // The hidden node is the only one: it comes back once, not twice.
    layer.deviceManager()->device("hidden")->rename("Information Server");
    deliver(layer);
    model->updateFilterEx();
    EXPECT_EQ(shown(), (Guids{"a", "b", "hidden"}));
}

TEST_F(DeviceManagerModelTest, InformationReleaseServerIsNeverShown) {
    add("a", "Information Release Server");
    add("b", "Information Release Server ");
    add("c", "information release server");
    build(rowsOnly({0}, true));
    EXPECT_EQ(shown(), (Guids{"b", "c"}));
    model->updateFilterEx();
    EXPECT_EQ(shown(), (Guids{"b", "c"}));
}

TEST_F(DeviceManagerModelTest, CategoryListHidesOrKeepsTheListed) {
    add("a", "Encoder", 0);
    add("b", "Door controller", 19);
    add("c", "Storage", 182);
    const struct {
        std::vector<int> categories;
        bool include;
        Guids expected;
    } cases[] = {
        {{19}, false, {"a", "c"}},
        {{19}, true, {"b"}},
        {{0, 182}, true, {"a", "c"}},
        {{}, true, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        tester.reset();
        build(rowsOnly(c.categories, c.include));
        EXPECT_EQ(shown(), c.expected);
    }
}

// The filter follows the device: every event that may change what it reads (here the category)
// judges the device again; a node that now passes comes back last.
TEST_F(DeviceManagerModelTest, AChangeOfWhatTheFilterReadsJudgesTheDeviceAgain) {
    add("a", "Encoder", 0);
    auto b = add("b", "Door controller", 19);
    add("c", "Storage", 0);
    build(rowsOnly({19}, false));
    EXPECT_EQ(shown(), (Guids{"a", "c"}));

    b->modify([](DeviceSpec& s) { s.category = 0; });
    deliver(layer);
    EXPECT_EQ(shown(), (Guids{"a", "c", "b"}));

    b->modify([](DeviceSpec& s) { s.category = 19; });
    b->goOnline();
    deliver(layer);
    EXPECT_EQ(shown(), (Guids{"a", "c"}));
    EXPECT_EQ(model->FindDeviceModelByDeviceGUID("b"), nullptr);
}

// The nodes follow the manager's order when its list changes, but a node that came back stays
// after the others, and so does a device added after it.
TEST_F(DeviceManagerModelTest, ANodeThatCameBackStaysLastAsTheManagersListChanges) {
    add("a", "Encoder", 0);
    auto b = add("b", "Door controller", 19);
    add("c", "Storage", 0);
    build(rowsOnly({19}, false));
    b->modify([](DeviceSpec& s) { s.category = 0; });
    b->goOnline();
    deliver(layer);
    ASSERT_EQ(shown(), (Guids{"a", "c", "b"}));

    add("d", "Decoder", 0);
    layer.deviceManager()->deleteDevice("a");
    deliver(layer);
    EXPECT_EQ(shown(), (Guids{"c", "b", "d"}));
    add("a", "Encoder again", 0);  // a new object under a GUID the model showed
    deliver(layer);
    EXPECT_EQ(shown(), (Guids{"c", "b", "d", "a"}));
}

// Without a category list the name still decides, and a rename is judged as it comes.
TEST_F(DeviceManagerModelTest, WithoutCategoriesARenameIsJudgedToo) {
    add("a", "Encoder", 0);
    auto b = add("b", "Information Release Server", 0);
    build(rowsOnly());
    EXPECT_EQ(shown(), (Guids{"a"}));
    b->rename("Server");
    deliver(layer);
    EXPECT_EQ(shown(), (Guids{"a", "b"}));
    b->rename("Information Release Server");
    deliver(layer);
    EXPECT_EQ(shown(), (Guids{"a"}));
}

// A rule that the test changes without telling the model, so that only the filter passes move
// nodes.
class CListedFilter : public CIDeviceManagerModel {
public:
    using CIDeviceManagerModel::CIDeviceManagerModel;
    bool needFilter(CIDeviceModel* node) override { return rejected.count(node->getGUID()) != 0; }
    std::set<std::string> rejected;
};

TEST_F(DeviceManagerModelTest, UpdateFilterExRestoresHiddenNodesInTheOrderHidden) {
    for (const char* guid : {"a", "b", "c", "d"}) add(guid, guid, 0);
    CListedFilter filter(rowsOnly(), layer.deviceManager());
    const Tester filterTester(&filter, Tester::FailureReportingMode::Warning);
    const auto shownBy = [&filter] {
        Guids guids;
        for (int row = 0; row < filter.rowCount(); ++row) {
            guids.push_back(filter.index(row, 0).data(DeviceGUIDRole).toString().toStdString());
        }
        return guids;
    };
    filter.rejected = {"c", "a"};
    filter.updateFilter();
    EXPECT_EQ(shownBy(), (Guids{"b", "d"}));

    // Both pass again; updateFilter leaves hidden nodes hidden, updateFilterEx brings them back
    // after the shown ones, a (hidden first) before c.
    filter.rejected.clear();
    filter.updateFilter();
    EXPECT_EQ(shownBy(), (Guids{"b", "d"}));
    filter.updateFilterEx();
    EXPECT_EQ(shownBy(), (Guids{"b", "d", "a", "c"}));
}

TEST_F(DeviceManagerModelTest, DeletingAHiddenDeviceDeletesItsNode) {
    add("a", "A", 19);
    add("b", "B", 0);
    build(rowsOnly({19}, false));
    auto device = layer.deviceManager()->device("a");
    layer.deviceManager()->deleteDevice("a");
    deliver(layer);
    EXPECT_FALSE(device->hasObservers());
    model->updateFilterEx();
    EXPECT_EQ(shown(), (Guids{"b"}));
}

TEST_F(DeviceManagerModelTest, DeviceEventsAreRelayed) {
    auto a = add("a", "A");
    build(rowsOnly());
    QSignalSpy events(model.get(), &CIDeviceManagerModel::signalDeviceEvent);
    QSignalSpy updates(model.get(), &CIDeviceManagerModel::SignalUpdateDev);
    a->rename("A2");
    a->raiseFault("fan");
    deliver(layer);
    ASSERT_EQ(events.count(), 2);
    const auto param = events[1][0].value<corvane::IAbstractDeviceObserver::Param>();
    EXPECT_EQ(param.type, 8);
    EXPECT_EQ(param.strFaultInfo, "fan");
    EXPECT_EQ(updates.count(), 2);
    EXPECT_EQ(model->index(0, 0).data(Qt::DisplayRole).toString(), "A2");
}

// A device whose copy fails is given a node that stays hidden; a later report of the device
// replaces it with a working one.
TEST_F(DeviceManagerModelTest, DeviceThatCannotBeFetchedStaysHidden) {
    build(rowsOnly());
    managerEvent(0, "ghost");
    deliver(layer);
    EXPECT_TRUE(shown().empty());
    layer.deviceManager()->addDevice(deviceSpec("ghost", "Late"));
    deliver(layer);
    EXPECT_EQ(shown(), (Guids{"ghost"}));
}

TEST_F(DeviceManagerModelTest, WithoutManagerTheModelStaysEmpty) {
    CIDeviceManagerModel empty(rowsOnly(), nullptr);
    Tester check(&empty, Tester::FailureReportingMode::Warning);
    EXPECT_EQ(empty.rowCount(), 0);
    std::vector<CIDeviceModel*> nodes{nullptr};
    EXPECT_TRUE(empty.FindDeviceModels(nodes));
    EXPECT_TRUE(nodes.empty());
}

// The model leaves the manager and every device before it is torn down, so that nothing the
// layer's thread raises meanwhile reaches it.
TEST_F(DeviceManagerModelTest, ShutDownWhileEventsAreInFlight) {
    std::vector<std::shared_ptr<KovrelTest::CFakeDevice>> devices;
    for (int i = 0; i < 20; ++i)
        devices.push_back(add("d" + std::to_string(i), "D", i % 2 ? 19 : 0));
    build(rowsOnly({19}, false));
    for (int round = 0; round < 50; ++round) {
        for (const auto& device : devices) device->goOnline();
        managerEvent(0, "d" + std::to_string(round % 20));
        if (round == 25) {
            tester.reset();
            model.reset();
        }
    }
    deliver(layer);
    EXPECT_FALSE(layer.deviceManager()->hasObservers());
    for (const auto& device : devices) EXPECT_FALSE(device->hasObservers());
}

}  // namespace
