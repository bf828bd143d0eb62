// The resource lists of a device node against the layer's order, with changes landing just before
// the node or one of its lists reads the layer: while the node fills, and while events wait to be
// delivered. One table of kinds; each runs the known failing cases, then random windows and
// post-sequences of additions, removals and returns of the same GUID as a new object.

#include <Kovrel/DeviceModel/CardReaderModel.h>
#include <Kovrel/DeviceModel/IDeviceManagerModel.h>
#include <Kovrel/DeviceModel/IDeviceModel.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/ListProbe.h"

namespace {

using namespace Kovrel;
using KovrelTest::add;
using KovrelTest::CFakeDevice;
using KovrelTest::ProbeCase;
using KovrelTest::ProbeStep;
using KovrelTest::remove;
using KovrelTest::ResourceKind;
using KovrelTest::ResourceSpec;

// One kind of a device node's lists: the node flag that builds it, the role its rows show their
// GUID under, and how the device adds and lists its objects.
struct DeviceListKind {
    const char* name;
    ResourceKind kind;
    int guidRole;
    std::function<void(VideoDeviceNodeParam&)> enable;
    std::function<void(CFakeDevice&, ResourceSpec)> add;
    std::function<std::vector<std::string>(const CFakeDevice&)> order;
};

template <class Fake>
std::function<std::vector<std::string>(const CFakeDevice&)> orderOf() {
    return [](const CFakeDevice& device) {
        std::vector<std::string> keys;
        for (const auto& object : device.all<Fake>()) keys.push_back(object->getGUID());
        return keys;
    };
}

const DeviceListKind kKinds[] = {
    {"channels", ResourceKind::Channel, ChannelGUIDRole,
     [](VideoDeviceNodeParam& p) { p.eChannelParam = VideoDeviceNodeParam::ChannelParam(1); },
     [](CFakeDevice& d, ResourceSpec s) { d.addChannel(s); }, orderOf<KovrelTest::CFakeChannel>()},
    {"alarm inputs", ResourceKind::AlarmInput, AlarmInputGUIDRole,
     [](VideoDeviceNodeParam& p) { p.bAlarmInput = true; },
     [](CFakeDevice& d, ResourceSpec s) { d.addAlarmInput(s); },
     orderOf<KovrelTest::CFakeAlarmInput>()},
    {"alarm outputs", ResourceKind::AlarmOutput, AlarmOutputGUIDRole,
     [](VideoDeviceNodeParam& p) { p.bAlarmOutput = true; },
     [](CFakeDevice& d, ResourceSpec s) { d.addAlarmOutput(s); },
     orderOf<KovrelTest::CFakeAlarmOutput>()},
    {"audio inputs", ResourceKind::AudioInput, AudioInputGUIDRole,
     [](VideoDeviceNodeParam& p) { p.bAudioInput = true; },
     [](CFakeDevice& d, ResourceSpec s) { d.addAudioInput(s); },
     orderOf<KovrelTest::CFakeAudioInput>()},
    {"broadcasts", ResourceKind::Broadcast, BroadcastGUIDRole,
     [](VideoDeviceNodeParam& p) { p.bBroadcast = true; },
     [](CFakeDevice& d, ResourceSpec s) { d.addBroadcast(s); },
     orderOf<KovrelTest::CFakeBroadcast>()},
    {"radars", ResourceKind::Radar, RadarGUIDRole, [](VideoDeviceNodeParam& p) { p.bRadar = true; },
     [](CFakeDevice& d, ResourceSpec s) { d.addRadar(s); }, orderOf<KovrelTest::CFakeRadar>()},
    {"lane controllers", ResourceKind::LaneController, LaneControllerGUIDRole,
     [](VideoDeviceNodeParam& p) { p.bLaneController = true; },
     [](CFakeDevice& d, ResourceSpec s) { d.addLaneController(s); },
     orderOf<KovrelTest::CFakeLaneController>()},
    {"zones", ResourceKind::Zone, ZoneGUIDRole, [](VideoDeviceNodeParam& p) { p.bZone = true; },
     [](CFakeDevice& d, ResourceSpec s) { d.addZone(s); }, orderOf<KovrelTest::CFakeZone>()},
    // The device-level readers: those that serve no door.
    {"card readers", ResourceKind::CardReader, CardReaderGUIDRole,
     [](VideoDeviceNodeParam& p) { p.bCardReader = true; },
     [](CFakeDevice& d, ResourceSpec s) {
         s.doorNo = CICardReaderModel::kNoDoor;
         d.addCardReader(s);
     },
     orderOf<KovrelTest::CFakeCardReader>()},
    {"doors", ResourceKind::Door, DoorGUIDRole, [](VideoDeviceNodeParam& p) { p.bDoor = true; },
     [](CFakeDevice& d, ResourceSpec s) { d.addDoor(s); }, orderOf<KovrelTest::CFakeDoor>()},
    {"tasks", ResourceKind::Task, TaskGUIDRole, [](VideoDeviceNodeParam& p) { p.bTask = true; },
     [](CFakeDevice& d, ResourceSpec s) { d.addTask(s); }, orderOf<KovrelTest::CFakeDeviceTask>()},
};

// A device node that builds one list, without its device row: the list's rows are the node's.
class CDeviceList : public KovrelTest::CLayerList {
public:
    explicit CDeviceList(const DeviceListKind& kind) : m_kind(kind) {}

    void reset(const std::vector<std::string>& members) override {
        fresh();
        KovrelTest::DeviceSpec spec;
        spec.guid = "dev";
        spec.name = "Gate house";
        m_device = m_layer->deviceManager()->addDevice(spec);
        for (const std::string& key : members) addObject(key);
        settle();
    }
    // The device appends: there are no positions and no moves.
    void apply(const ProbeStep& step) override {
        if (step.kind == ProbeStep::Move) return;
        m_device->removeResource(m_kind.kind, step.key);
        if (step.kind == ProbeStep::Add) addObject(step.key);
    }
    std::vector<std::string> layerOrder() override { return m_kind.order(*m_device); }
    QAbstractItemModel& build() override {
        VideoDeviceNodeParam param;
        param.bShowDevice = false;
        m_kind.enable(param);
        return own(std::make_unique<CIDeviceModel>(param, m_layer->deviceManager(), "dev", nullptr,
                                                   false, nullptr));
    }
    std::vector<std::string> shownOrder() override { return rows(*m_model, m_kind.guidRole); }
    bool positions() const override { return false; }
    std::vector<int> roles() const override { return {m_kind.guidRole}; }
    const char* hostSignal() const override { return "SignalDeviceEvent"; }

private:
    void addObject(const std::string& key) {
        ResourceSpec spec;
        spec.guid = key;
        spec.name = key;
        m_kind.add(*m_device, spec);
    }

    const DeviceListKind& m_kind;
    std::shared_ptr<CFakeDevice> m_device;
};

// The analyze channels of a device's task, below the task's row in a node that lists tasks.
class CTaskAnalyzeChannels : public KovrelTest::CLayerList {
public:
    void reset(const std::vector<std::string>& members) override {
        fresh();
        KovrelTest::DeviceSpec spec;
        spec.guid = "dev";
        m_task = m_layer->deviceManager()->addDevice(spec)->addTask(ResourceSpec{"task", "Task"});
        for (const std::string& key : members) m_task->addAnalyzeChannel(ResourceSpec{key, key});
        settle();
    }
    // The task appends: there are no positions and no moves.
    void apply(const ProbeStep& step) override {
        if (step.kind == ProbeStep::Move) return;
        m_task->removeAnalyzeChannel(step.key);
        if (step.kind == ProbeStep::Add)
            m_task->addAnalyzeChannel(ResourceSpec{step.key, step.key});
    }
    std::vector<std::string> layerOrder() override {
        std::vector<std::string> keys;
        for (const auto& channel : m_task->analyzeChannels()) keys.push_back(channel->getGUID());
        return keys;
    }
    QAbstractItemModel& build() override {
        VideoDeviceNodeParam param;
        param.bTask = true;
        param.bTaskAnalyzeChannel = true;
        return own(std::make_unique<CIDeviceModel>(param, m_layer->deviceManager(), "dev", nullptr,
                                                   false, nullptr));
    }
    std::vector<std::string> shownOrder() override {
        return rows(*m_model, AnalyzeChannelGUIDRole, m_model->index(0, 0));
    }
    bool positions() const override { return false; }
    std::vector<int> roles() const override { return {AnalyzeChannelGUIDRole}; }
    const char* hostSignal() const override { return "SignalTaskEvent"; }

private:
    std::shared_ptr<KovrelTest::CFakeDeviceTask> m_task;
};

const std::vector<std::string> kABC{"A", "B", "C"};

TEST(DeviceListProbe, EveryListOfANodeFollowsTheDevicesOrder) {
    const std::vector<std::string>& abc = kABC;
    const ProbeCase table[] = {
        // Between the node's attach and its fill's listing, A leaves and comes back as a new
        // object before N1 joins: the device lists B C A N1.
        {abc, 0, "createDeviceAndResourceCopy", "dev", {remove("A"), add("A"), add("N1")}, {}},
        // The same while the events wait to be delivered.
        {abc, 0, "none", "", {}, {remove("A"), add("A"), add("N1")}},
        // A GUID that comes back twice, and one that leaves for good, before the listing.
        {abc, 0, "createDeviceAndResourceCopy", "dev", {add("B"), remove("C"), add("B")}, {}},
    };
    for (const DeviceListKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        CDeviceList list(kind);
        for (const ProbeCase& probe : table) {
            EXPECT_EQ(KovrelTest::probe(list, probe), "") << KovrelTest::describe(probe);
        }
        EXPECT_EQ(KovrelTest::randomProbes(list, 300, 4), "");
    }
}

TEST(DeviceListProbe, TheAnalyzeChannelsOfATaskFollowTheTasksOrder) {
    CTaskAnalyzeChannels list;
    const ProbeCase table[] = {
        // Between the list's attach and its listing (the node's fourth read: the device, the
        // node's fill, the task, the task's analyze channels), and while the events wait.
        {kABC, 4, "", "", {remove("A"), add("A"), add("N1")}, {}},
        {kABC, 0, "none", "", {}, {remove("A"), add("A"), add("N1")}},
    };
    for (const ProbeCase& probe : table) {
        EXPECT_EQ(KovrelTest::probe(list, probe), "") << KovrelTest::describe(probe);
    }
    EXPECT_EQ(KovrelTest::randomProbes(list, 300, 6), "");
}

// The devices of the manager, one node each, shown by its device row.
class CDevices : public KovrelTest::CLayerList {
public:
    void reset(const std::vector<std::string>& members) override {
        fresh();
        for (const std::string& key : members) addDevice(key);
        settle();
    }
    // The manager appends: there are no positions and no moves.
    void apply(const ProbeStep& step) override {
        if (step.kind == ProbeStep::Move) return;
        m_layer->deviceManager()->deleteDevice(step.key);
        if (step.kind == ProbeStep::Add) addDevice(step.key);
    }
    std::vector<std::string> layerOrder() override {
        std::vector<std::string> keys;
        for (const auto& device : m_layer->deviceManager()->devices()) {
            keys.push_back(device->getGUID());
        }
        return keys;
    }
    QAbstractItemModel& build() override {
        VideoDeviceNodeParam param;
        param.bShowDevice = true;
        return own(std::make_unique<CIDeviceManagerModel>(param, m_layer->deviceManager()));
    }
    std::vector<std::string> shownOrder() override { return rows(*m_model, DeviceGUIDRole); }
    bool positions() const override { return false; }
    std::vector<int> roles() const override { return {DeviceGUIDRole}; }

private:
    void addDevice(const std::string& key) {
        KovrelTest::DeviceSpec spec;
        spec.guid = key;
        spec.name = key;
        m_layer->deviceManager()->addDevice(spec);
    }
};

TEST(DeviceListProbe, TheDevicesOfTheManagerFollowItsOrder) {
    CDevices list;
    const ProbeCase table[] = {
        // Between the model's attach and its listing, and while the events wait.
        {kABC, 0, "getAllAbstractDeviceStructs", "", {remove("A"), add("A"), add("N1")}, {}},
        {kABC, 0, "none", "", {}, {remove("A"), add("A"), add("N1")}},
    };
    for (const ProbeCase& probe : table) {
        EXPECT_EQ(KovrelTest::probe(list, probe), "") << KovrelTest::describe(probe);
    }
    EXPECT_EQ(KovrelTest::randomProbes(list, 300, 6), "");
}

// A host's slot on a list's public signal may wait for the GUI thread while the list moves a row.
TEST(DeviceListProbe, AHostSlotThatWaitsForTheGuiThreadHangsNoList) {
    struct Channels : CDeviceList {
        Channels() : CDeviceList(kKinds[0]) {}
    };
    for (const bool blockingQueued : {true, false}) {
        SCOPED_TRACE(blockingQueued ? "blocking queued slot" : "direct slot, blocking call");
        EXPECT_EQ(KovrelTest::hostWaitsForTheGuiThread<Channels>(blockingQueued), "") << "channels";
        EXPECT_EQ(KovrelTest::hostWaitsForTheGuiThread<CTaskAnalyzeChannels>(blockingQueued), "")
            << "analyze channels of a task";
    }
}

}  // namespace
