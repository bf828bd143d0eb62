/*
 * Runs posted tasks one after another on a single thread and lets other threads wait until it has
 * nothing left to do. The queue and the busy and stop flags share one mutex, while the read hook
 * and its counter have their own, so reads never contend with the queue.
 */
#include "support/EventThread.h"

#include <utility>

namespace KovrelTest {

CEventThread::CEventThread() : m_thread([this] { run(); }) {}

CEventThread::~CEventThread() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void CEventThread::post(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(task));
    }
    m_wake.notify_one();
}

void CEventThread::waitIdle() {
    if (isCurrent()) {
        // The running task keeps m_busy true, so waiting here would never end.
        return;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void CEventThread::setBeforeRead(ReadHook hook) {
    std::lock_guard<std::mutex> lock(m_readMutex);
    m_beforeRead = std::move(hook);
    m_reads = 0;
}

void CEventThread::beforeRead(const char* what, const std::string& of) {
    thread_local bool inHook = false;
    if (inHook) return;
    ReadHook hook;
    int read = 0;
    {
        std::lock_guard<std::mutex> lock(m_readMutex);
        if (!m_beforeRead) return;
        // Copied so that the hook runs unlocked and may itself call setBeforeRead.
        hook = m_beforeRead;
        read = ++m_reads;
    }
    inHook = true;
    hook(read, what, of);
    inHook = false;
}

void CEventThread::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty()) {
            return;  // stopping, and everything queued has run
        }
        std::function<void()> task = std::move(m_queue.front());
        m_queue.pop_front();
        // Set before unlocking, or waitIdle would take the emptied queue for idle.
        m_busy = true;
        lock.unlock();
        task();
        task = nullptr;  // what the task held goes now, outside the lock
        lock.lock();
        m_busy = false;
        if (m_queue.empty()) {
            m_idle.notify_all();
        }
    }
}

}  // namespace KovrelTest
