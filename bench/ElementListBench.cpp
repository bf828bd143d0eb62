// One element list at size: an area of up to 5,000 cameras.
//
// BM_ElementMove is the cost of one move event, from the layer's call to the applied row: the
// list reads the area's order and moves the element's row (one removal, one insertion).
// BM_ElementAdd is the same for an element joining the area in its middle and leaving it again
// (each iteration one add and one removal event). Both grow with the area, since the list reads
// the area's order and the rows' GUIDs once per event.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include <Kovrel/LogicModel/Element/ElementListModel.h>
#include "support/FakeLogicalLayer.h"

namespace {

using KovrelTest::CFakeCamera;
using KovrelTest::CFakeGroupManager;
using KovrelTest::CFakeLogicalLayer;

KovrelTest::ElementSpec camera(const std::string& guid) {
    KovrelTest::ElementSpec spec;
    spec.guid = guid;
    spec.type = corvane::IElement::EncodingChannel;
    spec.name = "cam " + guid;
    return spec;
}

struct Area {
    explicit Area(int size) {
        CFakeGroupManager& manager = *layer.groupManager();
        group = manager.addGroup("area", "Area");
        for (int n = 0; n < size; ++n) {
            manager.addElement("area", manager.newElement<CFakeCamera>(camera(std::to_string(n))));
        }
        deliver();
        Kovrel::LogicNodeParam param;
        param.loadEncodingChannels = true;
        list = std::make_unique<Kovrel::CElementListModel>(
            Kovrel::CAbstractLogicModelType::EncodingChannelList, param, layer.groupManager(),
            group, nullptr, nullptr, Kovrel::StruResouceOfElementParam());
    }
    void deliver() {
        layer.waitIdle();
        QCoreApplication::sendPostedEvents();
    }

    CFakeLogicalLayer layer;
    std::shared_ptr<KovrelTest::CFakeGroup> group;
    std::unique_ptr<Kovrel::CElementListModel> list;
};

void BM_ElementMove(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Area area(size);
    int n = 0;
    for (auto _ : state) {
        // The first element goes to the middle, so every move shifts half the rows.
        area.layer.groupManager()->moveElement("area", std::to_string(n), size / 2);
        area.deliver();
        n = (n + 1) % size;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ElementMove)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_ElementAdd(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Area area(size);
    CFakeGroupManager& manager = *area.layer.groupManager();
    for (auto _ : state) {
        manager.addElement("area", manager.newElement<CFakeCamera>(camera("joining")),
                           std::string(), static_cast<unsigned int>(size / 2));
        area.deliver();
        manager.removeElement("area", "joining");
        area.deliver();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ElementAdd)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
