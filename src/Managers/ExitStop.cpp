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
    std::mutex mutex;
    std::condition_variable left;
    bool closed = false;
    std::vector<std::thread::id> holders;  // one entry per pass held
    std::vector<Stop> stops;

    bool othersHold(std::thread::id self) const {
        return std::any_of(holders.begin(), holders.end(),
                           [self](std::thread::id holder) { return holder != self; });
    }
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
        if (g.closed) return;
        g.closed = true;
        stops = g.stops;
    }
    // The last kind registered first, as the statics they use were built in that order.
    for (auto stop = stops.rbegin(); stop != stops.rend(); ++stop) (*stop)(deadline);
    // A thread of the exit's own that holds a pass (a host's slot that ends the process) is not
    // waited for: it is the one exiting.
    std::unique_lock<std::mutex> lock(g.mutex);
    const std::thread::id self = std::this_thread::get_id();
    g.left.wait_until(lock, deadline, [&] { return !g.othersHold(self); });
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

bool CExitPass::Enter() {
    if (m_held) return true;
    ExitGate& g = gate();
    std::lock_guard<std::mutex> lock(g.mutex);
    if (g.closed) return false;
    g.holders.push_back(std::this_thread::get_id());
    m_held = true;
    return true;
}

void CExitPass::Leave() {
    if (!m_held) return;
    m_held = false;
    ExitGate& g = gate();
    {
        std::lock_guard<std::mutex> lock(g.mutex);
        const auto it = std::find(g.holders.begin(), g.holders.end(), std::this_thread::get_id());
        if (it != g.holders.end()) g.holders.erase(it);
    }
    g.left.notify_all();
}

}  // namespace Kovrel
