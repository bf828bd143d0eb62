/*
 * Checks the list model that shows one kind of element from one area, above all how its rows keep
 * up with the area's order. Elements are added, moved and removed in the fake manager, and the
 * list handles the resulting events when deliver() runs. By then the area may have changed
 * further, so the rows are expected to match the area as it stands and not the position an event
 * carries. A table of eight kinds feeds the parameterised tests; the others mostly use zones and
 * look at queued events, moves in place, lookups, resource entries, row factories and detaching.
 */
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LiveList/LiveList.h>
#include <Kovrel/LogicModel/Element/ElementItem.h>
#include <Kovrel/LogicModel/Element/ElementListModel.h>
#include <Kovrel/LogicModel/LogicModelFactory.h>
#include <gtest/gtest.h>

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <tuple>

#include "LogicTestUtil.h"
#include "support/RowMoveHook.h"

namespace {

using namespace Kovrel;
using namespace LogicTest;
using E = corvane::IElement;
using T = CAbstractLogicModelType;

// Ties a list type to the element type it shows and to the two LogicNodeParam flags that load its
// elements and show its header. The flags are kept as pointers to members, so one test body can
// set the right ones for whichever kind it runs with.
struct ListKind {
    T::LogicModelType type;
    E::ElementType elementType;
    bool LogicNodeParam::*load;
    bool LogicNodeParam::*header;
    const char* headerKey;
    int headerNodeType;
    const char* headerIcon;
};

// gtest uses this to print the parameter of a failing test; without it the struct would appear as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const ListKind& kind) {
    return out << kind.headerKey;
}

// Alarm outputs carry header node type 9 and radars 8; the radar header shows the file that an
// online radar row shows.
const ListKind kKinds[] = {
    {T::EncodingChannelList, E::EncodingChannel, &LogicNodeParam::loadEncodingChannels,
     &LogicNodeParam::showEncodingChannelHeader, "EncodingChannels", 3, "Camera.svg"},
    {T::AlarmInputList, E::AlarmInput, &LogicNodeParam::loadAlarmInputs,
     &LogicNodeParam::showAlarmInputHeader, "AlarmInput", 5, "AlarmInputOnline.svg"},
    {T::ZoneList, E::Zone, &LogicNodeParam::loadZones, &LogicNodeParam::showZoneHeader, "Zone", 6,
     "ZoneOnline.svg"},
    {T::AccessControlPointList, E::AccessControlPoint, &LogicNodeParam::loadAccessControlPoints,
     &LogicNodeParam::showAccessControlPointHeader, "AccessControlPoint", 7, "DoorOnline.svg"},
    {T::AlarmOutputList, E::AlarmOutput, &LogicNodeParam::loadAlarmOutputs,
     &LogicNodeParam::showAlarmOutputHeader, "AlarmOutput", 9, "AlarmOutputOnline.svg"},
    {T::RadarList, E::Radar, &LogicNodeParam::loadRadars, &LogicNodeParam::showRadarHeader, "Radar",
     8, "RadarOffline.svg"},
    {T::AudioInputList, E::AudioInput, &LogicNodeParam::loadAudioInputs,
     &LogicNodeParam::showAudioInputHeader, "AudioInput", 10, "audioinputonline.svg"},
    {T::TenthKindList, E::TenthKind, &LogicNodeParam::loadTenthKind,
     &LogicNodeParam::showTenthKindHeader, "Corvane_Client.f10c759c8816421f8cd92b2e2c221a89.name",
     11, "BroadcastOnline.svg"},
};

// Starts with one area that holds no elements. Tests choose whether to fill it before the list is
// built, which checks the first fill, or afterwards, which checks the handling of events.
class ElementListTest : public ::testing::Test {
protected:
    ElementListTest() { m_area = m_layer.groupManager()->addGroup("area", "Hall"); }

    // The default position means the end of the area, so elements added without one keep the order
    // of the calls. Nothing is delivered here: a test that needs the list to react calls deliver()
    // itself.
    std::shared_ptr<CFakeElement> add(const std::string& guid, E::ElementType type,
                                      unsigned int position = 0xFFFFFFFF) {
        auto element = m_layer.groupManager()->newElement<CFakeElement>(elementSpec(guid, type));
        m_layer.groupManager()->addElement("area", element, "info", position);
        return element;
    }
    Watched<CElementListModel> list(T::LogicModelType type, const LogicNodeParam& param,
                                    StruResouceOfElementParam resources = {},
                                    CElementModelFactory* factory = nullptr) {
        return watch(new CElementListModel(type, param, m_layer.groupManager(), m_area, factory,
                                           nullptr, std::move(resources)));
    }
    // The element GUID of each row, "header" for a row without one.
    static std::vector<std::string> rows(const QAbstractItemModel& model) {
        std::vector<std::string> out;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QVariant guid = model.index(row, 0).data(ElementGUIDRole);
            out.push_back(guid.isValid() ? guid.toString().toStdString() : "header");
        }
        return out;
    }
    void deliver() { LogicTest::deliver(m_layer); }

    CFakeLogicalLayer m_layer;
    std::shared_ptr<CFakeGroup> m_area;
};

// Runs each of its tests once per entry of kKinds.
class ElementListKindTest : public ElementListTest, public ::testing::WithParamInterface<ListKind> {
protected:
    // Gives a kind that the list under test must not show: zones, or radars when zones are the
    // ones being tested.
    E::ElementType otherType() const {
        return GetParam().elementType == E::Zone ? E::Radar : E::Zone;
    }
    // Sets the two flags of the kind under test and leaves the others at their defaults. The
    // member access binds before the .* operator, so the expression reads as
    // p.*(GetParam().header).
    LogicNodeParam param(bool header, bool load) const {
        LogicNodeParam p;
        p.*GetParam().header = header;
        p.*GetParam().load = load;
        return p;
    }
};

TEST_P(ElementListKindTest, HeaderThenTheAreasElementsOfTheKind) {
    const ListKind& kind = GetParam();
    // The key is answered with a text that differs from it, so the check on the header proves that
    // the text went through the translator.
    CKeyTranslator translator({{kind.headerKey, "Translated header"}});
    add("a", kind.elementType);
    // Stands between a and b in the area. It must neither get a row nor leave a gap in this list.
    add("other", otherType());
    add("b", kind.elementType);
    deliver();
    auto model = list(kind.type, param(true, true));
    EXPECT_EQ(model->GetLogicModelType(), kind.type);
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"header", "a", "b"}));
    QStandardItem* header = model->item(0);
    EXPECT_EQ(header->text(), "Translated header");
    EXPECT_TRUE(shows(header->icon(), kind.headerIcon));
    EXPECT_EQ(header->data(NodeTypeRole).toInt(), kind.headerNodeType);
    EXPECT_FALSE(header->isEditable());
    // An element row has 0 under this role; a header has no value there at all.
    EXPECT_FALSE(header->data(CheckedRole).isValid());
    EXPECT_TRUE(m_area->hasObservers());
}

TEST_P(ElementListKindTest, HeaderFlagAloneGivesTheHeaderAndNoObserver) {
    add("a", GetParam().elementType);
    auto model = list(GetParam().type, param(true, false));
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"header"}));
    // Without the load flag the list does not attach to the area, so later changes there cannot
    // bring in rows.
    EXPECT_FALSE(m_area->hasObservers());
    // Starts with a null entry to show that the vector is emptied even when the list has no
    // element to give.
    QVector<corvane::IElement*> elements{nullptr};
    EXPECT_TRUE(model->GetAllElements(elements));
    EXPECT_TRUE(elements.isEmpty());
}

TEST_P(ElementListKindTest, LoadFlagAloneStartsWithTheElements) {
    add("a", GetParam().elementType);
    auto model = list(GetParam().type, param(false, true));
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"a"}));
}

// Rows follow the area's order, whatever other kinds stand between them there and whether
// there is a header row. Events about other kinds pass this list by; element type 0 reaches
// every list.
TEST_P(ElementListKindTest, FollowsTheAreasAdditionsMovesAndRemovals) {
    const E::ElementType type = GetParam().elementType;
    auto model = list(GetParam().type, param(true, true));
    // The area's order after these calls is b, a, c, x: position 0 puts b before a, and 1000, far
    // past the end, puts c last.
    add("a", type);
    add("b", type, 0);
    add("c", type, 1000);
    add("x", otherType());
    deliver();
    // Position 0 is the first place below the header, never above it.
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"header", "b", "a", "c"}));

    // 99 is past the end and simply means the last place.
    m_layer.groupManager()->moveElement("area", "b", 99);
    deliver();
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"header", "a", "c", "b"}));
    m_layer.groupManager()->moveElement("area", "c", 0);
    deliver();
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"header", "c", "a", "b"}));
    m_layer.groupManager()->moveElement("area", "b", 0);
    deliver();
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"header", "b", "c", "a"}));

    m_layer.groupManager()->removeElement("area", "a");
    deliver();
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"header", "b", "c"}));

    // A set removal names no element type, so every list acts; unknown GUIDs are passed over.
    m_layer.groupManager()->removeElements("area", {"b", "c", "unknown"});
    deliver();
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"header"}));
}

INSTANTIATE_TEST_SUITE_P(AllKinds, ElementListKindTest, ::testing::ValuesIn(kKinds));

TEST_F(ElementListTest, AnElementIsListedOncePerGUID) {
    auto a = m_layer.groupManager()->newElement<CFakeElement>(elementSpec("a", E::Zone));
    LogicNodeParam p;
    p.loadZones = true;
    // The same element twice in what the manager gave, and an added event for a listed one.
    // The list reads the area again once it observes it, so the area holds the element first.
    m_layer.groupManager()->addElement("area", a);
    deliver();
    // The null among the given elements is passed over as well as the repeated one, which leaves a
    // single row.
    auto model = watch(new CElementListModel(T::ZoneList, p, m_layer.groupManager(), m_area,
                                             {a, a, nullptr}, nullptr, nullptr, {}));
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"a"}));
    corvane::IGroupObserver::Param again;
    again.strGroupGUID = "area";
    again.state = corvane::IGroupObserver::ElementAddedWithInfo;
    again.strElementGUID = "a";
    again.elementType = E::Zone;
    // Raised by hand, since the area itself has not changed. The list has to recognise by the GUID
    // that it already shows this element.
    m_area->fire(again);
    deliver();
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"a"}));
}

// A list filled after a GUID left and came back, with the removal and the return still queued
// behind the fill: the returning element keeps its place among the area's elements, even though
// another one joined after it.
TEST_F(ElementListTest, AReturnQueuedBehindTheFillKeepsTheAreasOrder) {
    add("a", E::Zone);
    add("b", E::Zone);
    deliver();
    // The element leaves and joins again at the end, then c follows, so the area holds b, a, c at
    // the time the list is filled.
    m_layer.groupManager()->removeElement("area", "a");
    add("a", E::Zone);
    add("c", E::Zone);
    deliver();
    LogicNodeParam p;
    p.loadZones = true;
    auto model = list(T::ZoneList, p);
    ASSERT_EQ(rows(*model), (std::vector<std::string>{"b", "a", "c"}));

    corvane::IGroupObserver::Param removed;
    removed.strGroupGUID = "area";
    removed.state = corvane::IGroupObserver::ElementRemoved;
    removed.strElementGUID = "a";
    removed.elementType = E::Zone;
    corvane::IGroupObserver::Param back = removed;
    back.state = corvane::IGroupObserver::ElementAddedWithInfo;
    // This position means the end. Taken literally it would put a behind c, giving b, c, a; the
    // list has to look up where a stands in the area now.
    back.uiChangeOrderIndex = 0xFFFFFFFF;
    m_area->fire(removed);
    m_area->fire(back);
    deliver();
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"b", "a", "c"}));
}

// Adds and moves are applied on the GUI thread after the area has changed further, or even
// after a fill that already holds them: each must leave the rows in the area's order as it is
// then, not replay the position the event carries.
TEST_F(ElementListTest, QueuedAddsAndMovesLeaveTheAreasCurrentOrder) {
    using Rows = std::vector<std::string>;
    // One course of changes to an area that holds A, B, C, D. They run once the list is filled and
    // before anything is delivered.
    struct Case {
        const char* name;
        bool header;
        std::function<void(CFakeGroupManager&)> changes;  // after the list is filled
        Rows expected;
    };
    const Case cases[] = {
        {"append, then move it and another past each other",
         false,
         [](CFakeGroupManager& m) {
             // The area goes from A B C D to A B C D n2, then B C A D n2, then B C A n2 D. A
             // move's position is the place where the element ends up, counted with the element
             // itself taken out first.
             m.addElement("area", m.newElement<CFakeElement>(elementSpec("n2", E::Zone)));
             m.moveElement("area", "A", 2);
             m.moveElement("area", "n2", 3);
         },
         {"B", "C", "A", "n2", "D"}},
        {"the same below a header row",
         true,
         [](CFakeGroupManager& m) {
             m.addElement("area", m.newElement<CFakeElement>(elementSpec("n2", E::Zone)));
             m.moveElement("area", "A", 2);
             m.moveElement("area", "n2", 3);
         },
         {"header", "B", "C", "A", "n2", "D"}},
        {"adds at positions between moves",
         true,
         [](CFakeGroupManager& m) {
             // The area goes to A n B C D, D A n B C, m D A n B C, m D A B C n and at last m B D A
             // C n. Replaying the adds by their own positions while reading later moves from the
             // finished area would mix two different orders.
             m.addElement("area", m.newElement<CFakeElement>(elementSpec("n", E::Zone)), "", 1);
             m.moveElement("area", "D", 0);
             m.addElement("area", m.newElement<CFakeElement>(elementSpec("m", E::Zone)), "", 0);
             m.moveElement("area", "n", 5);
             m.moveElement("area", "B", 1);
         },
         {"header", "m", "B", "D", "A", "C", "n"}},
        {"a removal among the moves",
         false,
         [](CFakeGroupManager& m) {
             // The area goes to B C D A, B D A, B n D A and D B n A. C is already gone from the
             // area when the list hears of the first move, so working out A's place must not
             // depend on finding C there.
             m.moveElement("area", "A", 3);
             m.removeElement("area", "C");
             m.addElement("area", m.newElement<CFakeElement>(elementSpec("n", E::Zone)), "", 1);
             m.moveElement("area", "D", 0);
         },
         {"D", "B", "n", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a layer of its own, so no element or queued event is left over from the
        // case before.
        CFakeLogicalLayer layer;
        CFakeGroupManager& manager = *layer.groupManager();
        auto area = manager.addGroup("area", "Hall");
        for (const char* guid : {"A", "B", "C", "D"}) {
            manager.addElement("area",
                               manager.newElement<CFakeElement>(elementSpec(guid, E::Zone)));
        }
        // Delivered before the list exists, so that the four first additions are settled and the
        // list gets them by its fill. The name is qualified because the fixture's own deliver()
        // hides the free function and serves m_layer.
        LogicTest::deliver(layer);
        LogicNodeParam p;
        p.loadZones = true;
        p.showZoneHeader = c.header;
        auto model = watch(new CElementListModel(T::ZoneList, p, layer.groupManager(), area,
                                                 nullptr, nullptr, {}));
        // All changes are made before the next deliver(), so the list handles the first event when
        // the area already has its last order.
        c.changes(manager);
        LogicTest::deliver(layer);
        // The area's own order is built and compared first. If that check fails, the expected
        // order in the case is wrong and not the list's handling of events.
        Rows layerOrder = c.header ? Rows{"header"} : Rows{};
        for (const auto& element : area->elements(E::Zone))
            layerOrder.push_back(element->getGUID());
        EXPECT_EQ(layerOrder, c.expected);
        EXPECT_EQ(rows(*model), c.expected);
    }
}

// A move that reaches the list in time takes out and puts back its own row only, also where
// moving a neighbour would give the same order; a move the list already shows changes nothing.
TEST_F(ElementListTest, AMoveInTimeMovesItsOwnRowAndAStaleOneNothing) {
    for (const char* guid : {"a", "b", "c"}) add(guid, E::Zone);
    deliver();
    LogicNodeParam p;
    p.loadZones = true;
    const auto model =
        std::make_unique<CElementListModel>(T::ZoneList, p, m_layer.groupManager(), m_area, nullptr,
                                            nullptr, StruResouceOfElementParam());
    // Writes down the structural signals in the order they come, because the final rows alone do
    // not tell which row was moved.
    QStringList seen;
    QObject::connect(model.get(), &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int first, int last) {
                         seen << QString("removed(%1,%2)").arg(first).arg(last);
                     });
    QObject::connect(model.get(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) {
                         seen << QString("inserted(%1,%2)").arg(first).arg(last);
                     });
    QObject::connect(model.get(), &QAbstractItemModel::rowsMoved,
                     [&](const QModelIndex&, int first, int last, const QModelIndex&, int row) {
                         seen << QString("moved(%1,%2,%3)").arg(first).arg(last).arg(row);
                     });
    QObject::connect(model.get(), &QAbstractItemModel::layoutChanged, [&] { seen << "layout"; });
    // Turns a, b, c into b, a, c. Moving b up would give the same rows, so only the recorded
    // signal shows that it was a that moved.
    m_layer.groupManager()->moveElement("area", "a", 1);
    deliver();
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"b", "a", "c"}));
    // Qt counts the target row before the moved one is taken out: a ends at row 1, but the place
    // behind b is announced as 2.
    EXPECT_EQ(seen.join(' ').toStdString(), "moved(0,0,2)");

    // Raised by the layer as if the list had been filled after the move: "c" is last already.
    seen.clear();
    corvane::IGroupObserver::Param stale;
    stale.strGroupGUID = "area";
    stale.state = corvane::IGroupObserver::ElementOrderChanged;
    stale.strElementGUID = "c";
    // Followed literally, this would put c on top. In the area c is still last, as in the list, so
    // there is nothing to do.
    stale.uiChangeOrderIndex = 0;
    stale.elementType = E::Zone;
    m_area->fire(stale);
    deliver();
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"b", "a", "c"}));
    // Not even a layout change may be announced, since a view would answer it with needless work.
    EXPECT_TRUE(seen.isEmpty()) << seen.join(' ').toStdString();
}

// The layer moves an element just as the list moves a row that is held, midway through the move:
// that event still reaches the list, which ends in the layer's order.
TEST_F(ElementListTest, AnEventRaisedWhileTheListMovesAHeldRowIsNotLost) {
    for (const char* guid : {"a", "b", "c", "d", "e"}) add(guid, E::Zone);
    deliver();
    LogicNodeParam p;
    p.loadZones = true;
    KovrelTest::CRowMoveHook<CElementListModel> model(T::ZoneList, p, m_layer.groupManager(),
                                                      m_area, nullptr, nullptr,
                                                      StruResouceOfElementParam());
    // Holding the first row through a persistent index makes its move the kind under test, and
    // lets the last check see whether the index went along.
    const QPersistentModelIndex held = model.index(0, 0);  // "a"
    model.WhileMoving([&] {
        // The callback runs inside the list's own move. Waiting for the layer makes sure that d
        // has been moved in the area before the list goes on, so its event falls into the middle
        // of the work and not after it.
        KovrelTest::ChangeAndWaitForTheLayer(
            m_layer.thread(), [&] { m_layer.groupManager()->moveElement("area", "d", 0); });
    });
    // The area goes from a b c d e to b c d a e, and the move of d made midway turns that into d b
    // c a e.
    m_layer.groupManager()->moveElement("area", "a", 3);
    deliver();
    // Had the hook not run, d would not have been moved and the comparisons below would say
    // nothing about an event that comes midway.
    ASSERT_TRUE(model.Fired());
    deliver();  // what the layer's thread emitted midway
    std::vector<std::string> layer;
    for (const auto& element : m_area->elements(E::Zone)) layer.push_back(element->getGUID());
    EXPECT_EQ(layer, (std::vector<std::string>{"d", "b", "c", "a", "e"}));
    EXPECT_EQ(rows(model), layer);
    // The row of a went from 0 to 3, and the index taken before the move still names it.
    EXPECT_EQ(held.data(ElementGUIDRole).toString(), "a");
}

// A row moves with its items in place: what a view holds on the moved row, on the rows it passes
// and under them stays on the same items, and each index still finds its parent.
TEST_F(ElementListTest, AMovedRowKeepsTheIndexesOnItAndUnderIt) {
    for (const char* guid : {"a", "b", "c", "d"}) add(guid, E::EncodingChannel);
    StruResouceOfElementParam resources;
    // Gives each element row two child rows, so there is something below a moved row that can be
    // held as well.
    resources.resources = {{"Main stream", 1}, {"Sub stream", 2}};
    LogicNodeParam p;
    p.loadEncodingChannels = true;
    auto model = list(T::EncodingChannelList, p, resources);
    // Holds the second child, "Sub stream", of the element at the given row.
    const auto under = [&](int row) {
        return QPersistentModelIndex(model->index(1, 0, model->index(row, 0)));
    };
    // Two rows are held: a, which is moved itself, and c, which stays put while others pass it.
    // Both can lose their place if a move updates only the row that travels.
    const QPersistentModelIndex a = model->index(0, 0);
    const QPersistentModelIndex c = model->index(2, 0);
    const QPersistentModelIndex subOfA = under(0);
    const QPersistentModelIndex subOfC = under(2);
    struct Move {
        const char* guid;
        unsigned int position;
        std::vector<std::string> rows;
    };
    // The moves build on each other, so each position refers to the order that the move before has
    // left.
    const Move moves[] = {
        {"a", 2, {"b", "c", "a", "d"}},  // down past two rows
        {"d", 0, {"d", "b", "c", "a"}},  // up to the top
        {"a", 1, {"d", "a", "b", "c"}},  // up past two rows
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.guid);
        m_layer.groupManager()->moveElement("area", move.guid, move.position);
        deliver();
        ASSERT_EQ(rows(*model), move.rows);
        for (const auto& [held, sub, guid] :
             {std::make_tuple(a, subOfA, "a"), std::make_tuple(c, subOfC, "c")}) {
            EXPECT_EQ(held.data(ElementGUIDRole).toString(), guid);
            // Asks the model for the parent of the held child, which must be the place where the
            // element row stands now and not the one it had before.
            EXPECT_EQ(sub.parent(), QModelIndex(held));
            EXPECT_EQ(sub.data().toString(), "Sub stream");
            // The item and the index each have a notion of the row, and the two must agree.
            // Updating one without the other would send later lookups to a wrong row.
            EXPECT_EQ(model->itemFromIndex(held)->row(), held.row());
        }
    }
}

// Where the Qt in the process may not lay out an item's children as the library was built for, a
// row that moves is taken out and put back: the same rows, as one removal and one insertion, and
// nothing of Qt's storage written. Both ways, what the model announced is what it did.
TEST_F(ElementListTest, ARowMovesInPlaceOrIsTakenOutAndPutBack) {
    // Pairs one setting of the switch with the full run of signals that the move must then
    // produce, the announcements beforehand included.
    struct Way {
        bool inPlace;
        const char* announced;
    };
    // Either way a goes from row 0 to row 2. The move names its target as 3, counted while the row
    // is still there; the insertion names 2, counted after the row has been taken out.
    const Way ways[] = {
        {true, "rowsAboutToBeMoved(0,0,3) rowsMoved(0,0,3)"},
        {false,
         "rowsAboutToBeRemoved(0,0) rowsRemoved(0,0) rowsAboutToBeInserted(2,2) "
         "rowsInserted(2,2)"},
    };
    // Checked before the loop, because without moves in place the first way could not give its
    // signals and would fail for a reason outside the list.
    ASSERT_TRUE(CItemListRows::MovesInPlace());  // the Qt this test runs is the one built for
    for (const Way& way : ways) {
        SCOPED_TRACE(way.inPlace ? "in place" : "taken out and put back");
        CFakeLogicalLayer layer;
        auto area = layer.groupManager()->addGroup("area", "Hall");
        for (const char* guid : {"a", "b", "c", "d"}) {
            layer.groupManager()->addElement(
                "area", layer.groupManager()->newElement<CFakeElement>(elementSpec(guid, E::Zone)),
                "info");
        }
        LogicTest::deliver(layer);
        LogicNodeParam p;
        p.loadZones = true;
        auto model = watch(new CElementListModel(T::ZoneList, p, layer.groupManager(), area,
                                                 nullptr, nullptr, StruResouceOfElementParam()));
        const QPersistentModelIndex held = model->index(0, 0);  // "a"
        std::string announced;
        // Adds one signal to the text with its row numbers, separated by a blank. Signals without
        // a target leave to at -1, and then the third number is left out.
        const auto record = [&](const char* name, int first, int last, int to = -1) {
            announced += (announced.empty() ? "" : " ") + std::string(name) + "(" +
                         std::to_string(first) + "," + std::to_string(last) +
                         (to < 0 ? "" : "," + std::to_string(to)) + ")";
        };
        // The signals are connected after the fill, so the rows inserted by it are not recorded.
        QObject::connect(model.get(), &QAbstractItemModel::rowsAboutToBeMoved,
                         [&](const QModelIndex&, int f, int l, const QModelIndex&, int to) {
                             record("rowsAboutToBeMoved", f, l, to);
                         });
        QObject::connect(model.get(), &QAbstractItemModel::rowsMoved,
                         [&](const QModelIndex&, int f, int l, const QModelIndex&, int to) {
                             record("rowsMoved", f, l, to);
                         });
        QObject::connect(
            model.get(), &QAbstractItemModel::rowsAboutToBeRemoved,
            [&](const QModelIndex&, int f, int l) { record("rowsAboutToBeRemoved", f, l); });
        QObject::connect(model.get(), &QAbstractItemModel::rowsRemoved,
                         [&](const QModelIndex&, int f, int l) { record("rowsRemoved", f, l); });
        QObject::connect(
            model.get(), &QAbstractItemModel::rowsAboutToBeInserted,
            [&](const QModelIndex&, int f, int l) { record("rowsAboutToBeInserted", f, l); });
        QObject::connect(model.get(), &QAbstractItemModel::rowsInserted,
                         [&](const QModelIndex&, int f, int l) { record("rowsInserted", f, l); });

        // The switch belongs to the class and not to one model, so it acts on lists made in other
        // tests too. It is set back right after the move, ahead of the checks, and with nothing in
        // between that could leave the test early.
        CItemListRows::AllowInPlaceMoves(way.inPlace);
        layer.groupManager()->moveElement("area", "a", 2);
        LogicTest::deliver(layer);
        CItemListRows::AllowInPlaceMoves(true);

        EXPECT_EQ(announced, way.announced);
        EXPECT_EQ(rows(*model), (std::vector<std::string>{"b", "c", "a", "d"}));
        if (way.inPlace) {
            // Moved in place, the row takes the held index along from 0 to 2.
            EXPECT_EQ(held.row(), 2);
        } else {
            EXPECT_FALSE(held.isValid());  // the row that held it was taken out
        }
    }
}

TEST_F(ElementListTest, ResourceEntriesHangUnderEveryElementRow) {
    add("a", E::EncodingChannel);
    add("b", E::EncodingChannel);
    StruResouceOfElementParam resources;
    resources.checkable = true;
    resources.editable = false;
    // The two values differ in type, a number and a text, and both come back as they were given
    // under ResourceValueRole.
    resources.resources = {{"Main stream", 1}, {"Sub stream", QString("sub")}};
    LogicNodeParam p;
    p.loadEncodingChannels = true;
    auto model = list(T::EncodingChannelList, p, resources);
    ASSERT_EQ(model->rowCount(), 2);
    // A QStandardItem can have just one parent, so the entries must be made anew for each element
    // row. Looking at both rows would show a second one left without children.
    for (int row = 0; row < 2; ++row) {
        QStandardItem* element = model->item(row);
        ASSERT_EQ(element->rowCount(), 2);
        EXPECT_EQ(element->child(0)->text(), "Main stream");
        EXPECT_EQ(element->child(0)->data(ResourceValueRole).toInt(), 1);
        EXPECT_EQ(element->child(1)->data(ResourceValueRole).toString(), "sub");
        EXPECT_TRUE(element->child(1)->isCheckable());
        EXPECT_FALSE(element->child(1)->isEditable());
    }
}

TEST_F(ElementListTest, LookupsByGUID) {
    add("a", E::AlarmInput);
    LogicNodeParam p;
    p.showAlarmInputHeader = true;
    p.loadAlarmInputs = true;
    auto model = list(T::AlarmInputList, p);
    EXPECT_TRUE(model->IsExistElement("a"));
    EXPECT_FALSE(model->IsExistElement("A"));  // exact, case-sensitive
    // The header takes row 0, which puts the first element at row 1.
    EXPECT_EQ(model->GetElementIndex("a").row(), 1);
    // The header row has no GUID, and reading it as text gives an empty string. A search for an
    // empty GUID must still not land on that row.
    EXPECT_FALSE(model->GetElementIndex("").isValid());
    ASSERT_NE(model->FindElementByElementID("a"), nullptr);
    EXPECT_EQ(model->FindElementByElementID("a")->getGUID(), "a");
    EXPECT_EQ(model->FindElementByElementID(""), nullptr);
    QVector<corvane::IElement*> elements;
    EXPECT_TRUE(model->GetAllElements(elements));
    ASSERT_EQ(elements.size(), 1);
    EXPECT_EQ(elements[0]->getGUID(), "a");
}

TEST_F(ElementListTest, FilterPassesOnlyItsOwnKindAndTypeZero) {
    LogicNodeParam p;
    // Neither manager nor area is given, so the list stays empty. That is enough here, as the
    // filter goes by the list's type.
    CElementListModel cameras(T::EncodingChannelList, p, nullptr, nullptr, nullptr, nullptr, {});
    // True means that an event is passed over. 1 is the encoding channel's own number and gets
    // through, as does 0, while 2 is held back.
    EXPECT_FALSE(cameras.IgnoreFSElment(0));
    EXPECT_FALSE(cameras.IgnoreFSElment(1));
    EXPECT_TRUE(cameras.IgnoreFSElment(2));
    // A type outside the table passes everything.
    CElementListModel other(T::AnalyzeChannelList, p, nullptr, nullptr, nullptr, nullptr, {});
    EXPECT_FALSE(other.IgnoreFSElment(2));
    EXPECT_EQ(other.rowCount(), 0);
}

TEST_F(ElementListTest, RemovedRowsLetTheirElementGo) {
    auto a = add("a", E::Radar);
    LogicNodeParam p;
    p.loadRadars = true;
    auto model = list(T::RadarList, p);
    // The row observes its element, so this flag tells from outside whether a row still holds on
    // to it.
    EXPECT_TRUE(a->hasObservers());
    m_layer.groupManager()->removeElement("area", "a");
    deliver();
    EXPECT_FALSE(a->hasObservers());
    // Added after the removal, to show that the list goes on working and that a new row attaches
    // to its element in turn.
    add("b", E::Radar);
    deliver();
    auto b = std::dynamic_pointer_cast<CFakeElement>(m_area->element("b"));
    EXPECT_TRUE(b->hasObservers());
    // The pointer b keeps the element alive, so it can still be asked once the model and its row
    // are gone.
    model.reset();
    EXPECT_FALSE(b->hasObservers());
    EXPECT_FALSE(m_area->hasObservers());
}

// A factory's rows are used as the default ones are; a factory deleted by its owner counts as
// none.
class RowFactory : public CElementModelFactory {
public:
    // The test builds the list model itself and needs the factory for rows alone, so both methods
    // that make lists return null.
    CAbstractElementListModel* CreateElementListModel(T::LogicModelType, const LogicNodeParam&,
                                                      std::shared_ptr<corvane::IGroupManager>,
                                                      std::shared_ptr<corvane::IGroup>,
                                                      QObject*) override {
        return nullptr;
    }
    CAbstractElementListModel* CreateElementListModel(
        T::LogicModelType, const LogicNodeParam&, std::shared_ptr<corvane::IGroupManager>,
        std::shared_ptr<corvane::IGroup>, const std::vector<std::shared_ptr<corvane::IElement>>&,
        QObject*) override {
        return nullptr;
    }
    // Makes the usual row with a text of its own, so that a row from here can be told from a
    // default one by its text. The counter shows how often the list has asked.
    CAbstractElementItem* CreateElementItem(std::shared_ptr<corvane::IElement> element) override {
        ++made;
        auto* item = new CElementNickNameItem(element, false, nullptr);
        item->setText(QStringLiteral("custom"));
        return item;
    }
    int made = 0;
};

TEST_F(ElementListTest, FactoryRowsAndDeletedFactory) {
    add("a", E::Zone);
    // A raw pointer, because the test deletes the factory while the list is still alive and was
    // given its address.
    auto* factory = new RowFactory;
    LogicNodeParam p;
    p.loadZones = true;
    auto model = list(T::ZoneList, p, {}, factory);
    EXPECT_EQ(factory->made, 1);
    EXPECT_EQ(model->item(0)->text(), "custom");
    // Nothing tells the list about this beyond the deletion itself. If it kept using the old
    // address, adding b would call into a destroyed object.
    delete factory;
    add("b", E::Zone);
    deliver();
    ASSERT_EQ(model->rowCount(), 2);
    // The new row shows the name that elementSpec() gave the element and not "custom", so it is a
    // default row.
    EXPECT_EQ(model->item(1)->text(), "name-b");
}

}  // namespace
