// The organization row, the organization model and the manager models, under the model tester
// and driven by the in-memory layer from its own thread, with the person lists fetched in the
// background.

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>

#include "OrganizationModel/OrganizationFixture.h"
#include <Kovrel/OrganizationModel/OrganizationItem.h>
#include <Kovrel/OrganizationModel/OrganizationManagerModel.h>
#include <Kovrel/OrganizationModel/OrganizationModel.h>

namespace OrganizationModelTest {
namespace {

using namespace Kovrel;

OrganizationParam param(bool row, bool persons, const std::string& sid = {}) {
    OrganizationParam p;
    p.showOrganizationRow = row;
    p.showPersons = persons;
    p.sid = sid;
    return p;
}

// Root R with the children A (with A1) and B; persons in R, A1 and B.
class OrganizationTreeTest : public OrganizationFixture {
protected:
    void SetUp() override {
        root = addOrg("r", "Root");
        a = addOrg("a", "Alpha", "r");
        a1 = addOrg("a1", "Alpha One", "a");
        b = addOrg("b", "Beta", "r");
        addPerson("p-r", "Rita", "r");
        addPerson("p-a1", "Abe", "a1");
        addPerson("p-b", "Bea", "b");
        deliver();
    }

    std::unique_ptr<OrganizationModel> makeTree(bool row = true, bool persons = true) {
        auto model = watch(std::make_unique<OrganizationModel>(
            param(row, persons), orgs, corvane::OrganizationPropety{"r", "", "Root", 0, 0},
            nullptr));
        model->getData();
        return model;
    }

    std::shared_ptr<KovrelTest::CFakeOrganization> root, a, a1, b;
};

TEST_F(OrganizationTreeTest, PersonRowsAppearOnceTheWholeSubtreeIsFetched) {
    auto tree = makeTree();
    QSignalSpy finished(tree.get(), &OrganizationModel::signalGetPersonFinished);
    const QModelIndex rootRow = tree->index(0, 0);
    EXPECT_EQ(texts(*tree), QStringList{"Root"});
    EXPECT_EQ(texts(*tree, rootRow), (QStringList{"Alpha", "Beta"})) << "no person rows yet";
    EXPECT_EQ(tree->organizationInit().subOrgSize, 3u) << "two children and the person list";
    EXPECT_FALSE(tree->getPersonIndexByGuid("p-r").isValid());

    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }));
    letFetchesEnd();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][0].toBool(), true);
    EXPECT_EQ(finished[0][1].toString(), "r");
    EXPECT_EQ(texts(*tree, rootRow), (QStringList{"Alpha", "Beta", "Rita"}));
    const QModelIndex alpha = tree->index(0, 0, rootRow);
    EXPECT_EQ(texts(*tree, tree->index(0, 0, alpha)), QStringList{"Abe"});
    EXPECT_EQ(texts(*tree, tree->index(1, 0, rootRow)), QStringList{"Bea"});

    const QModelIndex abe = tree->getPersonIndexByGuid("p-a1");
    EXPECT_EQ(abe.data(PersonGUIDRole).toString(), "p-a1");
    EXPECT_EQ(abe.parent().data().toString(), "Alpha One");
    EXPECT_EQ(tree->getOrgnizationIndexByGuid("b").data(OrganizationGUIDRole).toString(), "b");
    EXPECT_EQ(tree->getOrgnizationIndexByGuid("r"), rootRow);
    EXPECT_FALSE(tree->getOrgnizationIndexByGuid("z").isValid());
    std::vector<PersonnelModdel*> lists;
    tree->findPersonelModels(lists);
    EXPECT_EQ(lists.size(), 4u) << "Alpha has an empty list";
    std::vector<OrganizationModel*> children;
    tree->findOrganizationModels(children);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(tree->findModelByOrganizationGUID("b"), children[1]);
    EXPECT_EQ(tree->findModelByOrganizationGUID("a1"), nullptr) << "direct children only";
}

TEST_F(OrganizationTreeTest, TheOrganizationRowCarriesTheOrganizationAndFollowsIt) {
    auto tree = makeTree(true, false);
    const QModelIndex rootRow = tree->index(0, 0);
    const QModelIndex beta = tree->index(1, 0, rootRow);
    const struct {
        int role;
        QVariant value;
    } roles[] = {
        {Qt::DisplayRole, "Beta"},
        {CheckedRole, 0},
        {OrganizationNameRole, "Beta"},
        {OrganizationGUIDRole, "b"},
        {OrganizationParentGUIDRole, "r"},
        {OrganizationLevelRole, 1},
        {OrganizationIndexRole, 3},
        {OrganizationProperty2Role, 7u},
        {NodeTypeRole, static_cast<int>(GroupRow)},
    };
    for (const auto& r : roles) EXPECT_EQ(beta.data(r.role), r.value) << r.role;
    EXPECT_FALSE(beta.data(Qt::DecorationRole).isNull());
    EXPECT_FALSE(tree->flags(beta) & Qt::ItemIsEditable);

    orgs->renameOrganization("b", "Bravo");
    layer.waitIdle();
    EXPECT_EQ(beta.data().toString(), "Beta") << "handed to the GUI thread, not changed there";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(beta.data().toString(), "Bravo");
    EXPECT_EQ(beta.data(OrganizationNameRole).toString(), "Bravo");
    orgs->moveOrganization("b", "a");
    deliver();
    EXPECT_EQ(beta.data(OrganizationParentGUIDRole).toString(), "a");
    EXPECT_EQ(beta.data().toString(), "Bravo") << "a move changes the parent role only";
    EXPECT_EQ(beta.data(OrganizationLevelRole).toInt(), 1);

    OrganizationItem empty(nullptr);
    EXPECT_TRUE(empty.text().isEmpty());
    EXPECT_FALSE(empty.data(OrganizationGUIDRole).isValid());
    EXPECT_TRUE(empty.icon().isNull());
}

TEST_F(OrganizationTreeTest, ChildOrganizationEventsChangeTheTree) {
    auto tree = makeTree(true, false);
    const QModelIndex rootRow = tree->index(0, 0);
    const struct {
        const char* what;
        std::function<void()> act;
        QStringList children;
    } steps[] = {
        {"added", [&] { addOrg("c", "Gamma", "r"); }, {"Alpha", "Beta", "Gamma"}},
        {"added again",
         [&] {
             auto e = event(2, "c");
             e.strName = "Gamma";
             root->fire(e);
         },
         {"Alpha", "Beta", "Gamma"}},
        {"deleted below a child",
         [&] { orgs->deleteOrganization("a1"); },
         {"Alpha", "Beta", "Gamma"}},
        {"deleted", [&] { orgs->deleteOrganization("b"); }, {"Alpha", "Gamma"}},
        {"deleted, not a child", [&] { root->fire(event(3, "b")); }, {"Alpha", "Gamma"}},
        {"renamed (shown by the row)",
         [&] { orgs->renameOrganization("r", "Top"); },
         {"Alpha", "Gamma"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        deliver();
        EXPECT_EQ(texts(*tree, rootRow), step.children);
    }
    EXPECT_EQ(texts(*tree), QStringList{"Top"});
    EXPECT_EQ(texts(*tree, tree->index(0, 0, rootRow)), QStringList{}) << "a1 left its parent";
    EXPECT_EQ(tree->organizationInit().subOrgSize, 1u);

    // Removing a child that an event added never wraps the count below zero.
    orgs->deleteOrganization("c");
    orgs->deleteOrganization("a");
    deliver();
    EXPECT_EQ(tree->organizationInit().subOrgSize, 0u);
}

TEST_F(OrganizationTreeTest, WithoutTheOrganizationRowEventsAddNoChild) {
    auto tree = makeTree(false, false);
    std::vector<OrganizationModel*> children;
    tree->findOrganizationModels(children);
    EXPECT_EQ(children.size(), 2u);
    EXPECT_EQ(tree->rowCount(), 0) << "no organization shows a row";
    addOrg("c", "Gamma", "r");
    deliver();
    tree->findOrganizationModels(children);
    EXPECT_EQ(children.size(), 2u);
}

TEST_F(OrganizationTreeTest, ALaterReportOfAChildOnlyCounts) {
    auto tree = makeTree();
    QSignalSpy finished(tree.get(), &OrganizationModel::signalGetPersonFinished);
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }));
    OrganizationModel* beta = tree->findModelByOrganizationGUID("b");
    QSignalSpy betaFinished(beta, &OrganizationModel::signalGetPersonFinished);
    b->fire(event(8));  // Beta's person list fetches again and reports
    ASSERT_TRUE(waitUntil([&] { return betaFinished.count() > 0; }));
    letFetchesEnd();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(tree->organizationInit().subOrgInitedSize, 1u);
}

TEST_F(OrganizationTreeTest, WithoutPersonsNoReportEverComes) {
    auto tree = makeTree(true, false);
    QSignalSpy finished(tree.get(), &OrganizationModel::signalGetPersonFinished);
    letFetchesEnd();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(tree->organizationInit().subOrgSize, 2u);
    OrganizationModel* beta = tree->findModelByOrganizationGUID("b");
    EXPECT_EQ(beta->organizationInit().subOrgSize, 0u);
}

TEST_F(OrganizationTreeTest, APersonImportRebuildsThePersonList) {
    auto tree = makeTree();
    QSignalSpy finished(tree.get(), &OrganizationModel::signalGetPersonFinished);
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }));
    const QModelIndex rootRow = tree->index(0, 0);

    root->fire(event(6));
    deliver();
    EXPECT_EQ(tree->organizationInit().subOrgSize, 3u) << "two children and the person list";
    EXPECT_FALSE(tree->organizationInit().bInited);

    addPerson("p-r2", "Rob", "r");
    root->fire(event(7));
    deliver();
    // The old list has left; the new one shows once its fetch and the counting complete.
    EXPECT_EQ(texts(*tree, rootRow), (QStringList{"Alpha", "Beta"}));
    // The children report again only when their own lists fetch anew; Alpha once both its
    // child and its own list have.
    a1->fire(event(8));
    waitUntil([&] { return false; }, std::chrono::milliseconds(300));
    a->fire(event(8));
    b->fire(event(8));
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 1; }));
    letFetchesEnd();
    EXPECT_EQ(texts(*tree, rootRow), (QStringList{"Alpha", "Beta", "Rita", "Rob"}));
    EXPECT_TRUE(g_bEnableUpdatePerson);
}

TEST_F(OrganizationTreeTest, TheFilterReachesListsAddedLater) {
    auto tree = makeTree();
    tree->setFilterGuids({"p-a1"});
    QSignalSpy finished(tree.get(), &OrganizationModel::signalGetPersonFinished);
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }));
    letFetchesEnd();
    const QModelIndex rootRow = tree->index(0, 0);
    EXPECT_EQ(texts(*tree, rootRow), (QStringList{"Alpha", "Beta"})) << "Rita is filtered out";
    EXPECT_EQ(texts(*tree, tree->index(0, 0, tree->index(0, 0, rootRow))), QStringList{"Abe"});
    EXPECT_EQ(texts(*tree, tree->index(1, 0, rootRow)), QStringList{});
    // Only a direct person list counts for the result.
    EXPECT_FALSE(tree->findModelByOrganizationGUID("a")->refresh());
    EXPECT_FALSE(tree->refresh());
}

TEST_F(OrganizationTreeTest, CheckStatesAggregateOverTheSubtree) {
    EXPECT_EQ(AggregateCheckState({}), Qt::Unchecked);
    EXPECT_EQ(AggregateCheckState({Qt::Checked, Qt::Checked}), Qt::Checked);
    EXPECT_EQ(AggregateCheckState({Qt::Checked, Qt::Unchecked}), Qt::PartiallyChecked);
    EXPECT_EQ(AggregateCheckState({Qt::Unchecked, Qt::PartiallyChecked}), Qt::Unchecked);

    auto tree = makeTree();
    QSignalSpy finished(tree.get(), &OrganizationModel::signalGetPersonFinished);
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }));
    std::vector<PersonnelModdel*> lists;
    tree->findPersonelModels(lists);
    for (PersonnelModdel* list : lists) {
        const QModelIndex person = list->index(0, 0);
        if (person.data(PersonGUIDRole).toString() == "p-a1") {
            list->setData(person, Qt::Checked, CheckedRole);
        }
    }
    OrganizationModel* alpha = tree->findModelByOrganizationGUID("a");
    std::vector<Qt::CheckState> states;
    EXPECT_EQ(alpha->UpdataCheckStatus(states, QModelIndex()), Qt::Checked);
    EXPECT_EQ(alpha->index(0, 0).data(CheckedRole).toInt(), 0) << "its own row is its parent's";
    EXPECT_EQ(alpha->findModelByOrganizationGUID("a1")->index(0, 0).data(CheckedRole).toInt(),
              Qt::Checked);
    states.clear();
    EXPECT_EQ(tree->UpdataCheckStatus(states, QModelIndex()), Qt::PartiallyChecked);
    EXPECT_EQ(tree->index(0, 0, tree->index(0, 0)).data(CheckedRole).toInt(), Qt::Checked);
    EXPECT_EQ(tree->index(1, 0, tree->index(0, 0)).data(CheckedRole).toInt(), Qt::Unchecked);
    const QList<QModelIndex> checked = tree->getCheckedPersonIndexList();
    ASSERT_EQ(checked.size(), 1);
    EXPECT_NE(checked[0].model(), tree.get()) << "indexes of the person list";
}

// A manager that lists every child organization twice.
class CTwiceOrganizationManager : public KovrelTest::CFakeOrganizationManager {
public:
    using CFakeOrganizationManager::CFakeOrganizationManager;
    bool getSubOrganizations(std::vector<corvane::OrganizationPropety>& organizations,
                             const std::string& parentGUID) override {
        CFakeOrganizationManager::getSubOrganizations(organizations, parentGUID);
        const auto once = organizations;
        organizations.insert(organizations.end(), once.begin(), once.end());
        return true;
    }
};

TEST_F(OrganizationTreeTest, EachChildIsShownOnceAndMissingPartsGiveAnEmptyModel) {
    auto twice =
        std::make_shared<CTwiceOrganizationManager>(std::weak_ptr<KovrelTest::CEventThread>());
    corvane::OrganizationPropety info{"r", "", "Root", 0, 0};
    twice->addOrganization(info);
    twice->addOrganization({"a", "r", "Alpha", 1, 0});
    OrganizationModel model(param(true, false), twice, info, nullptr);
    model.getData();
    EXPECT_EQ(texts(model, model.index(0, 0)), QStringList{"Alpha"});

    OrganizationModel noOrganization(param(true, true), orgs, "z", nullptr);
    noOrganization.getData();
    OrganizationModel noManager(param(true, true), nullptr, info, nullptr);
    noManager.getData();
    EXPECT_EQ(noOrganization.rowCount() + noManager.rowCount(), 0);
    EXPECT_EQ(noOrganization.getGUID(), "");
    EXPECT_EQ(noManager.getOrganization(), nullptr);
}

// A view shows the tree while it fills, and a host's slot on its row insertions asks it to fill
// again: the rows' announcements reach the slot with no lock of the model held, and each child
// is shown and counted once.
TEST_F(OrganizationTreeTest, AHostSlotOnRowsInsertedMayFillTheShownTreeAgain) {
    auto tree = watch(std::make_unique<OrganizationModel>(
        param(true, true), orgs, corvane::OrganizationPropety{"r", "", "Root", 0, 0}, nullptr));
    QTreeView view;
    view.setModel(tree.get());
    view.expandAll();
    view.show();
    int calls = 0;
    QObject::connect(tree.get(), &QAbstractItemModel::rowsInserted, tree.get(), [&] {
        ++calls;
        tree->getData();
    });
    QSignalSpy finished(tree.get(), &OrganizationModel::signalGetPersonFinished);
    EXPECT_NO_THROW(tree->getData());
    EXPECT_GT(calls, 0);
    const QModelIndex rootRow = tree->index(0, 0);
    EXPECT_EQ(texts(*tree, rootRow), (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(tree->organizationInit().subOrgSize, 3u) << "two children and the person list";
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }));
    letFetchesEnd();
    EXPECT_EQ(texts(*tree, rootRow), (QStringList{"Alpha", "Beta", "Rita"}));
}

TEST_F(OrganizationTreeTest, ShutDownWhileEventsAndFetchesAreInFlight) {
    for (int round = 0; round < 3; ++round) {
        auto tree = makeTree();
        std::atomic<bool> stop{false};
        std::atomic<int> rounds{0};
        std::thread churn([&] {
            for (int i = 0; !stop && i < 1000; ++i, ++rounds) {
                const std::string guid = "x" + std::to_string(round) + "-" + std::to_string(i);
                addOrg(guid, "n", "r");
                addPerson("p" + guid, "n", "b");
                orgs->renameOrganization("a", guid);
                b->fire(event(8));
                orgs->deleteOrganization(guid);
            }
        });
        while (rounds < 50) QCoreApplication::processEvents();
        tree.reset();
        stop = true;
        churn.join();
        deliver();
    }
    letFetchesEnd();
}

// ---------------------------------------------------------------------------------------------
// Manager models

class OrganizationManagerModelTest : public OrganizationTreeTest {
protected:
    std::unique_ptr<OrganizationManagerModel> makeManagerModel(bool persons = true) {
        return watch(std::make_unique<OrganizationManagerModel>(param(true, persons, "sid-1"), orgs,
                                                                nullptr));
    }
};

TEST_F(OrganizationManagerModelTest, TheTreeStartsAtTheRootAndFollowsTheManager) {
    auto model = makeManagerModel(false);
    EXPECT_EQ(orgs->sid(), "sid-1");
    EXPECT_EQ(model->getManager(), orgs);
    EXPECT_EQ(texts(*model), QStringList{"Root"});
    EXPECT_FALSE(model->isOrgEmpty());
    QSignalSpy import(model.get(), &OrganizationManagerModel::signalImportPersonState);
    const auto fire = [&](int type, const std::string& guid) {
        corvane::IOrganizationManagerObserver::Param p;
        p.type = type;
        p.strGUID = guid;
        orgs->fire(p);
    };
    const struct {
        const char* what;
        std::function<void()> act;
        QStringList rows;
    } steps[] = {
        {"top-level organization added", [&] { addOrg("t", "Other"); }, {"Root", "Other"}},
        {"added again", [&] { fire(0, "t"); }, {"Root", "Other"}},
        {"one shown below another", [&] { fire(0, "a1"); }, {"Root", "Other"}},
        {"deleted", [&] { orgs->deleteOrganization("t"); }, {"Root"}},
        {"deleted, not top-level", [&] { fire(1, "a"); }, {"Root"}},
        {"import begins", [&] { orgs->beginPersonImport(); }, {"Root"}},
        {"import ends", [&] { orgs->endPersonImport(); }, {"Root"}},
        {"other type", [&] { fire(4, "r"); }, {"Root"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        deliver();
        EXPECT_EQ(texts(*model), step.rows);
    }
    ASSERT_EQ(import.count(), 2);
    EXPECT_EQ(import[0][0].toBool(), true);
    EXPECT_EQ(import[1][0].toBool(), false);
}

TEST_F(OrganizationManagerModelTest, TheFetchedFlagTurnsTrueAfterTheReport) {
    auto model = makeManagerModel();
    bool seenInside = true;
    QObject::connect(model.get(), &OrganizationManagerModel::signalGetPersonFinished,
                     [&](bool) { seenInside = model->isGetFinisged(); });
    QSignalSpy finished(model.get(), &OrganizationManagerModel::signalGetPersonFinished);
    EXPECT_FALSE(model->isGetFinisged());
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }));
    EXPECT_FALSE(seenInside) << "the signal comes before the flag";
    EXPECT_TRUE(model->isGetFinisged());
    EXPECT_EQ(model->findPersonIndexByGuid("p-b").data(PersonGUIDRole).toString(), "p-b");
    std::vector<PersonnelModdel*> lists{nullptr};
    model->findPersonModels(lists);
    EXPECT_EQ(lists.size(), 5u) << "appended, Alpha's empty list included";

    orgs->endPersonImport();
    deliver();
    EXPECT_TRUE(model->isGetFinisged()) << "an import's end leaves the flag";
    orgs->beginPersonImport();
    deliver();
    EXPECT_FALSE(model->isGetFinisged());
    letFetchesEnd();
}

TEST_F(OrganizationManagerModelTest, WholeTreeSearches) {
    auto model = makeManagerModel(false);
    EXPECT_EQ(model->findModelByOrganizationGUIDCycle("a1")->getGUID(), "a1");
    EXPECT_EQ(model->findModelByOrganizationGUIDCycle("z"), nullptr);
    EXPECT_EQ(model->findModelByOrganizationGUID("a"), nullptr) << "top level only";
    const struct {
        const char* first;
        const char* second;
        bool inside;
    } inside[] = {{"a1", "r", true}, {"a1", "a", true}, {"a", "a", true}, {"b", "a", false},
                  {"r", "a", false}, {"z", "z", false}, {"", "r", false}, {"r", "", false}};
    for (const auto& c : inside) {
        EXPECT_EQ(model->isExitInOrganization(c.first, c.second), c.inside)
            << c.first << " in " << c.second;
    }
    const struct {
        const char* parent;
        const char* name;
        bool exists;
    } names[] = {{"r", "Alpha", true},      {"r", "alpha", false},    {"r", "Root", false},
                 {"r", "Alpha One", false}, {"a", "Alpha One", true}, {"z", "Alpha", false}};
    for (const auto& c : names) {
        EXPECT_EQ(model->isNameExistInOranization(c.parent, c.name), c.exists)
            << c.name << " under " << c.parent;
    }
    const QModelIndex a1Row = model->findOrgnizationIndexByGuid("a1");
    EXPECT_EQ(a1Row.data(OrganizationGUIDRole).toString(), "a1");
    EXPECT_EQ(a1Row.parent().data().toString(), "Alpha");
    EXPECT_FALSE(model->findPersonIndexByGuid("p-b").isValid());
    EXPECT_FALSE(model->needFilter(nullptr));
    EXPECT_TRUE(model->refresh());
}

class CEmptyRootManager : public KovrelTest::CFakeOrganizationManager {
public:
    using CFakeOrganizationManager::CFakeOrganizationManager;
    bool getRootOrganization(corvane::OrganizationPropety& organization) override {
        organization = corvane::OrganizationPropety{};
        return true;
    }
};

TEST_F(OrganizationManagerModelTest, NoRootGivesAnEmptyModel) {
    auto emptyRoot = std::make_shared<CEmptyRootManager>(std::weak_ptr<KovrelTest::CEventThread>());
    emptyRoot->addOrganization({"r", "", "Root", 0, 0});
    OrganizationManagerModel model(param(true, true), emptyRoot);
    EXPECT_TRUE(model.isOrgEmpty());
    OrganizationManagerModel none(param(true, true), nullptr);
    EXPECT_TRUE(none.isOrgEmpty());
    none.UpdataCheckStatus();
}

TEST_F(OrganizationManagerModelTest, TheCheckedVariantShowsTheTreesCheckState) {
    auto model =
        watch(std::make_unique<CheckedOrgnizationManagerModel>(param(true, true), orgs, nullptr));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "All");
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 0);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, HeaderCheckableRole).toBool(), true);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    QSignalSpy finished(model.get(), &OrganizationManagerModel::signalGetPersonFinished);
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }));
    const QModelIndex rootRow = model->index(0, 0);
    EXPECT_TRUE(model->flags(rootRow) & Qt::ItemIsUserCheckable);

    model->UpdataCheckStatus();
    EXPECT_EQ(rootRow.data(CheckedRole).toInt(), Qt::Unchecked);
    const QModelIndex rita = model->findPersonIndexByGuid("p-r");
    ASSERT_TRUE(model->setData(rita, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(rita.data(CheckedRole).toInt(), Qt::Checked);
    model->UpdataCheckStatus();
    EXPECT_EQ(rootRow.data(Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    for (const char* guid : {"p-a1", "p-b"}) {
        model->setData(model->findPersonIndexByGuid(guid), Qt::Checked, Qt::CheckStateRole);
    }
    model->UpdataCheckStatus();
    EXPECT_EQ(rootRow.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model->getCheckedPersonIndexList().size(), 3);
}

TEST_F(OrganizationManagerModelTest, ShutDownWhileFetchesRun) {
    auto model = makeManagerModel();
    orgs->beginPersonImport();
    root->fire(event(8));
    layer.waitIdle();
    model.reset();
    letFetchesEnd();
}

}  // namespace
}  // namespace OrganizationModelTest
