// A shown person list fetched again, against a plain item model filled with the same persons as
// the fetch hands them over: one queued delivery per person, each checked against the persons
// shown and appended, the view's work done as the event loop comes to it.

#include <Kovrel/OrganizationModel/Personnel/PersonnelItem.h>
#include <Kovrel/OrganizationModel/Personnel/PersonnelModdel.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QStandardItemModel>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "RatioReporter.h"
#include "ShownView.h"
#include "support/BuildPictureDecoder.h"
#include "support/FakeLogicalLayer.h"

namespace {

using KovrelBench::CShownView;
using KovrelTest::CFakeLogicalLayer;

constexpr int kRepetitions = 5;

// An organization of `size` persons.
class COrganization {
public:
    explicit COrganization(int size) {
        auto& manager = *m_layer.organizationManager();
        corvane::OrganizationPropety root;
        root.strGUID = "R";
        root.strName = "Root";
        manager.addOrganization(root);
        for (int n = 0; n < size; ++n) {
            KovrelTest::PersonSpec spec;
            spec.guid = "person-" + std::to_string(n);
            spec.name = "person " + std::to_string(n);
            spec.organizationGUID = "R";
            manager.addPerson(spec);
        }
        m_layer.waitIdle();
        manager.getPersonsOfOrganization(m_persons, "R", 0);
    }
    CFakeLogicalLayer& layer() { return m_layer; }
    const std::vector<std::shared_ptr<corvane::IPersonel>>& persons() const { return m_persons; }

private:
    CFakeLogicalLayer m_layer;
    std::vector<std::shared_ptr<corvane::IPersonel>> m_persons;
};

void BM_PersonFill(benchmark::State& state) {
    COrganization organization(static_cast<int>(state.range(0)));
    Kovrel::PersonnelModdel model(true, organization.layer().organizationManager(), "R", nullptr);
    CShownView view(model);
    // The event loop waits for the report as a host's does, asleep between deliveries.
    QEventLoop loop;
    QObject::connect(&model, &Kovrel::PersonnelModdel::signalGetPersonFinished, &loop,
                     &QEventLoop::quit);
    for (auto _ : state) {
        model.reGetPersonsInfo();
        loop.exec();
        CShownView::settle();
    }
    if (model.rowCount() != state.range(0)) state.SkipWithError("the list lacks persons");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FairPersonFill(benchmark::State& state) {
    COrganization organization(static_cast<int>(state.range(0)));
    QStandardItemModel model;
    CShownView view(model);
    std::unordered_set<std::string> shown;
    for (auto _ : state) {
        model.removeRows(0, model.rowCount());
        shown.clear();
        for (const auto& person : organization.persons()) {
            QMetaObject::invokeMethod(
                &model,
                [&model, &shown, person] {
                    if (!shown.insert(person->getGUID()).second) return;
                    model.appendRow(new Kovrel::PersonnelItem(person));
                },
                Qt::QueuedConnection);
        }
        CShownView::settle();
        while (model.rowCount() < state.range(0)) CShownView::settle();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (const int size : {200, 2000, 10000}) benchmark->Arg(size);
    benchmark->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_PersonFill)->Apply(Sizes);
BENCHMARK(BM_FairPersonFill)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    KovrelTest::UseBuildPictureDecoder();
    using Reporter = KovrelBench::CRatioReporter;
    std::vector<Reporter::Ratio> ratios;
    // The GUI thread's work, which is what a host waits for; the time to the report, which holds
    // the fetch's two pauses of 50 ms, for the record.
    for (const std::string size : {"200", "2000", "10000"}) {
        ratios.push_back({"person list fetched, GUI thread's work, " + size + " persons",
                          "BM_PersonFill/" + size, "BM_FairPersonFill/" + size, "", 3.0});
        ratios.push_back({"person list fetched, time to the report, " + size + " persons",
                          "BM_PersonFill/" + size, "BM_FairPersonFill/" + size, Reporter::kRealTime,
                          0});
    }
    return KovrelBench::RunWithRatios(&argc, argv, std::move(ratios));
}
