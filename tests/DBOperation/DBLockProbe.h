#pragma once

// Whether this process still holds a process-associated lock, asked of the kernel in one call.
// /proc/locks is served in chunks, so a line can be skipped while other processes' locks change
// between two reads; a lock query answers from the file's lock list at one moment.

#include <fcntl.h>
#include <unistd.h>

#include <string>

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

private:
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
