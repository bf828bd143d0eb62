// The device tree at size: a device manager of up to 2,000 devices with 64 channels each.
//
// BM_BuildDeviceTree builds the whole tree (device nodes, device rows, channel lists) from the
// in-memory logical layer; BM_BuildPlainModel fills a plain QStandardItemModel with the same rows
// and the same roles, the floor that the tree is measured against. Both report the heap bytes
// per row that the built model holds (mallinfo2 before and after the build, the model alive).
// The ratios of the two, CPU time and bytes per row, are printed at the end of the run (goals:
// 1.2 and 1.3).
//
// What the bytes count, so that both sides pay for the same data:
// - The plain model's rows take every role that the tree's rows store, read from the tree's own
//   items (the composite's itemData asks only the roles below Qt::UserRole).
// - Both hold their own texts. The plain model makes one copy of each distinct text of the
//   snapshot, so its rows share a text exactly where the tree's rows share one; icons, pixmaps
//   and colours are implicitly shared values and stay shared with the snapshot, as the tree's
//   stay shared with the icon manager.
// - The layer's own bookkeeping of the observers that the tree registers is not the tree's: one
//   tree is built and dropped before the measure, so the layer's observer lists already have room.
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
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QHash>
#include <QStandardItemModel>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/IDeviceManagerModel.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include "QuorixGUIToolkit/Combination_Model.h"
#include "RatioReporter.h"
#include "support/FakeLogicalLayer.h"

namespace {

using Kovrel::CIDeviceManagerModel;
using Kovrel::VideoDeviceNodeParam;

constexpr int kChannels = 64;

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

Kovrel::VideoDeviceNodeParam treeParam() {
    VideoDeviceNodeParam param;
    param.bShowDevice = true;
    param.eChannelParam = static_cast<VideoDeviceNodeParam::ChannelParam>(1);
    return param;
}

// One layer per size, built once: making the fake devices is not what is measured.
KovrelTest::CFakeLogicalLayer& layerOf(int devices) {
    static std::map<int, std::unique_ptr<KovrelTest::CFakeLogicalLayer>> layers;
    auto& layer = layers[devices];
    if (!layer) {
        layer = std::make_unique<KovrelTest::CFakeLogicalLayer>();
        for (int d = 0; d < devices; ++d) {
            KovrelTest::DeviceSpec spec;
            spec.guid = "device-" + std::to_string(d);
            spec.ownerGUID = "owner";
            spec.name = "Device " + std::to_string(d);
            spec.serialNumber = "SN" + std::to_string(d);
            auto device = layer->deviceManager()->addDevice(spec);
            for (int c = 0; c < kChannels; ++c) {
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

double rowsOf(int devices) {
    return static_cast<double>(devices) * (kChannels + 1);
}

// Every row of the tree as (roles, child rows), read once from a built tree.
struct RowData {
    QMap<int, QVariant> roles;
    std::vector<QMap<int, QVariant>> children;
};

// The roles that the row's item stores, its flags included, read from the item itself: the
// composite maps the index down to the standard model that holds the row.
QMap<int, QVariant> storedRoles(QModelIndex index) {
    while (const auto* composite =
               qobject_cast<const QuorixGUIToolkit::CCombination_Model*>(index.model())) {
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

std::vector<RowData> snapshot(int devices) {
    auto& layer = layerOf(devices);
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

// One copy of each distinct text of the snapshot, by the snapshot text's storage.
class CTextCopies {
public:
    QVariant own(const QVariant& value) {
        if (value.userType() != QMetaType::QString) return value;
        const QString text = value.toString();
        auto it = m_copies.find(text.constData());
        if (it == m_copies.end()) {
            it = m_copies.insert(text.constData(), QString(text.constData(), text.size()));
        }
        return it.value();
    }

private:
    QHash<const QChar*, QString> m_copies;
};

// Sets the roles, with the values as they are or, given copies, with texts of the plain model's
// own.
void setRoles(QStandardItem& item, const QMap<int, QVariant>& roles, CTextCopies* texts) {
    for (auto it = roles.begin(); it != roles.end(); ++it) {
        item.setData(texts ? texts->own(it.value()) : it.value(), it.key());
    }
}

std::unique_ptr<QStandardItemModel> fillPlainModel(const std::vector<RowData>& rows,
                                                   CTextCopies* texts) {
    auto model = std::make_unique<QStandardItemModel>();
    for (const RowData& row : rows) {
        auto* item = new QStandardItem;
        setRoles(*item, row.roles, texts);
        for (const auto& childRoles : row.children) {
            auto* child = new QStandardItem;
            setRoles(*child, childRoles, texts);
            item->appendRow(child);
        }
        model->appendRow(item);
    }
    return model;
}

void BM_BuildDeviceTree(benchmark::State& state) {
    const int devices = static_cast<int>(state.range(0));
    auto& layer = layerOf(devices);
    {
        // Gives the layer's observer lists their room (see the opening comment).
        CIDeviceManagerModel warmUp(treeParam(), layer.deviceManager());
    }
    pump(layer);
    double bytes = 0;
    for (auto _ : state) {
        const double before = heapInUse();
        auto model = std::make_unique<CIDeviceManagerModel>(treeParam(), layer.deviceManager());
        benchmark::DoNotOptimize(model->rowCount());
        state.PauseTiming();
        bytes += heapInUse() - before;
        model.reset();
        pump(layer);
        state.ResumeTiming();
    }
    state.counters["rows"] = rowsOf(devices);
    state.counters["bytes/row"] = bytes / static_cast<double>(state.iterations()) / rowsOf(devices);
}

// The time is that of filling from the snapshot's values; the bytes are those of a fill that owns
// its texts (measured once, outside the timing: looking the copies up is not the fill's work).
void BM_BuildPlainModel(benchmark::State& state) {
    const int devices = static_cast<int>(state.range(0));
    const std::vector<RowData> rows = snapshot(devices);
    double bytes = 0;
    {
        const double before = heapInUse();
        std::unique_ptr<QStandardItemModel> model;
        {
            CTextCopies texts;
            model = fillPlainModel(rows, &texts);
        }
        bytes = heapInUse() - before;
    }
    for (auto _ : state) {
        auto model = fillPlainModel(rows, nullptr);
        benchmark::DoNotOptimize(model->rowCount());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rowsOf(devices);
    state.counters["bytes/row"] = bytes / rowsOf(devices);
}

void BM_DeviceOnlineOffline(benchmark::State& state) {
    const int devices = static_cast<int>(state.range(0));
    auto& layer = layerOf(devices);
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
    auto& layer = layerOf(devices);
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

BENCHMARK(BM_BuildDeviceTree)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_BuildPlainModel)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_DeviceOnlineOffline)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OnlineOfflineBurst)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    CTimingApplication app(argc, argv);
    const std::string tree = "BM_BuildDeviceTree/2000";
    const std::string plain = "BM_BuildPlainModel/2000";
    return KovrelBench::RunWithRatios(
        &argc, argv,
        {{"build: tree / plain model, CPU time", tree, plain, "", 1.2},
         {"build: tree / plain model, bytes per row", tree, plain, "bytes/row", 1.3}});
}
