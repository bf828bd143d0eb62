// Doors with their readers, and the device-level reader list, driven by the in-memory layer.
// The reader list's own rows and events are covered with the other list kinds.

#include <Kovrel/DeviceModel/DoorModel.h>
#include "DeviceModel/ResourceTestSupport.h"

namespace DeviceModelTest {
namespace {

using DeviceParam = corvane::IAbstractDeviceObserver::Param;
using Kovrel::CICardReaderModel;
using Kovrel::CIDoorModel;
using Kovrel::VideoDeviceNodeParam;

// Fixture with two doors, numbers 1 and 3, and four readers, which the models must sort by door
// number: two serve door 3, one serves no door and one names door 9, which no test adds.
class DoorModelTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        door1 = addDoor("d-1", "Door 1", 1);
        // The explicit length 8 keeps the zero byte and the x after it in the name: six
        // characters, the zero, the x. The tests expect the text "Door 3", so what is shown has to
        // end at the zero byte. The door also starts offline, for the icon and colour checks.
        door3 = addDoor("d-3", std::string("Door 3\0x", 8), 3, false);
        addReader("r-3a", "Reader 3a", 3);
        addReader("r-3b", "Reader 3b", 3);
        addReader("r-free", "Free reader", CICardReaderModel::kNoDoor);
        // With no door 9 this reader has no row to go under, and it isn't a free reader either, so
        // it must appear in neither tree.
        addReader("r-9", "Reader of no door", 9);
        settle();
        // Read by makeDoors(), so a test that wants other rows changes param before it builds the
        // model.
        param.bDoor = true;
        param.bCardReader = true;
    }

    std::shared_ptr<KovrelTest::CFakeDoor> addDoor(const std::string& guid, const std::string& name,
                                                   unsigned int no, bool online = true) {
        ResourceSpec spec;
        spec.guid = guid;
        spec.name = name;
        spec.no = no;
        spec.online = online;
        return device->addDoor(spec);
    }

    std::shared_ptr<KovrelTest::CFakeCardReader> addReader(const std::string& guid,
                                                           const std::string& name,
                                                           unsigned int doorNo) {
        ResourceSpec spec;
        spec.guid = guid;
        spec.name = name;
        spec.doorNo = doorNo;
        return device->addCardReader(spec);
    }

    // Only the doors are handed over. The readers beneath them have to be found through the
    // device, by the door number each one carries.
    std::unique_ptr<CIDoorModel> makeDoors() {
        auto model = std::make_unique<CIDoorModel>(
            param, std::vector<std::shared_ptr<corvane::IAbstractDoor>>{door1, door3}, device,
            manager(), kDeviceGUID);
        watch(model.get());
        return model;
    }

    std::unique_ptr<CICardReaderModel> makeFreeReaders() {
        auto model = std::make_unique<CICardReaderModel>(device, manager(), kDeviceGUID,
                                                         CICardReaderModel::kNoDoor);
        watch(model.get());
        return model;
    }

    void watch(QAbstractItemModel* model) { watchTree(model, m_testers); }

    // Builds a child-added event as the device would send it, with the new resource's GUID in
    // strChildText2. The tests use type 41 for a reader and 43 for a door.
    DeviceParam added(int type, const std::string& guid) {
        DeviceParam event;
        event.strDeviceGUID = kDeviceGUID;
        event.type = type;
        event.strChildText2 = guid;
        return event;
    }

    VideoDeviceNodeParam param;
    std::shared_ptr<KovrelTest::CFakeDoor> door1;
    std::shared_ptr<KovrelTest::CFakeDoor> door3;

private:
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

TEST_F(DoorModelTest, ReadersShowUnderTheDoorTheyServeAndTheRestAtDeviceLevel) {
    auto doors = makeDoors();
    auto freeReaders = makeFreeReaders();
    EXPECT_EQ(treeText(*doors), "Door 1 Door 3[Reader 3a Reader 3b]");
    EXPECT_EQ(treeText(*freeReaders), "Free reader");
    EXPECT_TRUE(doors->isExistDoor("d-3"));

    const QModelIndex door = doors->index(1, 0);
    EXPECT_EQ(door.data(Kovrel::NodeTypeRole), QVariant(21));
    EXPECT_EQ(door.data(Kovrel::DoorGUIDRole).toString(), "d-3");
    EXPECT_EQ(door.data(Kovrel::DoorNoRole), QVariant(3u));
    EXPECT_EQ(door.data(Kovrel::DeviceGUIDRole).toString(), QString::fromStdString(kDeviceGUID));
    EXPECT_EQ(door.data(Kovrel::OwnerGUIDRole).toString(), QString::fromStdString(kOwnerGUID));
    EXPECT_EQ(door.data(Kovrel::CheckedRole), QVariant(0));
    // cacheKey() is equal only for copies of one icon, so the row must hand out the very icon the
    // provider keeps, not a second one loaded from the same image.
    EXPECT_EQ(door.data(Qt::DecorationRole).value<QIcon>().cacheKey(),
              icons().GetIcon(Kovrel::DeviceIconType::DoorOffline).cacheKey());
    EXPECT_EQ(door.data(Qt::ForegroundRole).value<QColor>(), icons().GetOfflineColor());
    // The row answers CheckedRole with 0 and yet offers the user no check box: the two are
    // independent.
    EXPECT_FALSE(doors->flags(door).testFlag(Qt::ItemIsUserCheckable));
    const QModelIndex reader = doors->index(0, 0, door);
    EXPECT_EQ(reader.data(Kovrel::CardReaderGUIDRole).toString(), "r-3a");
    EXPECT_FALSE(reader.data(Kovrel::OwnerGUIDRole).isValid());
}

TEST_F(DoorModelTest, TheNodeParameterChoosesDoorRowsReadersOrBoth) {
    // Without door rows the readers of all the given doors move up to the top level. Door 1 has
    // none, so only those of door 3 are left.
    param.bDoor = false;
    auto readersOnly = makeDoors();
    EXPECT_EQ(treeText(*readersOnly), "Reader 3a Reader 3b");
    param.bDoor = true;
    param.bCardReader = false;
    auto doorsOnly = makeDoors();
    EXPECT_EQ(treeText(*doorsOnly), "Door 1 Door 3");
}

TEST_F(DoorModelTest, ANewReaderJoinsTheListOfItsDoorOnceAndLeavesIt) {
    auto doors = makeDoors();
    auto freeReaders = makeFreeReaders();
    addReader("r-1", "Reader 1", 1);
    addReader("r-free2", "Free reader 2", CICardReaderModel::kNoDoor);
    settle();
    EXPECT_EQ(treeText(*doors), "Door 1[Reader 1] Door 3[Reader 3a Reader 3b]");
    EXPECT_EQ(treeText(*freeReaders), "Free reader Free reader 2");

    // The same child-added events again add nothing anywhere.
    fireDeviceEvent(added(41, "r-1"));
    // Events can repeat what a list already holds, since a resource may be found by lookup and
    // announced as well. The GUID must keep it from getting a second row.
    fireDeviceEvent(added(41, "r-free2"));
    EXPECT_EQ(treeText(*doors), "Door 1[Reader 1] Door 3[Reader 3a Reader 3b]");
    EXPECT_EQ(treeText(*freeReaders), "Free reader Free reader 2");

    ASSERT_TRUE(device->removeResource(ResourceKind::CardReader, "r-3a"));  // event 19
    ASSERT_TRUE(device->removeResource(ResourceKind::CardReader, "r-free"));
    settle();
    EXPECT_EQ(treeText(*doors), "Door 1[Reader 1] Door 3[Reader 3b]");
    EXPECT_EQ(treeText(*freeReaders), "Free reader 2");
}

TEST_F(DoorModelTest, DoorsComeOnceAndGoWithTheirReaders) {
    auto doors = makeDoors();
    auto freeReaders = makeFreeReaders();
    // The reader is added before its door, so door 5 has to collect readers that are already on
    // the device when it gets its row.
    addReader("r-5", "Reader 5", 5);
    addDoor("d-5", "Door 5", 5);
    settle();
    EXPECT_EQ(treeText(*doors), "Door 1 Door 3[Reader 3a Reader 3b] Door 5[Reader 5]");
    fireDeviceEvent(added(43, "d-5"));
    fireDeviceEvent(added(43, "d-1"));
    EXPECT_EQ(treeText(*doors), "Door 1 Door 3[Reader 3a Reader 3b] Door 5[Reader 5]");

    // Only the door is removed from the device. Reader 5 loses its row because the door's row
    // takes its children with it.
    ASSERT_TRUE(device->removeResource(ResourceKind::Door, "d-5"));  // event 21
    settle();
    EXPECT_EQ(treeText(*doors), "Door 1 Door 3[Reader 3a Reader 3b]");
    EXPECT_FALSE(doors->isExistDoor("d-5"));

    DeviceParam batch;
    batch.strDeviceGUID = kDeviceGUID;
    batch.type = Kovrel::kBatchRemovalEvent;
    batch.setGUIDs = {"d-1", "d-3", "r-free"};
    // The GUIDs match existing rows but the kind isn't the doors' own, which is 8. The model must
    // test the kind before it looks at the GUIDs, or doors would vanish here.
    batch.kind = 128;
    fireDeviceEvent(batch);
    EXPECT_EQ(treeText(*doors), "Door 1 Door 3[Reader 3a Reader 3b]");
    ASSERT_TRUE(device->removeResources(ResourceKind::Door, {"d-1", "d-3"}));  // kind 8
    settle();
    EXPECT_EQ(treeText(*doors), "");
    EXPECT_EQ(treeText(*freeReaders), "Free reader");  // no batch removal reaches readers
}

TEST_F(DoorModelTest, DoorRowsFollowCodesOneToThree) {
    auto doors = makeDoors();
    const QModelIndex door = doors->index(0, 0);
    // Asks the model anew on each call, so every step of the loop sees the current icon.
    auto iconOf = [&] { return door.data(Qt::DecorationRole).value<QIcon>().cacheKey(); };
    const auto online = icons().GetIcon(Kovrel::DeviceIconType::DoorOnline).cacheKey();
    const auto offline = icons().GetIcon(Kovrel::DeviceIconType::DoorOffline).cacheKey();
    corvane::IAbstractDoorObserver::Param event;
    event.strGUID = "d-1";
    // The order shows which codes act: 0 leaves the door online, 2 takes it offline, 4 leaves it
    // offline and 1 brings it back online.
    for (int type : {0, 2, 4, 1}) {
        event.type = type;
        door1->fire(event);
        settle();
        EXPECT_EQ(iconOf(), type == 2 || type == 4 ? offline : online) << type;
    }
    door1->rename("Front door");  // code 3
    settle();
    EXPECT_EQ(door.data().toString(), "Front door");
}

TEST_F(DoorModelTest, WithoutDeviceNoDoorIsAdded) {
    CIDoorModel doors(param, {door1}, nullptr, nullptr, kDeviceGUID);
    EXPECT_EQ(doors.rowCount(), 0);
    EXPECT_FALSE(doors.isExistDoor("d-1"));
}

TEST_F(DoorModelTest, ShutDownWhileEventsAreInFlight) {
    // Taken before the loop adds its short-lived readers, so the observer checks at the end cover
    // just the four lasting ones.
    auto readers = device->all<KovrelTest::CFakeCardReader>();
    for (int round = 0; round < 3; ++round) {
        auto doors = makeDoors();
        auto freeReaders = makeFreeReaders();
        for (int i = 0; i < 100; ++i) {
            door1->setOnline(i % 2 == 0);
            for (const auto& reader : readers) {
                reader->rename("Reader " + std::to_string(i));
            }
            const std::string guid = "r-x" + std::to_string(i);
            // Even steps put the reader under door 3 and odd steps into the free list, so both
            // models are changing when they are destroyed.
            addReader(guid, guid, i % 2 == 0 ? 3 : CICardReaderModel::kNoDoor);
            device->removeResource(ResourceKind::CardReader, guid);
            addDoor("d-x", "Door x", 7);
            device->removeResource(ResourceKind::Door, "d-x");
        }
        // Runs what is queued so far without waiting for the layer, so the models are destroyed
        // while further events may still be on their way.
        QCoreApplication::sendPostedEvents();
        doors.reset();
        freeReaders.reset();
        settle();
        // A model that stayed registered after its end would be called through a dangling
        // observer, so each one has to leave the device, its doors and its readers.
        EXPECT_FALSE(device->hasObservers());
        EXPECT_FALSE(door1->hasObservers());
        for (const auto& reader : readers) {
            EXPECT_FALSE(reader->hasObservers()) << reader->getGUID();
        }
    }
}

}  // namespace
}  // namespace DeviceModelTest
