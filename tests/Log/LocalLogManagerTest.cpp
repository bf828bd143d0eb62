/*
 * Drives the log manager through its writers and checks the JSON text that reaches a sink kept in
 * memory. The manager is one shared instance, so a test installs its fixture's sink with init,
 * calls writers, then parses the collected texts back into records to compare fields. TearDown
 * detaches the sink again, because the manager outlives the fixture. Single-threaded tests rely on
 * texts arriving in call order; the concurrent one does not.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "Fundra/TimeUtil.h"
#include <Kovrel/JSONStruct/Log/LogRecords.h>
#include <Kovrel/Log/LocalLogManager.h>
#include "corvane/Services.h"

using Kovrel::CLocalLogManager;

namespace {

class RecordingSink : public corvane::ILogcalLog {
public:
    bool writeLog(const std::string& logJson) override {
        // Counted before the delay and the lock, so a test can tell that a call is under way while
        // its text is not yet stored.
        ++writing;
        // Sleeping outside the lock lets several writers wait side by side instead of one after
        // another.
        if (writeDelay.count() > 0) std::this_thread::sleep_for(writeDelay);
        std::lock_guard<std::mutex> lock(mutex);
        texts.push_back(logJson);
        return true;
    }
    // The names are filled in even when the result is false, so a caller that ignored the result
    // would still log "admin".
    bool getCurrentUser(std::string& userGUID, std::string& userName) override {
        ++userQueries;
        userGUID = "u-guid";
        userName = "admin";
        return userKnown;
    }
    // Returns a copy made under the lock, so the result stays valid while writers go on appending.
    std::vector<std::string> taken() {
        std::lock_guard<std::mutex> lock(mutex);
        return texts;
    }

    std::mutex mutex;
    std::vector<std::string> texts;
    std::atomic<int> userQueries{0};
    std::atomic<int> writing{0};  // writeLog calls that have begun
    // A plain field, like writeDelay: set it before starting writer threads.
    bool userKnown = true;
    std::chrono::milliseconds writeDelay{0};
};

// The record inside {"log": {...}}.
protocol::Log entryOf(const std::string& text) {
    protocol::json::NodePtr root(protocol::json::Parse(text));
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void.
    EXPECT_NE(root, nullptr) << text;
    return protocol::Log(cJSON_GetObjectItem(root.get(), "log"));
}

CLocalLogManager::OperationLogType op(int v) {
    return static_cast<CLocalLogManager::OperationLogType>(v);
}
CLocalLogManager::SystemLogType sys(int v) {
    return static_cast<CLocalLogManager::SystemLogType>(v);
}

class LocalLogManagerTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the manager no longer points at sink
    // when sink goes away.
    void TearDown() override { manager().init(nullptr); }
    static CLocalLogManager& manager() { return Fundra::CSingleton<CLocalLogManager>::Instance(); }
    RecordingSink sink;
};

}  // namespace

TEST_F(LocalLogManagerTest, WritersDoNothingWithoutASink) {
    manager().writeOtherLog(op(100));
    manager().writeSystemLog(sys(1));
    manager().init(&sink);
    // Detaching after a sink was set must silence the writers just as never having had one does.
    manager().init(nullptr);
    manager().writeGroupManageLog(op(100), "g");
    EXPECT_TRUE(sink.taken().empty());
    EXPECT_EQ(sink.userQueries, 0);
}

TEST_F(LocalLogManagerTest, OtherLogHasTheFourteenKeysInOrder) {
    manager().init(&sink);
    manager().writeOtherLog(op(7));
    ASSERT_EQ(sink.taken().size(), 1u);
    const std::string text = sink.taken()[0];
    const protocol::Log e = entryOf(text);
    EXPECT_EQ(e.mainType, 1);
    EXPECT_EQ(e.logType, 7);
    EXPECT_FALSE(e.time.empty());
    // A field the writer was not given reads -1 here, not 0, which is a value callers can pass.
    EXPECT_EQ(e.deviceCategory, -1);
    EXPECT_EQ(e.elementType, -1);
    // The sink gets cJSON's formatted text of {"log": {...}}, every key present.
    const std::string expectedStart =
        "{\n\t\"log\":\t{\n\t\t\"mainType\":\t1,\n\t\t\"logType\":\t7,\n";
    // Only the start is compared, since the record also holds the time, which changes from run to
    // run.
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
    EXPECT_NE(
        text.find("\"userName\":\t\"\",\n\t\t\"userGUID\":\t\"\",\n\t\t\"deviceName\":\t\"\",\n"
                  "\t\t\"deviceCategory\":\t-1,"),
        std::string::npos);
    EXPECT_NE(text.find("\"pictureFileGUID\":\t\"\"\n\t}\n}"), std::string::npos);
}

TEST_F(LocalLogManagerTest, EachWriterSetsItsFields) {
    manager().init(&sink);
    using corvane::Device::DeviceCategory;
    using corvane::LocalLog::ElementType;
    // The texts are checked by index below, so the order of these calls matters.
    manager().writeOperationLog(op(103), "dev", DeviceCategory(5), "grp", "elem", ElementType(3),
                                "eg", "vid", "pic", "det");
    manager().writeDeviceManageLog(op(1), "dev", DeviceCategory(4));
    manager().writeDoorOperationLog(op(2), "door", DeviceCategory(19), "opened");
    manager().writeSeurityCPOperationLog(op(3), "cp", "zone", ElementType(40), "zg", "armed");
    manager().writePersonnelMangerOperationLog(op(5112), "a", "b", "c");
    manager().writeDetailOperationLog(op(4), "d");
    manager().writeSystemLog(sys(8), "");
    manager().writeSystemLogWithDetail(sys(9), "sd");
    const auto texts = sink.taken();
    ASSERT_EQ(texts.size(), 8u);

    const auto full = entryOf(texts[0]);
    EXPECT_EQ(full.deviceName, "dev");
    EXPECT_EQ(full.deviceCategory, 5);
    EXPECT_EQ(full.groupName, "grp");
    EXPECT_EQ(full.elementType, 3);
    EXPECT_EQ(full.elementGUID, "eg");
    EXPECT_EQ(full.videoFileGUID, "vid");
    EXPECT_EQ(full.pictureFileGUID, "pic");
    EXPECT_EQ(full.detailInfo, "det");

    const auto device = entryOf(texts[1]);
    EXPECT_EQ(device.deviceCategory, 4);
    EXPECT_EQ(device.elementType, -1);
    EXPECT_EQ(entryOf(texts[2]).detailInfo, "opened");
    const auto cp = entryOf(texts[3]);
    // This writer takes no device category; the record carries 101 all the same.
    EXPECT_EQ(cp.deviceCategory, 101);
    EXPECT_EQ(cp.elementType, 40);
    const auto personnel = entryOf(texts[4]);
    EXPECT_EQ(personnel.groupName, "a");
    EXPECT_EQ(personnel.elementName, "b");
    EXPECT_EQ(personnel.detailInfo, "c");
    EXPECT_EQ(personnel.deviceCategory, -1);
    EXPECT_EQ(entryOf(texts[5]).detailInfo, "d");
    const auto named = entryOf(texts[6]);
    EXPECT_EQ(named.mainType, 0);
    EXPECT_EQ(named.userName, "");
    // Searches the raw text to show that the key itself is written although its value is empty.
    EXPECT_NE(texts[6].find("\"userGUID\""), std::string::npos);
    const auto detail = entryOf(texts[7]);
    EXPECT_EQ(detail.detailInfo, "sd");
    EXPECT_EQ(detail.userGUID, "");
    // An explicit user name, even an empty one, keeps the manager from asking the sink for the
    // current user.
    EXPECT_EQ(sink.userQueries, 0);
}

TEST_F(LocalLogManagerTest, SystemLogTakesTheCurrentUser) {
    manager().init(&sink);
    sink.userKnown = false;
    manager().writeSystemLog(sys(1));
    // With no current user the whole record is dropped, not written with blank names.
    EXPECT_TRUE(sink.taken().empty());
    sink.userKnown = true;
    manager().writeSystemLog(sys(1));
    ASSERT_EQ(sink.taken().size(), 1u);
    const auto e = entryOf(sink.taken()[0]);
    EXPECT_EQ(e.mainType, 0);
    EXPECT_EQ(e.userGUID, "u-guid");
    EXPECT_EQ(e.userName, "admin");
    // The failed query counts too: the user is asked for again on the second write.
    EXPECT_EQ(sink.userQueries, 2);
}

// The given second is converted as it is, before 1970 too; only the writers without a time
// take the clock.
TEST_F(LocalLogManagerTest, GivenTimeIsUsed) {
    manager().init(&sink);
    // -1 is included because time functions commonly return it for failure; here it is an ordinary
    // second.
    const int64_t seconds[] = {0, -1, -2, -86400, 1700000000};
    for (const int64_t second : seconds) {
        manager().writeOperationLogWithTime(second, op(1), "", corvane::Device::DeviceCategory(0),
                                            "", "", corvane::LocalLog::ElementType(0), "", "", "",
                                            "");
    }
    const auto texts = sink.taken();
    ASSERT_EQ(texts.size(), std::size(seconds));
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(entryOf(texts[i]).time, Fundra::TimeUtil::TimeT2StrDatetime(seconds[i]))
            << seconds[i];
    }
    // Guards the loop above, which would also pass if the conversion gave one text for all
    // negative times. In UTC, -1 is 23:59:59 and -2 is 23:59:58 on 31 December 1969.
    EXPECT_NE(entryOf(texts[1]).time, entryOf(texts[2]).time);
}

TEST_F(LocalLogManagerTest, ConcurrentWritersAndInitWaitingForThem) {
    manager().init(&sink);
    sink.writeDelay = std::chrono::milliseconds(50);
    std::vector<std::thread> writers;
    for (int i = 0; i < 4; ++i) {
        // The same number goes in as type and as detail, so a record mixing two writers' data
        // would show.
        writers.emplace_back([i] { manager().writeDetailOperationLog(op(i), std::to_string(i)); });
    }
    // Every writer is inside the sink before the sink is taken away.
    while (sink.writing < 4) std::this_thread::yield();
    manager().init(nullptr);  // must wait for the writes in flight
    // Checked before the joins: once the threads have ended there would be four texts whether or
    // not init had waited.
    EXPECT_EQ(sink.taken().size(), 4u);
    for (auto& t : writers) t.join();
    // Comes after the sink was removed, so the count must stay at four.
    manager().writeOtherLog(op(1));
    const auto texts = sink.taken();
    ASSERT_EQ(texts.size(), 4u);
    // Records may arrive in any order, so each is checked against itself: type 2 must carry detail
    // "2".
    for (const auto& text : texts)
        EXPECT_EQ(entryOf(text).logType, std::stoi(entryOf(text).detailInfo));
}
