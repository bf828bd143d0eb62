#include "KLT/KLT.h"

#include <errno.h>
#include <fcntl.h>
#include <net/if.h>
#include <pthread.h>
#include <semaphore.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>

struct KLT_ThreadImpl {
    pthread_t thread;
};

struct KLT_SemaImpl {
    sem_t sem;
};

namespace {

// Reads a small text file of /proc or /sys whole; false when it cannot be read.
bool ReadTextFile(const char* path, std::string& text) {
    FILE* file = std::fopen(path, "r");
    if (file == nullptr) return false;
    text.clear();
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) text.append(buffer, got);
    std::fclose(file);
    return true;
}

// Calls visit(name, fields, count) for each adapter line of /proc/net/dev, loopback excluded;
// stops when visit returns false. false when the table cannot be read.
template <class Visit>
bool ForEachNetDevice(Visit visit) {
    std::string table;
    if (!ReadTextFile("/proc/net/dev", table)) return false;
    size_t pos = 0;
    int lineNo = 0;
    while (pos < table.size()) {
        size_t end = table.find('\n', pos);
        if (end == std::string::npos) end = table.size();
        std::string line = table.substr(pos, end - pos);
        pos = end + 1;
        if (++lineNo <= 2) continue;  // the two heading lines
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        size_t first = line.find_first_not_of(' ');
        std::string name = line.substr(first, colon - first);
        if (name.empty() || name == "lo") continue;
        unsigned long long fields[16] = {};
        int count = 0;
        const char* p = line.c_str() + colon + 1;
        while (count < 16) {
            char* next = nullptr;
            fields[count] = std::strtoull(p, &next, 10);
            if (next == p) break;
            p = next;
            ++count;
        }
        if (count < 10) continue;
        if (!visit(name, fields)) break;
    }
    return true;
}

}  // namespace

extern "C" {

int KLT_Init(void) {
    return 0;
}

uint32_t KLT_GetTimeTick(void) {
    struct timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t ms =
        static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

void KLT_Sleep(uint32_t milliseconds) {
    struct timespec wait {};
    wait.tv_sec = milliseconds / 1000;
    wait.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

KLT_Thread KLT_Thread_Create(KLT_ThreadProc proc, void* argument, uint32_t stackSize,
                             int /*priority*/, uint32_t /*flags*/) {
    if (proc == nullptr) return nullptr;
    auto* handle = new (std::nothrow) KLT_ThreadImpl;
    if (handle == nullptr) return nullptr;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    if (stackSize != 0) pthread_attr_setstacksize(&attributes, stackSize);
    const int failed = pthread_create(&handle->thread, &attributes, proc, argument);
    pthread_attr_destroy(&attributes);
    if (failed != 0) {
        delete handle;
        return nullptr;
    }
    return handle;
}

int KLT_Thread_Wait(KLT_Thread thread) {
    if (thread == nullptr || pthread_equal(thread->thread, pthread_self())) return -1;
    if (pthread_join(thread->thread, nullptr) != 0) return -1;
    delete thread;
    return 0;
}

void KLT_Thread_Exit(uint32_t code) {
    pthread_exit(reinterpret_cast<void*>(static_cast<uintptr_t>(code)));
}

uint64_t KLT_Thread_GetSelfId(void) {
    return static_cast<uint64_t>(syscall(SYS_gettid));
}

int KLT_SemCreate(KLT_Sema* sema, uint32_t initialCount) {
    if (sema == nullptr) return -1;
    auto* created = new (std::nothrow) KLT_SemaImpl;
    if (created == nullptr) return -1;
    if (sem_init(&created->sem, 0, initialCount) != 0) {
        delete created;
        return -1;
    }
    *sema = created;
    return 0;
}

int KLT_SemWait(KLT_Sema sema) {
    if (sema == nullptr) return -1;
    while (sem_wait(&sema->sem) != 0) {
        if (errno != EINTR) return -1;
    }
    return 0;
}

int KLT_SemPost(KLT_Sema sema) {
    if (sema == nullptr) return -1;
    return sem_post(&sema->sem) == 0 ? 0 : -1;
}

int KLT_SemDestroy(KLT_Sema sema) {
    if (sema == nullptr) return -1;
    sem_destroy(&sema->sem);
    delete sema;
    return 0;
}

int KLT_GetCPUNumber(void) {
    std::string stat;
    int count = 0;
    if (ReadTextFile("/proc/stat", stat)) {
        size_t pos = 0;
        while ((pos = stat.find("\ncpu", pos)) != std::string::npos) {
            pos += 4;
            if (pos < stat.size() && stat[pos] >= '0' && stat[pos] <= '9') ++count;
        }
    }
    if (count == 0) {
        const long online = sysconf(_SC_NPROCESSORS_ONLN);
        count = online > 0 ? static_cast<int>(online) : 1;
    }
    return count;
}

int KLT_GetCPUPerformance(KLT_CPU_PERFORMANCE* records, int count) {
    if (records == nullptr || count < 0) return -1;
    std::string stat;
    if (!ReadTextFile("/proc/stat", stat)) return -1;
    int filled = 0;
    size_t pos = 0;
    while (filled < count && (pos = stat.find("\ncpu", pos)) != std::string::npos) {
        pos += 4;
        if (pos >= stat.size() || stat[pos] < '0' || stat[pos] > '9') continue;
        const char* p = stat.c_str() + pos;
        char* next = nullptr;
        std::strtoul(p, &next, 10);  // the processor's number
        p = next;
        // user nice system idle iowait irq softirq steal
        unsigned long long v[8] = {};
        for (int i = 0; i < 8; ++i) {
            v[i] = std::strtoull(p, &next, 10);
            if (next == p) break;
            p = next;
        }
        KLT_CPU_PERFORMANCE& record = records[filled++];
        record.IdleTime = v[3] + v[4];
        record.KernelTime = v[2] + v[3] + v[4];
        record.UserTime = v[0] + v[1];
        record.DpcTime = v[6];
        record.InterruptTime = v[5] + v[7];
        record.InterruptCount = 0;
        record.Reserved = 0;
    }
    return filled == count ? 0 : -1;
}

int KLT_GetAdapterInfo(KLT_ADAPTER_INFO** list) {
    if (list == nullptr) return -1;
    *list = nullptr;
    KLT_ADAPTER_INFO** tail = list;
    bool outOfMemory = false;
    const bool read = ForEachNetDevice([&](const std::string& name, const unsigned long long*) {
        const unsigned int index = if_nametoindex(name.c_str());
        if (index == 0) return true;  // gone since the table was read
        auto* adapter = new (std::nothrow) KLT_ADAPTER_INFO{};
        if (adapter == nullptr) {
            outOfMemory = true;
            return false;
        }
        adapter->Index = index;
        std::snprintf(adapter->Name, sizeof(adapter->Name), "%s", name.c_str());
        *tail = adapter;
        tail = &adapter->Next;
        return true;
    });
    if (!read || outOfMemory) {
        KLT_FreeAdapterInfo(*list);
        *list = nullptr;
        return -1;
    }
    return 0;
}

void KLT_FreeAdapterInfo(KLT_ADAPTER_INFO* list) {
    while (list != nullptr) {
        KLT_ADAPTER_INFO* next = list->Next;
        delete list;
        list = next;
    }
}

int KLT_GetNetWorkFlowData(KLT_NETWORK_FLOW* flow) {
    if (flow == nullptr) return -1;
    char name[IF_NAMESIZE] = {};
    if (if_indextoname(flow->Index, name) == nullptr) return -1;
    bool found = false;
    const bool read = ForEachNetDevice([&](const std::string& device, const unsigned long long* f) {
        if (device != name) return true;
        // received: bytes packets errs drop fifo frame compressed multicast; then sent
        flow->InOctets = static_cast<uint32_t>(f[0]);
        flow->InPackets = static_cast<uint32_t>(f[1]);
        flow->OutOctets = static_cast<uint32_t>(f[8]);
        flow->OutPackets = static_cast<uint32_t>(f[9]);
        found = true;
        return false;
    });
    if (!read || !found) return -1;
    flow->Speed = 0;
    std::string speed;
    const std::string speedPath = std::string("/sys/class/net/") + name + "/speed";
    if (ReadTextFile(speedPath.c_str(), speed)) {
        const long long mbps = std::strtoll(speed.c_str(), nullptr, 10);
        if (mbps > 0) {
            const unsigned long long bits = static_cast<unsigned long long>(mbps) * 1000000ull;
            flow->Speed = bits > std::numeric_limits<uint32_t>::max()
                              ? std::numeric_limits<uint32_t>::max()
                              : static_cast<uint32_t>(bits);
        }
    }
    return 0;
}

int KLT_AccessFile(const char* path, int mode) {
    if (path == nullptr) return -1;
    int flags = F_OK;
    if (mode & KLT_ACCESS_READ) flags |= R_OK;
    if (mode & KLT_ACCESS_WRITE) flags |= W_OK;
    struct stat info {};
    if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return access(path, flags) == 0 ? 0 : -1;
}

int KLT_CopyFile(const char* source, const char* target, int failIfExists) {
    if (source == nullptr || target == nullptr) return -1;
    if (failIfExists != 0 && access(target, F_OK) == 0) return -1;
    const int in = open(source, O_RDONLY | O_CLOEXEC);
    if (in < 0) return -1;
    struct stat info {};
    if (fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(in);
        return -1;
    }
    std::string temporary = std::string(target) + ".klt-XXXXXX";
    const int out = mkstemp(&temporary[0]);
    if (out < 0) {
        close(in);
        return -1;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(in, buffer, sizeof(buffer));
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        for (ssize_t written = 0; written < got;) {
            const ssize_t put = write(out, buffer + written, static_cast<size_t>(got - written));
            if (put < 0) {
                if (errno == EINTR) continue;
                ok = false;
                break;
            }
            written += put;
        }
        if (!ok) break;
    }
    close(in);
    if (ok) ok = fchmod(out, info.st_mode & 07777) == 0;
    if (close(out) != 0) ok = false;
    if (ok) ok = rename(temporary.c_str(), target) == 0;
    if (!ok) unlink(temporary.c_str());
    return ok ? 0 : -1;
}

int KLT_DeleteFile(const char* path) {
    if (path == nullptr) return -1;
    return unlink(path) == 0 ? 0 : -1;
}

void KLT_OutputDebug(const char* format, ...) {
    if (format == nullptr) return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
}

}  // extern "C"
