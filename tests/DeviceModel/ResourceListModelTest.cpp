// The list models of the resource kinds, each under the model tester, driven by the in-memory
// layer from its own thread. One typed suite covers every list kind; what differs per kind is in
// its case record (ResourceTestSupport.h).

#include <QMetaMethod>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "DeviceModel/ResourceTestSupport.h"
#include "QuorixGUIToolkit/StandardItem.h"

void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '[' << texts.join(", ").toStdString() << ']';
}

namespace DeviceModelTest {

// A slot that holds the layer's thread inside an observer call until the test lets it go.
class CCallHolder : public QObject {
    Q_OBJECT

public:
    std::atomic<bool> entered{false};
    std::atomic<bool> released{false};

public slots:
    void hold() {
        entered = true;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!released && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
    }
};

namespace {

using DeviceParam = corvane::IAbstractDeviceObserver::Param;

template <class Case>
class ResourceListModelTest : public LayerFixture {
protected:
    using Model = typename Case::Model;
    using Fake = typename Case::Fake;

    std::shared_ptr<Fake> addFake(const std::string& guid, const std::string& name,
                                  unsigned int no = 1, bool online = true) {
        ResourceSpec spec;
        spec.guid = guid;
        spec.name = name;
        spec.no = no;
        spec.online = online;
        auto fake = Case::add(*device, spec);
        settle();
        return fake;
    }

    std::unique_ptr<Model> makeModel(typename Case::List items) {
        return watch(Case::make(device, std::move(items), manager(), kDeviceGUID));
    }

    std::unique_ptr<Model> watch(std::unique_ptr<Model> model) {
        m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Warning));
        return model;
    }

    DeviceParam childEvent(int type, const std::string& guid, const std::string& name = {}) {
        DeviceParam param;
        param.strDeviceGUID = kDeviceGUID;
        param.type = type;
        param.strChildGUID = guid;
        param.strChildText2 = guid;
        param.strChildText1 = name;
        return param;
    }

    void fireRowCode(Fake& fake, int type) {
        typename Case::RowParam param;
        param.strGUID = fake.getGUID();
        param.type = type;
        fake.fire(param);
        settle();
    }

    // Holds the layer's thread in the call that `signal` of `sender` makes, runs `destroy` on
    // this thread meanwhile, and lets the call go once the destroying thread waits for it.
    void destroyDuringCall(QObject* sender, const char* signal, const std::function<void()>& raise,
                           const std::function<void()>& destroy) {
        CCallHolder holder;
        const QMetaObject* meta = sender->metaObject();
        const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(signal));
        ASSERT_GE(index, 0) << signal;
        const int slot = holder.metaObject()->indexOfSlot("hold()");
        ASSERT_TRUE(QObject::connect(sender, meta->method(index), &holder,
                                     holder.metaObject()->method(slot), Qt::DirectConnection));
        raise();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!holder.entered && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        ASSERT_TRUE(holder.entered);
        std::thread releaser([&] {
            while (layer.thread().waitingUnregisters() == 0 &&
                   std::chrono::steady_clock::now() < deadline) {
                std::this_thread::yield();
            }
            holder.released = true;
        });
        destroy();
        releaser.join();
        EXPECT_TRUE(std::chrono::steady_clock::now() < deadline) << "the destructor did not wait";
        settle();
    }

private:
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

struct CaseNames {
    template <class Case>
    static std::string GetName(int) {
        std::string name = Case::name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    }
};

using ListKinds =
    ::testing::Types<AlarmInputCase, AlarmOutputCase, AudioInputCase, BroadcastCase, RadarCase,
                     LaneControllerCase, ChannelCase, ZoneCase, CardReaderCase>;
TYPED_TEST_SUITE(ResourceListModelTest, ListKinds, CaseNames);

TYPED_TEST(ResourceListModelTest, RowsShowTheObjectsRolesIconAndColour) {
    using Case = TypeParam;
    const std::string backName("Back\0door", 9);
    auto front = this->addFake("r-front", "Front", 7, true);
    auto back = this->addFake("r-back", backName, 4000000000u, false);
    auto model = this->makeModel(Case::list({front, back}));
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->columnCount(), 1);

    const struct {
        std::string guid;
        QString text;
        unsigned int no;
        bool online;
    } rows[] = {
        {"r-front", "Front", 7, true},
        {"r-back", Case::nameToZero ? QString("Back") : QString::fromStdString(backName),
         4000000000u, false},
    };
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(rows[row].guid);
        const QStandardItem* item = model->item(row);
        EXPECT_EQ(item->data(Kovrel::NodeTypeRole), QVariant(Case::nodeType));
        EXPECT_EQ(item->text(), rows[row].text);
        EXPECT_EQ(item->data(Kovrel::DeviceGUIDRole).toString(),
                  QString::fromStdString(kDeviceGUID));
        EXPECT_EQ(item->data(Case::guidRole).toString(), QString::fromStdString(rows[row].guid));
        if (Case::owner) {
            EXPECT_EQ(item->data(Kovrel::OwnerGUIDRole).toString(),
                      QString::fromStdString(kOwnerGUID));
        } else {
            EXPECT_FALSE(item->data(Kovrel::OwnerGUIDRole).isValid());
        }
        if (Case::numberRole != 0) {
            // An unsigned int, so a number above the signed range does not read back negative.
            EXPECT_EQ(item->data(Case::numberRole), QVariant(rows[row].no));
        }
        const bool online = rows[row].online;
        EXPECT_EQ(item->icon().cacheKey(),
                  icons().GetIcon(online ? Case::online : Case::offline).cacheKey());
        EXPECT_EQ(item->data(Qt::ForegroundRole).value<QColor>(),
                  online ? icons().GetOnlineColor() : icons().GetOfflineColor());
        EXPECT_EQ(item->data(Kovrel::CheckedRole), QVariant(0));
        EXPECT_EQ(item->isEditable(), Case::editable);
        EXPECT_FALSE(item->isCheckable());
    }
}

// The device event table: every type (and for the batch removal every kind code) against one
// list that shows one object while the device holds a second one. The kind's own codes bring the
// list to the device's; every other code leaves it as it is.
TYPED_TEST(ResourceListModelTest, DeviceEventsActOnlyOnTheKindsOwnCodes) {
    using Case = TypeParam;
    auto shown = this->addFake("r-shown", "Shown");
    this->addFake("r-other", "Other");
    const EventCodes codes = Case::events();
    const int batchKinds[] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256};

    for (int type = -1; type <= 60; ++type) {
        for (int kind : batchKinds) {
            if (type != Kovrel::kBatchRemovalEvent && kind != 0) {
                continue;
            }
            auto model = this->makeModel(Case::list({shown}));
            DeviceParam event = this->childEvent(type, "r-shown");
            event.strChildText2 = "r-other";
            event.strChildText1 = "Other";
            event.setGUIDs = {"r-shown"};
            event.kind = kind;
            this->fireDeviceEvent(event);

            QStringList expected{"Shown"};
            if (type == codes.added ||
                std::count(codes.removed.begin(), codes.removed.end(), type) > 0 ||
                (type == Kovrel::kBatchRemovalEvent && codes.batchKind != 0 &&
                 kind == codes.batchKind)) {
                expected << "Other";
            }
            EXPECT_EQ(rowTexts(*model), expected) << "type " << type << ", kind " << kind;
        }
    }
}

TYPED_TEST(ResourceListModelTest, AnObjectIsShownOnceHoweverOftenItArrives) {
    using Case = TypeParam;
    auto a = this->addFake("r-a", "A");
    auto b = this->addFake("r-b", "B");
    auto model = this->makeModel(Case::list({a, a, nullptr, b}));
    EXPECT_EQ(rowTexts(*model), QStringList({"A", "B"}));

    this->addFake("r-c", "C");  // raises the child-added event
    EXPECT_EQ(rowTexts(*model), QStringList({"A", "B", "C"}));

    // The same child-added event again, and one for an object shown from the start.
    this->fireDeviceEvent(this->childEvent(Case::events().added, "r-c", "C"));
    this->fireDeviceEvent(this->childEvent(Case::events().added, "r-a", "A"));
    EXPECT_EQ(rowTexts(*model), QStringList({"A", "B", "C"}));
    EXPECT_TRUE(Case::shows(*model, "r-c"));
}

// A batch joins the model in one announced insertion (the column first, never inside it) and
// keeps the once-only rule within itself and against the rows already shown.
TYPED_TEST(ResourceListModelTest, ABatchJoinsInOneInsertionAndShowsEachObjectOnce) {
    using Case = TypeParam;
    auto a = this->addFake("r-a", "A");
    auto b = this->addFake("r-b", "B");
    auto c = this->addFake("r-c", "C");
    auto model = this->makeModel(Case::list({}));
    QStringList log;
    QObject::connect(model.get(), &QAbstractItemModel::columnsInserted, [&] { log << "column"; });
    QObject::connect(model.get(), &QAbstractItemModel::rowsAboutToBeInserted,
                     [&](const QModelIndex&, int first, int last) {
                         log << QString("about %1-%2").arg(first).arg(last);
                     });
    QObject::connect(model.get(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) {
                         log << QString("inserted %1-%2").arg(first).arg(last);
                     });

    model->addResources(Case::list({a, b, nullptr, a}));
    EXPECT_EQ(rowTexts(*model), QStringList({"A", "B"}));
    EXPECT_EQ(log, QStringList({"column", "about 0-1", "inserted 0-1"}));

    log.clear();
    model->addResources(Case::list({c, b}));
    model->addResources(Case::list({}));
    EXPECT_EQ(rowTexts(*model), QStringList({"A", "B", "C"}));
    EXPECT_EQ(log, QStringList({"about 2-2", "inserted 2-2"}));
    EXPECT_TRUE(Case::shows(*model, "r-c"));

    // The batch's rows follow their objects like any other row.
    ASSERT_TRUE(this->device->removeResource(Case::kind, "r-a"));
    this->settle();
    EXPECT_EQ(rowTexts(*model), QStringList({"B", "C"}));
    model->addResources(Case::list({a}));
    EXPECT_EQ(rowTexts(*model), QStringList({"B", "C", "A"}));
}

TYPED_TEST(ResourceListModelTest, ARemovedObjectCanComeBack) {
    using Case = TypeParam;
    auto a = this->addFake("r-a", "A");
    auto b = this->addFake("r-b", "B");
    auto model = this->makeModel(Case::list({a, b}));

    ASSERT_TRUE(this->device->removeResource(Case::kind, "r-a"));
    this->settle();
    EXPECT_EQ(rowTexts(*model), QStringList({"B"}));
    EXPECT_FALSE(Case::shows(*model, "r-a"));

    // A removal of what is no longer shown changes nothing.
    this->fireDeviceEvent(this->childEvent(Case::events().removed.front(), "r-a"));
    EXPECT_EQ(rowTexts(*model), QStringList({"B"}));

    this->addFake("r-a", "A again");
    EXPECT_EQ(rowTexts(*model), QStringList({"B", "A again"}));
    EXPECT_TRUE(Case::shows(*model, "r-a"));

    // Rows that leave by the toolkit's own removal take their GUIDs along, so they can come back,
    // as the device lists them.
    model->OnRemoveAllRows();
    EXPECT_FALSE(Case::shows(*model, "r-a"));
    this->fireDeviceEvent(this->childEvent(Case::events().added, "r-b", "B"));
    EXPECT_EQ(rowTexts(*model), QStringList({"B", "A again"}));
    EXPECT_TRUE(Case::shows(*model, "r-a"));
}

TYPED_TEST(ResourceListModelTest, RowEventsFollowTheKindsOwnCodes) {
    using Case = TypeParam;
    auto a = this->addFake("r-a", "A", 1, true);
    auto model = this->makeModel(Case::list({a}));
    const QStandardItem* row = model->item(0);
    auto look = [row] {
        return std::make_tuple(row->icon().cacheKey(),
                               row->data(Qt::ForegroundRole).value<QColor>().name(), row->text());
    };
    const auto onlineIcon = icons().GetIcon(Case::online).cacheKey();
    const auto offlineIcon = icons().GetIcon(Case::offline).cacheKey();
    const QString onlineColor = icons().GetOnlineColor().name();
    const QString offlineColor = icons().GetOfflineColor().name();

    this->fireRowCode(*a, Case::rowCodes[1]);
    EXPECT_EQ(look(), std::make_tuple(offlineIcon, offlineColor, QString("A")));
    this->fireRowCode(*a, Case::rowCodes[0]);
    EXPECT_EQ(look(), std::make_tuple(onlineIcon, onlineColor, QString("A")));
    a->rename("A renamed");  // raises the kind's new-name code
    this->settle();
    EXPECT_EQ(look(), std::make_tuple(onlineIcon, onlineColor, QString("A renamed")));

    // The look comes from the code, not from asking the object again.
    a->setOnline(false);
    this->settle();
    const auto offline = look();
    EXPECT_EQ(std::get<0>(offline), offlineIcon);
    for (int type = -1; type <= 6; ++type) {
        if (std::count(std::begin(Case::rowCodes), std::end(Case::rowCodes), type) == 0) {
            this->fireRowCode(*a, type);
            EXPECT_EQ(look(), offline) << "code " << type;
        }
    }
}

TYPED_TEST(ResourceListModelTest, RemovalFindsItsRowByTheKindsRule) {
    using Case = TypeParam;
    auto a = this->addFake("r-a", "A");
    auto model = this->makeModel(Case::list({a}));
    // A row that shows A's GUID but holds no object, ahead of A's own row.
    auto* foreign = new QuorixGUIToolkit::CStandardItem("Foreign");
    foreign->setData(QString("r-a"), Case::guidRole);
    model->insertRow(0, foreign);

    Case::removeByRule(*model, "r-a");
    if (Case::removal == Removal::ShownRowConfirmed) {
        // Only the first row that shows the GUID is looked at, and it does not confirm it.
        EXPECT_EQ(rowTexts(*model), QStringList({"Foreign", "A"}));
        EXPECT_TRUE(Case::shows(*model, "r-a"));
    } else {
        EXPECT_EQ(rowTexts(*model), QStringList({"Foreign"}));
        EXPECT_FALSE(Case::shows(*model, "r-a"));
    }
}

TYPED_TEST(ResourceListModelTest, WithoutDeviceAndManagerItListsAndHearsNothing) {
    using Case = TypeParam;
    auto a = this->addFake("r-a", "A");
    auto model = this->watch(Case::make(nullptr, Case::list({a}), nullptr, kDeviceGUID));
    EXPECT_EQ(rowTexts(*model), QStringList({"A"}));
    EXPECT_FALSE(this->device->hasObservers());
    this->addFake("r-b", "B");
    EXPECT_EQ(rowTexts(*model), QStringList({"A"}));
}

TYPED_TEST(ResourceListModelTest, WithoutDeviceItTakesTheDeviceFromTheManager) {
    using Case = TypeParam;
    auto model = this->watch(Case::make(nullptr, {}, this->manager(), kDeviceGUID));
    this->addFake("r-b", "B");
    EXPECT_EQ(rowTexts(*model), QStringList({"B"}));
}

TYPED_TEST(ResourceListModelTest, ModelAndRowsLeaveTheLayerWhenDestroyed) {
    using Case = TypeParam;
    auto a = this->addFake("r-a", "A");
    auto b = this->addFake("r-b", "B");
    auto model = this->makeModel(Case::list({a, b}));
    EXPECT_TRUE(this->device->hasObservers());
    EXPECT_TRUE(a->hasObservers());

    this->device->removeResource(Case::kind, "r-b");  // the row leaves its object as it goes
    this->settle();
    EXPECT_FALSE(b->hasObservers());

    model.reset();
    EXPECT_FALSE(this->device->hasObservers());
    EXPECT_FALSE(a->hasObservers());
}

// The layer keeps raising device and row events while the model goes; nothing may reach it after.
TYPED_TEST(ResourceListModelTest, ShutDownWhileEventsAreInFlight) {
    using Case = TypeParam;
    auto a = this->addFake("r-a", "A");
    auto b = this->addFake("r-b", "B");
    for (int round = 0; round < 3; ++round) {
        auto model = this->makeModel(Case::list({a, b}));
        for (int i = 0; i < 200; ++i) {
            a->rename("A" + std::to_string(i));
            b->setOnline(i % 2 == 0);
            const std::string guid = "r-x" + std::to_string(i);
            ResourceSpec spec;
            spec.guid = guid;
            spec.name = guid;
            Case::add(*this->device, spec);
            this->device->removeResource(Case::kind, guid);
        }
        QCoreApplication::sendPostedEvents();
        model.reset();
        this->settle();
        EXPECT_FALSE(this->device->hasObservers());
        EXPECT_FALSE(a->hasObservers());
        EXPECT_FALSE(b->hasObservers());
    }
}

TYPED_TEST(ResourceListModelTest, ModelDestructorWaitsForADeviceCallUnderWay) {
    using Case = TypeParam;
    auto a = this->addFake("r-a", "A");
    auto model = this->makeModel(Case::list({a}));
    this->destroyDuringCall(
        model.get(), Case::deviceSignal,
        [&] { this->device->fire(this->childEvent(Case::events().added, "r-a")); },
        [&] { model.reset(); });
    EXPECT_FALSE(this->device->hasObservers());
}

TYPED_TEST(ResourceListModelTest, RowDestructorWaitsForARowCallUnderWay) {
    using Case = TypeParam;
    auto a = this->addFake("r-a", "A");
    auto model = this->makeModel(Case::list({a}));
    auto* row = dynamic_cast<QObject*>(model->item(0));
    ASSERT_NE(row, nullptr);
    this->destroyDuringCall(
        row, Case::rowSignal,
        [&] {
            typename Case::RowParam param;
            param.strGUID = "r-a";
            param.type = Case::rowCodes[1];
            a->fire(param);
        },
        [&] { model->removeRow(0); });
    EXPECT_FALSE(a->hasObservers());
    EXPECT_EQ(model->rowCount(), 0);
}

// ---------------------------------------------------------------------------------------------

class ResourceListTest : public LayerFixture {};

TEST_F(ResourceListTest, TheZoneCodeTakesZonesAndAudioInputsEachFromItsOwnList) {
    ResourceSpec spec;
    std::vector<std::shared_ptr<KovrelTest::CFakeZone>> zones;
    std::vector<std::shared_ptr<KovrelTest::CFakeAudioInput>> audioInputs;
    for (const char* guid : {"z-1", "z-2"}) {
        spec.guid = spec.name = guid;
        zones.push_back(device->addZone(spec));
    }
    for (const char* guid : {"a-1", "a-2"}) {
        spec.guid = spec.name = guid;
        audioInputs.push_back(device->addAudioInput(spec));
    }
    spec.guid = spec.name = "i-1";
    auto alarmInput = device->addAlarmInput(spec);
    settle();
    Kovrel::CIZoneModel zoneModel(device, {zones.begin(), zones.end()}, manager(), kDeviceGUID);
    Kovrel::CIAudioInputModel audioModel(device, {audioInputs.begin(), audioInputs.end()},
                                         manager(), kDeviceGUID);
    Kovrel::CIAlarmInputModel alarmModel(device, {alarmInput}, manager(), kDeviceGUID);
    const auto mode = QAbstractItemModelTester::FailureReportingMode::Warning;
    QAbstractItemModelTester zoneTester(&zoneModel, mode), audioTester(&audioModel, mode),
        alarmTester(&alarmModel, mode);

    // Each batch removal of the device names its kind's code: the alarm inputs' 2, then 128 for
    // a zone and for an audio input.
    ASSERT_TRUE(device->removeResources(ResourceKind::AlarmInput, {"i-1"}));
    settle();
    EXPECT_EQ(rowTexts(zoneModel), QStringList({"z-1", "z-2"}));
    EXPECT_EQ(rowTexts(audioModel), QStringList({"a-1", "a-2"}));
    EXPECT_EQ(rowTexts(alarmModel), QStringList());

    ASSERT_TRUE(device->removeResources(ResourceKind::Zone, {"z-1"}));
    ASSERT_TRUE(device->removeResources(ResourceKind::AudioInput, {"a-1"}));
    settle();
    EXPECT_EQ(rowTexts(zoneModel), QStringList({"z-2"}));
    EXPECT_EQ(rowTexts(audioModel), QStringList({"a-2"}));
}

TEST(ResourceRowTest, ARowWithoutObjectIsUncheckedOnlyWhereItsKindSaysSo) {
    Kovrel::CAlarmInputNickNameItem<std::shared_ptr<corvane::IAbstractAlarmInput>> alarmInput(
        nullptr);
    EXPECT_EQ(alarmInput.data(Kovrel::CheckedRole), QVariant(0));
    EXPECT_FALSE(alarmInput.data(Kovrel::NodeTypeRole).isValid());
    Kovrel::CControllerNickNameItem<std::shared_ptr<corvane::IAbstractLaneController>>
        laneController(nullptr);
    EXPECT_FALSE(laneController.data(Kovrel::CheckedRole).isValid());
}

TEST(SharedResourceTextTest, EqualTextsShareOneCopyAndADifferentTextIsNeverStale) {
    using Kovrel::sharedResourceText;
    using Kovrel::SharedText;
    const QString first = sharedResourceText(SharedText::DeviceGUID, "dev-1");
    const QString again = sharedResourceText(SharedText::DeviceGUID, "dev-1");
    EXPECT_EQ(again, QStringLiteral("dev-1"));
    EXPECT_EQ(again.constData(), first.constData());
    // Each kind keeps its own last text: an owner GUID in between changes no device GUID.
    EXPECT_EQ(sharedResourceText(SharedText::OwnerGUID, "owner"), QStringLiteral("owner"));
    EXPECT_EQ(sharedResourceText(SharedText::DeviceGUID, "dev-1").constData(), first.constData());
    EXPECT_EQ(sharedResourceText(SharedText::DeviceGUID, "dev-2"), QStringLiteral("dev-2"));
    EXPECT_EQ(sharedResourceText(SharedText::DeviceGUID, "dev-1"), QStringLiteral("dev-1"));
    EXPECT_TRUE(sharedResourceText(SharedText::DeviceGUID, "").isEmpty());
}

// A burst of channels added reaches the list as one read of the device's channels: the manager is
// asked for no copy of each channel the events name, except where a GUID stands in the device's
// list under another object than its row's, which the copy tells.
TEST_F(ResourceListTest, ABurstOfAddedChannelsIsOneReadOfTheDevicesList) {
    ResourceSpec spec;
    spec.guid = "ch-0";
    device->addChannel(spec);
    settle();
    std::vector<std::shared_ptr<corvane::IAbstractChannel>> channels;
    manager()->createAllChannelCopys(channels, kDeviceGUID);
    Kovrel::CIDeviceChannelModel model(Kovrel::VideoDeviceNodeParam::ChannelParam(1), channels,
                                       device, manager(), kDeviceGUID);
    std::mutex mutex;
    std::map<std::string, int> reads;
    const auto count = [&] {
        layer.thread().setBeforeRead([&](int, const char* what, const std::string&) {
            std::lock_guard<std::mutex> lock(mutex);
            ++reads[what];
        });
    };
    const auto holds = [&](int row) {
        auto* item =
            dynamic_cast<Kovrel::CChannelItem<std::shared_ptr<corvane::IAbstractChannel>>*>(
                model.item(row));
        return item ? item->getResource().get() : nullptr;
    };

    count();
    for (const char* guid : {"ch-1", "ch-2", "ch-3", "ch-4"}) {
        spec.guid = guid;
        device->addChannel(spec);
    }
    settle();
    layer.thread().setBeforeRead(nullptr);
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_TRUE(model.IsExistChannel("ch-4"));
    EXPECT_EQ(reads["createResourceCopy"], 0);
    EXPECT_EQ(reads["createAllResourceCopys"], 1);

    // ch-2 leaves and comes back as another object, in one burst: its row is built anew.
    reads.clear();
    count();
    device->removeResource(KovrelTest::ResourceKind::Channel, "ch-2");
    spec.guid = "ch-2";
    device->addChannel(spec);
    settle();
    layer.thread().setBeforeRead(nullptr);
    ASSERT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.index(4, 0).data(Kovrel::ChannelGUIDRole).toString(), "ch-2");
    EXPECT_EQ(holds(4), device->channel("ch-2").get());
    EXPECT_TRUE(model.IsExistChannel("ch-2"));
    EXPECT_EQ(reads["createResourceCopy"], 1);
}

TEST_F(ResourceListTest, TheRowsOfAListShareOneCopyOfTheirDeviceGUID) {
    ResourceSpec spec;
    spec.guid = "ch-1";
    device->addChannel(spec);
    spec.guid = "ch-2";
    device->addChannel(spec);
    settle();
    std::vector<std::shared_ptr<corvane::IAbstractChannel>> channels;
    manager()->createAllChannelCopys(channels, kDeviceGUID);
    Kovrel::CIDeviceChannelModel model(Kovrel::VideoDeviceNodeParam::ChannelParam(1), channels,
                                       device, manager(), kDeviceGUID);
    ASSERT_EQ(model.rowCount(), 2);
    const QString firstDevice = model.index(0, 0).data(Kovrel::DeviceGUIDRole).toString();
    const QString secondDevice = model.index(1, 0).data(Kovrel::DeviceGUIDRole).toString();
    EXPECT_EQ(firstDevice, QString::fromStdString(kDeviceGUID));
    EXPECT_EQ(firstDevice.constData(), secondDevice.constData());
    EXPECT_EQ(model.index(1, 0).data(Kovrel::ChannelGUIDRole).toString(), QStringLiteral("ch-2"));
    EXPECT_TRUE(model.IsExistChannel("ch-1"));
    EXPECT_TRUE(model.IsExistChannel("ch-2"));
}

TEST_F(ResourceListTest, ZoneRowsGoWhereTheyAreAddedAndTheOneShownFirstIsRemovedFirst) {
    ResourceSpec spec;
    spec.guid = spec.name = "z-1";
    auto first = device->addZone(spec);
    spec.guid = spec.name = "z-2";
    auto second = device->addZone(spec);
    settle();
    Kovrel::CIZoneModel model(device, {}, manager(), kDeviceGUID);
    QAbstractItemModelTester tester(&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    model.addZone(first, 0);
    model.addZone("z-2", 0);  // copied from the manager, put first
    EXPECT_EQ(rowTexts(model), QStringList({"z-2", "z-1"}));
    model.removeZone("z-2");
    EXPECT_EQ(rowTexts(model), QStringList({"z-1"}));
}

}  // namespace
}  // namespace DeviceModelTest

#include "ResourceListModelTest.moc"
