#pragma once

// Threads that the library starts for an object a host may never destroy (a model without
// parent, leaked at exit) or that it lets finish on their own must still be out of the library
// before the process takes its statics apart: the logger and what its back end holds, Qt's
// globals, the pools themselves. A thread that runs on into that teardown crashes the exiting
// process; a thread stuck in a layer call must not hold the exit up for ever either.
//
// So the exit closes a gate before it destroys any static. Such a thread holds a pass
// (CExitPass) while it touches anything of the library, and gives it back while it waits in a
// call into the layer (or another outside peer). Once the gate is closed no pass is given: the
// exit waits within one bound for the passes still held, and a thread that comes back from the
// layer later ends touching nothing of the library.
//
// The gate closes as the main thread leaves through std::exit or main's return, once that thread
// (the GUI thread, which starts the work) has armed it: the objects of the exiting thread are
// destroyed before any static is. When the exit comes from another thread, it closes as the
// handler registered with atexit runs: before every static built ahead of that registration,
// not those built after it.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Kovrel {

// A gate that threads hold passes of: a thread takes a pass (Enter) and gives it back (Leave)
// itself. Once closed no pass is given, and the closer may wait for the passes that other threads
// still hold; its own are not waited for. Thread-safe.
class CThreadGate {
public:
    // False once the gate is closed.
    bool Enter();
    void Leave();
    void Close();
    // Until no other thread holds a pass.
    void WaitForOthers();
    // The same, at most until the deadline; false when it came first.
    bool WaitForOthers(std::chrono::steady_clock::time_point deadline);
    // Sleeps for the time unless the gate closes; false when it is closed.
    bool Pause(std::chrono::milliseconds duration);

private:
    bool othersHold() const;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_closed = false;
    std::vector<std::thread::id> m_holders;  // one entry per pass held
};

// Calls stop once as the process exits, right after the gate closed, with the exit's deadline:
// stop asks its threads to end, waits for them at most until the deadline and lets the others
// go; it must not start new work. Register once per kind of thread, after the statics stop uses
// are built. Thread-safe.
void StopBeforeExit(void (*stop)(std::chrono::steady_clock::time_point deadline));

// Called by the thread that starts the work, each time: on the main thread, lets the gate close
// as that thread exits the process, before any static of the process is destroyed. Cheap.
void ArmExitGate();

// A thread's pass into the library. Held from construction (when the gate is open) to
// destruction; Leave gives it back for a call into the layer, Enter takes it again and answers
// whether the thread may go on. Not shared between threads.
class CExitPass {
public:
    CExitPass() { Enter(); }
    ~CExitPass() { Leave(); }
    CExitPass(const CExitPass&) = delete;
    CExitPass& operator=(const CExitPass&) = delete;

    bool Enter();
    void Leave();
    explicit operator bool() const { return m_held; }

private:
    bool m_held = false;
};

}  // namespace Kovrel
