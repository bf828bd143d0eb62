#include <gtest/gtest.h>

#include <QSignalSpy>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/AreaItem.h>
#include <Kovrel/LogicModel/AreaModel.h>
#include <Kovrel/LogicModel/CheckedGroupModel.h>
#include <Kovrel/LogicModel/LogicModel.h>
#include <Kovrel/LogicModel/LogicModelFactory.h>
#include "LogicTestUtil.h"

namespace {

using namespace Kovrel;
using namespace LogicTest;
using E = corvane::IElement;

// The group manager of the layer, with the element-type masks that it was asked for.
class CMaskRecorder : public corvane::IGroupManager {
public:
    explicit CMaskRecorder(std::shared_ptr<CFakeGroupManager> inner) : m_inner(std::move(inner)) {}
    std::vector<int> masks;

    bool getGroupName(corvane::GroupNameInfo& info, const std::string& guid) override {
        return m_inner->getGroupName(info, guid);
    }
    std::shared_ptr<corvane::IGroup> createGroupCopy(const std::string& guid,
                                                     const std::string& name) override {
        return m_inner->createGroupCopy(guid, name);
    }
    std::shared_ptr<corvane::IGroup> createGroupCopy(const std::string& guid) override {
        return m_inner->createGroupCopy(guid);
    }
    bool getAllGroupsAndElements(std::vector<corvane::GroupElements>& groups, int mask,
                                 bool flag) override {
        masks.push_back(mask);
        return m_inner->getAllGroupsAndElements(groups, mask, flag);
    }
    std::shared_ptr<E> createElementCopy(const std::string& g, const std::string& n,
                                         const std::string& e, const std::string& i) override {
        return m_inner->createElementCopy(g, n, e, i);
    }
    std::shared_ptr<E> createElementCopy(const std::string& g, const std::string& e) override {
        return m_inner->createElementCopy(g, e);
    }
    bool getElementsOfGroup(std::vector<std::shared_ptr<E>>& elements,
                            const std::shared_ptr<corvane::IGroup>& group, int mask,
                            bool flag) override {
        return m_inner->getElementsOfGroup(elements, group, mask, flag);
    }
    bool registerObserver(corvane::IGroupManagerObserver* o) override {
        return m_inner->registerObserver(o);
    }
    bool asyncUnregisterObserver(corvane::IGroupManagerObserver* o) override {
        return m_inner->asyncUnregisterObserver(o);
    }
    bool syncUnregisterObserver(corvane::IGroupManagerObserver* o) override {
        return m_inner->syncUnregisterObserver(o);
    }

private:
    std::shared_ptr<CFakeGroupManager> m_inner;
};

LogicNodeParam areasWithCameras() {
    LogicNodeParam p;
    p.showAreaRow = true;
    p.loadEncodingChannels = true;
    p.loadTasks = true;
    return p;
}

// Lets a test reach the protected site operations.
class COpenLogicModel : public CLogicModel {
public:
    using CLogicModel::CLogicModel;
    using CLogicModel::DeleteAreaModel;
};

class LogicModelTest : public ::testing::Test {
protected:
    LogicModelTest() {
        manager().addGroup("a1", "First");
        manager().addGroup("a2", "Second");
    }
    CFakeGroupManager& manager() { return *m_layer.groupManager(); }
    std::shared_ptr<CFakeCamera> camera(const std::string& area, const std::string& guid,
                                        const std::string& ip, unsigned short port,
                                        unsigned int channel) {
        ElementSpec spec = elementSpec(guid, E::EncodingChannel);
        spec.encoderAddress = {ip, port};
        spec.resourceNo = channel;
        auto fake = manager().newElement<CFakeCamera>(spec);
        manager().addElement(area, fake);
        return fake;
    }
    Watched<CLogicModel> logic(const LogicNodeParam& p = areasWithCameras()) {
        return watch(new CLogicModel(p, m_layer.groupManager(), nullptr, {}));
    }
    // The area GUID of each top-level row.
    static std::vector<std::string> areas(const QAbstractItemModel& model) {
        std::vector<std::string> out;
        for (int row = 0; row < model.rowCount(); ++row) {
            out.push_back(model.index(row, 0).data(GroupGUIDRole).toString().toStdString());
        }
        return out;
    }
    void deliver() { LogicTest::deliver(m_layer); }

    CFakeLogicalLayer m_layer;
};

TEST_F(LogicModelTest, OuterModelHoldsOneInnerModelWithOneAreaModelPerArea) {
    auto model = logic();
    EXPECT_EQ(model->GetLogicModelType(), CAbstractLogicModelType::Logic);
    QVector<CLogicModel*> inner;
    model->GetAllLogicModels(inner);
    ASSERT_EQ(inner.size(), 1);
    QVector<CLogicModel*> none{nullptr};
    inner[0]->GetAllLogicModels(none);
    EXPECT_TRUE(none.isEmpty());
    QVector<CAreaModel*> children;
    inner[0]->GetChildAreaModels(children);
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[0]->GetAreaID(), "a1");
    EXPECT_EQ(areas(*model), (std::vector<std::string>{"a1", "a2"}));
}

TEST_F(LogicModelTest, ElementTypeMaskIsTheOrOfTheLoadFlags) {
    auto recorder = std::make_shared<CMaskRecorder>(m_layer.groupManager());
    LogicNodeParam everything;
    everything.loadEncodingChannels = everything.loadTasks = everything.loadAlarmInputs = true;
    everything.loadZones = everything.loadAccessControlPoints = everything.loadAlarmOutputs = true;
    everything.loadRadars = everything.loadAudioInputs = everything.loadTenthKind = true;
    LogicNodeParam headersOnly;
    headersOnly.showRadarHeader = headersOnly.showZoneHeader = true;
    LogicNodeParam some;
    some.loadAlarmOutputs = some.loadRadars = true;
    { CLogicModel m(everything, recorder, nullptr, {}); }
    { CLogicModel m(headersOnly, recorder, nullptr, {}); }
    { CLogicModel m(some, recorder, nullptr, {}); }
    { CCheckedEncodeGroupModel m(recorder, nullptr); }
    EXPECT_EQ(recorder->masks,
              (std::vector<int>{1 | 2 | 4 | 8 | 32 | 64 | 128 | 256 | 512, 0, 32 | 64, 1}));
}

// Only the fill reads elements with the areas; the reconciles after it list the areas alone, and
// an area that joins later still shows its elements.
TEST_F(LogicModelTest, ReconcilesAfterTheFillListNoElements) {
    camera("a1", "c1", "10.0.0.1", 8000, 1);
    auto recorder = std::make_shared<CMaskRecorder>(m_layer.groupManager());
    auto model = watch(new CLogicModel(areasWithCameras(), recorder, nullptr, {}));
    ASSERT_EQ(recorder->masks, (std::vector<int>{ElementTypeMask(areasWithCameras())}));
    ASSERT_NE(model->FindElementByElementID("c1"), nullptr);

    manager().addGroup("a3", "Third");
    camera("a3", "c3", "10.0.0.3", 8000, 1);
    manager().moveGroup("a1", 2);
    deliver();
    ASSERT_GT(recorder->masks.size(), 1u);
    for (std::size_t i = 1; i < recorder->masks.size(); ++i) EXPECT_EQ(recorder->masks[i], 0);
    EXPECT_EQ(areas(*model), (std::vector<std::string>{"a2", "a3", "a1"}));
    EXPECT_NE(model->FindElementByElementID("c3"), nullptr);
    EXPECT_NE(model->FindElementByElementID("c1"), nullptr);
}

// Positions are clipped to the row count, so the initial index means the end.
TEST_F(LogicModelTest, SiteEventsAddDeleteAndMoveAreas) {
    auto model = logic();
    manager().addGroup("first", "F", 0);
    manager().addGroup("last", "L", 1000);
    manager().addGroup("end", "E");
    deliver();
    EXPECT_EQ(areas(*model), (std::vector<std::string>{"first", "a1", "a2", "last", "end"}));

    manager().moveGroup("first", 99);
    manager().deleteGroup("a2");
    deliver();
    EXPECT_EQ(areas(*model), (std::vector<std::string>{"a1", "last", "end", "first"}));
    manager().moveGroup("end", 0);
    deliver();
    EXPECT_EQ(areas(*model), (std::vector<std::string>{"end", "a1", "last", "first"}));

    // An added event for an area that the tree already holds changes nothing.
    corvane::IGroupManagerObserver::Param again;
    again.state = corvane::IGroupManagerObserver::GroupAdded;
    again.strGroupGUID = "a1";
    manager().fire(again);
    deliver();
    EXPECT_EQ(areas(*model), (std::vector<std::string>{"end", "a1", "last", "first"}));
}

// A move that reaches the model in time takes out and puts back its own area only (its row and
// the element rows below it, as one removal and one insertion); a move the model shows already,
// and an area added and gone before the model hears of it, change nothing.
TEST_F(LogicModelTest, AnAreaMoveInTimeMovesItsOwnAreaAndStaleEventsNothing) {
    manager().addGroup("a3", "Third");
    deliver();
    auto model = logic();
    QStringList seen;
    QObject::connect(model.get(), &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex& parent, int first, int last) {
                         if (!parent.isValid())
                             seen << QString("removed(%1,%2)").arg(first).arg(last);
                     });
    QObject::connect(model.get(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex& parent, int first, int last) {
                         if (!parent.isValid())
                             seen << QString("inserted(%1,%2)").arg(first).arg(last);
                     });
    QObject::connect(
        model.get(), &QAbstractItemModel::rowsMoved,
        [&](const QModelIndex& parent, int first, int last, const QModelIndex&, int row) {
            if (!parent.isValid()) seen << QString("moved(%1,%2,%3)").arg(first).arg(last).arg(row);
        });
    QObject::connect(model.get(), &QAbstractItemModel::modelReset, [&] { seen << "reset"; });
    manager().moveGroup("a1", 1);
    deliver();
    EXPECT_EQ(areas(*model), (std::vector<std::string>{"a2", "a1", "a3"}));
    EXPECT_EQ(seen.join(' ').toStdString(), "moved(0,0,2)");

    seen.clear();
    corvane::IGroupManagerObserver::Param stale;
    stale.state = corvane::IGroupManagerObserver::GroupOrderChanged;
    stale.strGroupGUID = "a3";
    stale.uiChangeOrderIndex = 0;
    manager().fire(stale);
    manager().addGroup("gone", "Gone", 0);
    manager().deleteGroup("gone");
    deliver();
    EXPECT_EQ(areas(*model), (std::vector<std::string>{"a2", "a1", "a3"}));
    EXPECT_TRUE(seen.isEmpty()) << seen.join(' ').toStdString();
}

TEST_F(LogicModelTest, TopLevelAreaRowShowsItsNameDirectlyFollowedByTheExtraText) {
    LogicNodeParam p = areasWithCameras();
    p.areaRowText = QStringLiteral(" (3)");
    auto withText = logic(p);
    EXPECT_EQ(withText->index(0, 0).data().toString(), "First (3)");
    auto plain = logic();
    EXPECT_EQ(plain->index(0, 0).data().toString(), "First");
    manager().renameGroup("a1", "Renamed");
    deliver();
    EXPECT_EQ(withText->index(0, 0).data().toString(), "Renamed (3)");
}

TEST_F(LogicModelTest, DataManagerUnloadsAndReloadsEveryOuterModel) {
    auto model = logic();
    auto other = watch(new CVideoLogicModel(m_layer.groupManager(), nullptr, areasWithCameras()));
    EXPECT_STREQ(other->metaObject()->className(), "Kovrel::CVideoLogicModel");
    CLogicModelDataManager::Instance().UnloadAllLogicModelData();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(other->rowCount(), 0);
    CLogicModelDataManager::Instance().UnloadAllLogicModelData();  // unloaded: nothing
    manager().addGroup("a3", "Third");
    deliver();
    CLogicModelDataManager::Instance().LoadAllLogicModelData();
    EXPECT_EQ(areas(*model), (std::vector<std::string>{"a1", "a2", "a3"}));
    EXPECT_EQ(areas(*other), (std::vector<std::string>{"a1", "a2", "a3"}));
    CLogicModelDataManager::Instance().LoadAllLogicModelData();  // loaded: nothing
    EXPECT_EQ(model->rowCount(), 3);
    // A destroyed model leaves the manager's list.
    other.reset();
    CLogicModelDataManager::Instance().UnloadAllLogicModelData();
    EXPECT_EQ(model->rowCount(), 0);
    CLogicModelDataManager::Instance().LoadAllLogicModelData();
}

TEST_F(LogicModelTest, LookupsByGUIDIndexAndAddress) {
    camera("a1", "c1", "10.0.0.1", 8000, 1);
    camera("a1", "c2", "10.0.0.1", 8000, 2);
    camera("a2", "c3", "10.0.0.2", 8000, 1);
    manager().addElement(
        "a2", manager().newElement<CFakeElement>(elementSpec("plain", E::EncodingChannel)));
    auto model = logic();

    EXPECT_EQ(model->FindAreaModelByAreaID("a2")->GetAreaID(), "a2");
    EXPECT_EQ(model->FindAreaByAreaID("a1")->getGUID(), "a1");
    EXPECT_EQ(model->FindAreaModelByAreaID("A1"), nullptr);
    EXPECT_EQ(model->FindAreaModelByElementID("c3")->GetAreaID(), "a2");
    EXPECT_EQ(model->FindElementByElementID("c2")->getGUID(), "c2");

    const QModelIndex areaRow = model->GetAreaIndexByAreaID("a2");
    ASSERT_TRUE(areaRow.isValid());
    EXPECT_EQ(areaRow.model(), model.get());
    EXPECT_EQ(areaRow.row(), 1);
    EXPECT_EQ(model->FindElementByElementIndex(areaRow), nullptr);
    const QModelIndex c3 = model->GetElementIndexByElementID("c3");
    ASSERT_TRUE(c3.isValid());
    EXPECT_EQ(c3.parent(), areaRow);
    EXPECT_EQ(model->FindElementByElementIndex(c3)->getGUID(), "c3");

    EXPECT_EQ(model->FindElementByIP("10.0.0.1", 8000).size(), 2);
    EXPECT_TRUE(model->FindElementByIP("10.0.0.1", 8001).isEmpty());
    EXPECT_TRUE(model->FindElementByIP("10.0.0.1", 8000 + 65536).isEmpty());
    EXPECT_EQ(model->FindElementByIPAndChannelNo("10.0.0.1", 2, 8000)->getGUID(), "c2");
    EXPECT_EQ(model->FindElementByIPAndChannelNo("10.0.0.2", 2, 8000), nullptr);

    QVector<corvane::IElement*> elements;
    model->GetAllElements(elements);
    model->GetAllElements(elements);  // appends
    EXPECT_EQ(elements.size(), 8);
    QVector<corvane::IElement*> ofArea;
    EXPECT_TRUE(model->GetAllElementsByAreaID(ofArea, "a2"));
    EXPECT_EQ(ofArea.size(), 2);
    EXPECT_FALSE(model->GetAllElementsByAreaID(ofArea, "none"));
    QVector<corvane::IGroup*> groups;
    model->GetAllAreas(groups);
    EXPECT_EQ(groups.size(), 2);
    QVector<CAreaModel*> direct{nullptr};
    model->GetChildAreaModels(direct);  // the outer model holds its inner model only
    EXPECT_TRUE(direct.isEmpty());
}

TEST_F(LogicModelTest, DeletingOnTheOuterModelFindsNoDirectArea) {
    auto model = watch(new COpenLogicModel(areasWithCameras(), m_layer.groupManager(), nullptr,
                                           StruResouceOfElementParam()));
    model->DeleteAreaModel("a1");
    EXPECT_EQ(areas(*model), (std::vector<std::string>{"a1", "a2"}));
}

// Area and element events leave through the inner model; the outer one only passes site events.
TEST_F(LogicModelTest, EventsLeaveThroughTheInnerModel) {
    auto cam = camera("a1", "c1", "10.0.0.1", 8000, 1);
    auto model = logic();
    QVector<CLogicModel*> inner;
    model->GetChildLogicModels(inner);
    ASSERT_EQ(inner.size(), 1);
    QSignalSpy innerAreas(inner[0], &CLogicModel::SignalAreaEvent);
    QSignalSpy innerElements(inner[0], &CLogicModel::SignalElementEvent);
    QSignalSpy outerAreas(model.get(), &CLogicModel::SignalAreaEvent);
    QSignalSpy outerSites(model.get(), &CAbstractSiteModel::SignalSiteEvent);
    cam->setOnline(false);
    manager().renameGroup("a2", "Other");
    manager().addGroup("a3", "Third");
    deliver();
    EXPECT_EQ(innerElements.count(), 1);
    EXPECT_EQ(innerAreas.count(), 1);
    EXPECT_EQ(outerAreas.count(), 0);
    EXPECT_EQ(outerSites.count(), 1);
    EXPECT_EQ(areas(*model).size(), 3u);
}

TEST_F(LogicModelTest, NullManagerGivesAnEmptyTree) {
    auto model = watch(new CLogicModel(areasWithCameras(), nullptr, nullptr, {}));
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->FindAreaModelByAreaID("a1"), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Checked models

TEST_F(LogicModelTest, CheckedModelsKeepTheCheckStateUnderTheTreesRole) {
    camera("a1", "c1", "10.0.0.1", 8000, 1);
    CKeyTranslator translator({{"All", "Everything"}});
    LogicNodeParam p = areasWithCameras();
    p.showEncodingChannelHeader = true;
    auto model = watch(new CCheckedGroupModel(p, m_layer.groupManager(), nullptr));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Everything");
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 0);
    EXPECT_TRUE(model->headerData(0, Qt::Horizontal, HeaderCheckFlagRole).toBool());
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);

    const QModelIndex area = model->index(0, 0);
    const QModelIndex header = model->index(0, 0, area);
    const QModelIndex cam = model->index(1, 0, area);
    EXPECT_EQ(cam.data(ElementGUIDRole).toString(), "c1");
    EXPECT_EQ(area.data(Qt::CheckStateRole).toInt(), 0);
    EXPECT_EQ(cam.data(Qt::CheckStateRole).toInt(), 0);
    EXPECT_TRUE(model->setData(cam, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(cam.data(Qt::CheckStateRole).toInt(), 2);
    EXPECT_EQ(cam.data(CheckedRole).toInt(), 2);
    // The header row never had the role: no check state, though it is checkable.
    EXPECT_FALSE(header.data(Qt::CheckStateRole).isValid());
    EXPECT_TRUE(model->flags(header) & Qt::ItemIsUserCheckable);
    // The root is no item: its flags stay as the model contract wants them.
    EXPECT_FALSE(model->flags(QModelIndex()) & Qt::ItemIsUserCheckable);
}

TEST_F(LogicModelTest, CheckedEncodeModelShowsAreasWithTheirCamerasOnly) {
    camera("a1", "c1", "10.0.0.1", 8000, 1);
    manager().addElement("a1",
                         manager().newElement<CFakeElement>(elementSpec("in", E::AlarmInput)));
    auto model = watch(new CCheckedEncodeGroupModel(m_layer.groupManager(), nullptr));
    EXPECT_TRUE(model->inherits("Kovrel::CEncodeLogicModel"));
    const QModelIndex area = model->index(0, 0);
    ASSERT_EQ(model->rowCount(area), 1);
    EXPECT_EQ(model->index(0, 0, area).data(ElementGUIDRole).toString(), "c1");
}

// ---------------------------------------------------------------------------------------------
// Factories

class CCustomAreaModel : public CAreaModel {
public:
    using CAreaModel::CAreaModel;
};

class CCustomAreaItem : public CAreaNickNameItem {
public:
    explicit CCustomAreaItem(std::shared_ptr<corvane::IGroup> area)
        : CAreaNickNameItem(std::move(area), nullptr) {
        setData(QStringLiteral("custom"), Qt::ToolTipRole);
    }
};

class CAreaFactory : public CAreaModelFactory {
public:
    bool makeModels = true;
    int models = 0;
    CAbstractAreaModel* CreateAreaModel(LogicNodeParam param,
                                        std::shared_ptr<corvane::IGroupManager> manager,
                                        std::shared_ptr<corvane::IGroup> area,
                                        const std::vector<std::shared_ptr<E>>& elements,
                                        CLogicModelFactory* factory, QObject* parent) override {
        if (!makeModels) return nullptr;
        ++models;
        return new CCustomAreaModel(param, manager, area, elements, factory, parent, {});
    }
    CAbstractAreaModel* CreateAreaModel(LogicNodeParam, std::shared_ptr<corvane::IGroupManager>,
                                        std::shared_ptr<corvane::IGroup>, CLogicModelFactory*,
                                        QObject*) override {
        return nullptr;
    }
    CAbstractAreaModel* CreateAreaModel(LogicNodeParam param,
                                        std::shared_ptr<corvane::IGroupManager> manager,
                                        const std::string& guid, CLogicModelFactory* factory,
                                        QObject* parent) override {
        if (!makeModels) return nullptr;
        ++models;
        return new CCustomAreaModel(param, manager, guid, factory, parent, {}, std::string());
    }
    CAbstractAreaItem* CreateAreaItem(std::shared_ptr<corvane::IGroup> area) override {
        return new CCustomAreaItem(std::move(area));
    }
};

class CFactory : public CLogicModelFactory {
public:
    CAreaFactory areas;
    CSiteModelFactory* GetSiteModelFactory() override { return nullptr; }
    CAreaModelFactory* GetAreaModelFactory() override { return &areas; }
    CElementModelFactory* GetElementModelFactory() override { return nullptr; }
};

TEST_F(LogicModelTest, FactoriesSupplyAreaModelsAndRowsUntilTheyAreGone) {
    auto* factory = new CFactory;
    auto model =
        watch(new CLogicModel(areasWithCameras(), m_layer.groupManager(), factory, nullptr, {}));
    EXPECT_EQ(factory->areas.models, 2);
    EXPECT_NE(dynamic_cast<CCustomAreaModel*>(model->FindAreaModelByAreaID("a1")), nullptr);
    EXPECT_EQ(model->index(0, 0).data(Qt::ToolTipRole).toString(), "custom");

    manager().addGroup("a3", "Third");
    deliver();
    EXPECT_EQ(factory->areas.models, 3);
    EXPECT_EQ(model->index(2, 0).data(Qt::ToolTipRole).toString(), "custom");

    // A factory that returns null, then one deleted by its owner: the defaults are built.
    factory->areas.makeModels = false;
    manager().addGroup("a4", "Fourth");
    deliver();
    EXPECT_EQ(dynamic_cast<CCustomAreaModel*>(model->FindAreaModelByAreaID("a4")), nullptr);
    EXPECT_EQ(model->index(3, 0).data(Qt::ToolTipRole).toString(), "custom");
    delete factory;
    manager().addGroup("a5", "Fifth");
    deliver();
    EXPECT_FALSE(model->index(4, 0).data(Qt::ToolTipRole).isValid());
    EXPECT_EQ(model->index(4, 0).data().toString(), "Fifth");
}

}  // namespace
