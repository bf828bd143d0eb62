// The device tree at size: a device manager of up to 2,000 devices with 64 channels each.
//
// BM_BuildDeviceTree builds the whole tree (device nodes, device rows, channel lists) from the
// in-memory logical layer; BM_BuildPlainModel fills a plain QStandardItemModel with the same rows
// and the same roles, the floor that the tree is measured against (goal: at most 1.5 times it).
//
// BM_DeviceOnlineOffline is the cost of one device event, from the layer's call to the applied
// row. Every event must touch only its own row: the counters report the dataChanged signals per
// event (1), and the resets, layout changes and rows inserted or removed (0), at every size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DeviceModel/IDeviceManagerModel.h"
#include "DeviceModel/ItemDataRole.h"
#include "support/FakeLogicalLayer.h"

namespace {

using Kovrel::CIDeviceManagerModel;
using Kovrel::VideoDeviceNodeParam;

constexpr int kChannels = 64;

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

void BM_BuildDeviceTree(benchmark::State& state) {
    auto& layer = layerOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto model = std::make_unique<CIDeviceManagerModel>(treeParam(), layer.deviceManager());
        benchmark::DoNotOptimize(model->rowCount());
        state.PauseTiming();
        model.reset();
        pump(layer);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(state.range(0) * (kChannels + 1));
}

// Every row of the tree as (roles, child rows), read once from a built tree.
struct RowData {
    QMap<int, QVariant> roles;
    std::vector<QMap<int, QVariant>> children;
};

std::vector<RowData> snapshot(int devices) {
    auto& layer = layerOf(devices);
    CIDeviceManagerModel model(treeParam(), layer.deviceManager());
    std::vector<RowData> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex index = model.index(r, 0);
        RowData row;
        row.roles = model.itemData(index);
        for (int c = 0; c < model.rowCount(index); ++c) {
            row.children.push_back(model.itemData(model.index(c, 0, index)));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void BM_BuildPlainModel(benchmark::State& state) {
    const std::vector<RowData> rows = snapshot(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto model = std::make_unique<QStandardItemModel>();
        for (const RowData& row : rows) {
            auto* item = new QStandardItem;
            for (auto it = row.roles.begin(); it != row.roles.end(); ++it) {
                item->setData(it.value(), it.key());
            }
            for (const auto& childRoles : row.children) {
                auto* child = new QStandardItem;
                for (auto it = childRoles.begin(); it != childRoles.end(); ++it) {
                    child->setData(it.value(), it.key());
                }
                item->appendRow(child);
            }
            model->appendRow(item);
        }
        benchmark::DoNotOptimize(model->rowCount());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(state.range(0) * (kChannels + 1));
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

BENCHMARK(BM_BuildDeviceTree)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_BuildPlainModel)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_DeviceOnlineOffline)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
