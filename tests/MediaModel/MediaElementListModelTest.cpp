// The media-element list and its rows, under the model tester, driven by the in-memory layer
// from its own thread.

#include <QMetaMethod>

#include <Kovrel/MediaModel/MediaGroupModel/MediaElementListModel.h>
#include "MediaModel/MediaModelFixture.h"

namespace MediaModelTest {
namespace {

using Kovrel::CMediaElementItem;
using Kovrel::CMediaElementListModel;
using namespace Kovrel;

// Keeps the fake group "g-1" at hand so that a test can change the layer side and compare the list
// with it. Elements added before makeList() test the initial read, and those added afterwards test
// the events.
class MediaElementListModelTest : public MediaFixture {
protected:
    void SetUp() override { group = manager->addMediaGroup("g-1", "Lobby"); }

    std::unique_ptr<CMediaElementListModel> makeList() {
        auto list = watch(std::make_unique<CMediaElementListModel>(
            manager, "g-1", "Lobby", manager->createMediaGroupCopy("g-1"), nullptr));
        // Runs what the layer has queued so far, so that a test starts from a settled list.
        deliver();
        return list;
    }

    std::shared_ptr<KovrelTest::CFakeMediaGroup> group;
};

// Each element covers a different type and size range: 1536 bytes is 1.5 times 1024 and shows as
// KB, 5242880 is 5 times 1048576 and shows as M, and type 3 is one without a text.
TEST_F(MediaElementListModelTest, RowsCarryTheElementInTheirRoles) {
    group->addElement(element("e-1", "bell", 1, 1536, 3725));
    group->addElement(element("e-2", "chime", 2, 5242880, 59));
    group->addElement(element("e-3", "clip", 3, 0, 0));
    auto list = makeList();
    ASSERT_EQ(list->rowCount(), 3);

    const QModelIndex first = list->index(0, 0);
    const struct {
        int role;
        QVariant value;
    } roles[] = {
        {Qt::DisplayRole, "bell"},           {CheckedRole, 0},
        {MediaElementGUIDRole, "e-1"},       {MediaGroupGUIDRole, "g-1"},
        {MediaElementNameRole, "bell"},      {NodeTypeRole, static_cast<int>(ElementRow)},
        {MediaFilePathRole, "/media/bell"},  {MediaTypeRole, 1},
        {MediaTypeTextRole, "MP3"},          {MediaFileSizeRole, 1536},
        {MediaFileSizeTextRole, "1.50KB"},   {MediaDurationRole, 3725},
        {MediaDurationTextRole, "01:02:05"},
    };
    // Both sides are compared as strings, so a role may hold a number or a text as long as it
    // prints the same. The duration 3725 is 3600 + 120 + 5 seconds, hence 01:02:05.
    for (const auto& r : roles) {
        EXPECT_EQ(first.data(r.role).toString(), r.value.toString()) << r.role;
    }
    EXPECT_FALSE(first.data(MediaGroupNameRole).isValid()) << "element rows carry no group name";
    EXPECT_FALSE(list->flags(first) & Qt::ItemIsEditable);
    EXPECT_TRUE(list->index(0, 0).data(Qt::DecorationRole).isNull());
    EXPECT_EQ(list->index(1, 0).data(MediaTypeTextRole).toString(), "WAV");
    EXPECT_EQ(list->index(1, 0).data(MediaFileSizeTextRole).toString(), "5.00M");
    // The missing text is an invalid QVariant, not an empty string, so a reader has to be ready
    // for both the absent value and the number 3 under MediaTypeRole.
    EXPECT_FALSE(list->index(2, 0).data(MediaTypeTextRole).isValid()) << "type 3 has no text";
}

// The unit changes just above 1048576 bytes: that exact size is still 1024.00KB, and one byte more
// is 1.00M. Rounding to two places makes 1023 bytes read 1.00KB, and a negative size keeps its
// sign and stays in KB. Durations are a time of day and wrap at 86400 seconds, so 90061 leaves
// 3661, or 01:01:01, and -1 counts back to 23:59:59.
TEST(MediaElementTexts, SizesAndDurationsFormatAsShown) {
    const struct {
        int64_t bytes;
        const char* text;
    } sizes[] = {{0, "0.00KB"},      {512, "0.50KB"},        {1023, "1.00KB"},
                 {1536, "1.50KB"},   {1048576, "1024.00KB"}, {1048577, "1.00M"},
                 {5242880, "5.00M"}, {123456789, "117.74M"}, {-2048, "-2.00KB"}};
    for (const auto& s : sizes) {
        EXPECT_EQ(CMediaElementItem::fileSizeText(s.bytes), s.text) << s.bytes;
    }
    const struct {
        int64_t seconds;
        const char* text;
    } durations[] = {{59, "00:00:59"},
                     {3725, "01:02:05"},
                     {86399, "23:59:59"},
                     {86400, "00:00:00"},
                     {90061, "01:01:01"},
                     {-1, "23:59:59"},
                     {(int64_t(1) << 32) + 61, "00:01:01"}};
    // The last duration shows that the value is cut to 32 bits before it is split up: 2^32 + 61
    // becomes 61 seconds. Wrapping the full 64-bit number by days would give 06:29:17 instead.
    for (const auto& d : durations) {
        EXPECT_EQ(CMediaElementItem::durationText(d.seconds), d.text) << d.seconds;
    }
}

// The steps share one list and run in order, so the expected rows of each step include the effect
// of the steps before it. Moving a step changes what the later ones must expect.
TEST_F(MediaElementListModelTest, GroupAndElementEventsChangeTheRows) {
    auto e1 = group->addElement(element("e-1", "bell"));
    auto list = makeList();
    // Fires a bare event at the group's observers without changing the group itself. That makes it
    // possible to send repeats, unknown GUIDs and other types, which must leave the rows alone.
    // The name in the record differs from every element name, so a row built from the record would
    // show up at once.
    const auto event = [&](int type, const std::string& guid) {
        corvane::IMediaGroupObserver::Param param;
        param.strGroupGUID = "g-1";
        param.type = type;
        param.strElementGUID = guid;
        param.strName = "from the record";
        group->fire(param);
        deliver();
    };
    const struct {
        const char* what;
        std::function<void()> act;
        QStringList rows;
    } steps[] = {
        {"added", [&] { group->addElement(element("e-2", "chime")); }, {"bell", "chime"}},
        {"added again", [&] { event(3, "e-2"); }, {"bell", "chime"}},
        {"added, unknown to the manager", [&] { event(3, "e-9"); }, {"bell", "chime"}},
        {"renamed group", [&] { group->rename("Hall"); }, {"bell", "chime"}},
        {"other type", [&] { event(7, "e-1"); }, {"bell", "chime"}},
        {"element renamed", [&] { e1->rename("gong"); }, {"gong", "chime"}},
        {"element, other type",
         [&] {
             corvane::IMediaElementObserver::Param param;
             param.strGUID = "e-1";
             param.type = 2;
             e1->fire(param);
         },
         {"gong", "chime"}},
        {"deleted", [&] { group->removeElement("e-1"); }, {"chime"}},
        {"deleted, not listed", [&] { event(4, "e-1"); }, {"chime"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // The act only starts the change on the layer's side. The rows are compared after the
        // queued events have run on this thread.
        deliver();
        EXPECT_EQ(texts(*list), step.rows);
    }
    EXPECT_EQ(list->index(0, 0).data(MediaElementNameRole).toString(), "chime");
}

// The event says the element was renamed, but the element itself still answers "bell". The row
// must therefore ask the element for its name and ignore the one in the record, and the path and
// size must survive the update.
TEST_F(MediaElementListModelTest, ARenameReadsTheElementAndLeavesTheOtherRoles) {
    auto e1 = group->addElement(element("e-1", "bell", 2, 100, 5));
    auto list = makeList();
    corvane::IMediaElementObserver::Param param;
    param.strGUID = "e-1";
    param.type = 1;
    param.strName = "not this";
    e1->fire(param);
    deliver();
    const QModelIndex row = list->index(0, 0);
    EXPECT_EQ(row.data().toString(), "bell");
    EXPECT_EQ(row.data(MediaElementNameRole).toString(), "bell");
    EXPECT_EQ(row.data(MediaFilePathRole).toString(), "/media/bell");
    EXPECT_EQ(row.data(MediaFileSizeRole).toLongLong(), 100);
}

// A manager that lists every element of a group twice.
class CTwiceManager : public KovrelTest::CFakeMediaGroupManager {
public:
    using CFakeMediaGroupManager::CFakeMediaGroupManager;
    // Appends a copy of the whole list to itself, so "e-1", "e-2" comes back as "e-1", "e-2",
    // "e-1", "e-2".
    bool getMediaElementsOfGroup(std::vector<std::shared_ptr<corvane::IMediaElement>>& elements,
                                 const std::shared_ptr<corvane::IMediaGroup>& group) override {
        CFakeMediaGroupManager::getMediaElementsOfGroup(elements, group);
        // The copy is needed because inserting a vector's own range into itself is not allowed:
        // growing it would invalidate the source iterators.
        const auto once = elements;
        elements.insert(elements.end(), once.begin(), once.end());
        return true;
    }
};

TEST_F(MediaElementListModelTest, AnElementIsListedOncePerGUID) {
    auto twice = std::make_shared<CTwiceManager>(std::weak_ptr<KovrelTest::CEventThread>());
    auto g = twice->addMediaGroup("g-2", "Hall");
    g->addElement(element("e-1", "bell"));
    g->addElement(element("e-2", "chime"));
    CMediaElementListModel list(twice, "g-2", twice->createMediaGroupCopy("g-2"), nullptr);
    EXPECT_EQ(texts(list), (QStringList{"bell", "chime"}));
    // The same rule holds for a direct add: an element whose GUID is already listed and a null
    // pointer both leave the two rows as they are.
    list.addMediaElement(g->element("e-1"));
    list.addMediaElement(nullptr);
    EXPECT_EQ(list.rowCount(), 2);
}

// The names differ by case, by a trailing space or not at all. "clip" therefore has to pass over
// rows 0 and 1 and stop at row 2, though row 3 carries the same name.
TEST_F(MediaElementListModelTest, LookupsCompareTextsExactlyAndTakeTheFirstRow) {
    group->addElement(element("e-1", "Clip"));
    group->addElement(element("e-2", "clip "));
    group->addElement(element("e-3", "clip"));
    group->addElement(element("e-4", "clip"));
    auto list = makeList();
    EXPECT_EQ(list->getMediaElementIndexByName("clip").row(), 2);
    EXPECT_FALSE(list->getMediaElementIndexByName("CLIP").isValid());
    EXPECT_EQ(list->getMediaElementIndexByGuid("e-4").row(), 3);
    EXPECT_EQ(list->GetElementIndex("e-2").row(), 1);
    // A prefix of existing GUIDs must not match, so the lookup compares the whole text.
    EXPECT_FALSE(list->GetElementIndex("e-").isValid());
    EXPECT_EQ(list->FindElementByElementID("e-3"), group->element("e-3").get());
    EXPECT_EQ(list->FindElementByElementID(""), nullptr);
    EXPECT_EQ(list->FindElementByElementID("e-9"), nullptr);
    // Starts with one invalid index already in the list. The four rows are added behind it, which
    // makes five.
    QList<QModelIndex> indexes{QModelIndex()};
    list->getIndexList(indexes);
    EXPECT_EQ(indexes.size(), 5) << "appends to what the list holds";
}

TEST_F(MediaElementListModelTest, WithoutAGroupOrManagerTheListStaysEmpty) {
    group->addElement(element("e-1", "bell"));
    CMediaElementListModel noGroup(manager, "g-1", nullptr, nullptr);
    CMediaElementListModel noManager(nullptr, corvane::MediaGroupStruct{"g-1", "Lobby"},
                                     manager->createMediaGroupCopy("g-1"), nullptr);
    // Added after both lists were built, so the check covers later events as well as the initial
    // read.
    group->addElement(element("e-2", "chime"));
    deliver();
    EXPECT_EQ(noGroup.rowCount(), 0);
    EXPECT_EQ(noManager.rowCount(), 0);
    // An item without an element must answer its roles with an invalid value and its text with an
    // empty one, not dereference the null pointer.
    CMediaElementItem empty(nullptr);
    EXPECT_FALSE(empty.data(MediaElementGUIDRole).isValid());
    EXPECT_TRUE(empty.text().isEmpty());
}

TEST_F(MediaElementListModelTest, DestroyingWaitsForACallUnderWayAndDropsQueuedEvents) {
    auto list = makeList();
    CCallHolder holder;
    // A direct connection runs hold() on the thread that emits the signal. The event call is thus
    // kept inside the list while the list is being destroyed.
    QObject::connect(list.get(), &CMediaElementListModel::signalMediaGroupEvent, &holder,
                     &CCallHolder::hold, Qt::DirectConnection);
    destroyDuringCall(
        holder, [&] { group->addElement(element("e-1", "bell")); }, [&] { list.reset(); });

    // Events queued for a list that is gone are dropped with it.
    auto second = makeList();
    for (int i = 0; i < 50; ++i) group->addElement(element("x-" + std::to_string(i), "n"));
    // Lets the layer hand over its events while this thread has not yet run them, so they are
    // still pending when the list goes. The deliver() after the reset would then run into a
    // deleted list if they had survived.
    layer.waitIdle();
    second.reset();
    deliver();
}

TEST_F(MediaElementListModelTest, ARowThatGoesStopsHearingItsElement) {
    auto e1 = group->addElement(element("e-1", "bell"));
    auto list = makeList();
    // The cast is checked because item() returns the general QStandardItem type, and null for a
    // missing row.
    auto* row = dynamic_cast<CMediaElementItem*>(list->item(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getMediaElementPtr().get(), e1.get());
    CCallHolder holder;
    QObject::connect(row, &CMediaElementItem::signalMediaElementEvent, &holder, &CCallHolder::hold,
                     Qt::DirectConnection);
    // Removing the row deletes its item, so this is the destructor of a single row racing with the
    // element's event, with the list itself still alive.
    destroyDuringCall(
        holder, [&] { e1->rename("gong"); }, [&] { list->removeRow(0); });
    // The element outlives its row. A second rename shows that the item no longer listens, since
    // nothing may reach the deleted object.
    e1->rename("again");
    deliver();
    EXPECT_EQ(list->rowCount(), 0);
}

}  // namespace
}  // namespace MediaModelTest

namespace MediaModelTest {
namespace {

// Views and stored layouts compare the roles as plain numbers.
TEST(MediaRoles, ValuesAreTheAbsoluteOnesReadersCompare) {
    using namespace Kovrel;
    const int roles[] = {MediaGroupGUIDRole,   MediaGroupNameRole,   MediaElementGUIDRole,
                         MediaElementNameRole, MediaTypeRole,        MediaTypeTextRole,
                         MediaFilePathRole,    MediaFileSizeRole,    MediaFileSizeTextRole,
                         MediaDurationRole,    MediaDurationTextRole};
    // The order of the array matters: entry i must equal 1370 + i, so the first role is 1370 and
    // the last is 1380. Inserting a role in the middle of the enumeration would shift the ones
    // behind it and fail here.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(roles[i], 1370 + i);
    EXPECT_EQ(GroupRow, 1);
    EXPECT_EQ(ElementRow, 2);
}

}  // namespace
}  // namespace MediaModelTest
