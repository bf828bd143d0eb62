#include "FileGuard.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "Fundra/Log.h"
#include "Lumstore/SQLCipher.h"

namespace Lumstore {

const char kInUseMessage[] = "database is in use by another connection";

namespace {

using FileId = std::pair<dev_t, ino_t>;

enum class Owner { SQLite, Package };

struct Held {
    FileId file;
    Owner owner;
    int access;  // of the open file description: O_RDONLY, O_WRONLY or O_RDWR
};

// Every guarded open and close runs under this lock, so that a descriptor is listed here from the
// moment it exists: no other guarded call can take it for another holder's.
std::mutex g_mutex;
// The open descriptors of regular files of the package and of its SQLCipher.
std::map<int, Held> g_held;
// Descriptors their owner closed, kept without locks (see Close) until their file has no name left
// and no other holder has it open; an open of the same file takes one back before it opens anew.
struct Kept {
    FileId file;
    int access;
};
std::map<int, Kept> g_kept;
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

bool SQLiteHolds(const FileId& file) {
    for (const auto& held : g_held) {
        if (held.second.owner == Owner::SQLite && held.second.file == file) return true;
    }
    return false;
}

// A file with no name left can be opened by nobody new, so one that no other holder has open now
// never will be: its kept descriptors can close without dropping anyone's locks.
void CloseKept(const std::set<FileId>& others) {
    for (auto kept = g_kept.begin(); kept != g_kept.end();) {
        struct stat info {};
        if (::fstat(kept->first, &info) != 0 || info.st_nlink != 0 ||
            others.count(kept->second.file) != 0) {
            ++kept;
            continue;
        }
        ::close(kept->first);
        kept = g_kept.erase(kept);
    }
}

// Keeps fd open for another holder's sake. Its flock and open-file-description locks belong to
// its description, which stays open, so they are let go now, the latter unless another of
// SQLite's descriptors shares the description (and so its locks).
void Keep(int fd, const FileId& file, int access) {
    ::flock(fd, LOCK_UN);
    if (!SQLiteHolds(file)) {
        struct flock all {};
        all.l_type = F_UNLCK;
        all.l_whence = SEEK_SET;
        ::fcntl(fd, F_OFD_SETLK, &all);
    }
    g_kept[fd] = {file, access};
}

// A kept descriptor of the file opened for access, taken back as an open with flags would give
// it: at the file's start, emptied for O_TRUNC, closed on exec for O_CLOEXEC. -1 when none is.
int TakeKept(const FileId& file, int flags) {
    for (auto kept = g_kept.begin(); kept != g_kept.end(); ++kept) {
        if (kept->second.file != file || kept->second.access != (flags & O_ACCMODE)) continue;
        const int fd = kept->first;
        if (::lseek(fd, 0, SEEK_SET) < 0 || ((flags & O_TRUNC) != 0 && ::ftruncate(fd, 0) != 0) ||
            ::fcntl(fd, F_SETFD, (flags & O_CLOEXEC) != 0 ? FD_CLOEXEC : 0) != 0) {
            return -1;
        }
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
        // Only a file can be another holder's: the descriptors are listed (which costs a look at
        // each) for an existing file, or for a name that the open may find created meanwhile. A
        // folder, or a file this open creates itself, cannot be held.
        const bool existingFile = found == 0 && S_ISREG(info.st_mode);
        std::set<FileId> others;
        bool listed = false;
        const auto list = [&](int own) {
            others = OthersFiles(own);
            CloseKept(others);
            listed = true;
        };
        if (existingFile || (found != 0 && (flags & O_CREAT) != 0 && (flags & O_EXCL) == 0)) {
            list(-1);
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
                    fd = ::fcntl(held.first, (flags & O_CLOEXEC) != 0 ? F_DUPFD_CLOEXEC : F_DUPFD,
                                 3);
                    if (fd >= 0) g_held[fd] = held.second;
                    opened = true;
                    break;
                }
            }
        }
        if (!refused && !opened && existingFile && (flags & O_EXCL) == 0) {
            fd = TakeKept({info.st_dev, info.st_ino}, flags);
            if (fd >= 0) {
                g_held[fd] = {{info.st_dev, info.st_ino}, owner, flags & O_ACCMODE};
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
                if (!listed && (flags & O_EXCL) == 0) list(fd);
                if (owner == Owner::Package && others.count(file) != 0) {
                    // The name came to another holder's file since it was looked at.
                    Keep(fd, file, flags & O_ACCMODE);
                    fd = -1;
                    refused = true;
                } else {
                    g_held[fd] = {file, owner, flags & O_ACCMODE};
                }
            }
        }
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

// Closing a descriptor drops every process-associated lock of the process on its file, whoever
// took them: another SQLite's locks too. That SQLite may open the file, and lock it, at any moment
// between a look at the process's descriptors and a close, so no look can make a close safe while
// the file has a name. A descriptor of such a file is kept instead (without locks of its own), and
// the next open of the file takes it back, so that no more are kept than were open at once; it
// closes once the file has no name left and nobody else has it open.
int Close(int fd) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    const auto held = g_held.find(fd);
    if (held == g_held.end()) return ::close(fd);
    const std::set<FileId> others = OthersFiles();
    const Held closing = held->second;
    g_held.erase(held);
    Keep(fd, closing.file, closing.access);
    CloseKept(others);
    return 0;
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
