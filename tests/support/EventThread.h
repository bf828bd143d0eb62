#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace KovrelTest {

// The one thread of a fake logical layer on which every observer call runs, in the order in which
// the events were raised. Tests wait for it with waitIdle before they look at the results.
class CEventThread {
public:
    CEventThread();
    // Runs what is still queued, then stops. Must not run on the thread itself.
    ~CEventThread();

    CEventThread(const CEventThread&) = delete;
    CEventThread& operator=(const CEventThread&) = delete;

    void post(std::function<void()> task);

    // Returns once the queue is empty and no task runs. On the thread itself it returns at once.
    void waitIdle();

    bool isCurrent() const { return std::this_thread::get_id() == m_thread.get_id(); }

    // How many syncUnregisterObserver calls wait right now for a call under way to end; lets a
    // test know that an unregistering thread has reached the wait.
    int waitingUnregisters() const { return m_waitingUnregisters.load(); }
    void addWaitingUnregister(int delta) { m_waitingUnregisters += delta; }

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_queue;
    bool m_busy = false;
    bool m_stop = false;
    std::atomic<int> m_waitingUnregisters{0};
    std::thread m_thread;  // last, so that everything above exists when it starts
};

}  // namespace KovrelTest
