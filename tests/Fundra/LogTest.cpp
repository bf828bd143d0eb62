#include <Fundra/Log.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

using Fundra::details::LogLevel;
using Fundra::details::LogRecord;
using Fundra::details::ScopedLogCapture;

namespace {

int LogFromHere(int value) {
    FUNDRA_LOG_INFO("value is %d, name is %s", value, "door");
    return __LINE__ - 1;
}

}  // namespace

TEST(FundraLog, MacrosCarryMessageLevelAndLocation) {
    ScopedLogCapture capture;
    const int line = LogFromHere(12);
    FUNDRA_LOG_DEBUG("debug");
    FUNDRA_LOG_WARN("warn %s", "x");
    FUNDRA_LOG_ERROR("error %u", 3u);

    const std::vector<LogRecord> records = capture.Records();
    ASSERT_EQ(records.size(), 4u);
    const LogRecord& info = records[0];
    EXPECT_EQ(info.level, LogLevel::Info);
    EXPECT_EQ(info.logger, "");
    EXPECT_EQ(info.message, "value is 12, name is door");
    EXPECT_EQ(info.fileName, __FILE__);
    EXPECT_EQ(info.shortFileName, "LogTest.cpp");
    EXPECT_EQ(info.line, line);
    EXPECT_NE(info.functionName.find("LogFromHere(int)"), std::string::npos) << info.functionName;

    EXPECT_EQ(records[1].level, LogLevel::Debug);
    EXPECT_EQ(records[1].message, "debug");
    EXPECT_EQ(records[2].level, LogLevel::Warn);
    EXPECT_EQ(records[2].message, "warn x");
    EXPECT_EQ(records[3].level, LogLevel::Error);
    EXPECT_EQ(records[3].message, "error 3");
}

TEST(FundraLog, ShortFileNameTakesTheLastSeparatorOfEitherKind) {
    using Fundra::details::ShortFileName;
    EXPECT_STREQ(ShortFileName("D:\\work\\src\\Log.cpp"), "Log.cpp");
    EXPECT_STREQ(ShortFileName("/a/b\\c/Item.cpp"), "Item.cpp");
    EXPECT_STREQ(ShortFileName("a\\b/Model.cpp"), "Model.cpp");
    EXPECT_STREQ(ShortFileName("plain.cpp"), "plain.cpp");
    static_assert(ShortFileName("x/y.cpp")[0] == 'y', "computed at compile time");
}

TEST(FundraLog, DirectCallsAndNamedLoggers) {
    ScopedLogCapture capture;
    auto& log = Fundra::CSingleton<Fundra::details::CLog>::Instance();
    EXPECT_EQ(&log, &Fundra::details::CLog::Instance());
    log.Info("Kovrel.test", "named",
             log4cxx::spi::LocationInfo("/x/f.cpp", "f.cpp", "void f()", 9));
    log.Error("", "unavailable", log4cxx::spi::LocationInfo::getLocationUnavailable());

    const std::vector<LogRecord> records = capture.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].logger, "Kovrel.test");
    EXPECT_EQ(records[0].fileName, "/x/f.cpp");
    EXPECT_EQ(records[0].shortFileName, "f.cpp");
    EXPECT_EQ(records[0].line, 9);
    EXPECT_EQ(records[0].functionName, "void f()");
    EXPECT_EQ(records[1].message, "unavailable");
}

TEST(FundraLog, CapturesNestAndRestoreTheEarlierHook) {
    ScopedLogCapture outer;
    FUNDRA_LOG_INFO("one");
    {
        ScopedLogCapture inner;
        FUNDRA_LOG_INFO("two");
        EXPECT_EQ(inner.Messages(), std::vector<std::string>{"two"});
    }
    FUNDRA_LOG_INFO("three");
    EXPECT_EQ(outer.Messages(), (std::vector<std::string>{"one", "three"}));

    auto previous = Fundra::details::CLog::SetCaptureHook(nullptr);
    FUNDRA_LOG_INFO("not captured");
    Fundra::details::CLog::SetCaptureHook(previous);
    EXPECT_EQ(outer.Messages().size(), 2u);
}

namespace {

void LogFromThreads(int threads, int perThread) {
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([t, perThread] {
            for (int i = 0; i < perThread; ++i) {
                FUNDRA_LOG_DEBUG("thread %d line %d", t, i);
                FUNDRA_LOG_INFO("thread %d info %d", t, i);
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
}

}  // namespace

TEST(FundraLog, ConcurrentLoggingLosesAndMixesNothing) {
    constexpr int kThreads = 6;
    constexpr int kPerThread = 200;
    ScopedLogCapture capture;
    LogFromThreads(kThreads, kPerThread);

    std::set<std::string> expected;
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kPerThread; ++i) {
            expected.insert("thread " + std::to_string(t) + " line " + std::to_string(i));
            expected.insert("thread " + std::to_string(t) + " info " + std::to_string(i));
        }
    }
    const std::vector<std::string> messages = capture.Messages();
    EXPECT_EQ(messages.size(), expected.size());
    EXPECT_EQ(std::set<std::string>(messages.begin(), messages.end()), expected);
}

TEST(FundraLog, HooksMayBeReplacedWhileOthersLog) {
    ScopedLogCapture outer;
    std::thread writers([] { LogFromThreads(4, 100); });
    for (int i = 0; i < 200; ++i) {
        ScopedLogCapture transient;
        std::this_thread::yield();
    }
    writers.join();
    // Every record went to exactly one of the captures; those that were on top at the time.
    EXPECT_LE(outer.Messages().size(), 800u);
}
