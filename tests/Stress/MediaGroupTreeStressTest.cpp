#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/MediaModel/MediaGroupManagerModel.h>
#include "StressRun.h"
#include "support/FakeLogicalLayer.h"

namespace {

using KovrelStress::CStressRandom;
using KovrelStress::kThreads;
using KovrelStress::settle;
using KovrelStress::StressRun;
using KovrelTest::CFakeLogicalLayer;
using KovrelTest::CFakeMediaGroup;
using KovrelTest::CFakeMediaGroupManager;
using KovrelTest::MediaElementSpec;

constexpr int kGroups = 200;
constexpr int kElements = 8;

std::string groupGUID(int group) {
    return "group-" + std::to_string(group);
}

Kovrel::MediaGroupParam groupsWithElements() {
    Kovrel::MediaGroupParam param;
    param.showGroupRow = true;
    param.showElements = true;
    return param;
}

void addElement(CFakeMediaGroup& group, const std::string& guid, const std::string& name) {
    MediaElementSpec spec;
    spec.guid = guid;
    spec.name = name;
    spec.filePath = "/media/" + guid;
    group.addElement(spec);
}

void addElements(CFakeMediaGroup& group) {
    for (int e = 0; e < kElements; ++e) {
        addElement(group, group.getGUID() + "-e" + std::to_string(e), "sound " + std::to_string(e));
    }
}

// The layer's side: one line per group and per element in it, in the layer's order.
QStringList expectedTree(CFakeMediaGroupManager& manager) {
    std::vector<corvane::MediaGroupStruct> groups;
    manager.getAllMediaGroups(groups);
    QStringList lines;
    for (const auto& listed : groups) {
        const auto group = manager.mediaGroup(listed.strGUID);
        if (!group) continue;
        lines << QString::fromStdString(group->getName());
        for (const auto& element : group->elements()) {
            lines << "  " + QString::fromStdString(element->getName());
        }
    }
    return lines;
}

// The same lines read from the tree: the group rows and their element rows.
QStringList shownTree(const QAbstractItemModel& model) {
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex group = model.index(row, 0);
        lines << group.data(Qt::DisplayRole).toString();
        for (int child = 0; child < model.rowCount(group); ++child) {
            lines << "  " + model.index(child, 0, group).data(Qt::DisplayRole).toString();
        }
    }
    return lines;
}

// One layer thread: events on the groups it owns (every kThreads-th one) and their elements, so
// that the events of each object are raised in the order its state changes. A group is removed
// now and then and comes back, with elements anew, as a new object of the same GUID, sometimes
// under a new name.
void fireEvents(CFakeLogicalLayer& layer, int thread, unsigned long seed, unsigned long events) {
    CFakeMediaGroupManager& manager = *layer.mediaGroupManager();
    CStressRandom random(seed, thread);
    std::vector<std::string> mine;
    for (int g = thread; g < kGroups; g += kThreads) mine.push_back(groupGUID(g));
    std::vector<std::pair<std::string, std::string>> removed;  // group and element GUID
    unsigned long serial = 0;
    for (unsigned long e = 0; e < events; ++e) {
        const std::string& guid = mine[random.pick(mine.size())];
        const std::string tag = std::to_string(thread) + "-" + std::to_string(++serial);
        const auto group = manager.mediaGroup(guid);
        if (!group) {
            addElements(*manager.addMediaGroup(guid, random.coin() ? guid : guid + " " + tag));
            continue;
        }
        const auto elements = group->elements();
        switch (random.pick(9)) {
            case 0:
            case 1:
                group->rename(guid + " " + tag);
                break;
            case 2:
            case 3:
                if (!elements.empty())
                    elements[random.pick(elements.size())]->rename("sound " + tag);
                break;
            case 4:
            case 5: {
                // Half the adds bring back an element GUID that was removed, as a new object.
                const auto gone = std::find_if(removed.begin(), removed.end(),
                                               [&](const auto& r) { return r.first == guid; });
                if (gone != removed.end() && random.coin()) {
                    addElement(*group, gone->second, "back " + tag);
                    removed.erase(gone);
                } else if (elements.size() < 2 * kElements) {
                    addElement(*group, guid + "-e-" + tag, "new " + tag);
                }
                break;
            }
            case 6:
            case 7:
                if (elements.size() > kElements / 2) {
                    const std::string element = elements[random.pick(elements.size())]->getGUID();
                    group->removeElement(element);
                    removed.emplace_back(guid, element);
                }
                break;
            default:
                manager.deleteMediaGroup(guid);
                removed.erase(std::remove_if(removed.begin(), removed.end(),
                                             [&](const auto& r) { return r.first == guid; }),
                              removed.end());
                break;
        }
    }
}

// Media-group trees, plain and checked, built, kept and destroyed on the GUI thread while eight
// layer threads rename groups and elements, add and remove elements and remove and bring back
// groups; once the layer is idle every kept tree equals the layer.
TEST(MediaGroupTreeStress, KeptModelsEqualTheLayerAfterConcurrentEvents) {
    const StressRun run = StressRun::fromEnvironment();
    SCOPED_TRACE(run.trace());

    CFakeLogicalLayer layer;
    const auto manager = layer.mediaGroupManager();
    for (int g = 0; g < kGroups; ++g)
        addElements(*manager->addMediaGroup(groupGUID(g), groupGUID(g)));
    settle(layer);

    const Kovrel::MediaGroupParam param = groupsWithElements();
    auto kept = std::make_unique<Kovrel::CMediaGroupManagerModel>(param, manager);
    auto keptChecked = std::make_unique<Kovrel::CCheckedMediaGroupManagerModel>(param, manager);
    std::unique_ptr<Kovrel::CMediaGroupManagerModel> lastBuilt;
    KovrelStress::fireWhileBuilding(layer, run, fireEvents, [&](int build) {
        lastBuilt.reset();
        if (build % 2) {
            lastBuilt = std::make_unique<Kovrel::CCheckedMediaGroupManagerModel>(param, manager);
        } else {
            lastBuilt = std::make_unique<Kovrel::CMediaGroupManagerModel>(param, manager);
        }
    });
    settle(layer);

    const Kovrel::CMediaGroupManagerModel fresh(param, manager);
    settle(layer);
    const std::string expected = expectedTree(*manager).join('\n').toStdString();
    EXPECT_EQ(shownTree(*kept).join('\n').toStdString(), expected) << "kept";
    EXPECT_EQ(shownTree(*keptChecked).join('\n').toStdString(), expected) << "kept, checked";
    EXPECT_EQ(shownTree(*lastBuilt).join('\n').toStdString(), expected) << "last built";
    EXPECT_EQ(shownTree(fresh).join('\n').toStdString(), expected) << "fresh";
}

}  // namespace
