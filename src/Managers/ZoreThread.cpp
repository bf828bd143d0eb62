/*
 * Runs InitInstance, a loop of Run and then ExitInstance on a worker thread. start() blocks on a
 * semaphore until InitInstance has given its result; stop() sets a flag that the loop reads
 * between two Run calls, then joins. m_running tells a thread that ended by itself from a live
 * one.
 */
#include <Kovrel/ZoreThread.h>

#include <new>

namespace Kovrel {

CZoreThread::CZoreThread() = default;

CZoreThread::~CZoreThread() {
    if (m_startSema != nullptr) KLT_SemDestroy(m_startSema);
    // A thread that ended on its own is joined so that its handle is not lost.
    ReapEndedThread();
}

bool CZoreThread::InitInstance() {
    return true;
}

void CZoreThread::ExitInstance() {}

void CZoreThread::ReapEndedThread() {
    // m_running drops just before the thread exits, so this wait is short. A handle whose wait
    // fails is kept, and start() then refuses.
    if (m_thread != nullptr && !m_running.load() && KLT_Thread_Wait(m_thread) == 0) {
        m_thread = nullptr;
    }
}

bool CZoreThread::start() {
    ReapEndedThread();
    if (m_thread != nullptr) return false;
    if (KLT_SemCreate(&m_startSema, 0) == -1) {
        m_startSema = nullptr;
        return false;
    }
    m_initSucceeded = false;
    // Set before the thread exists: set afterwards, it could overwrite the false of a worker that
    // has already finished.
    m_running.store(true);
    m_thread = KLT_Thread_Create(&CZoreThread::WorkThread, this, 0, 0, 0);
    if (m_thread == nullptr) {
        m_running.store(false);
        KLT_SemDestroy(m_startSema);
        m_startSema = nullptr;
        return false;
    }
    KLT_SemWait(m_startSema);
    KLT_SemDestroy(m_startSema);
    m_startSema = nullptr;
    if (!m_initSucceeded) {
        // The worker ran ExitInstance (or died of an allocation failure) and is ending.
        if (KLT_Thread_Wait(m_thread) == 0) m_thread = nullptr;
        return false;
    }
    return true;
}

void CZoreThread::stop() {
    if (m_thread == nullptr) return;
    m_stopRequested.store(true);
    if (KLT_Thread_Wait(m_thread) == 0) m_thread = nullptr;
}

void* CZoreThread::WorkThread(void* object) {
    auto* self = static_cast<CZoreThread*>(object);
    self->m_threadId.store(KLT_Thread_GetSelfId());
    bool posted = false;
    try {
        if (self->InitInstance()) {
            // Drops the request left by an earlier stop() before start() is released, so that one
            // made after start() returns is kept.
            self->m_stopRequested.store(false);
            self->m_initSucceeded = true;
            posted = true;
            KLT_SemPost(self->m_startSema);
            while (!self->m_stopRequested.load() && self->Run()) {
            }
            self->ExitInstance();
        } else {
            self->ExitInstance();
            posted = true;
            KLT_SemPost(self->m_startSema);
        }
    } catch (const std::bad_alloc& error) {
        KLT_OutputDebug(
            "[CZoreThread::WorkThread]The thread quit with a bad_alloc exception. Thread id: [%d], "
            "error message [%s]",
            static_cast<int>(self->m_threadId.load()), error.what());
        // Without this post a bad_alloc in InitInstance would leave start() waiting forever. Once
        // posted, start() may have destroyed the semaphore, so one thrown by Run must not post
        // again.
        if (!posted) KLT_SemPost(self->m_startSema);
    }
    self->m_threadId.store(0);
    self->m_running.store(false);
    KLT_Thread_Exit(0);
}

}  // namespace Kovrel
