#pragma once

// Kills the calling process at its n-th call of chosen file-changing system calls, before that
// call runs (or pauses it before a chosen lock, for another process to act in that moment): the
// in-process equivalent of a fault injector, for a forked child. Every trapped call traps
// (seccomp); the handler counts it and repeats it with a mark that the filter lets through. Flushes
// are counted but skipped: a killed process loses nothing that it handed to the kernel, and the
// runs stay quick. x86-64 only.

#include <fcntl.h>
#include <limits.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace KovrelTest {

// The kinds of call, as bits.
enum KillCall : unsigned {
    kWriteCall = 1u << 0,  // write, pwrite, writev, pwritev
    kRenameCall = 1u << 1,
    kUnlinkCall = 1u << 2,
    kFsyncCall = 1u << 3,
    kFdatasyncCall = 1u << 4,
    kFtruncateCall = 1u << 5,
    kFchmodCall = 1u << 6,
    kFchownCall = 1u << 7,
    kLinkCall = 1u << 8,
    kEveryCall = (1u << 9) - 1,
};
constexpr int kCallKinds = 9;

inline const char* KillCallName(unsigned kind) {
    static const char* const names[kCallKinds] = {
        "write", "rename", "unlink", "fsync", "fdatasync", "ftruncate", "fchmod", "fchown", "link"};
    for (int i = 0; i < kCallKinds; ++i) {
        if (kind == (1u << i)) return names[i];
    }
    return "call";
}

namespace detail {

struct Trapped {
    long number;
    unsigned kind;
};
// No pwritev2: its sixth argument is its flags, which the replay would replace by the mark.
const Trapped kTrapped[] = {
    {SYS_write, kWriteCall},         {SYS_pwrite64, kWriteCall},
    {SYS_writev, kWriteCall},        {SYS_pwritev, kWriteCall},
    {SYS_rename, kRenameCall},       {SYS_renameat, kRenameCall},
    {SYS_renameat2, kRenameCall},    {SYS_unlink, kUnlinkCall},
    {SYS_unlinkat, kUnlinkCall},     {SYS_fsync, kFsyncCall},
    {SYS_fdatasync, kFdatasyncCall}, {SYS_ftruncate, kFtruncateCall},
    {SYS_truncate, kFtruncateCall},  {SYS_fchmod, kFchmodCall},
    {SYS_fchmodat, kFchmodCall},     {SYS_chmod, kFchmodCall},
    {SYS_fchown, kFchownCall},       {SYS_fchownat, kFchownCall},
    {SYS_chown, kFchownCall},        {SYS_lchown, kFchownCall},
    {SYS_link, kLinkCall},           {SYS_linkat, kLinkCall},
};
constexpr long kPassMark = 0x4b6f7672;

// Makes the trapped call itself, marked so that the filter lets it through, and answers it as the
// kernel would have; errno is left as the trapped code had it. The call's result, or -1.
inline long PassOn(const siginfo_t* info, greg_t* r) {
    const int saved = errno;
    const long result = syscall(info->si_syscall, r[REG_RDI], r[REG_RSI], r[REG_RDX], r[REG_R10],
                                r[REG_R8], kPassMark);
    r[REG_RAX] = result == -1 ? -errno : result;
    errno = saved;
    return result;
}

inline unsigned& KillMask() {
    static unsigned mask = 0;
    return mask;
}
inline long& CallsLeft() {
    static long left = 0;
    return left;
}
inline long* Counts() {
    static long counts[kCallKinds] = {};
    return counts;
}

// Makes every call of numbers trap to handler (SIGSYS), but for one that the handler repeats with
// the pass mark as its sixth argument.
inline void TrapCalls(const std::vector<long>& numbers, void (*handler)(int, siginfo_t*, void*)) {
    struct sigaction action {};
    action.sa_sigaction = handler;
    action.sa_flags = SA_SIGINFO;
    sigaction(SIGSYS, &action, nullptr);
    std::vector<sock_filter> filter;
    filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    const size_t count = numbers.size();
    for (size_t i = 0; i < count; ++i) {
        // On a match jump to the mark test that follows the list; else try the next number.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(numbers[i]),
                                  static_cast<unsigned char>(count - i), 0));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[5])));
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(kPassMark), 0, 1));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP));
    sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        _exit(3);
    }
}

inline void OnTrappedCall(int, siginfo_t* info, void* context) {
    unsigned kind = 0;
    for (const Trapped& t : kTrapped) {
        if (t.number == info->si_syscall) kind = t.kind;
    }
    for (int i = 0; i < kCallKinds; ++i) {
        if (kind == (1u << i)) ++Counts()[i];
    }
    if ((kind & KillMask()) != 0 && --CallsLeft() <= 0) kill(getpid(), SIGKILL);
    greg_t* r = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    if (kind == kFsyncCall || kind == kFdatasyncCall) {
        r[REG_RAX] = 0;
        return;
    }
    PassOn(info, r);
}

}  // namespace detail

// From now on the process dies before its n-th call of a kind in mask (never with n = 0); the
// calls of every kind are counted (CallsMade).
inline void KillAtCall(unsigned mask, long n) {
    detail::KillMask() = n > 0 ? mask : 0;
    detail::CallsLeft() = n;
    std::vector<long> numbers;
    for (const detail::Trapped& t : detail::kTrapped) numbers.push_back(t.number);
    detail::TrapCalls(numbers, detail::OnTrappedCall);
}

// The calls of one kind made since KillAtCall.
inline long CallsMade(unsigned kind) {
    for (int i = 0; i < kCallKinds; ++i) {
        if (kind == (1u << i)) return detail::Counts()[i];
    }
    return 0;
}

namespace detail {

struct LetGo {
    std::string journal;  // the database's journal, whose removal is a commit in rollback mode
    bool committed = false;
    std::function<void()> callback;
};
inline LetGo& LetGoState() {
    static LetGo state;
    return state;
}

// path with every run of slashes made one, as the kernel reads it.
inline std::string OneSlash(const char* path) {
    std::string out;
    for (; *path != '\0'; ++path) {
        if (*path != '/' || out.empty() || out.back() != '/') out += *path;
    }
    return out;
}

inline void OnLetGoCall(int, siginfo_t* info, void* context) {
    greg_t* r = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    const int saved = errno;
    const long result = PassOn(info, r);
    LetGo& state = LetGoState();
    if (info->si_syscall == SYS_unlink || info->si_syscall == SYS_unlinkat) {
        const auto* path =
            reinterpret_cast<const char*>(info->si_syscall == SYS_unlink ? r[REG_RDI] : r[REG_RSI]);
        if (result == 0 && state.journal == OneSlash(path)) state.committed = true;
    } else if (result == 0 && state.committed && state.callback &&
               (r[REG_RSI] == F_SETLK || r[REG_RSI] == F_OFD_SETLK)) {
        // SQLite lets go of a database with one unlock of the whole file.
        const auto* lock = reinterpret_cast<const struct flock*>(r[REG_RDX]);
        if (lock->l_type == F_UNLCK && lock->l_start == 0 && lock->l_len == 0) {
            const std::function<void()> callback = std::move(state.callback);
            state.callback = nullptr;
            callback();
        }
    }
    errno = saved;
}

}  // namespace detail

// From now on, right after the first unlock of a whole file that follows the removal of the
// journal of the database at path (the first commit in rollback mode, and the lock let go after
// it), runs callback once, before anything else of the process runs. For a forked child; x86-64
// only.
inline void OnLetGoAfterCommit(const std::string& path, std::function<void()> callback) {
    detail::LetGoState().journal = detail::OneSlash((path + "-journal").c_str());
    detail::LetGoState().committed = false;
    detail::LetGoState().callback = std::move(callback);
    detail::TrapCalls({SYS_fcntl, SYS_unlink, SYS_unlinkat}, detail::OnLetGoCall);
}

namespace detail {

inline std::function<void()>& WriteLockCallback() {
    static std::function<void()> callback;
    return callback;
}

inline void OnWriteLockCall(int, siginfo_t* info, void* context) {
    greg_t* r = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    const int saved = errno;
    const long result = PassOn(info, r);
    const auto* lock = reinterpret_cast<const struct flock*>(r[REG_RDX]);
    // SQLite's writer's lock: one byte after the pending byte (2^30).
    if (result == 0 && WriteLockCallback() &&
        (r[REG_RSI] == F_SETLK || r[REG_RSI] == F_OFD_SETLK) && lock->l_type == F_WRLCK &&
        lock->l_start == 0x40000001 && lock->l_len == 1) {
        const std::function<void()> callback = std::move(WriteLockCallback());
        WriteLockCallback() = nullptr;
        callback();
    }
    errno = saved;
}

}  // namespace detail

// From now on, right after the first writer's lock that SQLite takes on a database file of the
// process, runs callback once, before anything else of the process runs. For a forked child;
// x86-64 only.
inline void OnFirstWriteLock(std::function<void()> callback) {
    detail::WriteLockCallback() = std::move(callback);
    detail::TrapCalls({SYS_fcntl}, detail::OnWriteLockCall);
}

namespace detail {

inline long& DiskLeft() {
    static long left = 0;
    return left;
}

inline void OnWriteToFullDisk(int, siginfo_t* info, void* context) {
    greg_t* r = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    struct stat file {};
    const long size = static_cast<long>(r[REG_RDX]);
    if (fstat(static_cast<int>(r[REG_RDI]), &file) == 0 && S_ISREG(file.st_mode)) {
        if (DiskLeft() < size) {
            r[REG_RAX] = -ENOSPC;
            return;
        }
        DiskLeft() -= size;
    }
    PassOn(info, r);
}

}  // namespace detail

// From now on the disk is full once bytes more have been written to regular files: a larger
// write or pwrite fails with ENOSPC. For a forked child; x86-64 only.
inline void FillDiskAfter(long bytes) {
    detail::DiskLeft() = bytes;
    detail::TrapCalls({SYS_write, SYS_pwrite64}, detail::OnWriteToFullDisk);
}

namespace detail {

inline void OnFolderSync(int, siginfo_t* info, void* context) {
    greg_t* r = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    struct stat file {};
    if (fstat(static_cast<int>(r[REG_RDI]), &file) == 0 && S_ISDIR(file.st_mode)) {
        r[REG_RAX] = -EIO;
        return;
    }
    PassOn(info, r);
}

}  // namespace detail

// From now on every flush of a folder fails with EIO (a file system that cannot make a rename
// durable); files are flushed as ever. For a forked child; x86-64 only.
inline void FailFolderSyncs() {
    detail::TrapCalls({SYS_fsync, SYS_fdatasync}, detail::OnFolderSync);
}

namespace detail {

// Where a child stops: before the first call that when says is the one. when runs in the signal
// handler, so it makes only calls that are safe there.
struct Pause {
    bool (*when)(long number, const greg_t* r) = nullptr;
    char folder[PATH_MAX + 1] = {};  // what when looks for, with a slash at its end
    int reached = -1;
    int resume = -1;
    bool done = false;
};
inline Pause& PauseState() {
    static Pause state;
    return state;
}

inline void OnPausingCall(int, siginfo_t* info, void* context) {
    greg_t* r = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    Pause& state = PauseState();
    if (!state.done && state.when(info->si_syscall, r)) {
        state.done = true;
        char byte = 1;
        while (::write(state.reached, &byte, 1) < 0 && errno == EINTR) {
        }
        while (::read(state.resume, &byte, 1) < 0 && errno == EINTR) {
        }
    }
    PassOn(info, r);
}

// A flock that waits for an exclusive lock on a file in the folder (named there, or made there
// without a name yet): no lock of the library but a writer's on a file of its own waits so, the
// others are tried without waiting.
inline bool WaitsForALockInTheFolder(long, const greg_t* r) {
    if (r[REG_RSI] != LOCK_EX) return false;
    char link[32] = "/proc/self/fd/", digits[16], file[PATH_MAX];
    size_t count = 0;
    for (long fd = r[REG_RDI]; count == 0 || fd > 0; fd /= 10) digits[count++] = '0' + fd % 10;
    for (size_t at = std::strlen(link); count > 0; ++at) link[at] = digits[--count];
    const ssize_t length = ::readlink(link, file, sizeof(file) - 1);
    const size_t folder = std::strlen(PauseState().folder);
    return length > 0 && static_cast<size_t>(length) > folder &&
           std::strncmp(file, PauseState().folder, folder) == 0 &&
           std::memchr(file + folder, '/', static_cast<size_t>(length) - folder) == nullptr;
}

// A rename of a second link that a replace made to keep the old file aside.
inline bool RenamesAnAsideLink(long number, const greg_t* r) {
    const auto* from =
        reinterpret_cast<const char*>(number == SYS_rename ? r[REG_RDI] : r[REG_RSI]);
    const size_t length = std::strlen(from);
    return length > 6 && std::strcmp(from + length - 6, ".aside") == 0;
}

}  // namespace detail

namespace detail {

inline void OnOpenCall(int, siginfo_t* info, void* context) {
    greg_t* r = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    const long flags = info->si_syscall == SYS_openat ? r[REG_RDX] : r[REG_RSI];
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        r[REG_RAX] = -EOPNOTSUPP;
        return;
    }
    PassOn(info, r);
}

}  // namespace detail

// From now on no file can be made without a name (O_TMPFILE), as on a file system that has no
// such files. For a forked child; x86-64 only.
inline void RefuseNamelessFiles() {
    detail::TrapCalls({SYS_open, SYS_openat}, detail::OnOpenCall);
}

namespace detail {

inline std::vector<std::string>& RefusedTargets() {
    static std::vector<std::string> targets;
    return targets;
}

inline void OnRenameCall(int, siginfo_t* info, void* context) {
    greg_t* r = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    const auto* to =
        reinterpret_cast<const char*>(info->si_syscall == SYS_rename ? r[REG_RSI] : r[REG_R10]);
    for (const std::string& target : RefusedTargets()) {
        if (std::strcmp(to, target.c_str()) == 0) {
            r[REG_RAX] = -EACCES;
            return;
        }
    }
    PassOn(info, r);
}

}  // namespace detail

// From now on a rename onto any of targets (as the library names them) fails with EACCES; every
// other rename is made. For a forked child; x86-64 only.
inline void RefuseRenamesOnto(std::vector<std::string> targets) {
    detail::RefusedTargets() = std::move(targets);
    detail::TrapCalls({SYS_rename, SYS_renameat, SYS_renameat2}, detail::OnRenameCall);
}

// How a forked child ended, the text it handed back and (RunKilled) the calls it made of each
// kind.
struct ChildEnd {
    bool killed = false;
    int exitCode = -1;
    std::string text;
    std::vector<long> calls = std::vector<long>(kCallKinds, 0);
};

// Runs body in a forked child after prepare; body's text comes back through a pipe. meanwhile,
// when given, runs in this process while the child runs.
inline ChildEnd RunInChild(const std::function<void()>& prepare,
                           const std::function<std::string()>& body,
                           const std::function<void()>& meanwhile = nullptr) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        prepare();
        const std::string text = body();
        if (::write(channel[1], text.data(), text.size()) < 0) _exit(2);
        _exit(0);
    }
    close(channel[1]);
    if (meanwhile) meanwhile();
    ChildEnd end;
    char buffer[512];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof(buffer))) != 0;) {
        if (got < 0) {
            if (errno == EINTR) continue;
            break;
        }
        end.text.append(buffer, static_cast<size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    end.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return end;
}

// Where RunPaused stops its child.
enum class PauseAt {
    WaitingLock,  // its first wait for an exclusive flock of a file in folder
    AsideRename,  // its first rename of a second link kept aside
};

// What a child of RunPaused did, and whether it came to the pause.
struct PausedEnd : ChildEnd {
    bool paused = false;
};

// Runs body in a forked child that stops right before the call that at names, while whilePaused
// runs in this process; then the child goes on. A child that never gets there ends all the same
// (paused false). body's text comes back. x86-64 only.
inline PausedEnd RunPaused(PauseAt at, const std::string& folder,
                           const std::function<std::string()>& body,
                           const std::function<void()>& whilePaused) {
    PausedEnd end;
    char real[PATH_MAX];
    int reached[2], resume[2];
    if (::realpath(folder.c_str(), real) == nullptr || pipe(reached) != 0 || pipe(resume) != 0) {
        return end;
    }
    const auto prepare = [&] {
        ::alarm(60);
        close(reached[0]);
        close(resume[1]);
        detail::Pause& state = detail::PauseState();
        std::snprintf(state.folder, sizeof(state.folder), "%s/", real);
        state.reached = reached[1];
        state.resume = resume[0];
        if (at == PauseAt::WaitingLock) {
            state.when = detail::WaitsForALockInTheFolder;
            detail::TrapCalls({SYS_flock}, detail::OnPausingCall);
        } else {
            state.when = detail::RenamesAnAsideLink;
            detail::TrapCalls({SYS_rename, SYS_renameat, SYS_renameat2}, detail::OnPausingCall);
        }
    };
    const auto meanwhile = [&] {
        close(reached[1]);
        close(resume[0]);
        char byte = 0;
        ssize_t got;
        while ((got = read(reached[0], &byte, 1)) < 0 && errno == EINTR) {
        }
        end.paused = got == 1;
        // Only a paused child still reads resume: a write to a pipe nobody reads would be fatal.
        if (end.paused) {
            whilePaused();
            while (::write(resume[1], &byte, 1) < 0 && errno == EINTR) {
            }
        }
        close(resume[1]);
        close(reached[0]);
    };
    static_cast<ChildEnd&>(end) = RunInChild(prepare, body, meanwhile);
    return end;
}

// RunInChild, killed at the n-th call of the kinds in mask (KillAtCall); body's text is one line.
inline ChildEnd RunKilled(unsigned mask, long n, const std::function<std::string()>& body) {
    ChildEnd end = RunInChild([mask, n] { KillAtCall(mask, n); },
                              [&body] {
                                  std::string text = body() + "\n";
                                  for (int i = 0; i < kCallKinds; ++i) {
                                      text += std::to_string(CallsMade(1u << i)) + " ";
                                  }
                                  return text;
                              });
    const size_t line = end.text.find('\n');
    if (line != std::string::npos) {
        std::istringstream counts(end.text.substr(line + 1));
        for (long& c : end.calls) counts >> c;
        end.text.resize(line);
    }
    return end;
}

}  // namespace KovrelTest
