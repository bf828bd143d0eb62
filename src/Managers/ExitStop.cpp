#include "ExitStop.h"

#include <Fundra/Log.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace Kovrel {

namespace {

// What the exit waits for in all: the passes held and the threads that end on their own.
constexpr std::chrono::milliseconds kExitBound(2000);

using Stop = void (*)(std::chrono::steady_clock::time_point);

// Never destroyed: threads look at it during the exit and after it.
struct ExitGate {
    CThreadGate passes;
    std::mutex mutex;
    bool closing = false;
    std::vector<Stop> stops;
};

ExitGate& gate() {
    static ExitGate* const instance = new ExitGate;
    return *instance;
}

void closeGate() {
    ExitGate& g = gate();
    const auto deadline = std::chrono::steady_clock::now() + kExitBound;
    std::vector<Stop> stops;
    {
        std::lock_guard<std::mutex> lock(g.mutex);
        if (g.closing) return;
        g.closing = true;
        stops = g.stops;
    }
    g.passes.Close();
    // The last kind registered first, as the statics they use were built in that order.
    for (auto stop = stops.rbegin(); stop != stops.rend(); ++stop) (*stop)(deadline);
    // A thread of the exit's own that holds a pass (a host's slot that ends the process) is not
    // waited for: it is the one exiting.
    g.passes.WaitForOthers(deadline);
}

// On the main thread, destroyed as that thread leaves through std::exit or main's return: the
// objects of a thread that calls exit are destroyed before any static is.
struct ExitWatch {
    ~ExitWatch() { closeGate(); }
};

bool onMainThread() {
    return static_cast<pid_t>(::syscall(SYS_gettid)) == ::getpid();
}

}  // namespace

void ArmExitGate() {
    if (!onMainThread()) return;
    thread_local ExitWatch watch;
    (void)watch;
}

void StopBeforeExit(Stop stop) {
    // Handlers registered with atexit and the destructors of statics run in the reverse order of
    // their registration and construction, so building the logger first puts its destruction,
    // and that of everything it built, after the fallback.
    (void)Fundra::CSingleton<Fundra::details::CLog>::Instance();
    ExitGate& g = gate();
    {
        std::lock_guard<std::mutex> lock(g.mutex);
        g.stops.push_back(stop);
    }
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(&closeGate); });
    ArmExitGate();
}

bool CThreadGate::Enter() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed) return false;
    m_holders.push_back(std::this_thread::get_id());
    return true;
}

void CThreadGate::Leave() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = std::find(m_holders.begin(), m_holders.end(), std::this_thread::get_id());
        if (it != m_holders.end()) m_holders.erase(it);
    }
    m_changed.notify_all();
}

void CThreadGate::Close() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
    }
    m_changed.notify_all();
}

bool CThreadGate::othersHold() const {
    const std::thread::id self = std::this_thread::get_id();
    return std::any_of(m_holders.begin(), m_holders.end(),
                       [self](std::thread::id holder) { return holder != self; });
}

void CThreadGate::WaitForOthers() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !othersHold(); });
}

bool CThreadGate::WaitForOthers(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_until(lock, deadline, [this] { return !othersHold(); });
}

bool CThreadGate::Pause(std::chrono::milliseconds duration) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return !m_changed.wait_for(lock, duration, [this] { return m_closed; });
}

bool CExitPass::Enter() {
    if (!m_held) m_held = gate().passes.Enter();
    return m_held;
}

void CExitPass::Leave() {
    if (!m_held) return;
    m_held = false;
    gate().passes.Leave();
}

}  // namespace Kovrel
