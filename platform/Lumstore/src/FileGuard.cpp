#include "FileGuard.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Fundra/Log.h"
#include "Lumstore/SQLCipher.h"

namespace Lumstore {

const char kInUseMessage[] = "database is in use by another connection";

namespace {

using FileId = std::pair<dev_t, ino_t>;

enum class Owner { SQLite, Package };

// An open file description as the guard tells them apart: an open(2) makes one, and a dup of a
// descriptor shares it, with its locks.
using Description = unsigned long;

struct Held {
    FileId file;
    Owner owner;
    int access;  // of the open file description: O_RDONLY, O_WRONLY or O_RDWR
    Description description;
};

// Every guarded open and close runs under this lock, so that a descriptor is listed here from the
// moment it exists: no other guarded call can take it for another holder's.
std::mutex g_mutex;
// The open descriptors of regular files of the package and of its SQLCipher.
std::map<int, Held> g_held;
// Descriptors their owner closed while another holder had a lock on their file (see Close): the
// next open of the file takes one back, and every guarded open and close tries again to close them.
struct Kept {
    FileId file;
    int access;
    Description description;
};
std::map<int, Kept> g_kept;
Description g_lastDescription = 0;
thread_local unsigned long t_refusals = 0;
// The file last refused, until it is opened: a caller that waits for it is logged once.
FileId g_lastRefused{};

const char* const kSidecars[] = {"-wal", "-journal", "-shm"};

// The regular files that the process's other descriptors (other than own, not listed yet) refer
// to. Without /proc nothing can be seen, and the guard refuses nothing.
std::set<FileId> OthersFiles(int own = -1) {
    std::set<FileId> files;
    DIR* dir = ::opendir("/proc/self/fd");
    if (dir == nullptr) return files;
    const int listing = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == listing || fd == own) continue;
        if (g_held.count(static_cast<int>(fd)) != 0 || g_kept.count(static_cast<int>(fd)) != 0) {
            continue;
        }
        // Through the listing's own entry, not the descriptor: another thread (a host's SQLite)
        // may close the descriptor meanwhile, and then the entry is simply gone. A descriptor
        // that is closed, or opened again for another file, while it is looked at is on its way
        // out of the other holder's hands either way.
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        struct stat info {};
        if (::stat(link.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            files.insert({info.st_dev, info.st_ino});
        }
    }
    ::closedir(dir);
    return files;
}

// Whether another holder has the file open, or the files SQLite keeps beside it under its name.
bool HeldByOthers(const std::string& path, const FileId& file, const std::set<FileId>& others) {
    if (others.empty()) return false;
    if (others.count(file) != 0) return true;
    for (const char* suffix : kSidecars) {
        struct stat info {};
        if (::stat((path + suffix).c_str(), &info) == 0 &&
            others.count({info.st_dev, info.st_ino}) != 0) {
            return true;
        }
    }
    return false;
}

// Whether a descriptor that its owner still holds shares the description.
bool Live(Description description) {
    for (const auto& held : g_held) {
        if (held.second.description == description) return true;
    }
    return false;
}

// An open-file-description write lock over the whole file, past its end too, not waited for.
bool LockWholeFile(int fd) {
    struct flock all {};
    all.l_type = F_WRLCK;
    all.l_whence = SEEK_SET;
    int result;
    do {
        result = ::fcntl(fd, F_OFD_SETLK, &all);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// close(2), whose EINTR on Linux still closed the descriptor.
int CloseNow(int fd) {
    const int result = ::close(fd);
    return result != 0 && errno == EINTR ? 0 : result;
}

// For descriptors that no lock can be taken through (read-only ones of a file this process may not
// open for writing), two cases where a close cannot harm a holder's lock. On a read-only file
// system (readOnly) nobody can write the file, so a lock there keeps no writer out: the lock guards
// nothing, and the file system can be unmounted once its descriptors are closed. A file with no
// name left can be opened by nobody new, so one that no other holder has open now never will be.
bool CloseIfHarmless(const FileId& file, const std::vector<int>& fds, bool readOnly) {
    struct stat info {};
    if (!readOnly && (::fstat(fds.front(), &info) != 0 || info.st_nlink != 0 ||
                      OthersFiles().count(file) != 0)) {
        return false;
    }
    for (int fd : fds) {
        CloseNow(fd);
        g_kept.erase(fd);
    }
    return true;
}

// Closes every kept descriptor of file unless someone holds a lock on it. Closing any descriptor
// of a file drops every process-associated lock of the process on it, a host SQLite's too, and
// that SQLite may open and lock the file at any moment, so no look before the close can make it
// safe. A write lock of the guard's own is proof without a window: taken non-blocking over the
// whole file, it is granted only while nobody (a host's process-associated lock, another
// description's lock, another process's) holds a lock there, and while it is held nobody can take
// one: another thread's F_SETLK fails, its F_SETLKW waits. The kernel's close drops the process's
// own locks of the file first and lets go of a description's locks only when the description's
// last descriptor goes, so the descriptors close under it, the locking one last, and a waiter is
// granted its lock only after that last close, which cannot drop it any more. The lock is taken
// through a kept description nobody holds (SQLite's descriptors of one file share one, whose
// locks it must keep), and for want of a writable one through a fresh open of the file, which is
// kept with the others when the lock is refused. Answers the close's result for watched when it
// is closed, otherwise 0.
int CloseKept(const FileId& file, int watched = -1) {
    std::vector<int> fds;
    int locking = -1;
    for (const auto& kept : g_kept) {
        if (kept.second.file != file) continue;
        fds.push_back(kept.first);
        if (locking < 0 && kept.second.access != O_RDONLY && !Live(kept.second.description)) {
            locking = kept.first;
        }
    }
    if (fds.empty()) return 0;
    if (locking < 0) {
        const std::string link = "/proc/self/fd/" + std::to_string(fds.front());
        locking = ::open(link.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (locking < 0) {
            CloseIfHarmless(file, fds, errno == EROFS);
            return 0;
        }
        g_kept[locking] = {file, O_RDWR, ++g_lastDescription};
        fds.push_back(locking);
    }
    if (!LockWholeFile(locking)) return 0;
    int result = 0;
    int error = 0;
    fds.erase(std::find(fds.begin(), fds.end(), locking));
    fds.push_back(locking);
    for (int fd : fds) {
        const int closed = CloseNow(fd);
        if (fd == watched && closed != 0) result = closed, error = errno;
        g_kept.erase(fd);
    }
    errno = error;
    return result;
}

// Tries again every file with kept descriptors, not only the one at hand: a file renamed away or
// deleted is not opened by its name again, and a lock a host let go of is seen at any call. The
// kept ones are few (at most as many per file as were open at once while a lock was held), and
// a file still locked costs one refused fcntl.
int CloseEveryKept(int watched = -1) {
    std::set<FileId> files;
    for (const auto& kept : g_kept) files.insert(kept.second.file);
    int result = 0;
    int error = 0;
    for (const FileId& file : files) {
        if (CloseKept(file, watched) != 0) result = -1, error = errno;
    }
    errno = error;
    return result;
}

// Keeps fd, which its owner let go of. Once no descriptor that is held shares its description,
// the description's flock and open-file-description locks are let go: nobody uses them any more.
void Keep(int fd, const FileId& file, int access, Description description) {
    if (!Live(description)) {
        ::flock(fd, LOCK_UN);
        struct flock all {};
        all.l_type = F_UNLCK;
        all.l_whence = SEEK_SET;
        ::fcntl(fd, F_OFD_SETLK, &all);
    }
    g_kept[fd] = {file, access, description};
}

// A kept descriptor of the file, taken back as an open with flags would give it: at the file's
// start, emptied for O_TRUNC, closed on exec for O_CLOEXEC. Only one of the given description
// (whose offset others share, and which is left where it is) when shared is set; otherwise one of
// a description nobody holds, opened for the same access, whose description goes to taken. -1
// when none is.
int TakeKept(const FileId& file, int flags, const Description* shared,
             Description* taken = nullptr) {
    for (auto kept = g_kept.begin(); kept != g_kept.end(); ++kept) {
        if (kept->second.file != file) continue;
        const int fd = kept->first;
        if (shared != nullptr) {
            if (kept->second.description != *shared) continue;
        } else if (kept->second.access != (flags & O_ACCMODE) || Live(kept->second.description) ||
                   ::lseek(fd, 0, SEEK_SET) < 0 ||
                   ((flags & O_TRUNC) != 0 && ::ftruncate(fd, 0) != 0)) {
            continue;
        }
        if (::fcntl(fd, F_SETFD, (flags & O_CLOEXEC) != 0 ? FD_CLOEXEC : 0) != 0) continue;
        if (taken != nullptr) *taken = kept->second.description;
        g_kept.erase(kept);
        return fd;
    }
    return -1;
}

int Open(const char* path, int flags, int mode, Owner owner) {
    int fd = -1;
    bool refused = false;
    bool repeated = false;
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        struct stat info {};
        const int found = (flags & O_NOFOLLOW) != 0 ? ::lstat(path, &info) : ::stat(path, &info);
        // Only a file can be another holder's: for the package's own opens the descriptors are
        // listed (which costs a look at each) for an existing file, or for a name that the open
        // may find created meanwhile. A folder, or a file this open creates itself, cannot be
        // held.
        const bool existingFile = found == 0 && S_ISREG(info.st_mode);
        std::set<FileId> others;
        bool listed = owner != Owner::Package;
        if (!listed &&
            (existingFile || (found != 0 && (flags & O_CREAT) != 0 && (flags & O_EXCL) == 0))) {
            others = OthersFiles();
            listed = true;
        }
        bool opened = false;
        if (existingFile) {
            const FileId file{info.st_dev, info.st_ino};
            // SQLite meets another holder's locks as another process's; only the package's own
            // byte reads are kept off a file that another holder has open.
            refused = owner == Owner::Package && HeldByOthers(path, file, others);
            repeated = refused && file == g_lastRefused;
            if (refused) {
                g_lastRefused = file;
            } else if (file == g_lastRefused) {
                g_lastRefused = FileId{};
            }
            if (!refused && owner == Owner::SQLite && (flags & (O_EXCL | O_TRUNC)) == 0) {
                // SQLite shares the locks of a file between its connections in the process: its
                // descriptors of one file share one description, which owns the locks.
                for (const auto& held : g_held) {
                    if (held.second.owner != Owner::SQLite || held.second.file != file) continue;
                    const int wanted = flags & O_ACCMODE;
                    if (held.second.access != O_RDWR && held.second.access != wanted) {
                        // SQLite then opens the file read-only, which the description allows.
                        errno = EACCES;
                        return -1;
                    }
                    const Held sharing = held.second;
                    fd = TakeKept(file, flags, &sharing.description);
                    if (fd < 0) {
                        fd = ::fcntl(held.first,
                                     (flags & O_CLOEXEC) != 0 ? F_DUPFD_CLOEXEC : F_DUPFD, 3);
                    }
                    if (fd >= 0) g_held[fd] = sharing;
                    opened = true;
                    break;
                }
            }
        }
        if (!refused && !opened && existingFile && (flags & O_EXCL) == 0) {
            const FileId file{info.st_dev, info.st_ino};
            Description description = 0;
            fd = TakeKept(file, flags, nullptr, &description);
            if (fd >= 0) {
                g_held[fd] = {file, owner, flags & O_ACCMODE, description};
                opened = true;
            }
        }
        if (!refused && !opened) {
            fd = ::open(path, flags, mode);
            struct stat got {};
            if (fd >= 0 && ::fstat(fd, &got) == 0 && S_ISREG(got.st_mode)) {
                const FileId file{got.st_dev, got.st_ino};
                // A name that was no file when it was looked at, and that this open did not
                // create exclusively.
                if (!listed && (flags & O_EXCL) == 0) others = OthersFiles(fd);
                const Description description = ++g_lastDescription;
                if (owner == Owner::Package && others.count(file) != 0) {
                    // The name came to another holder's file since it was looked at.
                    Keep(fd, file, flags & O_ACCMODE, description);
                    fd = -1;
                    refused = true;
                } else {
                    g_held[fd] = {file, owner, flags & O_ACCMODE, description};
                }
            }
        }
        const int error = errno;
        CloseEveryKept();
        errno = error;
    }
    if (refused) {
        ++t_refusals;
        if (!repeated) {
            FUNDRA_LOG_WARN("%s is open elsewhere in this process (another SQLite?): in use", path);
        }
        errno = EBUSY;
        return -1;
    }
    return fd;
}

// A descriptor of a file another holder has a lock on is kept (CloseKept says why), and the next
// open of the file takes it back, so that no more are kept than were open at once.
int Close(int fd) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    const auto held = g_held.find(fd);
    if (held == g_held.end()) return ::close(fd);
    const Held closing = held->second;
    g_held.erase(held);
    Keep(fd, closing.file, closing.access, closing.description);
    return CloseEveryKept(fd);
}

// ---- SQLCipher's system calls -------------------------------------------------------------------

int SQLiteOpen(const char* path, int flags, int mode) {
    return Open(path, flags, mode, Owner::SQLite);
}

int SQLiteClose(int fd) {
    return Close(fd);
}

// Record locks become open-file-description locks: the same ranges and types, owned by the
// description rather than by the process.
int SQLiteFcntl(int fd, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    const int description = command == F_SETLK    ? F_OFD_SETLK
                            : command == F_SETLKW ? F_OFD_SETLKW
                            : command == F_GETLK  ? F_OFD_GETLK
                                                  : 0;
    if (description == 0) return ::fcntl(fd, command, argument);
    auto* lock = static_cast<struct flock*>(argument);
    struct flock own = *lock;
    own.l_pid = 0;  // required of description locks
    const int result = ::fcntl(fd, description, &own);
    if (result == 0 && command == F_GETLK) *lock = own;
    return result;
}

}  // namespace

int OpenFile(const char* path, int flags, unsigned mode) {
    return Open(path, flags, static_cast<int>(mode), Owner::Package);
}

int CloseFile(int fd) {
    return Close(fd);
}

CInUseWatch::CInUseWatch() : m_start(t_refusals) {}

bool CInUseWatch::Refused() const {
    return t_refusals != m_start;
}

void ThrowInUse() {
    throw CSQlite3Error(SQLITE_BUSY, kInUseMessage);
}

bool GuardFiles(sqlite3_vfs* unixLayer) {
    if (unixLayer == nullptr || unixLayer->iVersion < 3 || unixLayer->xSetSystemCall == nullptr) {
        return false;
    }
    // A copy of SQLite the package loaded itself has opened nothing yet: its calls are still the
    // system's, which the guard makes.
    return unixLayer->xSetSystemCall(unixLayer, "open",
                                     reinterpret_cast<sqlite3_syscall_ptr>(&SQLiteOpen)) ==
               SQLITE_OK &&
           unixLayer->xSetSystemCall(unixLayer, "close",
                                     reinterpret_cast<sqlite3_syscall_ptr>(&SQLiteClose)) ==
               SQLITE_OK &&
           unixLayer->xSetSystemCall(unixLayer, "fcntl",
                                     reinterpret_cast<sqlite3_syscall_ptr>(&SQLiteFcntl)) ==
               SQLITE_OK;
}

}  // namespace Lumstore
