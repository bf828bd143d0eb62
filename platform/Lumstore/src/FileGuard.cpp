#include "FileGuard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>

#include "GuardState.h"
#include "KeptDescriptors.h"
#include "Lumstore/SQLCipher.h"
#include "OwnOpens.h"
#include "SharedDescriptions.h"

namespace Lumstore {

namespace guard {

std::mutex g_mutex;
std::map<int, Held> g_held;
std::map<int, Kept> g_kept;
Description g_lastDescription = 0;

bool Live(Description description) {
    for (const auto& held : g_held) {
        if (held.second.description == description) return true;
    }
    return false;
}

int OpenWithoutBlocking(const char* path, int flags, int mode, bool devices, struct stat& got) {
    const int fd = ::open(path, flags | O_NONBLOCK, mode);
    if (fd < 0) return -1;
    bool taken = ::fstat(fd, &got) == 0 && (S_ISREG(got.st_mode) || S_ISDIR(got.st_mode) ||
                                            (devices && S_ISCHR(got.st_mode)));
    int error = ENXIO;
    if (taken && (flags & O_NONBLOCK) == 0) {
        const int now = ::fcntl(fd, F_GETFL);
        taken = now >= 0 && ::fcntl(fd, F_SETFL, now & ~O_NONBLOCK) == 0;
        error = errno;
    }
    if (taken) return fd;
    // Nothing the guard lists: a close of it drops no lock of a file it guards.
    ::close(fd);
    errno = error;
    return -1;
}

}  // namespace guard

namespace {

using namespace guard;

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
            refused = RefuseOwnOpen(path, file, others, repeated);
            if (!refused && owner == Owner::SQLite && (flags & (O_EXCL | O_TRUNC)) == 0) {
                opened = ShareDescription(file, flags, fd);
                if (opened && fd < 0 && errno == EACCES) return -1;
            }
            if (!refused && !opened && (flags & O_EXCL) == 0) {
                Description description = 0;
                fd = TakeKept(file, flags, nullptr, &description);
                if (fd >= 0) {
                    g_held[fd] = {file, owner, flags & O_ACCMODE, description};
                    opened = true;
                }
            }
        }
        if (!refused && !opened) {
            struct stat got {};
            fd = OpenWithoutBlocking(path, flags, mode, owner == Owner::SQLite, got);
            if (fd >= 0 && S_ISREG(got.st_mode)) {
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
        CountRefusal(path, repeated);
        errno = EBUSY;
        return -1;
    }
    return fd;
}

// A descriptor of a file another holder has a lock on is kept (KeptDescriptors.h), and the next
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

}  // namespace

int OpenFile(const char* path, int flags, unsigned mode) {
    return Open(path, flags, static_cast<int>(mode), Owner::Package);
}

int CloseFile(int fd) {
    return Close(fd);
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
