// Cost per call of the composite model's index, parent, rowCount and data as the number of
// stacked sub-models grows (20, 200, 2,000 sub-models of 64 rows each).
//
// What is measured is the look-up: finding the sub-model and the source row of a composite
// index. Every size therefore touches the same rows: all 64 rows of 16 sub-models, those spread
// evenly from the first sub-model to the last and visited in a shuffled order, 1,024 distinct
// rows in all. The items read then fit the same caches at every size, and what grows with the
// count is only the composite's own work (the running sums searched, the sub-model table read);
// random rows drawn from all 128,000 rows of the largest composite
// would measure cache misses on the items instead. Each iteration is one call, so the reported
// time is the cost of one call; it must stay flat with the count. The ratios of the 2,000-model
// cost to the 20-model cost are printed at the end of the run (goal: at most 1.5).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "QuorixGUIToolkit/Combination_Model.h"
#include "QuorixGUIToolkit/StandardItem.h"
#include "QuorixGUIToolkit/StandardItemModel.h"
#include "RatioReporter.h"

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

// The rows every size touches: all rows of 16 sub-models, the sub-models evenly spread from the
// first to the last, visited in a shuffled order.
constexpr int kModelsTouched = 16;
constexpr size_t kTouched = kModelsTouched * kRowsPerModel;

std::vector<int> SpreadRows(int models) {
    std::vector<int> rows;
    rows.reserve(kTouched);
    for (int i = 0; i < kModelsTouched; ++i) {
        const int model = (models - 1) * i / (kModelsTouched - 1);
        for (int r = 0; r < kRowsPerModel; ++r) rows.push_back(model * kRowsPerModel + r);
    }
    std::shuffle(rows.begin(), rows.end(), std::mt19937(42));
    return rows;
}

void BM_Index(benchmark::State& state) {
    const auto composite = MakeComposite(static_cast<int>(state.range(0)));
    const std::vector<int> rows = SpreadRows(static_cast<int>(state.range(0)));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(composite->index(rows[i++ % kTouched], 0));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_IndexOfChild(benchmark::State& state) {
    const auto composite = MakeComposite(static_cast<int>(state.range(0)));
    const std::vector<int> rows = SpreadRows(static_cast<int>(state.range(0)));
    std::vector<QModelIndex> parents;
    for (int row : rows) parents.push_back(composite->index(row, 0));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(composite->index(0, 0, parents[i++ % kTouched]));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Parent(benchmark::State& state) {
    const auto composite = MakeComposite(static_cast<int>(state.range(0)));
    const std::vector<int> rows = SpreadRows(static_cast<int>(state.range(0)));
    std::vector<QModelIndex> children;
    for (int row : rows) children.push_back(composite->index(0, 0, composite->index(row, 0)));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(composite->parent(children[i++ % kTouched]));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RowCount(benchmark::State& state) {
    const auto composite = MakeComposite(static_cast<int>(state.range(0)));
    const std::vector<int> rows = SpreadRows(static_cast<int>(state.range(0)));
    std::vector<QModelIndex> parents;
    for (int row : rows) parents.push_back(composite->index(row, 0));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(composite->rowCount(parents[i++ % kTouched]));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Data(benchmark::State& state) {
    const auto composite = MakeComposite(static_cast<int>(state.range(0)));
    const std::vector<int> rows = SpreadRows(static_cast<int>(state.range(0)));
    std::vector<QModelIndex> indexes;
    for (int row : rows) indexes.push_back(composite->index(row, 0));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(composite->data(indexes[i++ % kTouched]));
    }
    state.SetItemsProcessed(state.iterations());
}

// The same reads done on the sub-models themselves (their own index, then data): what the items
// cost, cache misses on 2,000 models' items included. The composite's own share is what BM_Data
// adds to this.
void BM_DataFromSubModel(benchmark::State& state) {
    const auto composite = MakeComposite(static_cast<int>(state.range(0)));
    const std::vector<int> rows = SpreadRows(static_cast<int>(state.range(0)));
    std::vector<std::pair<const QAbstractItemModel*, int>> places;
    for (int row : rows) {
        const QModelIndex source = composite->MapToSource(composite->index(row, 0));
        places.emplace_back(source.model(), source.row());
    }
    size_t i = 0;
    for (auto _ : state) {
        const auto& [model, row] = places[i++ % kTouched];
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

int main(int argc, char** argv) {
    std::vector<KovrelBench::CRatioReporter::Ratio> ratios;
    for (const char* call :
         {"BM_RowCount", "BM_Data", "BM_Parent", "BM_Index", "BM_IndexOfChild"}) {
        const std::string name = call;
        ratios.push_back({name + ": 2,000 / 20 sub-models", name + "/2000", name + "/20", "", 1.5});
    }
    return KovrelBench::RunWithRatios(&argc, argv, std::move(ratios));
}
