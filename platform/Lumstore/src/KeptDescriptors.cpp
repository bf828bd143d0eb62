#include "KeptDescriptors.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "OwnOpens.h"

namespace Lumstore {
namespace guard {

namespace {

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

// Whether the file system that fd's file lies on is itself read-only. A read-only mount of a
// writable file system (a bind mount) refuses writes too, but the same file is written through its
// other mounts, by this process or another; statvfs says read-only for either. The kernel's list
// of mounts tells them apart: after its separator each line gives the options of the file system
// itself, which all of its mounts share, "ro" or "rw" first. The mount is found by the id statx
// gives, or else by the device. Where the list cannot be read or has no such mount, the answer is
// no, which only keeps the descriptors.
bool ReadOnlyFileSystem(int fd) {
    struct statx mount {};
    const bool byId = ::statx(fd, "", AT_EMPTY_PATH, STATX_MNT_ID, &mount) == 0 &&
                      (mount.stx_mask & STATX_MNT_ID) != 0;
    struct stat info {};
    if (!byId && ::fstat(fd, &info) != 0) return false;
    const int list = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (list < 0) return false;
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(list, buffer, sizeof(buffer))) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(list);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // id parent major:minor root mount-point options [optional...] - type source super-options
        std::istringstream fields(line);
        unsigned long long id = 0, parent = 0;
        unsigned devMajor = 0, devMinor = 0;
        char colon = 0;
        if (!(fields >> id >> parent >> devMajor >> colon >> devMinor)) continue;
        const bool same = byId ? id == mount.stx_mnt_id
                               : devMajor == major(info.st_dev) && devMinor == minor(info.st_dev);
        if (!same) continue;
        const size_t separator = line.find(" - ");
        if (separator == std::string::npos) return false;
        std::istringstream rest(line.substr(separator + 3));
        std::string type, source, options;
        rest >> type >> source >> options;
        return options == "ro" || options.compare(0, 3, "ro,") == 0;
    }
    return false;
}

// For descriptors that no lock can be taken through (read-only ones of a file this process may not
// open for writing), two cases where a close cannot harm a holder's lock. On a read-only file
// system (readOnly: the file system itself, not only the mount) nobody can write the file, so a
// lock there keeps no writer out: the lock guards nothing, and the file system can be unmounted
// once its descriptors are closed. A file with no name left can be opened by nobody new, so one
// that no other holder has open now never will be.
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
int CloseKept(const FileId& file, int watched) {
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
        struct stat got {};
        locking = OpenWithoutBlocking(link.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC, 0, false, got);
        if (locking < 0) {
            CloseIfHarmless(file, fds, errno == EROFS && ReadOnlyFileSystem(fds.front()));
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

}  // namespace

// Once no descriptor that is held shares its description, the description's flock and
// open-file-description locks are let go: nobody uses them any more.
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

int TakeKept(const FileId& file, int flags, const Description* shared, Description* taken) {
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

// Tries again every file with kept descriptors, not only the one at hand: a file renamed away or
// deleted is not opened by its name again, and a lock a host let go of is seen at any call. The
// kept ones are few (at most as many per file as were open at once while a lock was held), and
// a file still locked costs one refused fcntl.
int CloseEveryKept(int watched) {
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

}  // namespace guard
}  // namespace Lumstore
