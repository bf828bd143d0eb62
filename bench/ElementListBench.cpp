// One element list at size: an area of 200, 2,000 or 10,000 cameras.
//
// BM_MoveBurst is what a GUI thread that lags behind the layer pays: the layer moves 1,000
// cameras, each to a random place, and the 1,000 queued events are then delivered in one go,
// until the list shows the area's order again. BM_PlainMoveBurst is a QStandardItemModel of as
// many rows doing the same 1,000 moves by takeRow and insertRow. Only the delivery (the GUI
// thread's CPU time) is measured, not the layer's moves. The ratios are the cost per move of the
// list over the plain model's, at each size, and how that ratio changes from the smallest area to
// the largest: a ratio that grows with the area would mean work per event in proportion to it.
//
// BM_ElementMove is the cost of one move event in an idle list, from the layer's call to the
// applied row; BM_PlainMove the same move in the plain model, and their ratio at each size is
// printed for the record: one event delivered alone pays a read of the area's order and a pass
// over the rows, which a burst shares among its events. BM_ElementAdd is an element joining the
// area in its middle and leaving it again (each iteration one add and one removal event). Each
// reads the area's order once per event.
//
// BM_ShownMoveBurst and BM_ShownMove are the burst and the single move with the list shown in a
// view (an offscreen QTreeView) that holds 1 or 100 selected rows, the moved row among them for
// the single move: the delivery plus the view's own work (its pending layout and a paint), against
// a QStandardItemModel of the same rows under the same kind of view holding as many rows, moved
// by takeRow and insertRow (BM_ShownPlainMoveBurst, BM_ShownPlainMove). A list keeps what the
// view holds of the rows it moves; the plain model loses it, so the held rows are selected again
// before each measured step, on both sides, outside the timing.
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/Element/ElementListModel.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QIcon>
#include <QStandardItemModel>
#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "RatioReporter.h"
#include "ShownView.h"
#include "support/BuildPictureDecoder.h"
#include "support/FakeLogicalLayer.h"

namespace {

using KovrelTest::CFakeCamera;
using KovrelTest::CFakeGroupManager;
using KovrelTest::CFakeLogicalLayer;

constexpr int kBurst = 1000;
// Each side of a ratio runs this often, the sides interleaved, and the ratio takes the medians.
constexpr int kRepetitions = 5;

KovrelTest::ElementSpec camera(const std::string& guid) {
    KovrelTest::ElementSpec spec;
    spec.guid = guid;
    spec.type = corvane::IElement::EncodingChannel;
    spec.name = "cam " + guid;
    return spec;
}

// Delivers what the layer has raised, and what that delivery queues in turn.
void deliver(CFakeLogicalLayer& layer) {
    layer.waitIdle();
    for (int round = 0; round < 2; ++round) QCoreApplication::sendPostedEvents();
}

struct Area {
    explicit Area(int size) {
        CFakeGroupManager& manager = *layer.groupManager();
        group = manager.addGroup("area", "Area");
        for (int n = 0; n < size; ++n) {
            manager.addElement("area", manager.newElement<CFakeCamera>(camera(std::to_string(n))));
            order.push_back(std::to_string(n));
        }
        deliver(layer);
        Kovrel::LogicNodeParam param;
        param.loadEncodingChannels = true;
        list = std::make_unique<Kovrel::CElementListModel>(
            Kovrel::CAbstractLogicModelType::EncodingChannelList, param, layer.groupManager(),
            group, nullptr, nullptr, Kovrel::StruResouceOfElementParam());
    }

    // The layer moves the element at from to to (not delivered yet), and order follows.
    void move(int from, int to) {
        const std::string guid = order[static_cast<std::size_t>(from)];
        order.erase(order.begin() + from);
        order.insert(order.begin() + to, guid);
        layer.groupManager()->moveElement("area", guid, static_cast<unsigned int>(to));
    }

    CFakeLogicalLayer layer;
    std::shared_ptr<KovrelTest::CFakeGroup> group;
    std::unique_ptr<Kovrel::CElementListModel> list;
    std::vector<std::string> order;  // the area's order, kept beside it to pick moves quickly
};

// The same random moves for both sides: from a place to a place, both among the rows there are.
std::vector<std::pair<int, int>> moves(int size, std::mt19937& random) {
    std::uniform_int_distribution<int> place(0, size - 1);
    std::vector<std::pair<int, int>> burst(kBurst);
    for (auto& move : burst) move = {place(random), place(random)};
    return burst;
}

void BM_MoveBurst(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Area area(size);
    std::mt19937 random(7);
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& [from, to] : moves(size, random)) area.move(from, to);
        area.layer.waitIdle();
        state.ResumeTiming();
        deliver(area.layer);
    }
    if (area.list->rowCount() != size ||
        area.list->index(size - 1, 0).data(Kovrel::ElementGUIDRole).toString().toStdString() !=
            area.order.back()) {
        state.SkipWithError("the list does not show the area's order");
    }
    state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(BM_MoveBurst)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions);

// The plain model's rows for an area of that size, each with the picture of a list's row.
void fillPlain(QStandardItemModel& model, int size) {
    const QIcon icon(QStringLiteral(":/Kovrel/Images/Public/Tree/Camera.svg"));
    for (int n = 0; n < size; ++n) {
        auto* row = new QStandardItem(icon, QString::fromStdString("cam " + std::to_string(n)));
        row->setData(QString::number(n), Kovrel::ElementGUIDRole);
        model.appendRow(row);
    }
}

void BM_PlainMoveBurst(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    QStandardItemModel model;
    fillPlain(model, size);
    std::mt19937 random(7);
    for (auto _ : state) {
        state.PauseTiming();
        const auto burst = moves(size, random);
        state.ResumeTiming();
        for (const auto& [from, to] : burst) model.insertRow(to, model.takeRow(from));
    }
    state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(BM_PlainMoveBurst)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions);

void BM_ElementMove(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Area area(size);
    int n = 0;
    for (auto _ : state) {
        // The first element goes to the middle, so every move shifts half the rows.
        area.layer.groupManager()->moveElement("area", std::to_string(n), size / 2);
        deliver(area.layer);
        n = (n + 1) % size;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ElementMove)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions);

void BM_PlainMove(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    QStandardItemModel model;
    fillPlain(model, size);
    for (auto _ : state) model.insertRow(size / 2, model.takeRow(0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainMove)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions);

void BM_ElementAdd(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Area area(size);
    CFakeGroupManager& manager = *area.layer.groupManager();
    for (auto _ : state) {
        manager.addElement("area", manager.newElement<CFakeCamera>(camera("joining")),
                           std::string(), static_cast<unsigned int>(size / 2));
        deliver(area.layer);
        manager.removeElement("area", "joining");
        deliver(area.layer);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ElementAdd)->Arg(200)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

using KovrelBench::CShownView;

// The list under a shown view holding state.range(1) rows: the layer makes the moves of each
// iteration (not measured), and their delivery and the view's work are measured. Afterwards the
// row at place must show the area's order there.
void ShownList(benchmark::State& state,
               const std::function<std::vector<std::pair<int, int>>(std::mt19937&)>& movesOf,
               int place) {
    Area area(static_cast<int>(state.range(0)));
    CShownView view(*area.list);
    std::mt19937 random(7);
    for (auto _ : state) {
        state.PauseTiming();
        view.hold(static_cast<int>(state.range(1)), 0, random);
        for (const auto& [from, to] : movesOf(random)) area.move(from, to);
        area.layer.waitIdle();
        state.ResumeTiming();
        deliver(area.layer);
        view.settle();
    }
    if (area.list->index(place, 0).data(Kovrel::ElementGUIDRole).toString().toStdString() !=
        area.order[static_cast<std::size_t>(place)]) {
        state.SkipWithError("the list does not show the area's order");
    }
}

void BM_ShownMoveBurst(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    ShownList(
        state, [size](std::mt19937& random) { return moves(size, random); }, size - 1);
    state.SetItemsProcessed(state.iterations() * kBurst);
}

// The plain model under a shown view holding state.range(1) rows, moved by takeRow and insertRow
// as the moves of each iteration say.
void ShownPlain(benchmark::State& state,
                const std::function<std::vector<std::pair<int, int>>(std::mt19937&)>& movesOf) {
    QStandardItemModel model;
    fillPlain(model, static_cast<int>(state.range(0)));
    CShownView view(model);
    std::mt19937 random(7);
    for (auto _ : state) {
        state.PauseTiming();
        view.hold(static_cast<int>(state.range(1)), 0, random);
        const auto burst = movesOf(random);
        state.ResumeTiming();
        for (const auto& [from, to] : burst) model.insertRow(to, model.takeRow(from));
        view.settle();
    }
}

void BM_ShownPlainMoveBurst(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    ShownPlain(state, [size](std::mt19937& random) { return moves(size, random); });
    state.SetItemsProcessed(state.iterations() * kBurst);
}

// The first row, held, goes to the middle; as for the burst, the layer's move is not measured,
// only its delivery.
void BM_ShownMove(benchmark::State& state) {
    const int middle = static_cast<int>(state.range(0)) / 2;
    ShownList(
        state,
        [middle](std::mt19937&) {
            return std::vector<std::pair<int, int>>{{0, middle}};
        },
        middle);
    state.SetItemsProcessed(state.iterations());
}

void BM_ShownPlainMove(benchmark::State& state) {
    const int middle = static_cast<int>(state.range(0)) / 2;
    ShownPlain(state, [middle](std::mt19937&) {
        return std::vector<std::pair<int, int>>{{0, middle}};
    });
    state.SetItemsProcessed(state.iterations());
}

void ShownSizes(benchmark::internal::Benchmark* benchmark) {
    for (const int size : {200, 2000, 10000}) {
        for (const int held : {1, 100}) benchmark->Args({size, held});
    }
    benchmark->Repetitions(kRepetitions);
}
BENCHMARK(BM_ShownMoveBurst)->Apply(ShownSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShownPlainMoveBurst)->Apply(ShownSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShownMove)->Apply(ShownSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShownPlainMove)->Apply(ShownSizes)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    KovrelTest::UseBuildPictureDecoder();
    using Reporter = KovrelBench::CRatioReporter;
    const auto burst = [](const std::string& size) {
        return Reporter::Ratio{"burst of 1,000 moves / plain, " + size + " elements",
                               "BM_MoveBurst/" + size, "BM_PlainMoveBurst/" + size, "", 5.0};
    };
    const auto alone = [](const std::string& size) {
        return Reporter::Ratio{"one move alone / plain, " + size + " elements",
                               "BM_ElementMove/" + size, "BM_PlainMove/" + size, "", 0};
    };
    std::vector<Reporter::Ratio> ratios{burst("200"), burst("2000"), burst("10000"),
                                        alone("200"), alone("2000"), alone("10000")};
    // With a view: the delivery and the view's work, at most 5 times the plain model's.
    for (const std::string size : {"200", "2000", "10000"}) {
        for (const std::string held : {"1", "100"}) {
            const std::string args = size + "/" + held;
            const std::string of = ", " + size + " elements, " + held + " held";
            ratios.push_back({"shown burst / plain" + of, "BM_ShownMoveBurst/" + args,
                              "BM_ShownPlainMoveBurst/" + args, "", 5.0});
            ratios.push_back({"shown move alone / plain" + of, "BM_ShownMove/" + args,
                              "BM_ShownPlainMove/" + args, "", 5.0});
        }
    }
    // The cost per move grows no faster with the area than the plain model's: the ratio at
    // 10,000 elements is at most the ratio at a smaller area.
    std::vector<Reporter::Growth> growths{
        {"burst / plain at 10000 over at 200", burst("10000"), burst("200"), 1.0},
        {"burst / plain at 10000 over at 2000", burst("10000"), burst("2000"), 1.0},
    };
    return KovrelBench::RunWithRatios(&argc, argv, std::move(ratios), std::move(growths));
}
