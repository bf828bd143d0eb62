// Descriptors of the library's own beside SQLite: kinds of what stands at a path, flushes,
// renames, byte copies and comparisons, and the names of files kept aside.

#include <Kovrel/DBOperation/DBFile.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "DBFileParts.h"
#include "Lumstore/SQLCipher.h"

namespace Kovrel {
namespace DBFile {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Through the guard of the package's SQLite: no descriptor is opened on a database file that
// another SQLite of the process holds, nor closed (Lumstore::CloseFile) while another holder has a
// lock on the file. The guard's open never waits and refuses what is neither a regular file nor
// a folder (a FIFO or a device named like a temporary, a mark or a zore copy), and hands out a
// blocking descriptor; what is left here is the kind asked for: a folder where O_DIRECTORY asks
// for one, a regular file otherwise (EINVAL), also for O_TMPFILE, whose flags hold O_DIRECTORY.
int OpenRetrying(const char* path, int flags, unsigned mode) {
    int fd;
    do {
        fd = Lumstore::OpenFile(path, flags | O_CLOEXEC | O_NOCTTY, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return fd;
    struct stat info {};
    const bool folder = (flags & O_DIRECTORY) != 0 && (flags & O_TMPFILE) != O_TMPFILE;
    const bool wanted =
        ::fstat(fd, &info) == 0 && (folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode));
    if (!wanted) {
        Lumstore::CloseFile(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

namespace {

// The one loop of the tools' descriptor I/O: moves exactly size bytes, a part at a time as the
// system takes them, again after a signal. call(data, size, done) moves at most size bytes at
// data, the done bytes before it being moved already; false on an error or an early end.
template <class Call>
bool Whole(char* data, size_t size, const Call& call) {
    for (size_t done = 0; done < size;) {
        const ssize_t moved = call(data + done, size - done, done);
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) return false;
        done += static_cast<size_t>(moved);
    }
    return true;
}

}  // namespace

bool WriteAll(int fd, const char* data, size_t size) {
    return Whole(const_cast<char*>(data), size,
                 [fd](char* at, size_t left, size_t) { return ::write(fd, at, left); });
}

namespace {

bool SyncPath(const std::string& path, int flags) {
    const int fd = OpenRetrying(path.c_str(), flags);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return Lumstore::CloseFile(fd) == 0 && synced;
}

}  // namespace

Kind KindOf(const std::string& path) {
    struct stat info {};
    // No file can have a name too long for a folder entry (a -journal beside a name that SQLite
    // takes only in WAL mode).
    if (::lstat(path.c_str(), &info) != 0) {
        return errno == ENOENT || errno == ENAMETOOLONG ? Kind::Missing : Kind::Other;
    }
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
    return ::rename(from.c_str(), to.c_str()) == 0 && SyncFolderOf(to);
}

CReadOnlyFile::CReadOnlyFile(const std::string& path) {
    m_fd = OpenRetrying(path.c_str(), O_RDONLY);
    if (m_fd < 0) return;
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        Lumstore::CloseFile(m_fd);
        m_fd = -1;
        return;
    }
    m_size = info.st_size;
}

CReadOnlyFile::~CReadOnlyFile() {
    if (m_fd >= 0) Lumstore::CloseFile(m_fd);
}

bool CReadOnlyFile::Read(void* buffer, size_t size, int64_t offset) const {
    return Whole(
        static_cast<char*>(buffer), size, [this, offset](char* at, size_t left, size_t done) {
            return ::pread(m_fd, at, left, static_cast<off_t>(offset + static_cast<int64_t>(done)));
        });
}

bool CopyContents(const std::string& source, const std::string& target) {
    const CReadOnlyFile in(source);
    if (!in.IsOpen()) return false;
    const int out = OpenRetrying(target.c_str(), O_WRONLY | O_TRUNC);
    if (out < 0) return false;
    // The size it had when it was opened: nobody else has it open (the guard's rule).
    bool ok = true;
    std::vector<char> buffer(1 << 20);
    for (int64_t offset = 0; ok && offset < in.Size();) {
        const size_t size = static_cast<size_t>(
            std::min<int64_t>(static_cast<int64_t>(buffer.size()), in.Size() - offset));
        ok = in.Read(buffer.data(), size, offset) && WriteAll(out, buffer.data(), size);
        offset += static_cast<int64_t>(size);
    }
    if (ok) ok = ::fsync(out) == 0;
    if (Lumstore::CloseFile(out) != 0) ok = false;
    return ok;
}

bool SameContents(const std::string& a, const std::string& b) {
    const CReadOnlyFile first(a);
    const CReadOnlyFile second(b);
    if (!first.IsOpen() || !second.IsOpen() || first.Size() != second.Size()) return false;
    std::vector<char> one(1 << 16), other(1 << 16);
    for (int64_t offset = 0; offset < first.Size();) {
        const size_t size = static_cast<size_t>(
            std::min<int64_t>(static_cast<int64_t>(one.size()), first.Size() - offset));
        if (!first.Read(one.data(), size, offset) || !second.Read(other.data(), size, offset) ||
            std::memcmp(one.data(), other.data(), size) != 0) {
            return false;
        }
        offset += static_cast<int64_t>(size);
    }
    return true;
}

// The -wal first: where they are removed one by one, a -journal beside a database in WAL mode is
// never read, and a -shm without a -wal is rebuilt by the next opener.
const char* const kSidecars[3] = {"-wal", "-journal", "-shm"};

std::string Resolved(const std::string& path) {
    std::string current = path;
    // As many links as the kernel follows before it gives up on a loop.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), buffer, sizeof(buffer));
        if (length <= 0 || static_cast<size_t>(length) >= sizeof(buffer)) return current;
        const std::string link(buffer, static_cast<size_t>(length));
        current = link[0] == '/' ? link : FolderOf(current) + "/" + link;
    }
    return current;
}

std::string CutName(const std::string& name, size_t size) {
    if (name.size() <= size) return name;
    size_t cut = size;
    // Not inside a UTF-8 sequence: back to the byte that begins a character.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return name.substr(0, cut);
}

namespace {

// FNV-1a over the name's bytes: the same in every process and version that computes it.
uint64_t NameHash(const std::string& name) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace

bool NameFits(const std::string& path, size_t more) {
    const size_t slash = path.rfind('/');
    return path.size() - (slash == std::string::npos ? 0 : slash + 1) + more <= kNameMax;
}

std::string BesideName(const std::string& path, const std::string& suffix, size_t room) {
    if (NameFits(path, suffix.size() + room)) return path + suffix;
    const size_t slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    char hash[18];
    std::snprintf(hash, sizeof(hash), "~%016llx", static_cast<unsigned long long>(NameHash(name)));
    const size_t tail = sizeof(hash) - 1 + suffix.size() + room;
    return folder + CutName(name, tail < kNameMax ? kNameMax - tail : 0) + hash + suffix;
}

std::string AsideName(const std::string& path, const std::string& reason) {
    return BesideName(path, "." + reason);
}

void RemoveDatabase(const std::string& path) {
    ::unlink(path.c_str());
    for (const char* suffix : kSidecars) ::unlink((path + suffix).c_str());
}

}  // namespace DBFile
}  // namespace Kovrel
