/*
 * These tests drive the thread class through a subclass whose overridden hooks count their calls
 * and fail or dawdle on demand. A test sets the atomic switches, calls start(), polls the counters
 * with waitFor() and then calls stop(). The switches and counters are shared between the test
 * thread and the worker, so they are atomic. Together the cases pin the order of the hooks: init
 * before start() returns, cycles until stop() or a false result, then the exit hook, which is
 * skipped when a hook throws bad_alloc.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>

#include <Kovrel/ZoreThread.h>

namespace {

// Counts its hooks; Run can be told to fail, to end the loop, or to hold inside a cycle.
class CountingThread : public Kovrel::CZoreThread {
public:
    // The worker calls the overrides below and writes this class's members, so it has to be
    // stopped here. By the time the base destructor runs, both are already gone.
    ~CountingThread() override { stop(); }

    std::atomic<int> inits{0}, runs{0}, exits{0};
    std::atomic<bool> initResult{true};
    std::atomic<bool> initThrows{false};
    std::atomic<bool> runThrows{false};
    std::atomic<int> runsBeforeEnd{-1};  // Run returns false on that cycle; -1 never
    std::atomic<bool> cycleUnderWay{false};
    std::atomic<bool> cycleFinished{false};
    std::atomic<int> cycleMillis{0};
    std::atomic<bool> exitAfterCycle{false};
    // Not atomic, unlike the rest: the worker writes it in InitInstance, and the test reads it
    // after start() has returned.
    std::thread::id workerId;

    // Waits until predicate holds, for at most two seconds.
    template <class Predicate>
    static bool waitFor(Predicate predicate) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

protected:
    bool InitInstance() override {
        workerId = std::this_thread::get_id();
        ++inits;
        if (initThrows) throw std::bad_alloc();
        return initResult;
    }
    void ExitInstance() override {
        // Records whether the exit hook came outside a cycle. It would be false if the hook ran
        // while Run was still in its sleep.
        exitAfterCycle = !cycleUnderWay;
        ++exits;
    }
    bool Run() override {
        // Counted before the throw, so a test can see that a throwing cycle was entered.
        const int cycle = ++runs;
        if (runThrows) throw std::bad_alloc();
        cycleUnderWay = true;
        // The extra millisecond keeps the loop from spinning when cycleMillis is 0.
        std::this_thread::sleep_for(std::chrono::milliseconds(cycleMillis.load() + 1));
        cycleUnderWay = false;
        cycleFinished = true;
        // With runsBeforeEnd at 1, the first cycle gives 1 < 1, which is false, and the loop ends
        // after one run.
        return runsBeforeEnd < 0 || cycle < runsBeforeEnd;
    }
};

TEST(ZoreThreadTest, StartRunsInitOnTheNewThreadBeforeReturning) {
    CountingThread thread;
    ASSERT_TRUE(thread.start());
    EXPECT_EQ(thread.inits, 1);  // already run when start returned
    EXPECT_NE(thread.workerId, std::this_thread::get_id());
    EXPECT_FALSE(thread.start());  // already running
    EXPECT_TRUE(CountingThread::waitFor([&] { return thread.runs > 3; }));
    thread.stop();
    EXPECT_EQ(thread.exits, 1);
    const int runs = thread.runs;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(thread.runs, runs);  // nothing runs after stop
    EXPECT_EQ(thread.inits, 1);
}

TEST(ZoreThreadTest, StopOnAnIdleObjectDoesNothing) {
    CountingThread thread;
    thread.stop();
    thread.stop();
    EXPECT_EQ(thread.exits, 0);
}

TEST(ZoreThreadTest, RunEndingTheLoopLetsTheThreadStartAgain) {
    CountingThread thread;
    thread.runsBeforeEnd = 1;
    ASSERT_TRUE(thread.start());
    // Waits on the exit count, not the run count, because the cycle is counted before the loop has
    // ended.
    ASSERT_TRUE(CountingThread::waitFor([&] { return thread.exits == 1; }));
    EXPECT_EQ(thread.runs, 1);
    thread.runsBeforeEnd = -1;
    ASSERT_TRUE(thread.start());  // a new thread
    EXPECT_EQ(thread.inits, 2);
    EXPECT_TRUE(CountingThread::waitFor([&] { return thread.runs > 1; }));
    thread.stop();
    EXPECT_EQ(thread.exits, 2);
}

TEST(ZoreThreadTest, StopWaitsForTheCycleUnderWay) {
    CountingThread thread;
    thread.cycleMillis = 100;
    ASSERT_TRUE(thread.start());
    // Makes sure stop() is called in the middle of the 100 ms sleep. Otherwise it could land
    // before the first cycle and prove nothing.
    ASSERT_TRUE(CountingThread::waitFor([&] { return thread.cycleUnderWay.load(); }));
    thread.stop();
    EXPECT_TRUE(thread.cycleFinished);
    EXPECT_TRUE(thread.exitAfterCycle);
    EXPECT_EQ(thread.exits, 1);
}

TEST(ZoreThreadTest, FailedInitReportsFalse) {
    CountingThread thread;
    thread.initResult = false;
    EXPECT_FALSE(thread.start());
    // An init that returns false still gets its exit hook, unlike one that throws.
    EXPECT_EQ(thread.exits, 1);
    EXPECT_EQ(thread.runs, 0);
    thread.initResult = true;
    EXPECT_TRUE(thread.start());  // the failed thread was joined; a new one starts
    thread.stop();
}

TEST(ZoreThreadTest, AllocationFailureEndsTheThreadWithoutExitInstance) {
    CountingThread thread;
    thread.initThrows = true;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(thread.start());  // start still returns
    const std::string debug = testing::internal::GetCapturedStderr();
    EXPECT_NE(debug.find("[CZoreThread::WorkThread]The thread quit with a bad_alloc exception. "
                         "Thread id: ["),
              std::string::npos);
    EXPECT_NE(debug.find("error message [std::bad_alloc]"), std::string::npos);
    EXPECT_EQ(thread.exits, 0);

    thread.initThrows = false;
    thread.runThrows = true;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(thread.start());
    ASSERT_TRUE(CountingThread::waitFor([&] { return thread.runs == 1; }));
    // Stopping before the capture is read lets the worker finish writing its message to stderr, so
    // the text does not leak into the test output.
    thread.stop();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(thread.exits, 0);
    thread.runThrows = false;
    EXPECT_TRUE(thread.start());
    thread.stop();
    EXPECT_EQ(thread.exits, 1);
}

}  // namespace
