#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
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

    // What runs before each read that a model makes of the layer (a list, or a copy by GUID), on
    // the reading thread, given the read's number since the hook was set (from 1), what is read
    // and of what (a GUID, or empty): lets a test change the layer just before a model reads it,
    // at a fill or while events wait to be delivered. Layer calls within the hook read unhooked.
    using ReadHook = std::function<void(int read, const char* what, const std::string& of)>;
    void setBeforeRead(ReadHook hook);
    void beforeRead(const char* what, const std::string& of);
    // What a fake object of the layer calls before each read: the hook of its thread, while the
    // thread is there.
    static void beforeRead(const std::weak_ptr<CEventThread>& thread, const char* what,
                           const std::string& of) {
        if (auto current = thread.lock()) current->beforeRead(what, of);
    }

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_queue;
    bool m_busy = false;
    bool m_stop = false;
    std::atomic<int> m_waitingUnregisters{0};
    std::mutex m_readMutex;
    ReadHook m_beforeRead;
    int m_reads = 0;
    std::thread m_thread;  // last, so that everything above exists when it starts
};

}  // namespace KovrelTest
