#include "DBOperation/DBFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace Kovrel {
namespace DBFile {

namespace {

// Temporary files carry this after the target's own name, so that the next writer recognises
// what a killed one left behind.
const char kTemporaryMark[] = ".kovrel-";

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

int OpenRetrying(const char* path, int flags) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

bool SyncPath(const std::string& path, int flags) {
    const int fd = OpenRetrying(path.c_str(), flags);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

}  // namespace

Kind KindOf(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? Kind::Missing : Kind::Other;
    if (!S_ISREG(info.st_mode)) return Kind::Other;
    return info.st_size == 0 ? Kind::Empty : Kind::File;
}

bool Sync(const std::string& path) {
    return SyncPath(path, O_RDONLY);
}

bool SyncFolderOf(const std::string& path) {
    return SyncPath(FolderOf(path), O_RDONLY | O_DIRECTORY);
}

bool Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    SyncFolderOf(to);
    return true;
}

bool CopyContents(const std::string& source, const std::string& target) {
    const int in = OpenRetrying(source.c_str(), O_RDONLY);
    if (in < 0) return false;
    struct stat info {};
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        return false;
    }
    const int out = OpenRetrying(target.c_str(), O_WRONLY | O_TRUNC);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (!WriteAll(out, buffer.data(), static_cast<size_t>(got))) {
            ok = false;
            break;
        }
    }
    ::close(in);
    if (ok) ok = ::fchmod(out, info.st_mode & 07777) == 0;
    if (ok) ok = ::fsync(out) == 0;
    if (::close(out) != 0) ok = false;
    return ok;
}

bool Replace(const std::string& target, const std::function<bool(const std::string&)>& write,
             const std::function<bool(const std::string&)>& verify, const std::string& keepOldAs) {
    RemoveStaleTemporaries(target);
    std::string temp = target + kTemporaryMark + "XXXXXX";
    const int fd = ::mkstemp(&temp[0]);
    if (fd < 0) return false;
    // The replacement keeps the permissions of the file it replaces.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        ::fchmod(fd, 0644);
    }
    // The lock tells a later writer that this temporary file is in use, not left by a killed one.
    ::flock(fd, LOCK_EX);
    struct Descriptor {
        int fd;
        ~Descriptor() { ::close(fd); }
    } held{fd};

    // Removes the temporary file (and a journal that a writer may have left) on every way out
    // but the rename.
    struct Cleanup {
        const std::string& path;
        bool armed = true;
        ~Cleanup() {
            if (!armed) return;
            RemoveDatabase(path);
        }
    } cleanup{temp};

    if (!write(temp)) return false;
    if (!Sync(temp)) return false;
    if (verify && !verify(temp)) return false;
    if (!keepOldAs.empty() && ::link(target.c_str(), keepOldAs.c_str()) != 0) return false;
    if (::rename(temp.c_str(), target.c_str()) != 0) return false;
    cleanup.armed = false;
    SyncFolderOf(target);
    return true;
}

bool Copy(const std::string& source, const std::string& target,
          const std::function<bool(const std::string&)>& verify) {
    return Replace(
        target, [&source](const std::string& temp) { return CopyContents(source, temp); }, verify);
}

std::string AsideName(const std::string& path, const std::string& reason) {
    const std::string base = path + "." + reason;
    std::string name = base;
    struct stat info {};
    for (int n = 2; ::lstat(name.c_str(), &info) == 0; ++n) name = base + "." + std::to_string(n);
    return name;
}

void RemoveDatabase(const std::string& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) ::unlink((path + suffix).c_str());
}

namespace {

// A temporary file whose writer is gone: nobody holds its lock (or it is gone itself).
bool Abandoned(const std::string& path) {
    const int fd = OpenRetrying(path.c_str(), O_RDONLY);
    if (fd < 0) return errno == ENOENT;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

}  // namespace

void RemoveStaleTemporaries(const std::string& target) {
    const std::string folder = FolderOf(target);
    const size_t slash = target.rfind('/');
    const std::string prefix =
        (slash == std::string::npos ? target : target.substr(slash + 1)) + kTemporaryMark;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> found;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::string(entry->d_name).compare(0, prefix.size(), prefix) == 0) {
            found.push_back(folder + "/" + entry->d_name);
        }
    }
    ::closedir(dir);
    // A journal goes with its database: it is stale when the database is.
    const std::string journal = "-journal";
    for (const std::string& path : found) {
        const bool isJournal =
            path.size() > journal.size() &&
            path.compare(path.size() - journal.size(), journal.size(), journal) == 0;
        const std::string owner = isJournal ? path.substr(0, path.size() - journal.size()) : path;
        if (Abandoned(owner)) ::unlink(path.c_str());
    }
}

CFileLock::CFileLock(const std::string& path) {
    m_fd = OpenRetrying(path.c_str(), O_RDONLY);
    if (m_fd < 0) return;
    int locked;
    do {
        locked = ::flock(m_fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

CFileLock::~CFileLock() {
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace DBFile
}  // namespace Kovrel
