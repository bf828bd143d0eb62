#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/CheckedGroupModel.h>
#include <Kovrel/LogicModel/LogicModel.h>
#include "StressRun.h"
#include "support/FakeLogicalLayer.h"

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

// One layer thread: events on the areas it owns (every kThreads-th one), so that the events of
// each object are raised in the order its state changes.
void fireEvents(CFakeLogicalLayer& layer, int thread, unsigned long seed, unsigned long events) {
    CFakeGroupManager& manager = *layer.groupManager();
    CStressRandom random(seed, thread);
    std::vector<int> mine;
    for (int a = thread; a < kAreas; a += kThreads) mine.push_back(a);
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
        switch (random.pick(6)) {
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
                                           cameraSpec(back.second->getGUID(), "back " + tag)));
                    removed.erase(removed.begin() + static_cast<long>(which));
                } else if (elements.size() < 2 * kElements) {
                    manager.addElement(areaGUID(area),
                                       manager.newElement<CFakeCamera>(
                                           cameraSpec(areaGUID(area) + "-" + tag, "new " + tag)));
                }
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
// threads change the areas and their cameras; once the layer is idle every kept model equals the
// layer.
TEST(LogicTreeStress, KeptModelsEqualTheLayerAfterConcurrentEvents) {
    const StressRun run = StressRun::fromEnvironment();
    SCOPED_TRACE(run.trace());

    CFakeLogicalLayer layer;
    CFakeGroupManager& manager = *layer.groupManager();
    for (int a = 0; a < kAreas; ++a) {
        manager.addGroup(areaGUID(a), areaGUID(a));
        for (int c = 0; c < kElements; ++c) {
            const std::string guid = areaGUID(a) + "-cam" + std::to_string(c);
            manager.addElement(areaGUID(a),
                               manager.newElement<CFakeCamera>(cameraSpec(guid, "cam " + guid)));
        }
    }
    settle(layer);

    const Kovrel::LogicNodeParam param = areasWithCameras();
    auto kept = std::make_unique<Kovrel::CLogicModel>(param, layer.groupManager(), nullptr);
    auto keptChecked =
        std::make_unique<Kovrel::CCheckedGroupModel>(param, layer.groupManager(), nullptr);
    std::unique_ptr<Kovrel::CLogicModel> lastBuilt;
    KovrelStress::fireWhileBuilding(layer, run, fireEvents, [&](int build) {
        lastBuilt.reset();
        if (build % 2) {
            lastBuilt =
                std::make_unique<Kovrel::CCheckedGroupModel>(param, layer.groupManager(), nullptr);
        } else {
            lastBuilt = std::make_unique<Kovrel::CLogicModel>(param, layer.groupManager(), nullptr);
        }
    });
    settle(layer);

    const Kovrel::CLogicModel fresh(param, layer.groupManager(), nullptr);
    settle(layer);
    const std::string expected = expectedTree(manager).join('\n').toStdString();
    EXPECT_EQ(shownTree(*kept).join('\n').toStdString(), expected);
    EXPECT_EQ(shownTree(*keptChecked).join('\n').toStdString(), expected);
    EXPECT_EQ(shownTree(*lastBuilt).join('\n').toStdString(), expected);
    EXPECT_EQ(shownTree(fresh).join('\n').toStdString(), expected);
}

}  // namespace
