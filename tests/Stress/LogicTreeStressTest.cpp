#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/CheckedGroupModel.h>
#include <Kovrel/LogicModel/LogicModel.h>
#include "StressRun.h"
#include "support/FakeLogicalLayer.h"
#include "support/ModelMirror.h"

namespace {

using KovrelStress::CStressRandom;
using KovrelStress::kThreads;
using KovrelStress::settle;
using KovrelStress::StressRun;
using KovrelTest::CFakeCamera;
using KovrelTest::CFakeGroupManager;
using KovrelTest::CFakeLogicalLayer;
using KovrelTest::ElementSpec;

constexpr int kAreas = 200;
constexpr int kElements = 8;

std::string areaGUID(int area) {
    return "area-" + std::to_string(area);
}

Kovrel::LogicNodeParam areasWithCameras() {
    Kovrel::LogicNodeParam param;
    param.showAreaRow = true;
    param.loadEncodingChannels = true;
    return param;
}

ElementSpec cameraSpec(const std::string& guid, const std::string& name) {
    ElementSpec spec;
    spec.guid = guid;
    spec.type = corvane::IElement::EncodingChannel;
    spec.name = name;
    spec.deviceGUID = "dev-" + guid;
    spec.ownerGUID = "owner";
    return spec;
}

// The layer's side: one line per area and per camera in it, in the layer's order.
QStringList expectedTree(CFakeGroupManager& manager) {
    QStringList lines;
    for (const auto& area : manager.groups()) {
        lines << QString::fromStdString(area->getName());
        for (const auto& element : area->elements(corvane::IElement::EncodingChannel)) {
            lines << "  " + QString::fromStdString(element->getName()) + " | " +
                         (element->isOnline() ? "Online" : "Offline");
        }
    }
    return lines;
}

// The same lines read from the tree: the area rows and their element rows.
QStringList shownTree(const QAbstractItemModel& model) {
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex area = model.index(row, 0);
        lines << area.data(Qt::DisplayRole).toString();
        for (int child = 0; child < model.rowCount(area); ++child) {
            const QModelIndex element = model.index(child, 0, area);
            lines << "  " + element.data(Qt::DisplayRole).toString() + " | " +
                         element.data(Kovrel::OnlineTextRole).toString();
        }
    }
    return lines;
}

// A logic model, when asked under Qt's model tester and a mirror fed by its signals for its
// whole life; they go first.
struct Tested {
    Tested() = default;
    Tested(std::unique_ptr<Kovrel::CLogicModel> built, bool withTester) : model(std::move(built)) {
        if (withTester) {
            watch();
            mirror = std::make_unique<KovrelTest::CModelMirror>(
                *model, std::vector<int>{Kovrel::OnlineTextRole});
        }
    }
    Tested(Tested&&) = default;
    Tested& operator=(Tested&& other) {
        mirror.reset();
        tester.reset();
        model = std::move(other.model);
        tester = std::move(other.tester);
        mirror = std::move(other.mirror);
        return *this;
    }
    ~Tested() {
        mirror.reset();
        tester.reset();
    }

    // Attaching the tester checks the whole model at once, then every change.
    void watch() {
        if (!tester) {
            tester = std::make_unique<QAbstractItemModelTester>(
                model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
        }
    }
    // Empty while the mirror equalled the model after every change.
    std::string mirrorDifference() const { return mirror ? mirror->difference() : std::string(); }
    const QAbstractItemModel& operator*() const { return *model; }

    std::unique_ptr<Kovrel::CLogicModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::unique_ptr<KovrelTest::CModelMirror> mirror;
};

// One layer thread: events on the areas it owns (every kThreads-th one of `areas`), so that the
// events of each object are raised in the order its state changes.
void fireEvents(CFakeLogicalLayer& layer, int areas, int thread, unsigned long seed,
                unsigned long events) {
    CFakeGroupManager& manager = *layer.groupManager();
    CStressRandom random(seed, thread);
    std::vector<int> mine;
    for (int a = thread; a < areas; a += kThreads) mine.push_back(a);
    std::vector<std::pair<int, std::shared_ptr<CFakeCamera>>> removed;
    unsigned long serial = 0;
    for (unsigned long e = 0; e < events; ++e) {
        const int area = mine[random.pick(mine.size())];
        const auto group = manager.group(areaGUID(area));
        const auto elements = group->elements(corvane::IElement::EncodingChannel);
        const std::string tag = std::to_string(thread) + "-" + std::to_string(++serial);
        const auto anyCamera = [&]() -> std::shared_ptr<CFakeCamera> {
            if (elements.empty()) return nullptr;
            return std::dynamic_pointer_cast<CFakeCamera>(elements[random.pick(elements.size())]);
        };
        // Somewhere among `count`, now and then past the end.
        const auto anyPosition = [&](std::size_t count) -> unsigned int {
            return random.pick(8) == 0 ? 0xFFFFFFFF
                                       : static_cast<unsigned int>(random.pick(count + 2));
        };
        switch (random.pick(9)) {
            case 0:
                if (auto camera = anyCamera()) camera->setOnline(random.coin());
                break;
            case 1:
                if (auto camera = anyCamera()) camera->rename("cam " + tag);
                break;
            case 2:
                manager.renameGroup(areaGUID(area), "area " + tag);
                break;
            case 3:
            case 4:
                // Half the adds bring back a GUID that was removed, as a new object.
                if (!removed.empty() && random.coin()) {
                    const std::size_t which = random.pick(removed.size());
                    const auto& back = removed[which];
                    manager.addElement(areaGUID(back.first),
                                       manager.newElement<CFakeCamera>(
                                           cameraSpec(back.second->getGUID(), "back " + tag)),
                                       std::string(), anyPosition(elements.size()));
                    removed.erase(removed.begin() + static_cast<long>(which));
                } else if (elements.size() < 2 * kElements) {
                    manager.addElement(areaGUID(area),
                                       manager.newElement<CFakeCamera>(
                                           cameraSpec(areaGUID(area) + "-" + tag, "new " + tag)),
                                       std::string(), anyPosition(elements.size()));
                }
                break;
            case 5:
            case 6:
                if (auto camera = anyCamera()) {
                    manager.moveElement(areaGUID(area), camera->getGUID(),
                                        anyPosition(elements.size()));
                }
                break;
            case 7:
                // Among every thread's areas: the layer's area order is one for all.
                manager.moveGroup(areaGUID(area), anyPosition(static_cast<std::size_t>(areas)));
                break;
            default:
                if (elements.size() > kElements / 2) {
                    auto camera = anyCamera();
                    manager.removeElement(areaGUID(area), camera->getGUID());
                    removed.emplace_back(area, camera);
                }
                break;
        }
    }
}

// Logic models, plain and checked, built, kept and destroyed on the GUI thread while eight layer
// threads change the areas and their cameras (moving areas, adding and moving cameras to
// positions, some past the end); once the layer is idle every kept model equals the layer, its
// order included, and passes the model tester. With testers, every model is watched by one all
// its life, and by a mirror fed by its signals that must equal it after every change.
void churn(const StressRun& run, int areas, bool testers) {
    CFakeLogicalLayer layer;
    CFakeGroupManager& manager = *layer.groupManager();
    for (int a = 0; a < areas; ++a) {
        manager.addGroup(areaGUID(a), areaGUID(a));
        for (int c = 0; c < kElements; ++c) {
            const std::string guid = areaGUID(a) + "-cam" + std::to_string(c);
            manager.addElement(areaGUID(a),
                               manager.newElement<CFakeCamera>(cameraSpec(guid, "cam " + guid)));
        }
    }
    settle(layer);

    const Kovrel::LogicNodeParam param = areasWithCameras();
    const auto build = [&](bool checked) {
        if (checked) {
            return Tested(
                std::make_unique<Kovrel::CCheckedGroupModel>(param, layer.groupManager(), nullptr),
                testers);
        }
        return Tested(std::make_unique<Kovrel::CLogicModel>(param, layer.groupManager(), nullptr),
                      testers);
    };
    Tested kept = build(false);
    Tested keptChecked = build(true);
    Tested lastBuilt;
    const auto fire = [areas](CFakeLogicalLayer& layer, int thread, unsigned long seed,
                              unsigned long events) {
        fireEvents(layer, areas, thread, seed, events);
    };
    KovrelStress::fireWhileBuilding(layer, run, fire, [&](int i) {
        EXPECT_EQ(lastBuilt.mirrorDifference(), "") << "build " << i - 1;
        lastBuilt = Tested();
        lastBuilt = build(i % 2 != 0);
    });
    settle(layer);

    Tested fresh = build(false);
    settle(layer);
    const std::string expected = expectedTree(manager).join('\n').toStdString();
    for (Tested* model : {&kept, &keptChecked, &lastBuilt, &fresh}) {
        model->watch();
        EXPECT_EQ(shownTree(**model).join('\n').toStdString(), expected);
        EXPECT_EQ(model->mirrorDifference(), "");
    }
}

// Many areas, the full number of events; the models are checked by the tester once the layer is
// idle (a tester on every change of trees this size would take the run's whole time).
TEST(LogicTreeStress, KeptModelsEqualTheLayerAfterConcurrentEvents) {
    const StressRun run = StressRun::fromEnvironment();
    SCOPED_TRACE(run.trace());
    churn(run, kAreas, false);
}

// Few areas, so that each takes many events, and a twentieth of the events: every model is
// under the tester through the churn.
TEST(LogicTreeStress, ModelsKeepTheirContractThroughTheChurn) {
    StressRun run = StressRun::fromEnvironment();
    SCOPED_TRACE(run.trace());
    run.events = std::max(1ul, run.events / 20);
    churn(run, 2 * kThreads, true);
}

}  // namespace
