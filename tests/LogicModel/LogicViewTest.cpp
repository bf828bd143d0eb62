// The logic tree under a view, through bursts of area and element changes that reach the GUI
// thread together: every row that no event of a burst named (nor the area above it) keeps its
// selection and its expansion, and the tree ends in the layer's order, told to its mirror change
// by change, with Qt's model tester watching.

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/LogicModel.h>
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QTreeView>
#include <algorithm>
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
            m_model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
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

    // The call, and what it names.
    void apply(const Change& change, std::set<std::string>& named) {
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
        named.insert(change.kind <= Change::RemoveArea ? change.area : change.element);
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
        for (const Change& change : changes) apply(change, named);
        deliver(m_layer);

        std::string lost;
        const auto unnamed = [&](const std::string& guid, const std::string& area) {
            return named.count(guid) == 0 && (area.empty() || named.count(area) == 0);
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
         {{"C"}, {"C3"}}},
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

}  // namespace
