// The logic tree under a view, through bursts of area, task and element changes that reach the
// GUI thread together: every row that no event of a burst named (nor the area above it), every
// area the burst only moved and every element it only moved within its area, and all under them,
// keep their selection, expansion and current index, and the tree ends in the layer's order,
// told to its mirror change by change, with Qt's model tester watching. And an element list on
// its own under a view, its rows holding resource entries.

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/Element/ElementListModel.h>
#include <Kovrel/LogicModel/LogicModel.h>
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QTreeView>
#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LogicTestUtil.h"
#include "support/ModelMirror.h"

namespace {

using namespace Kovrel;
using namespace LogicTest;

constexpr unsigned int kEnd = 0xFFFFFFFF;

// One call of the layer.
struct Change {
    enum Kind { MoveArea, AddArea, RemoveArea, MoveElement, AddElement, RemoveElement, ElementTo };
    Kind kind;
    std::string area;
    std::string element;  // the element kinds
    unsigned int position = kEnd;
    std::string to;  // ElementTo: the area the element goes to, at position
};

Change moveArea(const std::string& area, unsigned int position) {
    return {Change::MoveArea, area, {}, position, {}};
}
Change moveElement(const std::string& area, const std::string& element, unsigned int position) {
    return {Change::MoveElement, area, element, position, {}};
}

// Areas and elements by GUID: what is expanded or selected.
struct ViewState {
    std::set<std::string> expanded;
    std::set<std::string> selected;
};

std::string describe(const std::set<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "" : " ") + key;
    return text;
}

using Tree = std::vector<std::pair<std::string, std::vector<std::string>>>;
using E = corvane::IElement;

// A layer holding a tree, and the logic model over it under a shown view.
class CLogicView {
public:
    explicit CLogicView(const Tree& tree) {
        for (const auto& [area, elements] : tree) {
            manager().addGroup(area, "area " + area);
            for (const std::string& element : elements) addElement(area, element, kEnd);
        }
        deliver(m_layer);
        LogicNodeParam param;
        param.showAreaRow = true;
        param.loadEncodingChannels = true;
        m_model = std::make_unique<CLogicModel>(param, m_layer.groupManager(), nullptr,
                                                StruResouceOfElementParam());
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_mirror = std::make_unique<KovrelTest::CModelMirror>(
            *m_model, std::vector<int>{GroupGUIDRole, ElementGUIDRole});
        m_view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_view.setModel(m_model.get());
        m_view.resize(300, 600);
        m_view.show();
    }

    CFakeGroupManager& manager() { return *m_layer.groupManager(); }

    void addElement(const std::string& area, const std::string& guid, unsigned int position) {
        manager().addElement(
            area, manager().newElement<CFakeCamera>(elementSpec(guid, E::EncodingChannel)),
            std::string(), position);
    }

    // The call, and what it names; an area that it moves, or an element that it moves within its
    // area, in `moved`.
    void apply(const Change& change, std::set<std::string>& named, std::set<std::string>& moved) {
        switch (change.kind) {
            case Change::MoveArea:
                manager().moveGroup(change.area, change.position);
                break;
            case Change::AddArea:
                manager().addGroup(change.area, "area " + change.area, change.position);
                break;
            case Change::RemoveArea:
                manager().deleteGroup(change.area);
                break;
            case Change::MoveElement:
                manager().moveElement(change.area, change.element, change.position);
                break;
            case Change::AddElement:
                addElement(change.area, change.element, change.position);
                break;
            case Change::RemoveElement:
                manager().removeElement(change.area, change.element);
                break;
            case Change::ElementTo: {
                const auto camera = std::dynamic_pointer_cast<CFakeCamera>(
                    manager().group(change.area)->element(change.element));
                manager().removeElement(change.area, change.element);
                manager().addElement(change.to, camera, std::string(), change.position);
                break;
            }
        }
        const std::string& guid = change.kind <= Change::RemoveArea ? change.area : change.element;
        const bool move = change.kind == Change::MoveElement || change.kind == Change::MoveArea;
        if (move && named.count(guid) == 0) moved.insert(guid);
        if (!move) moved.erase(guid);
        named.insert(guid);
    }

    // The layer's areas, and the elements of one.
    std::vector<std::string> layerAreas() {
        std::vector<std::string> out;
        for (const auto& group : manager().groups()) out.push_back(group->getGUID());
        return out;
    }
    std::vector<std::string> layerElements(const std::string& area) {
        std::vector<std::string> out;
        for (const auto& element : manager().group(area)->elements(E::EncodingChannel)) {
            out.push_back(element->getGUID());
        }
        return out;
    }
    std::vector<std::string> shownAreas() const {
        std::vector<std::string> out;
        for (int row = 0; row < m_model->rowCount(); ++row)
            out.push_back(key(m_model->index(row, 0)));
        return out;
    }
    std::vector<std::string> shownElements(const QModelIndex& area) const {
        std::vector<std::string> out;
        for (int row = 0; row < m_model->rowCount(area); ++row) {
            out.push_back(key(m_model->index(row, 0, area)));
        }
        return out;
    }
    static std::string key(const QModelIndex& index) {
        const QVariant element = index.data(ElementGUIDRole);
        return (element.isValid() ? element : index.data(GroupGUIDRole)).toString().toStdString();
    }
    // The row of an area or element, and the area above an element's row ("" for an area).
    QModelIndex find(const std::string& guid, std::string* area = nullptr) const {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QModelIndex areaRow = m_model->index(row, 0);
            if (key(areaRow) == guid) {
                if (area) area->clear();
                return areaRow;
            }
            for (int child = 0; child < m_model->rowCount(areaRow); ++child) {
                const QModelIndex elementRow = m_model->index(child, 0, areaRow);
                if (key(elementRow) != guid) continue;
                if (area) *area = key(areaRow);
                return elementRow;
            }
        }
        return QModelIndex();
    }

    void show(const ViewState& state) {
        m_view.collapseAll();
        m_view.clearSelection();
        for (const std::string& guid : state.expanded) m_view.expand(find(guid));
        for (const std::string& guid : state.selected) {
            m_view.selectionModel()->select(
                find(guid), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // Empty when the burst kept the state of every row it did not name and the tree follows the
    // layer; else what went wrong.
    std::string burst(const std::vector<Change>& changes, const ViewState& state) {
        show(state);
        // Only the rows that the view shows as asked can be asked to stay so.
        ViewState before;
        for (const std::string& guid : state.expanded) {
            if (m_view.isExpanded(find(guid))) before.expanded.insert(guid);
        }
        std::vector<std::pair<std::string, std::string>> selected;  // the row, and its area
        for (const std::string& guid : state.selected) {
            std::string area;
            const QModelIndex row = find(guid, &area);
            if (m_view.selectionModel()->isSelected(row)) selected.emplace_back(guid, area);
        }
        std::set<std::string> named;
        std::set<std::string> moved;
        for (const Change& change : changes) apply(change, named, moved);
        deliver(m_layer);

        // A row keeps its state unless an event named it other than by moving it within its
        // list, or named the area above it other than by moving it.
        std::string lost;
        const auto unnamed = [&](const std::string& guid, const std::string& area) {
            return (named.count(guid) == 0 || moved.count(guid) != 0) &&
                   (area.empty() || named.count(area) == 0 || moved.count(area) != 0);
        };
        for (const std::string& guid : before.expanded) {
            if (unnamed(guid, "") && !m_view.isExpanded(find(guid)))
                lost += " " + guid + " collapsed;";
        }
        for (const auto& [guid, area] : selected) {
            if (unnamed(guid, area) && !m_view.selectionModel()->isSelected(find(guid))) {
                lost += " " + guid + " deselected;";
            }
        }
        if (!lost.empty()) return "named " + describe(named) + ":" + lost;
        const std::vector<std::string> areas = layerAreas();
        if (shownAreas() != areas) return "the areas are not in the layer's order";
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const std::string area = areas[static_cast<std::size_t>(row)];
            if (shownElements(m_model->index(row, 0)) != layerElements(area)) {
                return "the elements of " + area + " are not in the layer's order";
            }
        }
        if (!m_mirror->difference().empty()) return "mirror " + m_mirror->difference();
        if (m_mirror->resets() > 0) return "the model reset itself";
        return std::string();
    }

private:
    CFakeLogicalLayer m_layer;
    std::unique_ptr<CLogicModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::unique_ptr<KovrelTest::CModelMirror> m_mirror;
    QTreeView m_view;
};

TEST(LogicView, RowsNoEventNamedKeepTheirStateThroughABurst) {
    struct Case {
        const char* what;
        std::vector<Change> changes;
        ViewState state;
    };
    const Tree tree{
        {"A", {"A1", "A2"}}, {"B", {"B1", "B2"}}, {"C", {"C1", "C2", "C3", "C4", "C5"}}};
    const std::vector<Case> cases{
        {"two areas moved past a third", {moveArea("A", 2), moveArea("B", 2)}, {{"C"}, {"C1"}}},
        {"every element but one moved",
         {moveElement("C", "C5", 0), moveElement("C", "C4", 0), moveElement("C", "C1", 4),
          moveElement("C", "C2", 4)},
         {{"C"}, {"C3", "C4", "C1"}}},
        {"a selected element moved, and one past it",
         {moveElement("C", "C4", 0), moveElement("C", "C2", 4)},
         {{"C"}, {"C4", "C2", "C3"}}},
        {"areas and elements moved at once",
         {moveArea("C", 0), moveElement("A", "A2", 0), moveArea("B", 0)},
         {{"A", "B", "C"}, {"A1", "B2", "C4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLogicView view(tree);
        EXPECT_EQ(view.burst(c.changes, c.state), "");
    }
}

// Seeded random bursts of area and element moves, additions and removals, some elements going
// to another area, each burst delivered together over a view with some rows expanded and
// selected.
TEST(LogicView, RandomBurstsKeepTheStateOfRowsNoEventNamed) {
    CLogicView view({{"A", {"A1", "A2", "A3"}},
                     {"B", {"B1", "B2", "B3", "B4"}},
                     {"C", {"C1", "C2"}},
                     {"D", {"D1", "D2", "D3", "D4", "D5"}},
                     {"E", {}}});
    std::mt19937 random(34);
    const auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    int fresh = 0;
    for (int n = 1; n <= 400; ++n) {
        // The layer as it stands, and a state of the view over it.
        const std::vector<std::string> areas = view.layerAreas();
        std::vector<std::string> elements;
        std::vector<std::string> elementArea;
        ViewState state;
        for (const std::string& area : areas) {
            if (pick(2) == 0) state.expanded.insert(area);
            if (pick(6) == 0) state.selected.insert(area);
            for (const std::string& element : view.layerElements(area)) {
                elements.push_back(element);
                elementArea.push_back(area);
                if (pick(4) == 0) state.selected.insert(element);
            }
        }
        // The burst, drawn against the layer as it will be when each call is made.
        std::vector<Change> changes;
        std::vector<std::string> liveAreas = areas;
        std::set<std::string> touched;  // elements a change of this burst calls already
        const std::size_t count = 1 + pick(6);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t kind = pick(10);
            const auto position = static_cast<unsigned int>(pick(8));
            if (kind < 2 && !liveAreas.empty()) {
                changes.push_back(moveArea(liveAreas[pick(liveAreas.size())], position));
            } else if (kind == 2 || liveAreas.size() < 2) {
                const std::string area = "N" + std::to_string(++fresh);
                changes.push_back({Change::AddArea, area, {}, position, {}});
                liveAreas.push_back(area);
            } else if (kind == 3) {
                const std::size_t at = pick(liveAreas.size());
                changes.push_back({Change::RemoveArea, liveAreas[at], {}, kEnd, {}});
                liveAreas.erase(liveAreas.begin() + static_cast<long>(at));
            } else if (kind == 4 || elements.empty()) {
                const std::string area = liveAreas[pick(liveAreas.size())];
                changes.push_back(
                    {Change::AddElement, area, "e" + std::to_string(++fresh), position, {}});
            } else {
                const std::size_t at = pick(elements.size());
                const std::string& element = elements[at];
                const std::string& area = elementArea[at];
                const bool areaLives =
                    std::find(liveAreas.begin(), liveAreas.end(), area) != liveAreas.end();
                if (!areaLives || !touched.insert(element).second) continue;
                if (kind < 8) {
                    changes.push_back(moveElement(area, element, position));
                } else if (kind == 8) {
                    changes.push_back({Change::RemoveElement, area, element, kEnd, {}});
                } else {
                    const std::string to = liveAreas[pick(liveAreas.size())];
                    if (to == area) continue;
                    changes.push_back({Change::ElementTo, area, element, position, to});
                }
            }
        }
        const std::string result = view.burst(changes, state);
        ASSERT_EQ(result, "") << "burst " << n;
    }
}

// Generated bursts of area, task and camera moves over a view of the logic tree that holds
// expansions, selections and a current index at every depth, inside the areas and tasks that move
// too, with Qt's model tester in fatal mode: everything held survives every burst, and the tree
// follows the layer.
TEST(LogicView, MovedAreasTasksAndCamerasKeepEverythingTheViewHolds) {
    CFakeLogicalLayer layer;
    CFakeGroupManager& manager = *layer.groupManager();
    std::vector<std::string> areaKeys;
    for (const char* area : {"A", "B", "C", "D", "E"}) {
        manager.addGroup(area, std::string("area ") + area);
        areaKeys.emplace_back(area);
        for (int i = 1; i <= 4; ++i) {
            const std::string guid = std::string(area) + "c" + std::to_string(i);
            manager.addElement(area,
                               manager.newElement<CFakeCamera>(elementSpec(guid, E::EncodingChannel)),
                               std::string(), kEnd);
        }
        for (int i = 1; i <= 3; ++i) {
            const std::string guid = std::string(area) + "t" + std::to_string(i);
            ElementSpec spec = elementSpec(guid, E::Task, "task " + guid);
            spec.taskInfo.iTaskType = 42;
            auto task = manager.newElement<CFakeTask>(spec);
            for (const char* rule : {"r1", "r2"}) {
                task->addRule(manager.newRule(ruleSpec(guid + rule, "Motion", guid)));
            }
            manager.addElement(area, task, std::string(), kEnd);
        }
    }
    deliver(layer);
    LogicNodeParam param;
    param.showAreaRow = true;
    param.loadEncodingChannels = true;
    param.loadTasks = true;
    param.loadRules = true;
    CLogicModel model(param, layer.groupManager(), nullptr, StruResouceOfElementParam());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QTreeView view;
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setModel(&model);
    view.resize(300, 800);
    view.show();
    QItemSelectionModel& selection = *view.selectionModel();

    // A row by the keys of its rows from the top: GUIDs where the row has one, else its text.
    const auto key = [](const QModelIndex& index) {
        for (const int role : {int(ElementGUIDRole), int(GroupGUIDRole)}) {
            const QVariant guid = index.data(role);
            if (guid.isValid() && !guid.toString().isEmpty()) return guid.toString().toStdString();
        }
        return index.data().toString().toStdString();
    };
    const auto rows = [&] {
        std::map<std::string, QModelIndex> out;
        std::vector<std::pair<QModelIndex, std::string>> stack{{QModelIndex(), std::string()}};
        while (!stack.empty()) {
            const auto [parent, path] = stack.back();
            stack.pop_back();
            for (int row = 0; row < model.rowCount(parent); ++row) {
                const QModelIndex index = model.index(row, 0, parent);
                const std::string at = path + "/" + key(index);
                out[at] = index;
                stack.emplace_back(index, at);
            }
        }
        return out;
    };
    const auto layerOrder = [&](const std::string& area, int type) {
        std::vector<std::string> out;
        for (const auto& element : manager.group(area)->elements(type)) {
            out.push_back(element->getGUID());
        }
        return out;
    };

    std::mt19937 random(39);
    const auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    for (int n = 1; n <= 150; ++n) {
        view.collapseAll();
        selection.clear();
        std::map<std::string, QModelIndex> before = rows();
        std::set<std::string> expanded;
        std::set<std::string> selected;
        std::vector<std::string> all;
        for (const auto& [path, index] : before) {
            all.push_back(path);
            if (model.hasChildren(index) && pick(2) == 0) {
                view.expand(index);
                expanded.insert(path);
            }
            if (pick(5) == 0) {
                selection.select(index, QItemSelectionModel::Select);
                selected.insert(path);
            }
        }
        const std::string current = all[pick(all.size())];
        selection.setCurrentIndex(before[current], QItemSelectionModel::NoUpdate);

        for (std::size_t i = 1 + pick(3); i-- > 0;) {
            manager.moveGroup(areaKeys[pick(areaKeys.size())], static_cast<unsigned int>(pick(6)));
        }
        for (std::size_t i = 3 + pick(10); i-- > 0;) {
            const std::string area = areaKeys[pick(areaKeys.size())];
            const bool task = pick(3) == 0;
            const std::string guid =
                area + (task ? "t" : "c") + std::to_string(1 + pick(task ? 3 : 4));
            manager.moveElement(area, guid, static_cast<unsigned int>(pick(8)));
        }
        deliver(layer);

        SCOPED_TRACE("burst " + std::to_string(n));
        const std::map<std::string, QModelIndex> after = rows();
        std::string lost;
        const auto at = [&](const std::string& path) {
            const auto found = after.find(path);
            return found == after.end() ? QModelIndex() : found->second;
        };
        for (const std::string& path : expanded) {
            if (!view.isExpanded(at(path))) lost += " " + path + " collapsed;";
        }
        for (const std::string& path : selected) {
            if (!selection.isSelected(at(path))) lost += " " + path + " deselected;";
        }
        if (selection.currentIndex() != at(current)) lost += " " + current + " not current;";
        ASSERT_EQ(lost, "");
        std::vector<std::string> shownAreas;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex area = model.index(row, 0);
            shownAreas.push_back(key(area));
            std::vector<std::string> cameras;
            std::vector<std::string> tasks;
            for (int child = 0; child < model.rowCount(area); ++child) {
                const std::string guid = key(model.index(child, 0, area));
                if (guid.size() > 1 && guid[1] == 'c') cameras.push_back(guid);
                if (guid.size() > 1 && guid[1] == 't') tasks.push_back(guid);
            }
            ASSERT_EQ(cameras, layerOrder(key(area), E::EncodingChannel)) << key(area);
            ASSERT_EQ(tasks, layerOrder(key(area), E::Task)) << key(area);
        }
        std::vector<std::string> layerAreas;
        for (const auto& group : manager.groups()) layerAreas.push_back(group->getGUID());
        ASSERT_EQ(shownAreas, layerAreas);
    }
}

// An element list under a view of its own: a header row, and element rows each holding its
// resource entries. Expanded, selected and current rows that a burst moves, or leaves where they
// are, keep what the view holds of them and their entries; the header stays first.
TEST(LogicView, AnElementListKeepsTheStateOfTheRowsABurstMoves) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, unsigned int>> moves;  // element, position
        std::vector<std::string> added;                           // at the front
        std::vector<std::string> removed;
    };
    // Held by the view: L2 and L5 expanded, L2, L4 and L5's second entry selected, L4 current.
    const std::vector<Case> cases{
        {"the held rows moved", {{"L2", 5}, {"L4", 0}, {"L5", 1}}, {}, {}},
        {"every row but the held ones moved", {{"L6", 0}, {"L3", 0}, {"L1", 5}}, {}, {}},
        {"moves among a join and a leave", {{"L5", 0}, {"L2", 4}}, {"N"}, {"L3"}},
    };
    // Each case runs with Qt's model tester watching, and without it, the view alone holding.
    for (const bool watched : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (watched ? ", watched" : ""));
            CFakeLogicalLayer layer;
            CFakeGroupManager& manager = *layer.groupManager();
            const auto area = manager.addGroup("A", "area A");
            const auto add = [&](const std::string& guid, unsigned int position) {
                manager.addElement(
                    "A", manager.newElement<CFakeCamera>(elementSpec(guid, E::EncodingChannel)),
                    std::string(), position);
            };
            for (const char* guid : {"L1", "L2", "L3", "L4", "L5", "L6"}) add(guid, kEnd);
            deliver(layer);
            LogicNodeParam param;
            param.loadEncodingChannels = true;
            param.showEncodingChannelHeader = true;
            StruResouceOfElementParam resources;
            resources.resources = {{"Main stream", 1}, {"Sub stream", QString("sub")}};
            CElementListModel list(CAbstractLogicModelType::EncodingChannelList, param,
                                   layer.groupManager(), area, nullptr, nullptr, resources);
            std::unique_ptr<QAbstractItemModelTester> tester;
            if (watched) {
                tester = std::make_unique<QAbstractItemModelTester>(
                    &list, QAbstractItemModelTester::FailureReportingMode::Fatal);
            }
            KovrelTest::CModelMirror mirror(list, {ElementGUIDRole});
            QTreeView view;
            view.setSelectionMode(QAbstractItemView::ExtendedSelection);
            view.setModel(&list);
            view.show();
            const auto row = [&](const std::string& guid) {
                for (int r = 0; r < list.rowCount(); ++r) {
                    const QModelIndex index = list.index(r, 0);
                    if (index.data(ElementGUIDRole).toString().toStdString() == guid) return index;
                }
                return QModelIndex();
            };
            QItemSelectionModel& selection = *view.selectionModel();
            view.expand(row("L2"));
            view.expand(row("L5"));
            selection.select(list.index(0, 0), QItemSelectionModel::Select);  // the header
            selection.select(row("L2"), QItemSelectionModel::Select);
            selection.select(row("L4"), QItemSelectionModel::Select);
            selection.select(list.index(1, 0, row("L5")), QItemSelectionModel::Select);
            selection.setCurrentIndex(row("L4"), QItemSelectionModel::NoUpdate);

            for (const auto& [guid, position] : c.moves) manager.moveElement("A", guid, position);
            for (const std::string& guid : c.added) add(guid, 0);
            for (const std::string& guid : c.removed) manager.removeElement("A", guid);
            deliver(layer);

            std::vector<std::string> shown;
            for (int r = 1; r < list.rowCount(); ++r) {
                shown.push_back(list.index(r, 0).data(ElementGUIDRole).toString().toStdString());
            }
            std::vector<std::string> layerOrder;
            for (const auto& element : area->elements(E::EncodingChannel)) {
                layerOrder.push_back(element->getGUID());
            }
            EXPECT_EQ(shown, layerOrder);
            EXPECT_FALSE(list.index(0, 0).data(ElementGUIDRole).isValid()) << "the header moved";
            EXPECT_TRUE(selection.isSelected(list.index(0, 0))) << "the header deselected";
            EXPECT_TRUE(view.isExpanded(row("L2"))) << "L2 collapsed";
            EXPECT_TRUE(view.isExpanded(row("L5"))) << "L5 collapsed";
            EXPECT_TRUE(selection.isSelected(row("L2"))) << "L2 deselected";
            EXPECT_TRUE(selection.isSelected(row("L4"))) << "L4 deselected";
            EXPECT_TRUE(selection.isSelected(list.index(1, 0, row("L5"))))
                << "L5's entry deselected";
            EXPECT_EQ(selection.currentIndex(), row("L4")) << "L4 no longer current";
            EXPECT_EQ(mirror.difference(), "");
            EXPECT_EQ(mirror.resets(), 0);
        }
}

}  // namespace
