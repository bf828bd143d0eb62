// Device tasks with their analyze channels, driven by the in-memory layer.

#include "DeviceModel/ResourceTestSupport.h"
#include <Kovrel/DeviceModel/TaskModel.h>

namespace DeviceModelTest {
namespace {

using DeviceParam = corvane::IAbstractDeviceObserver::Param;
using Kovrel::CIDeviceTaskModel;
using KovrelTest::CFakeDeviceTask;

// Starts with an online task that has two analyze channels and an offline task that has none, so
// both looks and both tree shapes are at hand.
class TaskModelTest : public LayerFixture {
protected:
    void SetUp() override {
        // Has to run first, because addTask() uses the device that the base fixture creates.
        LayerFixture::SetUp();
        // The length of 8 keeps the zero byte and the x after it in the name. The tests expect the
        // row to read "Task 1", so the text has to end at the zero byte.
        task1 = addTask("t-1", std::string("Task 1\0x", 8));
        task2 = addTask("t-2", "Task 2", false);
        for (const char* guid : {"a-1", "a-2"}) {
            ResourceSpec spec;
            spec.guid = spec.name = guid;
            task1->addAnalyzeChannel(spec);
        }
        settle();
    }

    // Also used while a model is alive, where the addition reaches the model as a device event
    // once the test has called settle().
    std::shared_ptr<CFakeDeviceTask> addTask(const std::string& guid, const std::string& name,
                                             bool online = true) {
        ResourceSpec spec;
        spec.guid = guid;
        spec.name = name;
        spec.online = online;
        return device->addTask(spec);
    }

    std::unique_ptr<CIDeviceTaskModel> makeTasks(
        bool analyzeChannels, std::vector<std::shared_ptr<corvane::IAbstractTask>> tasks = {}) {
        // An empty list stands for both tasks, so this helper cannot build a model without tasks.
        // Passing only task1 gives a model that knows less than the device does.
        if (tasks.empty()) {
            tasks = {task1, task2};
        }
        auto model = std::make_unique<CIDeviceTaskModel>(device, tasks, manager(), kDeviceGUID,
                                                         nullptr, analyzeChannels);
        // The testers stay in the fixture and outlast the returned model, which the test owns and
        // may destroy early.
        watchTree(model.get(), m_testers);
        return model;
    }

    // Raises only the event and does not touch the task's own state. A row that changes after this
    // call did so because of the code, for example turning offline on code 2 while the task itself
    // was never set offline.
    void fireTaskCode(CFakeDeviceTask& task, int type, const std::string& analyzeChannel = {}) {
        corvane::IAbstractTaskObserver::Param event;
        event.strDeviceGUID = kDeviceGUID;
        event.strTaskGUID = task.getGUID();
        event.type = type;
        event.strAnalyzeChannelGUID = analyzeChannel;
        task.fire(event);
        settle();
    }

    std::shared_ptr<CFakeDeviceTask> task1;
    std::shared_ptr<CFakeDeviceTask> task2;

private:
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

TEST_F(TaskModelTest, TasksShowTheirAnalyzeChannelsOnlyWhenAsked) {
    auto withChannels = makeTasks(true);
    EXPECT_EQ(treeText(*withChannels), "Task 1[a-1 a-2] Task 2");
    auto withoutChannels = makeTasks(false);
    EXPECT_EQ(treeText(*withoutChannels), "Task 1 Task 2");

    // The second task was added offline, hence the offline icon and colour below.
    const QModelIndex task = withChannels->index(1, 0);
    EXPECT_EQ(task.data(Kovrel::NodeTypeRole), QVariant(20));
    EXPECT_EQ(task.data(Kovrel::TaskGUIDRole).toString(), "t-2");
    EXPECT_EQ(task.data(Kovrel::DeviceGUIDRole).toString(), QString::fromStdString(kDeviceGUID));
    EXPECT_EQ(task.data(Kovrel::OwnerGUIDRole).toString(), QString::fromStdString(kOwnerGUID));
    // A valid 0 is expected, meaning unchecked. A row without a check state would return an
    // invalid variant and fail here.
    EXPECT_EQ(task.data(Kovrel::CheckedRole), QVariant(0));
    EXPECT_EQ(task.data(Qt::DecorationRole).value<QIcon>().cacheKey(),
              icons().GetIcon(Kovrel::DeviceIconType::TaskOffline).cacheKey());
    EXPECT_EQ(task.data(Qt::ForegroundRole).value<QColor>(), icons().GetOfflineColor());

    const QModelIndex channel = withChannels->index(0, 0, withChannels->index(0, 0));
    EXPECT_EQ(channel.data(Kovrel::NodeTypeRole), QVariant(27));
    EXPECT_EQ(channel.data(Kovrel::AnalyzeChannelGUIDRole).toString(), "a-1");
    EXPECT_EQ(channel.data(Kovrel::OwnerGUIDRole).toString(), QString::fromStdString(kOwnerGUID));
    EXPECT_EQ(channel.data(Kovrel::CheckedRole), QVariant(0));
    EXPECT_EQ(channel.data(Qt::DecorationRole).value<QIcon>().cacheKey(),
              icons().GetIcon(Kovrel::DeviceIconType::Camera).cacheKey());
    EXPECT_EQ(channel.data(Qt::ForegroundRole).value<QColor>(), icons().GetOnlineColor());
}

TEST_F(TaskModelTest, TaskEventsThreeAndFourAddAndRemoveAnalyzeChannelsOnce) {
    auto withChannels = makeTasks(true);
    // Watches the same task without its channels, to show that the channel codes add nothing to
    // such a model.
    auto withoutChannels = makeTasks(false);
    ResourceSpec spec;
    spec.guid = spec.name = "a-3";
    task1->addAnalyzeChannel(spec);  // code 3
    settle();
    // Both channels are on show already, a-3 through the event just delivered and a-1 from the
    // start, so neither may get a second row.
    fireTaskCode(*task1, 3, "a-3");
    fireTaskCode(*task1, 3, "a-1");
    EXPECT_EQ(treeText(*withChannels), "Task 1[a-1 a-2 a-3] Task 2");

    task1->removeAnalyzeChannel("a-1");  // code 4
    settle();
    // A removal for a GUID that has no row must leave the list as it is.
    fireTaskCode(*task1, 4, "a-unknown");
    EXPECT_EQ(treeText(*withChannels), "Task 1[a-2 a-3] Task 2");
    EXPECT_EQ(treeText(*withoutChannels), "Task 1 Task 2");
}

TEST_F(TaskModelTest, TaskRowsTakeZeroForTheNameAndOneAndTwoForTheState) {
    auto model = makeTasks(true);
    const QModelIndex task = model->index(0, 0);
    // Reads icon and text afresh at each call through the index taken above, which stays good
    // because no top-level row is added or removed in this test.
    auto look = [&] {
        return std::make_pair(task.data(Qt::DecorationRole).value<QIcon>().cacheKey(),
                              task.data().toString());
    };
    const auto online = icons().GetIcon(Kovrel::DeviceIconType::Task).cacheKey();
    const auto offline = icons().GetIcon(Kovrel::DeviceIconType::TaskOffline).cacheKey();
    EXPECT_EQ(look(), std::make_pair(online, QString("Task 1")));
    fireTaskCode(*task1, 2);
    EXPECT_EQ(look(), std::make_pair(offline, QString("Task 1")));
    // Tried while the row is offline, so a code that wrongly reset it to its online look would be
    // noticed.
    for (int type : {3, 4, 5, -1}) {
        fireTaskCode(*task1, type);
        EXPECT_EQ(look(), std::make_pair(offline, QString("Task 1"))) << type;
    }
    // Goes back online before the rename, so the last check covers both: the name changes and the
    // online icon stays.
    fireTaskCode(*task1, 1);
    task1->rename("Renamed");  // code 0
    settle();
    EXPECT_EQ(look(), std::make_pair(online, QString("Renamed")));
}

TEST_F(TaskModelTest, AnalyzeChannelRowsKeepTheirFirstLook) {
    auto model = makeTasks(true);
    const QModelIndex channel = model->index(0, 0, model->index(0, 0));
    const auto before = channel.data(Qt::DecorationRole).value<QIcon>().cacheKey();
    auto analyzeChannel = task1->analyzeChannel("a-1");
    // Fires -1 to 5, which takes in the codes that change a task row and one value on either side.
    // A channel row must ignore all of them.
    for (int type = -1; type <= 5; ++type) {
        corvane::IAbstractAnalyzeChannelObserver::Param event;
        event.strGUID = "a-1";
        event.type = type;
        analyzeChannel->fire(event);
    }
    settle();
    EXPECT_EQ(channel.data(Qt::DecorationRole).value<QIcon>().cacheKey(), before);
    EXPECT_EQ(channel.data(Qt::ForegroundRole).value<QColor>(), icons().GetOnlineColor());
    EXPECT_EQ(channel.data().toString(), "a-1");
}

TEST_F(TaskModelTest, DeviceEventsActOnlyOnTheTaskCodes) {
    for (int type = -1; type <= 60; ++type) {
        // A fresh model for each code, so that no code profits from an earlier one. It starts with
        // task1 alone although the device also has t-2, and that gap shows whether a code made the
        // list catch up.
        auto model = makeTasks(true, {task1});
        DeviceParam event;
        event.strDeviceGUID = kDeviceGUID;
        event.type = type;
        // Every field is filled, so a model that reacted to a wrong code would have something to
        // act on.
        event.strChildGUID = "t-1";
        event.strChildText2 = "t-2";
        event.setGUIDs = {"t-1"};
        event.kind = 64;
        fireDeviceEvent(event);
        // The task codes bring the list to the device's tasks; other codes leave it.
        QString expected = "Task 1[a-1 a-2]";
        // Code 13 names t-1 as removed, yet its row stays because the device still has that task.
        // The row for Task 2 appears for the same reason.
        if (type == 35 || type == 13 || type == 36) {
            expected += " Task 2";
        }
        EXPECT_EQ(treeText(*model), expected) << "type " << type;
    }
}

TEST_F(TaskModelTest, ATaskIsShownOnceAndCanComeBack) {
    // The same task twice in the initial list must give one row.
    auto model = makeTasks(true, {task1, task1});
    EXPECT_EQ(treeText(*model), "Task 1[a-1 a-2]");
    auto task3 = addTask("t-3", "Task 3");  // event 35
    settle();
    DeviceParam again;
    again.strDeviceGUID = kDeviceGUID;
    again.type = 35;
    again.strChildText2 = "t-3";
    fireDeviceEvent(again);
    // Task 2 was not in the initial list. It comes in with the first event 35, which brings the
    // whole list up to the device's tasks, and the repeated event adds nothing.
    EXPECT_EQ(treeText(*model), "Task 1[a-1 a-2] Task 2 Task 3");

    ASSERT_TRUE(device->removeResource(ResourceKind::Task, "t-3"));  // event 13
    settle();
    EXPECT_FALSE(model->IsExistTask("t-3"));
    // The test's own pointer keeps the removed task alive, so it can be asked whether the model
    // has stopped observing it.
    EXPECT_FALSE(task3->hasObservers());
    // A new task object under the old GUID must get a row again, which fails if the model still
    // remembers the removed one.
    addTask("t-3", "Task 3 again");
    settle();
    EXPECT_EQ(treeText(*model), "Task 1[a-1 a-2] Task 2 Task 3 again");
}

TEST_F(TaskModelTest, AnAnalyzeChannelListWithoutManagerStaysEmptyAndDeaf) {
    Kovrel::CIDeviceAnalyzeChannelModel model(nullptr, kDeviceGUID, "t-1");
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.getTask(), nullptr);
    // The GUIDs passed in belong to a real task, so this shows that without a manager the list
    // never finds it to observe it.
    EXPECT_FALSE(task1->hasObservers());
}

TEST_F(TaskModelTest, ShutDownWhileEventsAreInFlight) {
    // Taken before the loop, so it covers a-1 and a-2, whose rows exist in each round from the
    // start.
    auto analyzeChannels = task1->analyzeChannels();
    for (int round = 0; round < 3; ++round) {
        auto model = makeTasks(true);
        // Nothing is flushed inside this loop, so the events of a hundred steps can pile up while
        // the model is alive.
        for (int i = 0; i < 100; ++i) {
            task1->rename("Task " + std::to_string(i));
            task2->setOnline(i % 2 == 0);
            ResourceSpec spec;
            spec.guid = spec.name = "a-x" + std::to_string(i);
            task1->addAnalyzeChannel(spec);
            task1->removeAnalyzeChannel(spec.guid);
            addTask("t-x", "Task x");
            device->removeResource(ResourceKind::Task, "t-x");
        }
        // Unlike settle(), this does not wait for the layer's thread, so further events may arrive
        // while the model is being destroyed.
        QCoreApplication::sendPostedEvents();
        model.reset();
        settle();
        // Once the model is gone, nothing may still observe the device, its tasks or their
        // channels. An observer left behind would be called on behalf of a destroyed model in the
        // next round.
        EXPECT_FALSE(device->hasObservers());
        EXPECT_FALSE(task1->hasObservers());
        EXPECT_FALSE(task2->hasObservers());
        for (const auto& analyzeChannel : analyzeChannels) {
            EXPECT_FALSE(analyzeChannel->hasObservers());
        }
    }
}

}  // namespace
}  // namespace DeviceModelTest
