#pragma once

#include <atomic>
#include <cstdint>

#include "KLT/KLT.h"
#include "KovrelExport.h"

namespace Kovrel {

// Periodic work on a thread of its own: InitInstance once, then Run while it asks for another
// cycle and nobody called stop, then ExitInstance. start returns once InitInstance has run.
// start and stop belong to one controlling thread; a user stops the thread before destroying
// the object (the derived part is gone by the time this destructor runs).
class KOVREL_EXPORT CZoreThread {
public:
    CZoreThread();
    virtual ~CZoreThread();
    CZoreThread(const CZoreThread&) = delete;
    CZoreThread& operator=(const CZoreThread&) = delete;

    // True when the thread runs its cycles; false when one already runs, when the semaphore or
    // the thread cannot be made, or when InitInstance failed (that thread has then ended).
    bool start();
    // Asks the thread to stop and waits until it has ended; a cycle under way finishes first.
    void stop();

protected:
    virtual bool InitInstance();
    virtual void ExitInstance();
    // One cycle; true asks for another.
    virtual bool Run() = 0;

private:
    static void* WorkThread(void* object);
    // Joins a thread that has ended on its own (Run returned false), so it can be started anew.
    void ReapEndedThread();

    // Written by the controlling thread only; the worker never touches it.
    KLT_Thread m_thread = nullptr;
    std::atomic<uint64_t> m_threadId{0};
    KLT_Sema m_startSema = nullptr;
    std::atomic<bool> m_stopRequested{false};
    // Set by the worker before it lets start return; read by start after that.
    bool m_initSucceeded = false;
    std::atomic<bool> m_running{false};
};

}  // namespace Kovrel
