// The device tree at size: a device manager of 2,000 devices with 10 and with 64 channels each.
//
// BM_BuildDeviceTree builds the whole tree (device nodes, device rows, channel lists) from the
// in-memory logical layer; BM_BuildPlainModel fills a plain QStandardItemModel with the same rows
// and the same roles, the floor that the tree is measured against. The two run as repetitions in
// an alternating order (random interleaving), so that a change of the machine's load falls on
// both sides alike. Each reports, per row: the heap bytes that the built model holds (mallinfo2
// before and after the build, the model alive) and, where the kernel gives this process a
// hardware counter, the instructions of the build. Where it does not, bench/device-tree-
// instructions.sh runs the builds under callgrind: every build is then collected on its own and
// dumped under its name (see measuredBuild). The ratios of the two sides are printed at the end.
//
// What the plain side pays for, so that both sides hold the same data:
// - Its rows take every role that the tree's rows store, read from the tree's own items (the
//   composite's itemData asks only the roles below Qt::UserRole).
// - Each of its rows holds its own copy of each text, made as the row is filled, as a model that
//   converts its texts from the layer would; icons, pixmaps and colours are implicitly shared
//   values and stay shared with the snapshot, as the tree's stay shared with the icon manager.
// - The layer's own bookkeeping of the observers that the tree registers is not the tree's: one
//   tree is built and dropped before the measure, so the layer's observer lists already have room.
//
// BM_DeviceNodeCost is what one device row with its node costs beyond its channel rows: trees of
// 200 devices at 10 and at 64 channels, heap bytes and signal connections counted over every
// object of the tree, the channel rows' share taken from the difference of the two sizes.
//
// BM_DeviceOnlineOffline is the cost of one device event, from the layer's call to the applied
// row. Every event must touch only its own row: the counters report the dataChanged signals per
// event (1), and the resets, layout changes and rows inserted or removed (0), at every size.
//
// BM_OnlineOfflineBurst raises 10,000 online and offline events on the layer's own thread into a
// tree of 2,000 devices while the GUI thread applies them as they come: events applied per second
// (from the first raise to the last applied row), and the longest and the mean single delivery
// of a queued call on the GUI thread, that is how long one event keeps the GUI thread from
// anything else. One device event makes several deliveries (the row, the channel list, the
// node's relays to the manager), counted as deliveries/event. The times are wall-clock: on a
// loaded machine the longest one includes the thread being preempted.
//
// KOVREL_BENCH_DEVICES, KOVREL_BENCH_BUILDS and KOVREL_BENCH_REPETITIONS set the devices of the
// build benchmarks (2,000), the builds per repetition (4) and the repetitions of each side (3); the
// callgrind script sets fewer.
#include <Kovrel/DeviceModel/IDeviceManagerModel.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <malloc.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QMetaMethod>
#include <QStandardItemModel>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "QuorixGUIToolkit/Combination_Model.h"
#include "RatioReporter.h"
#include "support/BuildPictureDecoder.h"
#include "support/FakeLogicalLayer.h"

namespace {

using Kovrel::CIDeviceManagerModel;
using Kovrel::VideoDeviceNodeParam;
using QuorixGUIToolkit::CCombination_Model;

int envCount(const char* name, int fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const int count = value.toInt(&ok);
    return ok && count > 0 ? count : fallback;
}

const int kBuildDevices = envCount("KOVREL_BENCH_DEVICES", 2000);
const int kBuilds = envCount("KOVREL_BENCH_BUILDS", 4);
const int kRepetitions = envCount("KOVREL_BENCH_REPETITIONS", 3);
constexpr int kNodeDevices = 200;
constexpr int kEventChannels = 64;

// Times every event that the GUI thread delivers while `timing` is set; the longest delivery of
// a queued call is what a burst of layer events costs the GUI thread at worst.
class CTimingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (!timing || event->type() != QEvent::MetaCall)
            return QApplication::notify(receiver, event);
        const auto start = std::chrono::steady_clock::now();
        const bool done = QApplication::notify(receiver, event);
        const auto spent = std::chrono::steady_clock::now() - start;
        longest = std::max(longest, spent);
        total += spent;
        ++delivered;
        return done;
    }

    bool timing = false;
    std::chrono::steady_clock::duration longest{};
    std::chrono::steady_clock::duration total{};
    std::int64_t delivered = 0;
};

CTimingApplication* timingApp() {
    return static_cast<CTimingApplication*>(QCoreApplication::instance());
}

// Heap bytes in use, mapped blocks included.
double heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// The instructions that this thread runs in user space, from the hardware counter; not available
// where the kernel or a virtual machine gives none (then the callgrind script counts them).
class CInstructionCounter {
public:
    CInstructionCounter() {
        perf_event_attr attr{};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof(attr);
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        m_fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~CInstructionCounter() {
        if (m_fd >= 0) close(m_fd);
    }
    CInstructionCounter(const CInstructionCounter&) = delete;
    CInstructionCounter& operator=(const CInstructionCounter&) = delete;

    bool available() const { return m_fd >= 0; }
    void start() {
        if (m_fd < 0) return;
        ioctl(m_fd, PERF_EVENT_IOC_RESET, 0);
        ioctl(m_fd, PERF_EVENT_IOC_ENABLE, 0);
    }
    double stop() {
        if (m_fd < 0) return 0;
        ioctl(m_fd, PERF_EVENT_IOC_DISABLE, 0);
        std::uint64_t count = 0;
        if (read(m_fd, &count, sizeof(count)) != sizeof(count)) return 0;
        return static_cast<double>(count);
    }

private:
    int m_fd = -1;
};

CInstructionCounter& instructions() {
    static CInstructionCounter counter;
    return counter;
}

// Runs one build as a measured one: counted by the hardware counter where there is one, and
// under callgrind collected alone and dumped as "<side> <channels> <rows>", which the script
// reads. Returns the instructions counted (0 without a counter).
//
// The heap is settled first (malloc_trim): the free chunks that the last build's teardown left
// would otherwise be consolidated by whichever allocation of the next build comes first, a cost
// of the teardown, not of the build.
template <class Build>
double measuredBuild(const char* side, int channels, double rows, Build&& build) {
    malloc_trim(0);
    const bool callgrind = RUNNING_ON_VALGRIND;
    if (callgrind) CALLGRIND_TOGGLE_COLLECT;
    instructions().start();
    build();
    const double counted = instructions().stop();
    if (callgrind) {
        CALLGRIND_TOGGLE_COLLECT;
        const std::string label = std::string(side) + " " + std::to_string(channels) + " " +
                                  std::to_string(static_cast<long long>(rows));
        CALLGRIND_DUMP_STATS_AT(label.c_str());
    }
    return counted;
}

Kovrel::VideoDeviceNodeParam treeParam() {
    VideoDeviceNodeParam param;
    param.bShowDevice = true;
    param.eChannelParam = static_cast<VideoDeviceNodeParam::ChannelParam>(1);
    return param;
}

// One layer per size, built once: making the fake devices is not what is measured.
KovrelTest::CFakeLogicalLayer& layerOf(int devices, int channels) {
    static std::map<std::pair<int, int>, std::unique_ptr<KovrelTest::CFakeLogicalLayer>> layers;
    auto& layer = layers[{devices, channels}];
    if (!layer) {
        layer = std::make_unique<KovrelTest::CFakeLogicalLayer>();
        for (int d = 0; d < devices; ++d) {
            KovrelTest::DeviceSpec spec;
            spec.guid = "device-" + std::to_string(d);
            spec.ownerGUID = "owner";
            spec.name = "Device " + std::to_string(d);
            spec.serialNumber = "SN" + std::to_string(d);
            auto device = layer->deviceManager()->addDevice(spec);
            for (int c = 0; c < channels; ++c) {
                KovrelTest::ResourceSpec channel;
                channel.guid = spec.guid + "-ch" + std::to_string(c);
                channel.name = "Camera " + std::to_string(c + 1);
                channel.no = static_cast<unsigned>(c + 1);
                device->addChannel(channel);
            }
        }
        layer->waitIdle();
    }
    return *layer;
}

void pump(KovrelTest::CFakeLogicalLayer& layer) {
    layer.waitIdle();
    QCoreApplication::sendPostedEvents();
}

double rowsOf(int devices, int channels) {
    return static_cast<double>(devices) * (channels + 1);
}

// Every row of the tree as (roles, child rows), read once from a built tree.
struct RowData {
    QMap<int, QVariant> roles;
    std::vector<QMap<int, QVariant>> children;
};

// The roles that the row's item stores, its flags included, read from the item itself: the
// composite maps the index down to the standard model that holds the row.
QMap<int, QVariant> storedRoles(QModelIndex index) {
    while (const auto* composite = qobject_cast<const CCombination_Model*>(index.model())) {
        index = composite->MapToSource(index);
    }
    const auto* model = qobject_cast<const QStandardItemModel*>(index.model());
    const QStandardItem* item = model ? model->itemFromIndex(index) : nullptr;
    if (!item) return {};
    QMap<int, QVariant> roles = model->itemData(index);
    const QVariant flags = item->data(Qt::UserRole - 1);
    if (flags.isValid()) roles.insert(Qt::UserRole - 1, flags);
    return roles;
}

std::vector<RowData> snapshot(int devices, int channels) {
    auto& layer = layerOf(devices, channels);
    CIDeviceManagerModel model(treeParam(), layer.deviceManager());
    std::vector<RowData> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex index = model.index(r, 0);
        RowData row;
        row.roles = storedRoles(index);
        for (int c = 0; c < model.rowCount(index); ++c) {
            row.children.push_back(storedRoles(model.index(c, 0, index)));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Sets the roles, each text as a copy of the row's own.
void setRoles(QStandardItem& item, const QMap<int, QVariant>& roles) {
    for (auto it = roles.begin(); it != roles.end(); ++it) {
        const QVariant& value = it.value();
        if (value.userType() == QMetaType::QString) {
            const QString text = value.toString();
            item.setData(QString(text.constData(), text.size()), it.key());
        } else {
            item.setData(value, it.key());
        }
    }
}

std::unique_ptr<QStandardItemModel> fillPlainModel(const std::vector<RowData>& rows) {
    auto model = std::make_unique<QStandardItemModel>();
    for (const RowData& row : rows) {
        auto* item = new QStandardItem;
        setRoles(*item, row.roles);
        for (const auto& childRoles : row.children) {
            auto* child = new QStandardItem;
            setRoles(*child, childRoles);
            item->appendRow(child);
        }
        model->appendRow(item);
    }
    return model;
}

void reportPerRow(benchmark::State& state, double rows, double bytes, double counted) {
    const double builds = static_cast<double>(state.iterations());
    state.counters["rows"] = rows;
    state.counters["bytes/row"] = bytes / builds / rows;
    if (instructions().available()) state.counters["instr/row"] = counted / builds / rows;
}

void BM_BuildDeviceTree(benchmark::State& state) {
    const int channels = static_cast<int>(state.range(0));
    const double rows = rowsOf(kBuildDevices, channels);
    auto& layer = layerOf(kBuildDevices, channels);
    {
        // Gives the layer's observer lists their room (see the opening comment).
        CIDeviceManagerModel warmUp(treeParam(), layer.deviceManager());
    }
    pump(layer);
    double bytes = 0;
    double counted = 0;
    for (auto _ : state) {
        const double before = heapInUse();
        std::unique_ptr<CIDeviceManagerModel> model;
        counted += measuredBuild("tree", channels, rows, [&] {
            model = std::make_unique<CIDeviceManagerModel>(treeParam(), layer.deviceManager());
        });
        benchmark::DoNotOptimize(model->rowCount());
        state.PauseTiming();
        bytes += heapInUse() - before;
        model.reset();
        pump(layer);
        state.ResumeTiming();
    }
    reportPerRow(state, rows, bytes, counted);
}

void BM_BuildPlainModel(benchmark::State& state) {
    const int channels = static_cast<int>(state.range(0));
    const double rows = rowsOf(kBuildDevices, channels);
    static std::map<int, std::vector<RowData>> snapshots;
    auto& snapshotRows = snapshots[channels];
    if (snapshotRows.empty()) snapshotRows = snapshot(kBuildDevices, channels);
    double bytes = 0;
    double counted = 0;
    for (auto _ : state) {
        const double before = heapInUse();
        std::unique_ptr<QStandardItemModel> model;
        counted +=
            measuredBuild("plain", channels, rows, [&] { model = fillPlainModel(snapshotRows); });
        benchmark::DoNotOptimize(model->rowCount());
        state.PauseTiming();
        bytes += heapInUse() - before;
        model.reset();
        state.ResumeTiming();
    }
    reportPerRow(state, rows, bytes, counted);
}

// Gives access to QObject::receivers, which counts the connections of one signal.
struct CConnectionPeek : QObject {
    using QObject::receivers;
};

// The connections of every signal of the object, whoever receives them.
int connectionsFrom(const QObject* object) {
    const auto receivers = &CConnectionPeek::receivers;
    const QMetaObject* meta = object->metaObject();
    int count = 0;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // A signal with a default argument appears twice; count it once.
        if (method.methodType() != QMetaMethod::Signal ||
            (method.attributes() & QMetaMethod::Cloned))
            continue;
        const QByteArray signature = "2" + method.methodSignature();
        count += (object->*receivers)(signature.constData());
    }
    return count;
}

// Connections of the rows of an item's subtree that are QObjects.
int connectionsOfRows(const QStandardItem* item) {
    int count = 0;
    for (int r = 0; r < item->rowCount(); ++r) {
        const QStandardItem* child = item->child(r);
        if (!child) continue;
        if (const auto* row = dynamic_cast<const QObject*>(child)) count += connectionsFrom(row);
        count += connectionsOfRows(child);
    }
    return count;
}

// Connections of a model, of the models it holds and of their rows.
int connectionsOfModel(const QAbstractItemModel* model) {
    int count = connectionsFrom(model);
    if (const auto* standard = qobject_cast<const QStandardItemModel*>(model)) {
        count += connectionsOfRows(standard->invisibleRootItem());
    }
    if (const auto* composite = qobject_cast<const CCombination_Model*>(model)) {
        count += connectionsOfModel(composite->GetRootModel());
        QVector<QAbstractItemModel*> held;
        composite->GetAllModels(held);
        for (const QAbstractItemModel* sub : held) count += connectionsOfModel(sub);
    }
    return count;
}

struct TreeCost {
    double bytes = 0;
    double connections = 0;
};

// A tree's heap bytes and connections, the manager model's own connections left out.
TreeCost treeCost(int channels) {
    auto& layer = layerOf(kNodeDevices, channels);
    { CIDeviceManagerModel warmUp(treeParam(), layer.deviceManager()); }
    pump(layer);
    const double before = heapInUse();
    auto model = std::make_unique<CIDeviceManagerModel>(treeParam(), layer.deviceManager());
    TreeCost cost;
    cost.bytes = heapInUse() - before;
    cost.connections = connectionsOfModel(model.get()) - connectionsFrom(model.get());
    model.reset();
    pump(layer);
    return cost;
}

void BM_DeviceNodeCost(benchmark::State& state) {
    constexpr int kFew = 10;
    constexpr int kMany = 64;
    TreeCost few;
    TreeCost many;
    for (auto _ : state) {
        few = treeCost(kFew);
        many = treeCost(kMany);
    }
    const double devices = kNodeDevices;
    const double channelBytes = (many.bytes - few.bytes) / devices / (kMany - kFew);
    const double channelConnections =
        (many.connections - few.connections) / devices / (kMany - kFew);
    state.counters["channel_row_bytes"] = channelBytes;
    state.counters["channel_row_connections"] = channelConnections;
    state.counters["node_bytes"] = few.bytes / devices - kFew * channelBytes;
    state.counters["node_connections"] = few.connections / devices - kFew * channelConnections;
}

// The absolute goals of a device node, as a run that the ratios divide by.
void BM_DeviceNodeBudget(benchmark::State& state) {
    for (auto _ : state) {
    }
    state.counters["node_bytes"] = 4096;
    state.counters["node_connections"] = 12;
}

void BM_DeviceOnlineOffline(benchmark::State& state) {
    const int devices = static_cast<int>(state.range(0));
    auto& layer = layerOf(devices, kEventChannels);
    CIDeviceManagerModel model(treeParam(), layer.deviceManager());
    const auto fakes = layer.deviceManager()->devices();

    int dataChanged = 0;
    int foreignRows = 0;
    int structural = 0;
    int expectedRow = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                         ++dataChanged;
                         if (topLeft != bottomRight || topLeft.parent().isValid() ||
                             topLeft.row() != expectedRow) {
                             ++foreignRows;
                         }
                     });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++structural; });
    QObject::connect(&model, &QAbstractItemModel::layoutChanged, [&] { ++structural; });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&] { ++structural; });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&] { ++structural; });

    std::int64_t events = 0;
    bool online = true;
    for (auto _ : state) {
        expectedRow = static_cast<int>(events % devices);
        const auto& device = fakes[static_cast<std::size_t>(expectedRow)];
        online ? device->goOffline() : device->goOnline();
        pump(layer);
        ++events;
        if (expectedRow == devices - 1) online = !online;
    }
    state.counters["dataChanged/event"] = static_cast<double>(dataChanged) / events;
    state.counters["otherRows"] = foreignRows;
    state.counters["resets+layouts+rows"] = structural;
}

void BM_OnlineOfflineBurst(benchmark::State& state) {
    constexpr int kEvents = 10000;
    const int devices = static_cast<int>(state.range(0));
    auto& layer = layerOf(devices, kEventChannels);
    CIDeviceManagerModel model(treeParam(), layer.deviceManager());
    const auto fakes = layer.deviceManager()->devices();

    std::int64_t applied = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++applied; });

    CTimingApplication* app = timingApp();
    double seconds = 0;
    std::chrono::steady_clock::duration longest{};
    std::chrono::steady_clock::duration blocked{};
    std::int64_t deliveries = 0;
    bool online = false;
    for (auto _ : state) {
        applied = 0;
        app->longest = {};
        app->total = {};
        app->delivered = 0;
        app->timing = true;
        const auto start = std::chrono::steady_clock::now();
        // Raised on the layer's thread, as the layer does, while the GUI thread applies them.
        layer.thread().post([&fakes, online] {
            for (int e = 0; e < kEvents; ++e) {
                const auto& device = fakes[static_cast<std::size_t>(e) % fakes.size()];
                const bool up = ((e / static_cast<int>(fakes.size())) % 2 == 0) == online;
                up ? device->goOnline() : device->goOffline();
            }
        });
        while (applied < kEvents) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        const auto end = std::chrono::steady_clock::now();
        app->timing = false;
        seconds += std::chrono::duration<double>(end - start).count();
        longest = std::max(longest, app->longest);
        deliveries += app->delivered;
        blocked += app->total;
        online = !online;
        pump(layer);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["events/s"] = kEvents * n / seconds;
    state.counters["longest_block_us"] = std::chrono::duration<double, std::micro>(longest).count();
    state.counters["mean_block_us"] = std::chrono::duration<double, std::micro>(blocked).count() /
                                      static_cast<double>(deliveries);
    state.counters["deliveries/event"] = static_cast<double>(deliveries) / (kEvents * n);
}

BENCHMARK(BM_BuildDeviceTree)
    ->Arg(10)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kBuilds)
    ->Repetitions(kRepetitions);
BENCHMARK(BM_BuildPlainModel)
    ->Arg(10)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kBuilds)
    ->Repetitions(kRepetitions);
BENCHMARK(BM_DeviceNodeCost)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DeviceNodeBudget)->Iterations(1);
BENCHMARK(BM_DeviceOnlineOffline)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OnlineOfflineBurst)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    CTimingApplication app(argc, argv);
    KovrelTest::UseBuildPictureDecoder();
    std::vector<KovrelBench::CRatioReporter::Ratio> ratios;
    for (const char* channels : {"10", "64"}) {
        const std::string tree = std::string("BM_BuildDeviceTree/") + channels;
        const std::string plain = std::string("BM_BuildPlainModel/") + channels;
        const std::string at = std::string(" at ") + channels + " channels";
        ratios.push_back({"build: tree / plain, CPU time" + at, tree, plain, "", 1.3});
        // Without a hardware counter, bench/device-tree-instructions.sh prints these two.
        if (instructions().available()) {
            ratios.push_back(
                {"build: tree / plain, instructions" + at, tree, plain, "instr/row", 1.3});
        }
    }
    ratios.push_back({"build: tree / plain, bytes per row at 10 channels", "BM_BuildDeviceTree/10",
                      "BM_BuildPlainModel/10", "bytes/row", 2.0});
    ratios.push_back({"device node: bytes / 4 KB", "BM_DeviceNodeCost", "BM_DeviceNodeBudget",
                      "node_bytes", 1.0});
    ratios.push_back({"device node: connections / 12", "BM_DeviceNodeCost", "BM_DeviceNodeBudget",
                      "node_connections", 1.0});
    return KovrelBench::RunWithRatios(&argc, argv, std::move(ratios));
}
