// The person rows and the person list with its background fetch, under the model tester and
// driven by the in-memory layer from its own thread.

#include <Fundra/Log.h>
#include <Kovrel/OrganizationModel/Personnel/PersonnelItem.h>

#include <QPersistentModelIndex>
#include <QProcess>
#include <QSignalSpy>
#include <atomic>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <set>

#include "OrganizationModel/OrganizationFixture.h"
#include "support/HostProcess.h"
#include "support/RowMoveHook.h"
#include "vastrel/ConfigMgr.h"

namespace OrganizationModelTest {
namespace {

using namespace Kovrel;

// ---------------------------------------------------------------------------------------------
// Person rows

class PersonnelItemTest : public OrganizationFixture {
protected:
    void SetUp() override { addOrg("o-1", "Sales"); }
    void TearDown() override {
        PersonnelItem::vecSortPrivate.clear();
        vastrel::CConfigMgr::Instance().reset();
        OrganizationFixture::TearDown();
    }

    std::shared_ptr<KovrelTest::CFakePerson> fullPerson(
        std::map<std::string, std::string> privateFields = {{"k2", "blue"}, {"k3", "tall"}}) {
        KovrelTest::PersonSpec spec;
        spec.guid = "p-1";
        spec.name = "Ann";
        spec.number = 42;
        spec.organizationGUID = "o-1";
        spec.property6 = "Desk 4";
        spec.info.strText5 = "fifth";
        spec.info.strText6 = "sixth";
        spec.info.mapPrivateFields = std::move(privateFields);
        spec.property10 = 10;
        spec.property11 = 11;
        spec.property12 = 12;
        spec.property13 = 13;
        spec.property14 = 14;
        spec.property15 = 15;
        spec.cards = {{"A1"}, {"B2"}, {"C3"}};
        spec.property18 = -1;
        spec.property19 = "1234";
        spec.property20 = 20;
        spec.gender = 1;
        return orgs->addPerson(spec);
    }
};

TEST_F(PersonnelItemTest, TheRowCarriesThePerson) {
    auto person = fullPerson();
    PersonnelItem::vecSortPrivate = {"k1", "", "k2", "k3"};
    PersonnelItem item(person);
    const struct {
        int role;
        QVariant value;
    } roles[] = {
        {CheckedRole, 0},
        {PersonGUIDRole, "p-1"},
        {OrganizationGUIDRole, "o-1"},
        {PersonColumn977Role, "00042"},
        {Qt::DisplayRole, "Ann"},
        {PersonColumn978Role, "Ann"},
        {NodeTypeRole, static_cast<int>(ElementRow)},
        {PersonColumn979Role, "Desk 4"},
        {PersonColumn997Role, "Male"},
        {PersonColumn982Role, 10},
        {PersonColumn983Role, 12},
        {PersonColumn984Role, 11},
        {PersonColumn992Role, 13},
        {PersonColumn993Role, 14},
        {PersonColumn994Role, 15},
        {Qt::ToolTipRole, "Ann-Desk 4"},
        {PersonColumn985Role, " "},
        {PersonColumn980Role, "fifth"},
        {PersonColumn981Role, "sixth"},
        {PersonCardNumbersRole, "A1,B2,C3"},
        // k1 has no value and keeps its role empty; the empty key takes none.
        {PersonPrivateFieldRole + 1, "blue"},
        {PersonPrivateFieldRole + 2, "tall"},
    };
    for (const auto& r : roles) {
        EXPECT_EQ(item.data(r.role), r.value) << r.role;
    }
    EXPECT_FALSE(item.data(PersonPrivateFieldRole).isValid());
    EXPECT_FALSE(item.data(PersonColumn995Role).isValid()) << "only in edition 1";
    EXPECT_FALSE(item.data(PersonColumn996Role).isValid());
    EXPECT_FALSE(item.isEditable());
    EXPECT_FALSE(item.icon().isNull());
    EXPECT_EQ(item.getPersonPtr(), person);
}

TEST_F(PersonnelItemTest, NumbersGendersAndCardColumnsFormatAsShown) {
    const struct {
        unsigned int number;
        int gender;
        int cardColumn;
        const char* numberText;
        const char* genderText;
        QVariant cardText;
    } cases[] = {
        {7, 0, 3, "00007", "Female", 3},
        {123456, 2, 0, "123456", "Female", 0},
        {0, 1, -5, "00000", "Male", " "},
    };
    int n = 0;
    for (const auto& c : cases) {
        KovrelTest::PersonSpec spec;
        spec.guid = "q-" + std::to_string(n++);
        spec.organizationGUID = "o-1";
        spec.number = c.number;
        spec.gender = c.gender;
        spec.property18 = c.cardColumn;
        PersonnelItem item(orgs->addPerson(spec));
        EXPECT_EQ(item.data(PersonColumn977Role).toString(), c.numberText);
        EXPECT_EQ(item.data(PersonColumn997Role).toString(), c.genderText);
        EXPECT_EQ(item.data(PersonColumn985Role), c.cardText);
        EXPECT_EQ(item.data(PersonCardNumbersRole).toString(), "");
    }
}

// Any number of private fields: none lands on a role of another column.
TEST_F(PersonnelItemTest, ManyPrivateFieldsLeaveTheNumericColumnsAlone) {
    vastrel::CConfigMgr::Instance().setEditionFlag(1);
    std::map<std::string, std::string> fields;
    for (int n = 0; n < 9; ++n) {
        const std::string key = "f" + std::to_string(n);
        PersonnelItem::vecSortPrivate.push_back(key);
        fields[key] = "value " + std::to_string(n);
    }
    PersonnelItem item(fullPerson(fields));
    for (const auto& column :
         std::vector<std::pair<int, QVariant>>{{PersonColumn992Role, 13},
                                               {PersonColumn993Role, 14},
                                               {PersonColumn994Role, 15},
                                               {PersonColumn995Role, "12.34"},
                                               {PersonColumn996Role, 20},
                                               {PersonColumn997Role, "Male"}}) {
        EXPECT_EQ(item.data(column.first), column.second) << column.first;
    }
    std::set<int> roles;
    for (int place = 0; place < 9; ++place) {
        const int role = personPrivateFieldRole(place);
        roles.insert(role);
        EXPECT_EQ(item.data(role).toString().toStdString(), "value " + std::to_string(place));
    }
    EXPECT_EQ(roles.size(), 9u);
    EXPECT_EQ(personPrivateFieldRole(0), 987);
    EXPECT_EQ(personPrivateFieldRole(4), 991);
}

TEST_F(PersonnelItemTest, AmountsShowInEditionOneOnly) {
    const struct {
        const char* text;
        const char* shown;
    } amounts[] = {{"1234", "12.34"},
                   {"", "0.00"},
                   {"-5", "-0.05"},
                   {"  77", "0.77"},
                   {"12abc", "0.12"},
                   {"abc", "0.00"},
                   {"99999999999", "21474836.00"}};
    for (const auto& a : amounts) {
        EXPECT_EQ(PersonnelItem::amountText(a.text), a.shown) << a.text;
    }
    auto person = fullPerson();
    vastrel::CConfigMgr::Instance().setEditionFlag(1);
    PersonnelItem item(person);
    EXPECT_EQ(item.data(PersonColumn995Role).toString(), "12.34");
    EXPECT_EQ(item.data(PersonColumn996Role).toInt(), 20);
}

TEST_F(PersonnelItemTest, EventsRefreshTheirRolesFromThePerson) {
    auto person = fullPerson();
    PersonnelItem::vecSortPrivate = {"k2"};
    vastrel::CConfigMgr::Instance().setEditionFlag(1);
    PersonnelItem item(person);
    using Change = std::function<void(KovrelTest::PersonSpec&)>;
    const struct {
        int type;
        Change change;
        int role;
        QVariant value;
    } cases[] = {
        {2, [](auto& s) { s.gender = 0; }, PersonColumn997Role, "Female"},
        {4, [](auto& s) { s.cards = {{"Z9"}}; }, PersonCardNumbersRole, "Z9"},
        {5, [](auto& s) { s.property12 = 50; }, PersonColumn983Role, 50},
        {6,
         [](auto& s) {
             s.cards = {{"Y8"}, {"X7"}};
         },
         PersonCardNumbersRole, "Y8,X7"},
        {8, [](auto& s) { s.name = "Bo"; }, PersonColumn978Role, "Bo"},
        {10, [](auto& s) { s.property11 = 110; }, PersonColumn984Role, 110},
        {11, [](auto& s) { s.property10 = 100; }, PersonColumn982Role, 100},
        {12, [](auto& s) { s.property13 = 130; }, PersonColumn992Role, 130},
        {13, [](auto& s) { s.property14 = 140; }, PersonColumn993Role, 140},
        {14, [](auto& s) { s.property15 = 150; }, PersonColumn994Role, 150},
        {16, [](auto& s) { s.property6 = "Desk 9"; }, PersonColumn979Role, "Desk 9"},
        {19, [](auto& s) { s.info.mapPrivateFields["k2"] = "red"; }, PersonPrivateFieldRole, "red"},
        {20, [](auto& s) { s.info.strText6 = "new sixth"; }, PersonColumn981Role, "new sixth"},
        {21, [](auto& s) { s.property19 = "50"; }, PersonColumn995Role, "0.50"},
        {22, [](auto& s) { s.property20 = 21; }, PersonColumn996Role, 21},
        // Types that name no role change nothing, not even the value they would show.
        {9, [](auto& s) { s.property11 = 999; }, PersonColumn984Role, 110},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        person->update(c.change, c.type);
        deliver();
        EXPECT_EQ(item.data(c.role), c.value);
    }
    EXPECT_EQ(item.text(), "Bo");
    EXPECT_EQ(item.data(Qt::ToolTipRole).toString(), "Ann-Desk 4") << "the tooltip stays";
    EXPECT_EQ(item.data(PersonGUIDRole).toString(), "p-1");

    vastrel::CConfigMgr::Instance().setEditionFlag(0);
    person->update([](auto& s) { s.property19 = "1"; }, 21);
    deliver();
    EXPECT_EQ(item.data(PersonColumn995Role).toString(), "0.50");
}

TEST_F(PersonnelItemTest, ANullPersonGivesAnEmptyRow) {
    PersonnelItem item(nullptr);
    EXPECT_TRUE(item.text().isEmpty());
    EXPECT_FALSE(item.data(PersonGUIDRole).isValid());
    EXPECT_TRUE(item.icon().isNull());
    corvane::IPersonelObserver::Param rename;
    rename.type = 8;
    item.updatePersonelState(rename);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(item.text().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Person list and its fetch

class PersonnelModdelTest : public OrganizationFixture {
protected:
    void SetUp() override {
        sales = addOrg("o-1", "Sales");
        addPerson("p-1", "Ann", "o-1");
        addPerson("p-2", "Bo", "o-1");
        addPerson("p-3", "Cy", "o-1");
        deliver();
    }

    std::unique_ptr<PersonnelModdel> makeList(bool fetchEnabled = true) {
        return watch(std::make_unique<PersonnelModdel>(fetchEnabled, orgs, "o-1", nullptr));
    }

    // Starts a fetch and waits for its report.
    void fetch(PersonnelModdel& list) {
        QSignalSpy finished(&list, &PersonnelModdel::signalGetPersonFinished);
        list.reGetPersonsInfo();
        ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }));
        EXPECT_FALSE(list.isFetchRunning());
    }

    std::shared_ptr<KovrelTest::CFakeOrganization> sales;
};

TEST_F(PersonnelModdelTest, AFetchDeliversEachPersonThenReportsOnce) {
    auto list = makeList();
    QSignalSpy byOne(list.get(), &PersonnelModdel::signalGetPersonbyOne);
    QStringList order;
    QObject::connect(list.get(), &PersonnelModdel::signalSetInitFalse,
                     [&] { order << "initFalse"; });
    QObject::connect(list.get(), &PersonnelModdel::signalGetPersonFinished,
                     [&](bool ok, const QString& guid) {
                         order << QStringLiteral("finished %1 [%2] rows %3")
                                      .arg(ok)
                                      .arg(guid)
                                      .arg(list->rowCount());
                     });
    EXPECT_EQ(list->rowCount(), 0) << "no fetch starts by itself";
    list->reGetPersonsInfo();
    EXPECT_TRUE(list->isFetchRunning());
    list->reGetPersonsInfo();  // dropped while the first one runs
    ASSERT_TRUE(waitUntil([&] { return !order.isEmpty(); }));
    letFetchesEnd();
    EXPECT_EQ(order, (QStringList{"initFalse", "finished 1 [] rows 3"}));
    EXPECT_EQ(texts(*list), (QStringList{"Ann", "Bo", "Cy"}));
    ASSERT_EQ(byOne.count(), 3);
    EXPECT_EQ(byOne[0][1].toBool(), false);
    EXPECT_EQ(byOne[1][1].toBool(), false);
    EXPECT_EQ(byOne[2][1].toBool(), true);
    EXPECT_FALSE(list->isFetchRunning());

    // After the report a new request fetches again, from an empty list.
    fetch(*list);
    EXPECT_EQ(list->rowCount(), 3);
    EXPECT_EQ(byOne.count(), 6);
}

TEST_F(PersonnelModdelTest, AnEmptyOrganizationReportsFromTheFetchAtOnce) {
    addOrg("o-2", "Empty");
    PersonnelModdel list(true, orgs, corvane::OrganizationPropety{"o-2", "", "Empty", 0, 0},
                         nullptr);
    QStringList order;
    QObject::connect(&list, &PersonnelModdel::signalSetInitFalse, [&] { order << "initFalse"; });
    QObject::connect(&list, &PersonnelModdel::signalGetPersonFinished,
                     [&](bool ok, const QString& guid) {
                         order << QStringLiteral("finished %1 [%2]").arg(ok).arg(guid);
                     });
    list.reGetPersonsInfo();
    ASSERT_TRUE(waitUntil([&] { return !order.isEmpty(); }));
    EXPECT_EQ(order, (QStringList{"initFalse", "finished 1 []"}));
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_FALSE(list.isFetchRunning());
}

TEST_F(PersonnelModdelTest, APersonWithoutGUIDGetsNoRowAndTheFetchStillEnds) {
    addPerson("", "Nobody", "o-1");
    auto list = makeList();
    fetch(*list);
    EXPECT_EQ(texts(*list), (QStringList{"Ann", "Bo", "Cy"}));
}

TEST_F(PersonnelModdelTest, APersonIsShownOnceThoughAnEventAndTheFetchBothBringIt) {
    auto list = makeList();
    QSignalSpy finished(list.get(), &PersonnelModdel::signalGetPersonFinished);
    list->reGetPersonsInfo();
    addPerson("p-4", "Di", "o-1");  // reaches the list before the fetch delivers
    deliver();
    EXPECT_EQ(texts(*list), QStringList{}) << "held until the fetched persons are in";
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }));
    EXPECT_EQ(texts(*list), (QStringList{"Ann", "Bo", "Cy", "Di"})) << "in the layer's order";
}

// The fetch copies the list, then the layer changes before the copy reaches the rows: the
// events that tell of it arrive first and must still win.
TEST_F(PersonnelModdelTest, ChangesBetweenTheFetchedListAndItsRowsAreKept) {
    auto list = makeList();
    QSignalSpy finished(list.get(), &PersonnelModdel::signalGetPersonFinished);
    bool changed = false;
    orgs->setAfterPersonsListed([&] {
        if (changed) return;
        changed = true;
        orgs->deletePerson("p-1");
        orgs->deletePerson("p-2");
        addPerson("p-2", "Bo again", "o-1");  // the GUID back, as a new person
        layer.waitIdle();                     // the events are queued before the rows
    });
    list->reGetPersonsInfo();
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }));
    deliver();
    EXPECT_EQ(texts(*list), (QStringList{"Cy", "Bo again"}));
    orgs->person("p-2")->update([](KovrelTest::PersonSpec& spec) { spec.name = "Bo 3"; }, 8);
    deliver();
    EXPECT_EQ(texts(*list), (QStringList{"Cy", "Bo 3"})) << "the row follows the new person";
    orgs->setAfterPersonsListed(nullptr);
}

// The layer's events lag behind its state, so the fetched rows may already show what an event
// tells when it arrives, during the fetch or after it. Replayed in order, each added person goes
// to the end, where the layer puts it, whether or not its row is there already.
TEST_F(PersonnelModdelTest, EventsTheFetchedListAlreadyShowsKeepTheLayersOrder) {
    const struct {
        const char* what;
        std::function<void()> beforeRead;  // already in the list the fetch reads
        std::function<void()> afterRead;
        bool deliveredLate;  // the events of beforeRead arrive only once the fetch has ended
    } cases[] = {
        {"a person added before the read, then back as a new one behind another",
         [&] { addPerson("p-4", "Di", "o-1"); },
         [&] {
             orgs->deletePerson("p-4");
             addPerson("p-5", "Ed", "o-1");
             addPerson("p-4", "Di again", "o-1");
         },
         false},
        {"the first person back before the read, then another added",
         [&] {
             orgs->deletePerson("p-1");
             addPerson("p-1", "Ann again", "o-1");
         },
         [&] { addPerson("p-5", "Ed", "o-1"); }, false},
        {"the first person back with another behind it, told after the fetch",
         [&] {
             orgs->deletePerson("p-1");
             addPerson("p-1", "Ann again", "o-1");
             addPerson("p-5", "Ed", "o-1");
         },
         [] {}, true},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.what);
        for (const char* guid : {"p-1", "p-2", "p-3", "p-4", "p-5"}) orgs->deletePerson(guid);
        addPerson("p-1", "Ann", "o-1");
        addPerson("p-2", "Bo", "o-1");
        addPerson("p-3", "Cy", "o-1");
        deliver();
        auto list = makeList();
        fetch(*list);

        // Holds the layer's thread, so that the events wait behind it.
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        if (step.deliveredLate) layer.thread().post([released] { released.wait(); });
        step.beforeRead();
        if (!step.deliveredLate) layer.waitIdle();  // queued for the GUI thread, not delivered
        bool done = false;
        orgs->setAfterPersonsListed([&] {
            if (done) return;
            done = true;
            step.afterRead();
            if (!step.deliveredLate) layer.waitIdle();
        });
        QSignalSpy finished(list.get(), &PersonnelModdel::signalGetPersonFinished);
        list->reGetPersonsInfo();
        // Not waiting for the layer, which may be held: the fetch reports without it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (finished.count() == 0 && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        orgs->setAfterPersonsListed(nullptr);
        release.set_value();
        ASSERT_EQ(finished.count(), 1);
        deliver();

        QStringList layerOrder;
        std::vector<std::shared_ptr<corvane::IPersonel>> persons;
        orgs->getPersonsOfOrganization(persons, "o-1", 0);
        for (const auto& person : persons) layerOrder << QString::fromStdString(person->getName());
        EXPECT_EQ(texts(*list).join(", ").toStdString(), layerOrder.join(", ").toStdString());
    }
}

TEST_F(PersonnelModdelTest, OrganizationEventsChangeTheList) {
    auto list = makeList();
    fetch(*list);
    QSignalSpy initFalse(list.get(), &PersonnelModdel::signalSetInitFalse);
    const struct {
        const char* what;
        std::function<void()> act;
        QStringList rows;
    } steps[] = {
        {"person added", [&] { addPerson("p-4", "Di", "o-1"); }, {"Ann", "Bo", "Cy", "Di"}},
        {"added again", [&] { sales->fire(event(4, "p-4")); }, {"Ann", "Bo", "Cy", "Di"}},
        {"unknown person", [&] { sales->fire(event(4, "p-9")); }, {"Ann", "Bo", "Cy", "Di"}},
        {"deleted", [&] { orgs->deletePerson("p-2"); }, {"Ann", "Cy", "Di"}},
        {"deleted, not shown", [&] { sales->fire(event(5, "p-2")); }, {"Ann", "Cy", "Di"}},
        {"import begins", [&] { sales->fire(event(6)); }, {"Ann", "Cy", "Di"}},
        {"added during the import", [&] { addPerson("p-5", "Ed", "o-1"); }, {"Ann", "Cy", "Di"}},
        {"import ends", [&] { sales->fire(event(7)); }, {"Ann", "Cy", "Di"}},
        {"added after it", [&] { sales->fire(event(4, "p-5")); }, {"Ann", "Cy", "Di", "Ed"}},
        {"other type", [&] { sales->fire(event(9, "p-1")); }, {"Ann", "Cy", "Di", "Ed"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        deliver();
        EXPECT_EQ(texts(*list), step.rows);
    }
    EXPECT_EQ(initFalse.count(), 1) << "the import's end";
    EXPECT_EQ(orgs->lastPersonQuery().strFields,
              "basic,accesscontrol,cards,fingers,faces,irises,voiceprints,pPAndPVs");
    EXPECT_EQ(orgs->lastPersonQuery().strScope, "all");

    // Type 8 fetches the list again.
    QSignalSpy finished(list.get(), &PersonnelModdel::signalGetPersonFinished);
    sales->fire(event(8));
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }));
    EXPECT_EQ(texts(*list), (QStringList{"Ann", "Cy", "Di", "Ed"}));
}

// A person joins just as the list moves a person that is held, midway through the move: the list
// replays the layer's events, so an event lost then would leave the person out for good.
TEST_F(PersonnelModdelTest, AnEventRaisedWhileTheListMovesAHeldPersonIsNotLost) {
    KovrelTest::CRowMoveHook<PersonnelModdel> list(true, orgs, "o-1", nullptr);
    fetch(list);
    ASSERT_EQ(texts(list), (QStringList{"Ann", "Bo", "Cy"}));
    const QPersistentModelIndex held = list.index(0, 0);  // Ann
    list.WhileMoving([&] {
        KovrelTest::ChangeAndWaitForTheLayer(layer.thread(),
                                             [&] { addPerson("p-4", "Di", "o-1"); });
    });
    sales->fire(event(4, "p-1"));  // Ann again: her row goes last
    ASSERT_TRUE(
        waitUntil([&] { return list.Fired() && texts(list).size() == 4; }, std::chrono::seconds(1)))
        << texts(list).join(' ').toStdString();
    EXPECT_EQ(texts(list), (QStringList{"Bo", "Cy", "Ann", "Di"}));
    EXPECT_EQ(held.data().toString(), "Ann");
}

TEST_F(PersonnelModdelTest, AnImportInOneOrganizationHoldsBackEveryList) {
    addOrg("o-2", "Ops");
    auto list = makeList();
    PersonnelModdel ops(true, orgs, "o-2", nullptr);
    orgs->organization("o-2")->fire(event(6));
    addPerson("p-8", "Fay", "o-1");
    deliver();
    EXPECT_EQ(list->rowCount(), 0);
    orgs->organization("o-2")->fire(event(7));
    sales->fire(event(4, "p-8"));
    deliver();
    EXPECT_EQ(texts(*list), QStringList{"Fay"});
}

TEST_F(PersonnelModdelTest, TheFilterKeepsTheListedPersons) {
    auto list = makeList();
    list->setFilterGuids({"p-1", "p-3", "p-4"});
    EXPECT_EQ(list->rowCount(), 0);
    fetch(*list);
    EXPECT_EQ(texts(*list), (QStringList{"Ann", "Cy"}));
    addPerson("p-5", "Ed", "o-1");
    addPerson("p-4", "Di", "o-1");
    deliver();
    EXPECT_EQ(texts(*list), (QStringList{"Ann", "Cy", "Di"}));
    list->setFilterGuids({});
    EXPECT_EQ(list->rowCount(), 3) << "setting the list does not filter";
    EXPECT_FALSE(list->refresh());
    EXPECT_EQ(list->rowCount(), 0);
}

TEST_F(PersonnelModdelTest, LookupsAndCheckStates) {
    auto list = makeList();
    fetch(*list);
    list->setData(list->index(0, 0), Qt::Checked, CheckedRole);
    list->setData(list->index(1, 0), Qt::PartiallyChecked, CheckedRole);
    list->setData(list->index(2, 0), 7, CheckedRole);
    const QList<QModelIndex> checked = list->getCheckedIndexList();
    ASSERT_EQ(checked.size(), 1);
    EXPECT_EQ(checked[0].row(), 0);
    QList<QModelIndex> all{QModelIndex()};
    list->getIndexList(all);
    EXPECT_EQ(all.size(), 4);
    std::vector<Qt::CheckState> states{Qt::Checked};
    list->getPersonCheckStatus(states);
    EXPECT_EQ(states, (std::vector<Qt::CheckState>{Qt::Checked, Qt::Checked, Qt::PartiallyChecked}))
        << "7 is no check state";
    EXPECT_EQ(list->getPersenIndexByGuid("p-3").row(), 2);
    EXPECT_FALSE(list->getPersenIndexByGuid("P-3").isValid());
}

TEST_F(PersonnelModdelTest, WithoutFetchingTheBusyFlagIsNotLeftSet) {
    auto disabled = makeList(false);
    disabled->reGetPersonsInfo();
    EXPECT_FALSE(disabled->isFetchRunning());
    addPerson("p-4", "Di", "o-1");
    deliver();
    EXPECT_EQ(disabled->rowCount(), 0) << "person-added events need fetching too";

    PersonnelModdel noOrganization(true, orgs, "o-9", nullptr);
    noOrganization.reGetPersonsInfo();
    EXPECT_FALSE(noOrganization.isFetchRunning());
    PersonnelModdel noManager(true, nullptr, "o-1", nullptr);
    noManager.reGetPersonsInfo();
    EXPECT_FALSE(noManager.isFetchRunning());
    letFetchesEnd();
    EXPECT_EQ(noOrganization.rowCount() + noManager.rowCount(), 0);
}

TEST_F(PersonnelModdelTest, AModelDestroyedWhileItsFetchRunsGetsNothing) {
    // Gone while the worker pauses before its query.
    auto early = makeList();
    early->reGetPersonsInfo();
    early.reset();
    letFetchesEnd();

    // Gone after the worker handed the persons over, before the GUI thread ran the deliveries.
    auto late = makeList();
    late->reGetPersonsInfo();
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    late.reset();
    QCoreApplication::sendPostedEvents();

    // A fetch on the GUI thread itself whose report destroys the model midway.
    auto direct = makeList();
    auto* raw = direct.get();
    int reports = 0;
    QObject::connect(raw, &PersonnelModdel::signalGetPersonbyOne, raw,
                     [&](const std::shared_ptr<corvane::IPersonel>&, bool) {
                         ++reports;
                         if (reports == 2) direct.reset();
                     });
    raw->getPersonsInfomation();
    EXPECT_EQ(direct, nullptr);
    EXPECT_EQ(reports, 2) << "no delivery reached the destroyed model";
    deliver();
}

// Runs the exit host in one mode after the delay and reports what its end was; a host that has
// not ended within the watchdog's time is killed and fails.
void expectCleanExit(const char* mode, int delay, std::chrono::milliseconds watchdog) {
    SCOPED_TRACE(std::string(mode) + " after " + std::to_string(delay) + " ms");
    QProcess host;
    host.setProcessChannelMode(QProcess::MergedChannels);
    // The models are left to the process's end on purpose.
    if (std::string(mode) != "destroyed") KovrelTest::LeaveLeaksUnchecked(host);
    host.start(QStringLiteral(KOVREL_PERSONNEL_EXIT_HOST),
               {QString::number(delay), QString::fromLatin1(mode)});
    if (!host.waitForFinished(static_cast<int>(watchdog.count()))) {
        host.kill();
        host.waitForFinished();
        FAIL() << "the host hangs at exit";
    }
    const std::string output = host.readAll().toStdString();
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(host.exitCode(), 0) << output;
}

// A host that goes away while a fetch runs (its model destroyed, leaked, or the process ended by
// std::exit) exits cleanly: the fetch touches neither its model nor the logger once they go. The
// delays meet the fetch at each of its steps.
TEST(PersonnelModdelExit, AProcessExitingWhileAFetchRunsExitsCleanly) {
    for (const char* mode : {"destroyed", "leaked", "exit"}) {
        for (int delay = 0; delay <= 150; delay += 5) {
            expectCleanExit(mode, delay, std::chrono::seconds(30));
        }
    }
}

// An organization tree whose person lists fetch, left to the process's end: every fetch is out
// of the library before the exit destroys any static (the logging library's are built after the
// first fetch started), and one whose layer call returns during that teardown logs nothing.
TEST(PersonnelModdelExit, AnOrganizationTreeLeftFetchingToTheExitExitsCleanly) {
    expectCleanExit("tree-late", 150, std::chrono::seconds(15));
    for (const char* mode : {"tree", "tree-exit"}) {
        for (int delay = 0; delay <= 150; delay += 3) {
            expectCleanExit(mode, delay, std::chrono::seconds(30));
        }
    }
}

// A fetch whose layer call never returns holds the exit up only for the exit's bound.
TEST(PersonnelModdelExit, AnExitWhileAFetchIsInALayerCallThatNeverReturnsEnds) {
    for (int delay : {0, 30, 150}) expectCleanExit("stuck", delay, std::chrono::seconds(15));
}

// The GUI thread destroys a list whose fetch is inside a layer call that takes seconds: the
// destruction does not wait for the call, and the fetch that comes back later neither logs nor
// delivers anything.
TEST_F(PersonnelModdelTest, DestroyingAListDoesNotWaitForItsFetchsLayerCall) {
    struct LayerCall {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false;
        bool released = false;
        bool returned = false;
    };
    auto call = std::make_shared<LayerCall>();
    orgs->setAfterPersonsListed([call] {
        std::unique_lock<std::mutex> lock(call->mutex);
        call->entered = true;
        call->changed.notify_all();
        // Released by the test once the list is gone; a list that waits for the call ends it.
        call->changed.wait_for(lock, std::chrono::seconds(3), [&] { return call->released; });
        call->returned = true;
        call->changed.notify_all();
    });
    auto list = makeList();
    QSignalSpy finished(list.get(), &PersonnelModdel::signalGetPersonFinished);
    list->reGetPersonsInfo();
    {
        std::unique_lock<std::mutex> lock(call->mutex);
        ASSERT_TRUE(
            call->changed.wait_for(lock, std::chrono::seconds(5), [&] { return call->entered; }));
    }
    auto lines = std::make_shared<std::atomic<int>>(0);
    auto previous =
        Fundra::details::CLog::SetCaptureHook([lines](const Fundra::details::LogRecord& record) {
            if (record.message.find("VECTOR PERSON SIZE") != std::string::npos) ++*lines;
        });

    const auto started = std::chrono::steady_clock::now();
    list.reset();
    const auto waited = std::chrono::steady_clock::now() - started;
    bool callStillRunning = false;
    {
        std::lock_guard<std::mutex> lock(call->mutex);
        callStillRunning = !call->returned;
        call->released = true;
    }
    call->changed.notify_all();
    EXPECT_TRUE(callStillRunning)
        << "the GUI thread waited "
        << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()
        << " ms, for the whole layer call";

    {
        std::unique_lock<std::mutex> lock(call->mutex);
        ASSERT_TRUE(
            call->changed.wait_for(lock, std::chrono::seconds(5), [&] { return call->returned; }));
    }
    letFetchesEnd();
    Fundra::details::CLog::SetCaptureHook(previous);
    orgs->setAfterPersonsListed(nullptr);
    EXPECT_EQ(lines->load(), 0) << "the fetch logged after its list went";
}

TEST_F(PersonnelModdelTest, AFetchOnTheCallingThreadDeliversAtOnce) {
    auto list = makeList();
    QSignalSpy finished(list.get(), &PersonnelModdel::signalGetPersonFinished);
    list->getPersonsInfomation();
    EXPECT_EQ(texts(*list), (QStringList{"Ann", "Bo", "Cy"}));
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(PersonnelModdelTest, AHostListIsAddedOnceAndReported) {
    auto list = makeList();
    QSignalSpy finished(list.get(), &PersonnelModdel::signalGetPersonFinished);
    std::vector<std::shared_ptr<corvane::IPersonel>> persons{
        orgs->person("p-2"), nullptr, orgs->person("p-2"), orgs->person("p-1")};
    emit list->signalGetPersonsList(persons);
    EXPECT_EQ(texts(*list), (QStringList{"Bo", "Ann"}));
    EXPECT_EQ(finished.count(), 1);
}

// A person is shown once, whichever way the rows changed since it was last looked for: the
// check does not read the rows for each person, so every other change must make it read them
// again.
TEST_F(PersonnelModdelTest, APersonShownOnceFollowsEveryChangeToTheRows) {
    const struct {
        const char* change;
        std::function<void(PersonnelModdel&)> make;
        bool p1Shown;  // whether "p-1" stands in the rows after the change
    } cases[] = {
        {"nothing", [](PersonnelModdel&) {}, true},
        {"the row removed", [](PersonnelModdel& list) { list.removeRow(0); }, false},
        {"the row taken out", [](PersonnelModdel& list) { qDeleteAll(list.takeRow(0)); }, false},
        {"its GUID changed",
         [](PersonnelModdel& list) { list.setData(list.index(0, 0), "p-9", PersonGUIDRole); },
         false},
        {"its item replaced",
         [](PersonnelModdel& list) {
             auto* other = new QStandardItem("other");
             other->setData("p-9", PersonGUIDRole);
             list.setItem(0, 0, other);
         },
         false},
        {"a column put before it", [](PersonnelModdel& list) { list.insertColumn(0); }, false},
        {"the rows cleared", [](PersonnelModdel& list) { list.clear(); }, false},
        {"a host's row added",
         [](PersonnelModdel& list) {
             auto* row = new QStandardItem("again");
             row->setData("p-1", PersonGUIDRole);
             list.removeRow(0);
             list.appendRow(row);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        auto list = makeList();
        fetch(*list);
        list->addPersonnel(orgs->person("p-1"));  // reads the rows
        ASSERT_EQ(list->rowCount(), 3);
        c.make(*list);
        const int before = list->rowCount();
        list->addPersonnel(orgs->person("p-1"));
        EXPECT_EQ(list->rowCount(), before + (c.p1Shown ? 0 : 1));
        list->addPersonnel(orgs->person("p-1"));
        EXPECT_EQ(list->rowCount(), before + (c.p1Shown ? 0 : 1)) << "and only once";
    }
}

// A host's slot that removes the row the list has just appended leaves no GUID behind.
TEST_F(PersonnelModdelTest, ARowAHostRemovesAsItIsAppendedIsNotShown) {
    auto list = makeList();
    fetch(*list);
    list->removeRow(0);
    const auto connection =
        QObject::connect(list.get(), &QAbstractItemModel::rowsInserted,
                         [&](const QModelIndex&, int first) { list->removeRow(first); });
    list->addPersonnel(orgs->person("p-1"));
    QObject::disconnect(connection);
    EXPECT_EQ(texts(*list), (QStringList{"Bo", "Cy"}));
    list->addPersonnel(orgs->person("p-1"));
    EXPECT_EQ(texts(*list), (QStringList{"Bo", "Cy", "Ann"}));
}

}  // namespace
}  // namespace OrganizationModelTest

namespace OrganizationModelTest {
namespace {

// Views and stored layouts compare the roles as plain numbers.
TEST(OrganizationRoles, ValuesAreTheAbsoluteOnesReadersCompare) {
    using namespace Kovrel;
    const struct {
        int role;
        int value;
    } cases[] = {
        {OrganizationGUIDRole, 956},
        {OrganizationParentGUIDRole, 957},
        {OrganizationLevelRole, 958},
        {OrganizationIndexRole, 959},
        {OrganizationProperty2Role, 961},
        {OrganizationNameRole, 962},
        {PersonGUIDRole, 976},
        {PersonColumn977Role, 977},
        {PersonColumn978Role, 978},
        {PersonColumn979Role, 979},
        {PersonColumn980Role, 980},
        {PersonColumn981Role, 981},
        {PersonColumn982Role, 982},
        {PersonColumn983Role, 983},
        {PersonColumn984Role, 984},
        {PersonColumn985Role, 985},
        {PersonCardNumbersRole, 986},
        {PersonPrivateFieldRole, 987},
        {PersonColumn992Role, 992},
        {PersonColumn993Role, 993},
        {PersonColumn994Role, 994},
        {PersonColumn995Role, 995},
        {PersonColumn996Role, 996},
        {PersonColumn997Role, 997},
    };
    for (const auto& c : cases) EXPECT_EQ(c.role, c.value);
}

}  // namespace
}  // namespace OrganizationModelTest
