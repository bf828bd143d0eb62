/*
 * Drives an area tree model over an in-memory group manager and checks its rows, lookups, signals
 * and detaching. The fixture makes three groups; a test adds elements, builds a model from a
 * LogicNodeParam that says which rows and lists to show, and reads it through item roles. Later
 * changes go in through the fake manager and reach the model when deliver() runs, so checks on
 * changed state come after that call. The fixture does not nest the groups: a test that needs
 * nesting hangs the child models itself with AddAreaModel.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/AreaItem.h>
#include <Kovrel/LogicModel/AreaModel.h>
#include <Kovrel/LogicModel/Element/ElementListModel.h>
#include <Kovrel/LogicModel/Element/TaskListModel.h>
#include "LogicTestUtil.h"

namespace {

using namespace Kovrel;
using namespace LogicTest;
using E = corvane::IElement;

// Asks for the area row and nine list headers and sets no load flag, so what stands under the area
// row comes from the headers alone.
LogicNodeParam allHeaders() {
    LogicNodeParam p;
    p.showAreaRow = true;
    p.showEncodingChannelHeader = true;
    p.showTaskHeader = true;
    p.showAlarmInputHeader = true;
    p.showZoneHeader = true;
    p.showAccessControlPointHeader = true;
    p.showAlarmOutputHeader = true;
    p.showRadarHeader = true;
    p.showAudioInputHeader = true;
    p.showTenthKindHeader = true;
    return p;
}

// Loads three kinds without their headers, so element rows stand directly under the area row.
// Zones are left out, and the lookup test relies on that when it expects no zone list.
LogicNodeParam camerasTasksAndInputs() {
    LogicNodeParam p;
    p.showAreaRow = true;
    p.loadEncodingChannels = true;
    p.loadTasks = true;
    p.loadAlarmInputs = true;
    return p;
}

class AreaModelTest : public ::testing::Test {
protected:
    AreaModelTest() {
        m_area = manager().addGroup("area", "Hall");
        manager().addGroup("child", "Child");
        manager().addGroup("grand", "Grand");
    }

    CFakeGroupManager& manager() { return *m_layer.groupManager(); }
    // Returns the fake itself, so that a test can change its state later or ask whether anything
    // still observes it.
    template <class Fake = CFakeElement>
    std::shared_ptr<Fake> add(const std::string& area, const std::string& guid,
                              E::ElementType type) {
        auto element = manager().newElement<Fake>(elementSpec(guid, type));
        manager().addElement(area, element);
        return element;
    }
    Watched<CAreaModel> area(const LogicNodeParam& p, const std::string& guid = "area") {
        return watch(
            new CAreaModel(p, m_layer.groupManager(), guid, nullptr, nullptr, {}, std::string()));
    }
    // A null entry becomes the word "null", so a list that holds one fails the comparison with a
    // readable message and does not crash the test.
    static std::vector<std::string> guids(const QVector<corvane::IElement*>& elements) {
        std::vector<std::string> out;
        for (auto* element : elements) out.push_back(element ? element->getGUID() : "null");
        return out;
    }
    void deliver() { LogicTest::deliver(m_layer); }

    CFakeLogicalLayer m_layer;
    std::shared_ptr<CFakeGroup> m_area;
};

// The lists hang under the area row in the fixed kind order; alarm outputs carry node type 9
// and radars 8.
TEST_F(AreaModelTest, ListsStackUnderTheAreaRowInKindOrder) {
    auto model = area(allHeaders());
    ASSERT_EQ(model->rowCount(), 1);
    const QModelIndex areaRow = model->index(0, 0);
    EXPECT_EQ(areaRow.data(NodeTypeRole).toInt(), GroupRow);
    std::vector<int> nodeTypes;
    for (int row = 0; row < model->rowCount(areaRow); ++row) {
        nodeTypes.push_back(model->index(row, 0, areaRow).data(NodeTypeRole).toInt());
    }
    EXPECT_EQ(nodeTypes, (std::vector<int>{3, 4, 5, 6, 7, 9, 8, 10, 11}));
    EXPECT_EQ(model->GetLogicModelType(), CAbstractLogicModelType::Area);
    EXPECT_EQ(model->GetAreaIndexByAreaID("area"), model->index(0, 0));
}

TEST_F(AreaModelTest, WithoutTheAreaRowTheFirstListComesFirst) {
    add("area", "cam", E::EncodingChannel);
    LogicNodeParam p = camerasTasksAndInputs();
    // Without the area row the lists' rows move up to the top level: the camera stands at (0, 0),
    // where the area row would be, and the area has no index to give.
    p.showAreaRow = false;
    auto model = area(p);
    EXPECT_EQ(model->index(0, 0).data(ElementGUIDRole).toString(), "cam");
    EXPECT_FALSE(model->GetAreaIndexByAreaID("area").isValid());

    // With neither headers nor load flags the area row is a leaf. No list model is built at all,
    // so the lookup for "cam" has nothing to search, although the area holds that camera.
    LogicNodeParam none;
    none.showAreaRow = true;
    auto bare = area(none);
    EXPECT_EQ(bare->rowCount(), 1);
    EXPECT_EQ(bare->rowCount(bare->index(0, 0)), 0);
    EXPECT_EQ(bare->FindElementByElementID("cam"), nullptr);
    EXPECT_EQ(bare->GetModelCount(), 0);
}

TEST_F(AreaModelTest, AreaRowShowsNameGUIDAndFollowsRenames) {
    LogicNodeParam p;
    p.showAreaRow = true;
    p.areaRowText = QStringLiteral("");  // empty but not null: stored
    // The name holds a character of three UTF-8 bytes, so reading it in any one-byte encoding
    // would show up here.
    manager().renameGroup("area", "Hall \xE5\x8C\x97");
    auto model = area(p);
    const QModelIndex row = model->index(0, 0);
    const QString name = QString::fromUtf8("Hall \xE5\x8C\x97");
    EXPECT_EQ(row.data().toString(), name);
    EXPECT_EQ(row.data(GroupNameRole).toString(), name);
    EXPECT_EQ(row.data(GroupGUIDRole).toString(), "area");
    EXPECT_EQ(row.data(CheckedRole).toInt(), 0);
    EXPECT_TRUE(row.data(AreaExtraTextRole).isValid());
    EXPECT_EQ(row.data(AreaExtraTextRole).toString(), "");
    EXPECT_TRUE(shows(row.data(Qt::DecorationRole).value<QIcon>(), "Group.svg"));
    EXPECT_FALSE(model->flags(row) & Qt::ItemIsEditable);

    add("area", "cam", E::EncodingChannel);  // not a rename: the row stays
    deliver();
    EXPECT_EQ(model->index(0, 0).data().toString(), name);
    // An empty name is taken over like any other and not passed by, while the GUID role keeps its
    // value.
    manager().renameGroup("area", "");
    deliver();
    EXPECT_EQ(model->index(0, 0).data().toString(), "");
    EXPECT_EQ(model->index(0, 0).data(GroupNameRole).toString(), "");
    EXPECT_EQ(model->index(0, 0).data(GroupGUIDRole).toString(), "area");

    // Here the text is left null, and the role stays unset. The row keeps the difference that
    // QString makes between null and empty.
    LogicNodeParam nullText;
    nullText.showAreaRow = true;
    auto other = area(nullText);
    EXPECT_FALSE(other->index(0, 0).data(AreaExtraTextRole).isValid());
}

TEST_F(AreaModelTest, AreaItemClearDetachesOnce) {
    // The item observes the area from its constructor on; it need not stand in a model for that.
    CAreaNickNameItem item(m_area, nullptr);
    EXPECT_TRUE(m_area->hasObservers());
    item.Clear();
    // The second call finds the area already let go and has to do nothing.
    item.Clear();
    EXPECT_FALSE(m_area->hasObservers());
    EXPECT_EQ(item.GetArea(), nullptr);
    // The rename comes after the item has detached, so the old name stays. Clear() drops the area
    // but does not empty the text.
    manager().renameGroup("area", "Later");
    deliver();
    EXPECT_EQ(item.text(), "Hall");

    CAreaNickNameItem empty(nullptr, nullptr);
    EXPECT_EQ(empty.text(), "");
    EXPECT_FALSE(empty.data(NodeTypeRole).isValid());
}

// The tree has three levels, area over child over grand, put together by calling AddAreaModel on
// each parent. One task brings an analyze channel of its own.
TEST_F(AreaModelTest, LookupsReachNestedAreasTasksAndAnalyzeChannels) {
    add("area", "cam", E::EncodingChannel);
    add("area", "in", E::AlarmInput);
    auto task = manager().newElement<CFakeTask>(elementSpec("task", E::Task));
    // The channel hangs on the task and is not added to the area, so a lookup for "ch" succeeds
    // only by going through the task.
    task->addAnalyzeChannel(
        manager().newElement<CFakeAnalyzeChannel>(elementSpec("ch", E::EncodingChannel)));
    manager().addElement("area", task);
    add("child", "child-cam", E::EncodingChannel);
    add("grand", "grand-cam", E::EncodingChannel);
    LogicNodeParam p = camerasTasksAndInputs();
    p.loadAnalyzeChannels = true;
    auto model = area(p);
    static_cast<CAbstractAreaModel&>(*model).AddAreaModel("child");
    static_cast<CAbstractAreaModel&>(*model).AddAreaModel("child");  // once per GUID
    QVector<CAreaModel*> children;
    model->GetChildAreaModels(children);
    ASSERT_EQ(children.size(), 1);
    CAreaModel* child = children[0];
    static_cast<CAbstractAreaModel*>(child)->AddAreaModel("grand");

    EXPECT_EQ(model->FindAreaModelByAreaID("area"), nullptr);  // its own ID is not compared
    EXPECT_EQ(model->FindAreaModelByAreaID("child"), child);
    // The grand area hangs under the child, so finding it from the top means that the search goes
    // down more than one level.
    ASSERT_NE(model->FindAreaModelByAreaID("grand"), nullptr);
    EXPECT_EQ(model->FindAreaByAreaID("grand")->getGUID(), "grand");

    EXPECT_EQ(model->FindAreaModelByElementID("cam"), model.get());
    EXPECT_EQ(model->FindAreaModelByElementID("task"), model.get());
    EXPECT_EQ(model->FindAreaModelByElementID("ch"), model.get());
    // The answer is not the model that holds the element: the camera is in the grand area, but the
    // top model names its own direct child.
    EXPECT_EQ(model->FindAreaModelByElementID("grand-cam"), child);  // the child on the path
    EXPECT_EQ(model->FindElementByElementID("grand-cam")->getGUID(), "grand-cam");
    EXPECT_EQ(model->FindElementByElementID("ch")->getGUID(), "ch");
    EXPECT_EQ(model->FindElementByElementID("nothing"), nullptr);

    QVector<CAreaModel*> all;
    // One call gives child and grand, without the model that is asked. Two calls on one vector
    // give four entries, so a caller who wants each once must pass an empty vector.
    model->GetAllAreaModels(all);
    model->GetAllAreaModels(all);  // appends
    EXPECT_EQ(all.size(), 4);
    // This method empties the vector first: with the null kept there would be three entries, not
    // two.
    QVector<corvane::IGroup*> areas{nullptr};
    model->GetAllAreas(areas);
    ASSERT_EQ(areas.size(), 2);
    EXPECT_EQ(areas[1]->getGUID(), "grand");

    QVector<corvane::IElement*> elements{nullptr};
    model->GetChildElements(elements);  // cameras, then tasks; no alarm inputs
    EXPECT_EQ(guids(elements), (std::vector<std::string>{"cam", "task"}));
    // The earlier result is replaced, not added to. This call does bring alarm inputs and goes
    // through the nested areas; the task comes last, behind the grand area's camera.
    model->GetAllElements(elements);
    EXPECT_EQ(guids(elements),
              (std::vector<std::string>{"cam", "in", "child-cam", "grand-cam", "task"}));

    EXPECT_EQ(model->GetChildElementListModel(CAbstractLogicModelType::AlarmInputList)->rowCount(),
              1);
    EXPECT_EQ(model->GetChildElementListModel(CAbstractLogicModelType::ZoneList), nullptr);
    ASSERT_NE(model->GetChildTaskListModel(), nullptr);

    // The camera sits two models down, yet its index belongs to the top model, so a view on the
    // top model can use it as it is.
    const QModelIndex grandCam = model->GetElementIndexByElementID("grand-cam");
    ASSERT_TRUE(grandCam.isValid());
    EXPECT_EQ(grandCam.model(), model.get());
    EXPECT_EQ(grandCam.data(ElementGUIDRole).toString(), "grand-cam");
    const QModelIndex grandRow = model->GetAreaIndexByAreaID("grand");
    ASSERT_TRUE(grandRow.isValid());
    EXPECT_EQ(grandRow.data(GroupGUIDRole).toString(), "grand");
    EXPECT_EQ(model->GetAreaIndexByAreaID("area"), model->index(0, 0));
}

TEST_F(AreaModelTest, EventsOfTheAreaAndItsRowsLeaveThroughTheModelsSignals) {
    auto cam = add("area", "cam", E::EncodingChannel);
    auto model = area(camerasTasksAndInputs());
    // The spies are connected after the model is filled, so they count what the two changes below
    // cause and nothing from the construction.
    QSignalSpy areaEvents(model.get(), &CAbstractAreaModel::SignalAreaEvent);
    QSignalSpy elementEvents(model.get(), &CAbstractAreaModel::SignalElementEvent);
    manager().renameGroup("area", "Renamed");
    cam->setOnline(false);
    deliver();
    ASSERT_EQ(areaEvents.count(), 1);
    EXPECT_EQ(areaEvents[0][0].value<CAreaEvent>().GetStateType(),
              CCommonAreaEvent::AreaNameChanged);
    // The rename reaches the camera too (its area's name changed), then its own event.
    ASSERT_EQ(elementEvents.count(), 2);
    // The order counts: the rename was made first, so its event leaves first.
    EXPECT_EQ(elementEvents[0][0].value<CElementEvent>().GetStateType(),
              CCommonElementEvent::ElementAreaNameChanged);
    EXPECT_EQ(elementEvents[1][0].value<CElementEvent>().GetStateType(),
              CCommonElementEvent::ElementOffline);
}

// Without a manager the model keeps the area ID it was given but has no area. With a manager and
// an unknown GUID it stays empty too, and the last check shows that neither model attached itself
// to the area that does exist.
TEST_F(AreaModelTest, NullManagerOrUnknownAreaBuildsNothing) {
    auto noManager = watch(new CAreaModel(camerasTasksAndInputs(), nullptr, "area", nullptr,
                                          nullptr, {}, std::string()));
    EXPECT_EQ(noManager->GetAreaID(), "area");
    EXPECT_EQ(noManager->GetArea(), nullptr);
    EXPECT_EQ(noManager->rowCount(), 0);
    EXPECT_EQ(noManager->GetModelCount(), 0);
    auto unknown = area(camerasTasksAndInputs(), "nowhere");
    EXPECT_EQ(unknown->rowCount(), 0);
    EXPECT_FALSE(m_area->hasObservers());
}

TEST_F(AreaModelTest, DestroyingTheModelDetachesRowListsAndItself) {
    auto cam = add("area", "cam", E::EncodingChannel);
    auto model = area(camerasTasksAndInputs());
    EXPECT_TRUE(m_area->hasObservers());
    EXPECT_TRUE(cam->hasObservers());
    model.reset();
    // The row, the lists and the model itself may each watch the area, so this turns false only
    // when the last of them has let go.
    EXPECT_FALSE(m_area->hasObservers());
    EXPECT_FALSE(cam->hasObservers());
}

}  // namespace
