#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <limits>
#include <thread>
#include <vector>

#include "Fundra/DiskDriveUtil.h"
#include "Fundra/Log.h"
#include <Kovrel/SystemStatusMonitor/SystemStatusMonitor.h>

namespace Kovrel {

class SystemStatusMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        monitor = CSystemStatusMonitor::CreateInstance();
        ASSERT_NE(monitor, nullptr);
        QObject::connect(monitor, &CSystemStatusMonitor::SignalRecordSpaceNotEnough, &receiver,
                         [this] { onSignal(recordSignals); });
        QObject::connect(monitor, &CSystemStatusMonitor::SignalMemoryNotEnough, &receiver,
                         [this] { onSignal(memorySignals); });
    }
    void TearDown() override {
        monitor->EndWatch();
        CSystemStatusMonitor::DeleteInstance();
    }

    void onSignal(int& count) {
        ++count;
        if (QThread::currentThread() != receiver.thread()) ++offThreadDeliveries;
    }
    // Runs the event loop until predicate holds or three seconds have passed.
    template <class Predicate>
    bool waitFor(Predicate predicate) {
        QElapsedTimer timer;
        timer.start();
        while (!predicate()) {
            if (timer.elapsed() > 3000) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        return true;
    }
    // Lets the worker finish at least n further cycles.
    bool cycles(int n) {
        const int target = memoryChecks() + n;
        return waitFor([&] { return memoryChecks() >= target; });
    }
    int memoryChecks() { return static_cast<int>(pagefileSamples.load()); }

    static uint64_t MemoryThresholdOf(const QVariant& v) {
        return CSystemStatusMonitor::MemoryThresholdOf(v);
    }
    static std::string DriveOf(const std::string& path) {
        return CSystemStatusMonitor::DriveOfPath(path);
    }

    void setRecordThreshold(uint64_t bytes) { monitor->m_recordThreshold = bytes; }
    void setSnapshotThreshold(uint64_t bytes) { monitor->m_snapshotThreshold = bytes; }
    void setMemoryThreshold(uint64_t bytes) { monitor->m_memoryThreshold = bytes; }
    uint64_t memoryThreshold() { return monitor->m_memoryThreshold; }
    uint64_t pagefileUsage() { return monitor->m_pagefileUsage; }
    void setNetUsage(std::vector<int> values) {
        for (int i = 0; i < CSystemStatusMonitor::kMaxAdapters; ++i) {
            monitor->m_netUsage[i] =
                i < static_cast<int>(values.size()) ? values[static_cast<size_t>(i)] : 0;
        }
    }
    static CSystemStatusMonitor* MakeLoose() { return new CSystemStatusMonitor(); }
    static void Destroy(CSystemStatusMonitor* loose) { delete loose; }
    static std::string RecordPathOf(CSystemStatusMonitor* m) { return m->m_recordPath; }
    static uint64_t FreeBytes(const std::string& path) {
        uint64_t total = 0, free = 0;
        EXPECT_EQ(Fundra::DiskDriveUtil::GetLocalDriveSpace(path.c_str(), total, free), 0);
        return free;
    }
    // Counts cycles through the memory signal's twin: every cycle samples the page file.
    void countCycles() {
        setMemoryThreshold(0);  // every cycle then signals the memory shortage
        QObject::connect(monitor, &CSystemStatusMonitor::SignalMemoryNotEnough, &receiver,
                         [this] { ++pagefileSamples; });
    }

    CSystemStatusMonitor* monitor = nullptr;
    QObject receiver;
    int recordSignals = 0;
    int memorySignals = 0;
    int offThreadDeliveries = 0;
    std::atomic<int> pagefileSamples{0};
    QTemporaryDir dir;
};

TEST_F(SystemStatusMonitorTest, MemoryLimitFromTheCustomisationValue) {
    EXPECT_EQ(memoryThreshold(), 4294967296ull);  // no customisation file here
    EXPECT_EQ(MemoryThresholdOf(QVariant()), 4294967296ull);
    EXPECT_EQ(MemoryThresholdOf(QVariant(QByteArray("2048"))), 2147483648ull);
    EXPECT_EQ(MemoryThresholdOf(QVariant(QByteArray("lots"))), 0u);
}

TEST_F(SystemStatusMonitorTest, DriveOfAPath) {
    const struct {
        const char* path;
        const char* drive;
    } cases[] = {
        {"D:\\Record", "D:"},
        {"C:", "C:"},
        {"/srv/record", "/srv/record"},
        {"/a:b", "/a:b"},
        {"//host/share", ""},
        {"share", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DriveOf(c.path), c.drive) << c.path;
}

TEST_F(SystemStatusMonitorTest, WatchSamplesTheMachineUntilEndWatch) {
    countCycles();
    ASSERT_TRUE(monitor->BeginWatch());
    EXPECT_FALSE(monitor->BeginWatch());  // already watching
    // Keep two processors busy so the load cannot read as zero.
    std::atomic<bool> busy{true};
    std::vector<std::thread> spinners;
    for (int i = 0; i < 2; ++i) {
        spinners.emplace_back([&busy] {
            while (busy) {
            }
        });
    }
    ASSERT_TRUE(cycles(3));
    busy = false;
    for (std::thread& spinner : spinners) spinner.join();
    monitor->EndWatch();

    const int cpu = monitor->GetCpuUsage();
    EXPECT_GT(cpu, 0);
    EXPECT_LE(cpu, 100);
    EXPECT_GT(pagefileUsage(), 0u);
    EXPECT_EQ(monitor->GetMemUsage(), 100);
    EXPECT_GE(monitor->GetNetUsage(), 0);
    EXPECT_GT(memorySignals, 0);
    EXPECT_EQ(offThreadDeliveries, 0);  // delivered queued, on the receiver's thread

    // After EndWatch nothing samples any more, and the figures stay.
    const int signalsAtEnd = memorySignals;
    QThread::msleep(600);
    QCoreApplication::processEvents();
    EXPECT_EQ(memorySignals, signalsAtEnd);
    EXPECT_EQ(monitor->GetCpuUsage(), cpu);

    ASSERT_TRUE(monitor->BeginWatch());  // and it can watch again
    monitor->EndWatch();
}

TEST_F(SystemStatusMonitorTest, MemoryWithinTheLimitIsAPercentage) {
    countCycles();
    setMemoryThreshold(std::numeric_limits<uint64_t>::max() / 2);
    ASSERT_TRUE(monitor->BeginWatch());
    QThread::msleep(1200);
    monitor->EndWatch();
    QCoreApplication::processEvents();
    EXPECT_EQ(memorySignals, 0);
    EXPECT_EQ(monitor->GetMemUsage(), 0);
    EXPECT_GT(pagefileUsage(), 0u);
}

TEST_F(SystemStatusMonitorTest, RecordDriveShortageIsSignalledEveryCycle) {
    countCycles();
    const std::string folder = dir.path().toStdString();
    monitor->SetRecordPath(folder);
    setRecordThreshold(std::numeric_limits<uint64_t>::max());
    Fundra::details::ScopedLogCapture log;
    ASSERT_TRUE(monitor->BeginWatch());
    ASSERT_TRUE(cycles(2));
    EXPECT_FALSE(monitor->IsRecordSapceEnough());
    EXPECT_TRUE(waitFor([&] { return recordSignals >= 2; }));
    bool logged = false;
    for (const std::string& message : log.Messages()) {
        if (message.rfind("zqm ui64Freebytes.quartpart is ", 0) == 0 &&
            message.find(".[strRecordPath=" + folder + "]") != std::string::npos) {
            logged = true;
        }
    }
    EXPECT_TRUE(logged);

    setRecordThreshold(0);
    ASSERT_TRUE(cycles(2));
    EXPECT_TRUE(monitor->IsRecordSapceEnough());
    // A recording drive that cannot be queried changes nothing.
    setRecordThreshold(std::numeric_limits<uint64_t>::max());
    monitor->SetRecordPath("/no/such/folder");
    ASSERT_TRUE(cycles(2));
    EXPECT_TRUE(monitor->IsRecordSapceEnough());
    EXPECT_TRUE(monitor->IsAlarmPicSpaceEnough());
}

TEST_F(SystemStatusMonitorTest, SnapshotDriveCheckedWithoutSignal) {
    countCycles();
    monitor->SetSnapshotPath("/no/such/folder");
    Fundra::details::ScopedLogCapture log;
    ASSERT_TRUE(monitor->BeginWatch());
    ASSERT_TRUE(cycles(2));
    EXPECT_FALSE(monitor->IsSnapshotSpaceEnough());
    bool logged = false;
    for (const std::string& message : log.Messages()) {
        logged |= message ==
                  "zqm error DiskDriveUtil::GetLocalDriveSpace[strSnapshotPath=/no/such/folder]";
    }
    EXPECT_TRUE(logged);

    monitor->SetSnapshotPath(dir.path().toStdString());
    setSnapshotThreshold(0);
    ASSERT_TRUE(cycles(2));
    EXPECT_TRUE(monitor->IsSnapshotSpaceEnough());
    setSnapshotThreshold(std::numeric_limits<uint64_t>::max());
    ASSERT_TRUE(cycles(2));
    EXPECT_FALSE(monitor->IsSnapshotSpaceEnough());
    EXPECT_EQ(recordSignals, 0);

    // A path without a drive is never examined.
    monitor->SetSnapshotPath("relative/folder");
    setSnapshotThreshold(0);
    ASSERT_TRUE(cycles(2));
    EXPECT_FALSE(monitor->IsSnapshotSpaceEnough());
}

TEST_F(SystemStatusMonitorTest, PerPathChecksAskTheDriveAtOnce) {
    const std::string folder = dir.path().toStdString();
    const uint64_t free = FreeBytes(folder);
    EXPECT_EQ(monitor->IsRecordSpaceEnoughForPath(folder), free >= 2147483648ull);
    EXPECT_EQ(monitor->IsSnapshotSpaceEnoughForPath(folder), free >= 536870912ull);
    EXPECT_EQ(monitor->IsAlarmPicSpaceEnoughForPath(folder), free >= 2147483648ull);
    EXPECT_EQ(monitor->IsExportSpaceEnoughForPath(folder), free >= 2147483648ull);
    setSnapshotThreshold(0);
    EXPECT_TRUE(monitor->IsSnapshotSpaceEnoughForPath(folder));
    setSnapshotThreshold(std::numeric_limits<uint64_t>::max());
    EXPECT_FALSE(monitor->IsSnapshotSpaceEnoughForPath(folder));
    // An empty drive is the zore library's business: the current folder here.
    setSnapshotThreshold(0);
    EXPECT_TRUE(monitor->IsSnapshotSpaceEnoughForPath("relative"));
    EXPECT_FALSE(monitor->IsSnapshotSpaceEnoughForPath("/no/such/folder"));
    EXPECT_FALSE(monitor->IsSnapshotSpaceEnoughForPath("D:\\Record"));
}

TEST_F(SystemStatusMonitorTest, NetUsageIsTheBusiestAdapter) {
    setNetUsage({30, 70});
    EXPECT_EQ(monitor->GetNetUsage(), 70);
    setNetUsage({-5, 0});
    EXPECT_EQ(monitor->GetNetUsage(), 0);
    setNetUsage({});
    EXPECT_EQ(monitor->GetNetUsage(), 0);
}

TEST_F(SystemStatusMonitorTest, ObjectThatIsNotTheLiveInstanceAnswersDefaults) {
    setNetUsage({70});
    CSystemStatusMonitor::DeleteInstance();
    // A monitor outside its singleton: getters give the defaults, setters do nothing.
    CSystemStatusMonitor* loose = MakeLoose();
    monitor = loose;
    setNetUsage({70});
    loose->SetRecordPath("/srv");
    EXPECT_EQ(loose->GetNetUsage(), 0);
    EXPECT_EQ(loose->GetCpuUsage(), 0);
    EXPECT_EQ(loose->GetMemUsage(), 0);
    EXPECT_TRUE(loose->IsRecordSapceEnough());
    EXPECT_TRUE(loose->IsSnapshotSpaceEnough());
    EXPECT_TRUE(loose->IsAlarmPicSpaceEnough());
    EXPECT_TRUE(RecordPathOf(loose).empty());
    Destroy(loose);
    monitor = CSystemStatusMonitor::CreateInstance();
}

TEST_F(SystemStatusMonitorTest, DeletingWhileWatchingStopsTheWorker) {
    ASSERT_TRUE(monitor->BeginWatch());
    CSystemStatusMonitor::DeleteInstance();  // no EndWatch first
    EXPECT_EQ(CSystemStatusMonitor::Instance(), nullptr);
    monitor = CSystemStatusMonitor::CreateInstance();
}

}  // namespace Kovrel
