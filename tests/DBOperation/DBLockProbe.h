#pragma once

// Whether this process still holds a process-associated lock, asked of the kernel in one call.
// /proc/locks is served in chunks, so a line can be skipped while other processes' locks change
// between two reads; a lock query answers from the file's lock list at one moment.

#include <fcntl.h>
#include <unistd.h>

#include <set>
#include <string>
#include <tuple>

namespace KovrelTest {

// A description of the test's own on a file, kept open for as long as it asks: closing any
// descriptor of the file would drop the very locks it looks for.
class LockProbe {
public:
    explicit LockProbe(const std::string& path) : m_fd(::open(path.c_str(), O_RDWR | O_CLOEXEC)) {}
    ~LockProbe() {
        if (m_fd >= 0) ::close(m_fd);
    }
    LockProbe(const LockProbe&) = delete;
    LockProbe& operator=(const LockProbe&) = delete;

    bool IsOpen() const { return m_fd >= 0; }

    // Whether a process-associated lock of this process covers byte at. A description's lock
    // conflicts with every process-associated one, also of its own process, and is told apart
    // from them by a pid of -1.
    bool HeldByThisProcess(off_t at) const { return Holder(at) == ::getpid(); }

    // Whether any lock (of any process or description) covers the whole file or a part of it.
    bool AnyLock() const { return Holder(0, 0) != 0; }

    // A lock found on the file: its kind (F_RDLCK or F_WRLCK), first byte, length (0: to the
    // end) and holder (-1 for a description's).
    using Lock = std::tuple<short, off_t, off_t, pid_t>;

    // The process-associated locks that this process holds on the file. Each query is answered
    // from the file's own lock list at one moment, and nothing but the caller changes this
    // process's locks in between; the locks of other processes, on other files, change nothing
    // here. A lock found splits what is left to look at into what lies before it and after it.
    std::set<Lock> OwnLocks() const {
        std::set<Lock> locks;
        Collect(0, 0, locks);
        return locks;
    }

private:
    // Finds the locks of this process in [start, start + length) (length 0: to the end).
    void Collect(off_t start, off_t length, std::set<Lock>& locks) const {
        struct flock query {};
        query.l_type = F_WRLCK;
        query.l_whence = SEEK_SET;
        query.l_start = start;
        query.l_len = length;
        if (::fcntl(m_fd, F_OFD_GETLK, &query) != 0 || query.l_type == F_UNLCK) return;
        if (query.l_pid == ::getpid()) {
            locks.insert(Lock{query.l_type, query.l_start, query.l_len, query.l_pid});
        }
        if (query.l_start > start) Collect(start, query.l_start - start, locks);
        if (query.l_len == 0) return;
        const off_t after = query.l_start + query.l_len;
        if (length == 0) {
            Collect(after, 0, locks);
        } else if (after < start + length) {
            Collect(after, start + length - after, locks);
        }
    }

    // The pid of a lock found (-1 for a description's), 0 when there is none.
    pid_t Holder(off_t at, off_t length = 1) const {
        struct flock query {};
        query.l_type = F_WRLCK;
        query.l_whence = SEEK_SET;
        query.l_start = at;
        query.l_len = length;
        if (::fcntl(m_fd, F_OFD_GETLK, &query) != 0 || query.l_type == F_UNLCK) return 0;
        return query.l_pid;
    }

    int m_fd;
};

}  // namespace KovrelTest
