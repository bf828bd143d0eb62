// Cost per call of the composite model's index, parent and rowCount as the number of stacked
// sub-models grows (20, 200, 2,000 sub-models of 64 rows each). Each iteration is one call on a
// random row, so the reported time is the cost of one call; it must stay flat with the count.
#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <memory>
#include <vector>

#include "QuorixGUIToolkit/Combination_Model.h"
#include "QuorixGUIToolkit/StandardItem.h"
#include "QuorixGUIToolkit/StandardItemModel.h"

namespace {

using QuorixGUIToolkit::CCombination_Model;
using QuorixGUIToolkit::CStandardItem;
using QuorixGUIToolkit::CStandardItemModel;

constexpr int kRowsPerModel = 64;

// A device-manager-like composite: `models` lists of 64 rows, each row with one child row, so
// parent() of a child has to find its row's sub-model.
std::unique_ptr<CCombination_Model> MakeComposite(int models) {
    auto composite = std::make_unique<CCombination_Model>();
    for (int m = 0; m < models; ++m) {
        auto* list = new CStandardItemModel;
        for (int r = 0; r < kRowsPerModel; ++r) {
            auto* item = new CStandardItem(QString::number(r));
            item->appendRow(new CStandardItem(QStringLiteral("child")));
            list->appendRow(item);
        }
        composite->AddModel(list);
    }
    return composite;
}

std::vector<int> RandomRows(int count) {
    QRandomGenerator random(42);
    std::vector<int> rows(4096);
    for (int& row : rows) row = random.bounded(count);
    return rows;
}

void BM_Index(benchmark::State& state) {
    const auto composite = MakeComposite(static_cast<int>(state.range(0)));
    const std::vector<int> rows = RandomRows(composite->rowCount());
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(composite->index(rows[i++ & 4095], 0));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_IndexOfChild(benchmark::State& state) {
    const auto composite = MakeComposite(static_cast<int>(state.range(0)));
    const std::vector<int> rows = RandomRows(composite->rowCount());
    std::vector<QModelIndex> parents;
    for (int row : rows) parents.push_back(composite->index(row, 0));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(composite->index(0, 0, parents[i++ & 4095]));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Parent(benchmark::State& state) {
    const auto composite = MakeComposite(static_cast<int>(state.range(0)));
    const std::vector<int> rows = RandomRows(composite->rowCount());
    std::vector<QModelIndex> children;
    for (int row : rows) children.push_back(composite->index(0, 0, composite->index(row, 0)));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(composite->parent(children[i++ & 4095]));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RowCount(benchmark::State& state) {
    const auto composite = MakeComposite(static_cast<int>(state.range(0)));
    const std::vector<int> rows = RandomRows(composite->rowCount());
    std::vector<QModelIndex> parents;
    for (int row : rows) parents.push_back(composite->index(row, 0));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(composite->rowCount(parents[i++ & 4095]));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Data(benchmark::State& state) {
    const auto composite = MakeComposite(static_cast<int>(state.range(0)));
    const std::vector<int> rows = RandomRows(composite->rowCount());
    std::vector<QModelIndex> indexes;
    for (int row : rows) indexes.push_back(composite->index(row, 0));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(composite->data(indexes[i++ & 4095]));
    }
    state.SetItemsProcessed(state.iterations());
}

// The same reads done on the sub-models themselves (their own index, then data): what the items
// cost, cache misses on 2,000 models' items included. The composite's own share is what BM_Data
// adds to this.
void BM_DataFromSubModel(benchmark::State& state) {
    const auto composite = MakeComposite(static_cast<int>(state.range(0)));
    const std::vector<int> rows = RandomRows(composite->rowCount());
    std::vector<std::pair<const QAbstractItemModel*, int>> places;
    for (int row : rows) {
        const QModelIndex source = composite->MapToSource(composite->index(row, 0));
        places.emplace_back(source.model(), source.row());
    }
    size_t i = 0;
    for (auto _ : state) {
        const auto& [model, row] = places[i++ & 4095];
        benchmark::DoNotOptimize(model->data(model->index(row, 0)));
    }
    state.SetItemsProcessed(state.iterations());
}

// A row appended to a sub-model in the middle of the list: the offsets behind it follow.
void BM_InsertRowInSubModel(benchmark::State& state) {
    const auto composite = MakeComposite(static_cast<int>(state.range(0)));
    QVector<QAbstractItemModel*> models;
    composite->GetAllModels(models);
    auto* middle = static_cast<CStandardItemModel*>(models.at(models.size() / 2));
    for (auto _ : state) {
        middle->appendRow(new CStandardItem(QStringLiteral("n")));
        state.PauseTiming();
        middle->removeRow(middle->rowCount() - 1);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_Index)->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(BM_IndexOfChild)->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(BM_Parent)->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(BM_RowCount)->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(BM_Data)->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(BM_DataFromSubModel)->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(BM_InsertRowInSubModel)->Arg(20)->Arg(200)->Arg(2000);

BENCHMARK_MAIN();
