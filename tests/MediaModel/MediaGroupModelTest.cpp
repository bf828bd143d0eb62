// The model of one media group with its row, and the manager models over all groups, under the
// model tester and driven by the in-memory layer from its own thread.

#include <Fundra/Log.h>

#include <QSignalSpy>

#include <Kovrel/MediaModel/MediaGroupManagerModel.h>
#include <Kovrel/MediaModel/MediaGroupModel/MediaElementListModel.h>
#include <Kovrel/MediaModel/MediaGroupModel/MediaGroupModel.h>
#include "MediaModel/MediaModelFixture.h"

namespace MediaModelTest {
namespace {

using namespace Kovrel;

// Names the two flags by position: group row first, element rows second. The tests below pass them
// as bare booleans, so swapping the parameters would change the meaning of each of those calls.
MediaGroupParam param(bool groupRow, bool elements) {
    MediaGroupParam p;
    p.showGroupRow = groupRow;
    p.showElements = elements;
    return p;
}

// Looks for a whole line, not a part of one. Extra text in the expected log message would
// therefore make a test fail.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Prepares one group with two elements on the layer's side before a model exists. The manager
// tests further down derive from this fixture and add a second group.
class MediaGroupModelTest : public MediaFixture {
protected:
    void SetUp() override {
        lobby = manager->addMediaGroup("g-1", "Lobby");
        lobby->addElement(element("e-1", "bell"));
        lobby->addElement(element("e-2", "chime"));
        // Drains the events of the set-up, so that a model built by a test hears just the changes
        // made after it.
        deliver();
    }

    std::shared_ptr<KovrelTest::CFakeMediaGroup> lobby;
};

// The four combinations give a tree, a lone group row, a flat element list and nothing. When the
// group row is hidden, the elements move up to the top level.
TEST_F(MediaGroupModelTest, TheFlagsChooseTheGroupRowAndTheElementRows) {
    const struct {
        bool groupRow;
        bool elements;
        QStringList top;
        QStringList below;  // under the first top-level row
    } cases[] = {
        {true, true, {"Lobby"}, {"bell", "chime"}},
        {true, false, {"Lobby"}, {}},
        {false, true, {"bell", "chime"}, {}},
        {false, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groupRow << c.elements);
        auto model = watch(std::make_unique<CMediaGroupModel>(param(c.groupRow, c.elements),
                                                              manager, "g-1", "Lobby", nullptr));
        EXPECT_EQ(texts(*model), c.top);
        // For the flat list the first row is an element without children. For the empty model
        // index(0, 0) is invalid, which stands for the root, and the root has no rows either.
        EXPECT_EQ(texts(*model, model->index(0, 0)), c.below);
        // Without element rows there is no element model behind the group, so the lookups by GUID
        // and by name must find nothing instead of using a null pointer.
        EXPECT_EQ(model->GetMediaElementModel() != nullptr, c.elements);
        EXPECT_EQ(model->FindElementByElementID("e-2") != nullptr, c.elements);
        EXPECT_EQ(model->GetMediaElementIndexByName("chime").isValid(), c.elements);
        // The GUID is known in all four cases, even when no row is shown to carry it.
        EXPECT_EQ(model->getGUID(), "g-1");
    }
}

TEST_F(MediaGroupModelTest, TheGroupRowCarriesTheGroup) {
    // The name passed in is "x" on purpose. If the row took its text from this structure and not
    // from the group object, the next check would show it.
    CMediaGroupModel model(param(true, true), manager, corvane::MediaGroupStruct{"g-1", "x"},
                           nullptr);
    const QModelIndex row = model.index(0, 0);
    EXPECT_EQ(row.data().toString(), "Lobby") << "the name comes from the group object";
    EXPECT_EQ(row.data(MediaGroupNameRole).toString(), "Lobby");
    EXPECT_EQ(row.data(MediaGroupGUIDRole).toString(), "g-1");
    EXPECT_EQ(row.data(NodeTypeRole).toInt(), GroupRow);
    EXPECT_EQ(row.data(CheckedRole).toInt(), 0);
    EXPECT_FALSE(row.data(Qt::DecorationRole).isNull());
    EXPECT_FALSE(model.flags(row) & Qt::ItemIsEditable);
    const QModelIndex found = model.GetMediaElementIndexByGuid("e-2");
    // The index belongs to the combined tree: its parent is the group row, not the root as it
    // would be in the element list alone.
    EXPECT_EQ(found.parent(), row);
    EXPECT_EQ(found.data(MediaElementGUIDRole).toString(), "e-2");
}

// The rename arrives on the layer's thread, while the row may be changed on the GUI thread alone.
// The test separates the two moments: after the layer is idle the event is queued, and it takes
// effect once this thread runs its posted events.
TEST_F(MediaGroupModelTest, ARenameReachesTheRowOnlyOnTheGUIThread) {
    auto model = watch(
        std::make_unique<CMediaGroupModel>(param(true, true), manager, "g-1", "Lobby", nullptr));
    lobby->rename("Hall");
    layer.waitIdle();
    // The layer's call was handed over: the row is untouched until the GUI thread runs.
    EXPECT_EQ(model->index(0, 0).data().toString(), "Lobby");
    // Calls the queued handlers directly on this thread, which is the moment the row may change.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(model->index(0, 0).data().toString(), "Hall");
    EXPECT_EQ(model->index(0, 0).data(MediaGroupNameRole).toString(), "Hall");

    // The record's name is not used; the group says what it is called now.
    corvane::IMediaGroupObserver::Param rename;
    // Nothing in the group changes here. A rename record with another name must leave "Hall" in
    // place, and so must a record of type 3, which is not a rename.
    rename.strGroupGUID = "g-1";
    rename.type = 2;
    rename.strName = "from the record";
    lobby->fire(rename);
    rename.type = 3;
    lobby->fire(rename);
    deliver();
    EXPECT_EQ(texts(*model), QStringList{"Hall"});

    // On the row's own thread the change is made at once.
    auto* item = dynamic_cast<CMediaGroupItem*>(
        qobject_cast<QStandardItemModel*>(model->GetRootModel())->item(0));
    ASSERT_NE(item, nullptr);
    lobby->rename("Atrium");
    // By now the group is called "Atrium", but the event for it is still waiting in this thread's
    // queue, so the row shows "Hall". The direct call that follows is what brings in the new name.
    layer.waitIdle();
    rename.type = 2;
    // Called from the thread the row lives on, so it must not go through the queue. The text is
    // checked before the next deliver(), which would otherwise hide a delayed update.
    item->UpdateMediaGroupState(rename);
    EXPECT_EQ(model->index(0, 0).data().toString(), "Atrium");
    // Runs the rename event left in the queue, so it is not still pending when the test ends.
    deliver();
}

// Both a GUID the manager does not know and a missing manager leave a model that can be used: it
// has no rows, an empty GUID and a null group. Each case has its own log line.
TEST_F(MediaGroupModelTest, AMissingGroupOrManagerGivesAnEmptyModelAndALogLine) {
    Fundra::details::ScopedLogCapture log;
    CMediaGroupModel noGroup(param(true, true), manager, "g-9", "Nowhere", nullptr);
    CMediaGroupModel noManager(param(true, true), nullptr, "g-1", "Lobby", nullptr);
    EXPECT_EQ(noGroup.rowCount(), 0);
    EXPECT_EQ(noManager.rowCount(), 0);
    EXPECT_EQ(noGroup.getGUID(), "");
    EXPECT_EQ(noGroup.getMediaGroup(), nullptr);
    EXPECT_TRUE(contains(log.Messages(), "AddModel failed nullptr == m_pMediaGroup"));
    EXPECT_TRUE(contains(log.Messages(), "AddModel failed nullptr == m_pMediaGroupManager"));
    {
        CMediaGroupModel shown(param(true, true), manager, "g-1", "Lobby", nullptr);
        EXPECT_TRUE(contains(log.Messages(), "CMediaGroupModel strMediaGroupGUID g-1 name Lobby"));
        // A name is the user's text: its line breaks are written as escapes.
        CMediaGroupModel forged(param(true, true), manager, "g-1", "Lobby\nERROR Forged", nullptr);
        EXPECT_TRUE(contains(log.Messages(),
                             "CMediaGroupModel strMediaGroupGUID g-1 name Lobby\\nERROR Forged"));
    }

    // A second capture, so that the lines of the constructors above do not count. The constructor
    // without a name is then tried with both an unknown and a known group, and neither may log.
    Fundra::details::ScopedLogCapture quiet;
    CMediaGroupModel byGUID(param(true, true), manager, "g-9", nullptr);
    CMediaGroupModel byGUIDShown(param(true, true), manager, "g-1", nullptr);
    EXPECT_EQ(byGUID.rowCount(), 0);
    EXPECT_EQ(texts(byGUIDShown), QStringList{"Lobby"});
    EXPECT_TRUE(quiet.Messages().empty()) << "the GUID-only form writes no log line";
}

TEST_F(MediaGroupModelTest, DestroyingTheModelWaitsForACallUnderWay) {
    auto model =
        std::make_unique<CMediaGroupModel>(param(true, true), manager, "g-1", "Lobby", nullptr);
    // Declared after the model, so it is destroyed first if the test ends early. On the normal
    // path the model is reset before the holder goes.
    CCallHolder holder;
    QObject::connect(model.get(), &CMediaGroupModel::signalMediaGroupEvent, &holder,
                     &CCallHolder::hold, Qt::DirectConnection);
    // The rename keeps the layer's thread inside the signal, and the model is destroyed from this
    // thread at the same time. The model may not be gone until that call has left it.
    destroyDuringCall(
        holder, [&] { lobby->rename("Hall"); }, [&] { model.reset(); });

    // A rename handed to the row's thread dies with the row.
    model =
        std::make_unique<CMediaGroupModel>(param(true, false), manager, "g-1", "Lobby", nullptr);
    // Queues a run of renames for the row. They are handed over but not run when the model is
    // reset, so the deliver() at the end must find none of them aimed at the deleted row.
    for (int i = 0; i < 20; ++i) lobby->rename("n" + std::to_string(i));
    layer.waitIdle();
    model.reset();
    deliver();
}

// ---------------------------------------------------------------------------------------------
// Manager models

class MediaGroupManagerModelTest : public MediaGroupModelTest {
protected:
    // Adds a second group built to collide with the first: one of its elements is named like the
    // group "Lobby", and another has the GUID "e-1" that the first group uses too. The lookup
    // tests depend on both.
    void SetUp() override {
        MediaGroupModelTest::SetUp();
        hall = manager->addMediaGroup("g-2", "Hall");
        hall->addElement(element("e-3", "Lobby"));
        hall->addElement(element("e-1", "bell"));
        deliver();
    }

    std::shared_ptr<KovrelTest::CFakeMediaGroup> hall;
};

// The rows follow the order of arrival, not the alphabet, so "Aaa" comes last. The steps build on
// each other: "g-1" is deleted halfway and then reported deleted again, which must change nothing.
TEST_F(MediaGroupManagerModelTest, ManagerEventsAddAndRemoveGroups) {
    auto model =
        watch(std::make_unique<CMediaGroupManagerModel>(param(true, true), manager, nullptr));
    EXPECT_EQ(texts(*model), (QStringList{"Lobby", "Hall"}));
    EXPECT_EQ(model->getManager(), manager);
    // Sends a record that does not match a real change in the manager. Type 0 stands for an added
    // group and type 1 for a deleted one; type 5 is neither and must be ignored.
    const auto event = [&](int type, const std::string& guid, const std::string& name) {
        corvane::IMediaGroupManagerObserver::Param p;
        p.type = type;
        p.strGroupGUID = guid;
        p.strGroupName = name;
        manager->fire(p);
    };
    const struct {
        const char* what;
        std::function<void()> act;
        QStringList rows;
    } steps[] = {
        {"added", [&] { manager->addMediaGroup("g-3", "Atrium"); }, {"Lobby", "Hall", "Atrium"}},
        {"added again", [&] { event(0, "g-1", "Lobby"); }, {"Lobby", "Hall", "Atrium"}},
        {"other type", [&] { event(5, "g-1", ""); }, {"Lobby", "Hall", "Atrium"}},
        {"deleted", [&] { manager->deleteMediaGroup("g-1"); }, {"Hall", "Atrium"}},
        {"deleted, not shown", [&] { event(1, "g-1", ""); }, {"Hall", "Atrium"}},
        {"added, any name, at the end",
         [&] { manager->addMediaGroup("g-0", "Aaa"); },
         {"Hall", "Atrium", "Aaa"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        deliver();
        EXPECT_EQ(texts(*model), step.rows);
    }
    // After "g-1" is gone the first row is "Hall". Its children must still be those of its own
    // group and not shifted by the removed row.
    EXPECT_EQ(texts(*model, model->index(0, 0)), (QStringList{"Lobby", "bell"}));
    ASSERT_NE(model->findModelByMediaGroupGUID("g-3"), nullptr);
    EXPECT_EQ(model->findModelByMediaGroupGUID("g-3")->getGUID(), "g-3");
}

// A manager that lists every group twice.
class CTwiceGroupManager : public KovrelTest::CFakeMediaGroupManager {
public:
    using CFakeMediaGroupManager::CFakeMediaGroupManager;
    // The second half repeats the GUIDs of the first, as a manager does whose list holds a group
    // twice.
    bool getAllMediaGroups(std::vector<corvane::MediaGroupStruct>& groups) override {
        CFakeMediaGroupManager::getAllMediaGroups(groups);
        // Copied first, because a vector's own range may not be inserted into it.
        const auto once = groups;
        groups.insert(groups.end(), once.begin(), once.end());
        return true;
    }
};

// Returns false without filling the list. The groups added to it still exist in the base class, so
// a model that shows them did not rely on this call.
class CFailingGroupManager : public KovrelTest::CFakeMediaGroupManager {
public:
    using CFakeMediaGroupManager::CFakeMediaGroupManager;
    bool getAllMediaGroups(std::vector<corvane::MediaGroupStruct>&) override { return false; }
};

// The three models cover a list with repeats, a list that could not be read and no manager at all.
// The first keeps the first appearance of each group, and the other two stay empty and still
// answer lookups.
TEST_F(MediaGroupManagerModelTest, EachGroupIsShownOnceAndAFailedListLeavesTheModelEmpty) {
    auto twice = std::make_shared<CTwiceGroupManager>(std::weak_ptr<KovrelTest::CEventThread>());
    twice->addMediaGroup("g-1", "Lobby");
    twice->addMediaGroup("g-2", "Hall");
    CMediaGroupManagerModel model(param(true, true), twice);
    EXPECT_EQ(texts(model), (QStringList{"Lobby", "Hall"}));

    auto failing =
        std::make_shared<CFailingGroupManager>(std::weak_ptr<KovrelTest::CEventThread>());
    failing->addMediaGroup("g-1", "Lobby");
    CMediaGroupManagerModel empty(param(true, true), failing);
    EXPECT_EQ(empty.rowCount(), 0);

    CMediaGroupManagerModel none(param(true, true), nullptr);
    EXPECT_EQ(none.rowCount(), 0);
    // An empty GUID on an empty model finds nothing, so the caller gets null and must check for
    // it.
    EXPECT_EQ(none.findModelByMediaGroupGUID(""), nullptr);
}

// The order of the groups decides between equal GUIDs. A search goes through the first group
// completely before it looks at the next.
TEST_F(MediaGroupManagerModelTest, LookupsSearchEveryGroupInOrder) {
    auto model =
        watch(std::make_unique<CMediaGroupManagerModel>(param(true, true), manager, nullptr));
    // Element names count, group names do not; texts compare exactly.
    EXPECT_TRUE(model->isNameExistInMediaGroup("Lobby"));
    EXPECT_FALSE(model->isNameExistInMediaGroup("Hall"));
    EXPECT_FALSE(model->isNameExistInMediaGroup("LOBBY"));
    EXPECT_FALSE(model->isNameExistInMediaGroup(" Lobby"));

    // e-1 is in both groups: the first group wins.
    const QModelIndex bell = model->findMediaElementIndexByGuid("e-1");
    EXPECT_EQ(bell.parent(), model->index(0, 0));
    EXPECT_EQ(bell.data(MediaElementGUIDRole).toString(), "e-1");
    // Compares the addresses, because both groups hold an element with the GUID "e-1". Equal GUIDs
    // would not tell which group's object was returned.
    EXPECT_EQ(model->FindElementByElementID("e-1"), lobby->element("e-1").get());
    EXPECT_EQ(model->FindElementByElementID("e-3"), hall->element("e-3").get());
    EXPECT_FALSE(model->findMediaElementIndexByGuid("e-9").isValid());

    EXPECT_EQ(model->findMediaGroupIndexByGuid("g-2"), model->index(1, 0));
    EXPECT_FALSE(model->findMediaGroupIndexByGuid("g-9").isValid());
    EXPECT_FALSE(model->needFilter(model->findModelByMediaGroupGUID("g-1")));

    // Hiding the group rows takes away the index of a group, but the elements stay reachable, now
    // as top-level rows.
    CMediaGroupManagerModel noRows(param(false, true), manager);
    EXPECT_FALSE(noRows.findMediaGroupIndexByGuid("g-1").isValid());
    EXPECT_EQ(noRows.findMediaElementIndexByGuid("e-3").data().toString(), "Lobby");
}

// Qt's check state and CheckedRole are two names for one stored value: what is set through one
// must be readable through the other. Views use the first and code that reads the rows uses the
// second.
TEST_F(MediaGroupManagerModelTest, TheCheckedVariantKeepsChecksUnderTheCheckedRole) {
    auto model = watch(
        std::make_unique<CCheckedMediaGroupManagerModel>(param(true, true), manager, nullptr));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "All");
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 0);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, HeaderCheckableRole).toBool(), true);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);

    const QModelIndex lobbyRow = model->index(0, 0);
    const QModelIndex hallRow = model->index(1, 0);
    EXPECT_TRUE(model->flags(lobbyRow) & Qt::ItemIsUserCheckable);
    // Element rows need the checkable flag as well as group rows, since it is the checked elements
    // that are collected later.
    EXPECT_TRUE(model->flags(model->index(0, 0, hallRow)) & Qt::ItemIsUserCheckable);

    // Checks the element in every group that has it, not just in the first. Here that is the first
    // row of "Lobby" and the second row of "Hall".
    model->SetCheckedByMediaGUID("e-1");
    EXPECT_EQ(model->index(0, 0, lobbyRow).data(CheckedRole).toInt(), Qt::Checked);
    EXPECT_EQ(model->index(1, 0, hallRow).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(lobbyRow.data(CheckedRole).toInt(), 0) << "group rows are not changed";
    // The GUID comes back once for each checked row, so a caller that wants distinct elements has
    // to remove the repeats itself.
    EXPECT_EQ(model->GetCheckedElements(), (std::vector<std::string>{"e-1", "e-1"}));

    // Adds a third check, in the first row of "Hall". The rows are collected from top to bottom,
    // giving "e-1" from "Lobby", then "e-3" and "e-1" from "Hall", so entry 1 is the one examined
    // below.
    ASSERT_TRUE(model->setData(model->index(0, 0, hallRow), Qt::Checked, Qt::CheckStateRole));
    const auto structs = model->GetCheckedElementStructs();
    ASSERT_EQ(structs.size(), 3u);
    EXPECT_EQ(structs[1].strGroupGUID, "g-2");
    EXPECT_EQ(structs[1].strGroupName, "") << "element rows carry no group name";
    EXPECT_EQ(structs[1].strElementGUID, "e-3");
    EXPECT_EQ(structs[1].strElementName, "Lobby");
    EXPECT_EQ(structs[1].strFilePath, "/media/Lobby");
    // The fixture created "e-3" without a type, size or duration, so the three numbers are zero.
    EXPECT_EQ(structs[1].llFileSize + structs[1].llDuration + structs[1].iMediaType, 0);

    // Checks a group row too, so that the reset has to clear both levels of the tree and not the
    // elements alone.
    model->setData(lobbyRow, Qt::Checked, Qt::CheckStateRole);
    model->ResetCheckedStatus();
    EXPECT_TRUE(model->GetCheckedElements().empty());
    EXPECT_EQ(lobbyRow.data(Qt::CheckStateRole).toInt(), 0);

    // Without a manager there are no rows to walk through. Resetting and collecting must still
    // work and give an empty result.
    CCheckedMediaGroupManagerModel empty(param(true, true), nullptr);
    empty.ResetCheckedStatus();
    EXPECT_TRUE(empty.GetCheckedElementStructs().empty());
}

// In the flat layout the elements of all groups stand at the top level. Collecting looks below the
// top-level rows and so finds none of them, whereas resetting does clear the top level itself.
TEST_F(MediaGroupManagerModelTest, WithoutGroupRowsOnlyTheTopLevelRowsAreCleared) {
    CCheckedMediaGroupManagerModel model(param(false, true), manager);
    // Fixes the order of the rows before they are checked: the two elements of "Lobby" come first,
    // then the two of "Hall", whose first element is also called "Lobby".
    ASSERT_EQ(texts(model), (QStringList{"bell", "chime", "Lobby", "bell"}));
    for (int row = 0; row < model.rowCount(); ++row) {
        model.setData(model.index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
    // Without group rows nothing is under a top-level row, so nothing is collected.
    EXPECT_TRUE(model.GetCheckedElements().empty());
    model.SetCheckedByMediaGUID("e-2");
    model.ResetCheckedStatus();
    // Goes through all four rows, since checks left on any of them would still be visible to the
    // user even though they are not collected.
    for (int row = 0; row < model.rowCount(); ++row) {
        EXPECT_EQ(model.index(row, 0).data(CheckedRole).toInt(), 0) << row;
    }
}

// Destroys the whole model while another thread keeps adding and removing groups and elements.
// There is little to compare at the end: the test passes if no event touches a deleted object and
// the threads do not block each other.
TEST_F(MediaGroupManagerModelTest, ShutDownWhileEventsAreInFlight) {
    for (int round = 0; round < 3; ++round) {
        auto model =
            watch(std::make_unique<CMediaGroupManagerModel>(param(true, true), manager, nullptr));
        std::atomic<bool> stop{false};
        // Shared with the churn thread, so it is atomic. Waiting for it to reach 100 means that
        // the model is destroyed with events already flowing.
        std::atomic<int> rounds{0};
        std::thread churn([&] {
            // The limit ends the loop even if stop is never set, and 2000 is well above the 100
            // rounds the main thread waits for.
            for (int i = 0; !stop && i < 2000; ++i, ++rounds) {
                // The round and the counter together make the GUID unique, for example "c-1-7", so
                // no round meets a group left by an earlier one.
                const std::string guid = "c-" + std::to_string(round) + "-" + std::to_string(i);
                manager->addMediaGroup(guid, "n");
                // These elements are not removed, so the group grows and the model of the next
                // round starts with more rows than the one before.
                lobby->addElement(element("x" + guid, "n"));
                lobby->rename(guid);
                manager->deleteMediaGroup(guid);
            }
        });
        while (rounds < 100) QCoreApplication::processEvents();
        // Comes before stop is set, so the layer may still be sending events while the destructor
        // runs. Setting stop first would let the traffic die down and miss the case.
        model.reset();
        stop = true;
        // The thread uses the two atomics and the round number by reference, so it must have ended
        // before they go out of scope. Destroying a std::thread that is still joinable would end
        // the program.
        churn.join();
        // Runs the events still queued when the model went, which must not reach it, and leaves a
        // clean queue for the next round.
        deliver();
    }
}

}  // namespace
}  // namespace MediaModelTest
