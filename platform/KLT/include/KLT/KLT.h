#pragma once

// The portable runtime: threads, semaphores, time, processor and network figures, files and
// debug output behind one C interface, so that callers need no operating-system headers.
// Every figure is read from the running system (/proc and /sys here).

#include <cstdint>

#define KLT_EXPORT __attribute__((visibility("default")))

extern "C" {

// Sets up the runtime; may be called any number of times. 0 on success.
KLT_EXPORT int KLT_Init(void);

// ---- Time -------------------------------------------------------------------------------------

// Milliseconds of a monotonic clock; wraps after about 49 days, so callers subtract ticks in
// unsigned 32-bit arithmetic.
KLT_EXPORT uint32_t KLT_GetTimeTick(void);
KLT_EXPORT void KLT_Sleep(uint32_t milliseconds);

// ---- Threads ----------------------------------------------------------------------------------

typedef struct KLT_ThreadImpl* KLT_Thread;
typedef void* (*KLT_ThreadProc)(void* argument);

// Starts proc(argument) on a new thread. stackSize 0 and priority 0 mean the defaults; flags is
// reserved and 0. Null on failure. The thread must be joined with KLT_Thread_Wait, which also
// releases the handle; the thread learns its own id with KLT_Thread_GetSelfId.
KLT_EXPORT KLT_Thread KLT_Thread_Create(KLT_ThreadProc proc, void* argument, uint32_t stackSize,
                                        int priority, uint32_t flags);
// Waits until the thread has ended and releases the handle. 0 on success, -1 on failure (a null
// handle, or a thread waiting for itself); the handle stays valid after a failure.
KLT_EXPORT int KLT_Thread_Wait(KLT_Thread thread);
// Ends the calling thread with the given code. Only for threads made by KLT_Thread_Create.
[[noreturn]] KLT_EXPORT void KLT_Thread_Exit(uint32_t code);
// The operating system's id of the calling thread.
KLT_EXPORT uint64_t KLT_Thread_GetSelfId(void);

// ---- Semaphores -------------------------------------------------------------------------------

typedef struct KLT_SemaImpl* KLT_Sema;

// 0 on success, with *sema set; -1 on failure.
KLT_EXPORT int KLT_SemCreate(KLT_Sema* sema, uint32_t initialCount);
// Waits for a count. 0 on success, -1 on failure.
KLT_EXPORT int KLT_SemWait(KLT_Sema sema);
KLT_EXPORT int KLT_SemPost(KLT_Sema sema);
KLT_EXPORT int KLT_SemDestroy(KLT_Sema sema);

// ---- Processors -------------------------------------------------------------------------------

// The processor time counters of one processor, in clock ticks since boot. IdleTime is the time
// spent idle; KernelTime (which includes the idle time), UserTime, DpcTime and InterruptTime add
// up to the total time.
typedef struct KLT_CPU_PERFORMANCE {
    uint64_t IdleTime;
    uint64_t KernelTime;
    uint64_t UserTime;
    uint64_t DpcTime;
    uint64_t InterruptTime;
    uint64_t InterruptCount;  // not filled in: 0
    uint64_t Reserved;        // 0
} KLT_CPU_PERFORMANCE;

// The number of processors whose counters KLT_GetCPUPerformance reports (at least 1).
KLT_EXPORT int KLT_GetCPUNumber(void);
// Fills one record per processor for the first count processors. 0 on success; -1 when the
// counters cannot be read or fewer processors than count are listed.
KLT_EXPORT int KLT_GetCPUPerformance(KLT_CPU_PERFORMANCE* records, int count);

// ---- Network adapters -------------------------------------------------------------------------

// One network adapter (loopback excluded), in the order the system lists them.
typedef struct KLT_ADAPTER_INFO {
    struct KLT_ADAPTER_INFO* Next;
    uint32_t Index;  // the interface index
    char Name[64];
} KLT_ADAPTER_INFO;

// The adapter list, to be released with KLT_FreeAdapterInfo. 0 on success (an empty list, null,
// when there are no adapters); -1 on failure.
KLT_EXPORT int KLT_GetAdapterInfo(KLT_ADAPTER_INFO** list);
KLT_EXPORT void KLT_FreeAdapterInfo(KLT_ADAPTER_INFO* list);

// The traffic of one adapter: the caller writes Index, the runtime fills the rest.
typedef struct KLT_NETWORK_FLOW {
    uint32_t Index;
    uint32_t Speed;     // bits per second, 0 when unknown; speeds beyond 32 bits read as 0xFFFFFFFF
    uint32_t InOctets;  // bytes received, modulo 2^32
    uint32_t OutOctets;  // bytes sent, modulo 2^32
    uint32_t InPackets;
    uint32_t OutPackets;
} KLT_NETWORK_FLOW;

// 0 on success; -1 when no adapter has flow->Index or its counters cannot be read.
KLT_EXPORT int KLT_GetNetWorkFlowData(KLT_NETWORK_FLOW* flow);

// ---- Files (paths in UTF-8) -------------------------------------------------------------------

enum { KLT_ACCESS_EXIST = 0, KLT_ACCESS_WRITE = 2, KLT_ACCESS_READ = 4, KLT_ACCESS_READWRITE = 6 };

// 0 when the file exists and allows the access asked for (KLT_ACCESS_*); -1 otherwise.
KLT_EXPORT int KLT_AccessFile(const char* path, int mode);
// Copies source over target (failIfExists 0) or only to a new target (failIfExists non-zero).
// The copy is written beside the target and renamed into place, so a failed copy leaves the old
// target as it was. 0 on success, -1 on failure.
KLT_EXPORT int KLT_CopyFile(const char* source, const char* target, int failIfExists);
// 0 on success, -1 on failure (a missing file included).
KLT_EXPORT int KLT_DeleteFile(const char* path);

// ---- Debug output -----------------------------------------------------------------------------

// printf-style text to the debugger output (the standard error stream here), one line.
KLT_EXPORT void KLT_OutputDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // extern "C"
