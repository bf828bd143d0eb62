// The temporary files a replace builds beside its target, under names that mark them as ours, and
// what a killed writer left of them.

#include <Kovrel/DBOperation/DBFile.h>
#include <Kovrel/JSONStruct/LogText.h>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "DBFileParts.h"
#include "Fundra/Log.h"
#include "Lumstore/SQLCipher.h"

namespace Kovrel {
namespace DBFile {

namespace {

// Temporary files carry this after the target's own name, so that the next writer recognises
// what a killed one left behind.
const char kTemporaryMark[] = ".kovrel-";

// A target's sidecar that an older version moved aside during a replace: its temporary file's
// name, this, and the suffix.
const char kMovedAside[] = ".old";

// What is added to the name of a temporary file: its random part, the longest sidecar that
// SQLite puts beside it ("-journal"), or the second link of a target kept aside (".aside").
const size_t kTemporaryTail = 16 + 8;

// What the names of target's temporary files begin with: its own name, then the mark. A name so
// long that a temporary file's name, or its journal's, would pass the limit of a folder entry is
// cut, at a character, to what leaves room for them: the names stay ours to recognise, and a
// temporary file that another long name shares the beginning of is removed only when abandoned.
std::string TemporaryPrefix(const std::string& target) {
    const size_t slash = target.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return folder + CutName(name, kNameMax - kTemporaryTail - (sizeof(kTemporaryMark) - 1)) +
           kTemporaryMark;
}

}  // namespace

namespace {

// A new temporary name beside target; random, so that writers beside each other rarely meet.
std::string RandomTemporary(const std::string& target, std::mt19937_64& random) {
    char suffix[17];
    std::snprintf(suffix, sizeof(suffix), "%016llx", static_cast<unsigned long long>(random()));
    return TemporaryPrefix(target) + suffix;
}

// The lock that tells RemoveStaleTemporaries a file is in use. Where it is taken below, nobody
// else holds it longer than that test for an abandoned file; a file system without such locks
// leaves the file unlocked, as it always did.
void LockAsInUse(int fd) {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

}  // namespace

// A new temporary file beside target, created the way any new file is (so the umask applies),
// with a name that marks it as ours. Another writer's RemoveStaleTemporaries removes every such
// file whose lock it can take, so the file is locked before it has a name: made without one,
// locked, and only then linked under its name.
int CreateTemporary(const std::string& target, std::string& temp) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    const int unnamed = OpenRetrying(FolderOf(target).c_str(), O_TMPFILE | O_RDWR, 0666);
    if (unnamed >= 0) {
        LockAsInUse(unnamed);
        const std::string self = "/proc/self/fd/" + std::to_string(unnamed);
        for (int attempt = 0; attempt < 100; ++attempt) {
            temp = RandomTemporary(target, random);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                return unnamed;
            }
            if (errno != EEXIST) break;
        }
        const int why = errno;
        Lumstore::CloseFile(unnamed);
        // Without /proc the file cannot be linked: it is made under its name as below.
        if (why != ENOENT) {
            errno = why;
            return -1;
        }
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        // EISDIR and EINVAL: a kernel, EOPNOTSUPP: a file system, without files made nameless.
        return -1;
    }
    // Made under its name, then locked. What is left here: another writer's removal of abandoned
    // temporaries that comes in the moment between the two takes this one for abandoned, and this
    // replace then fails (its rename meets no file) without harm to the target.
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = RandomTemporary(target, random);
        const int fd = OpenRetrying(temp.c_str(), O_RDWR | O_CREAT | O_EXCL, 0666);
        if (fd >= 0) {
            LockAsInUse(fd);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// Moves the finished file ready to a temporary name beside target, or copies it there when the
// two lie on different file systems (copied then says so); its descriptor, locked, or -1. The
// finished file is locked before it is renamed (the lock goes with the file), onto a name that a
// temporary of this replace held locked until then: at no moment is the name there unlocked.
int StageReady(const std::string& ready, const std::string& target, std::string& temp,
               bool& copied) {
    copied = false;
    const int staged = OpenRetrying(ready.c_str(), O_RDONLY);
    if (staged < 0) return -1;
    LockAsInUse(staged);
    const int marker = CreateTemporary(target, temp);
    if (marker < 0) {
        const int why = errno;
        Lumstore::CloseFile(staged);
        errno = why;
        return -1;
    }
    if (::rename(ready.c_str(), temp.c_str()) == 0) {
        Lumstore::CloseFile(marker);
        return staged;
    }
    const int why = errno;
    Lumstore::CloseFile(staged);
    if (why == EXDEV && CopyContents(ready, temp)) {
        copied = true;
        return marker;
    }
    Lumstore::CloseFile(marker);
    ::unlink(temp.c_str());
    errno = why;
    return -1;
}

namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() > tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A temporary file whose writer is gone: nobody holds its lock (or it is gone itself).
bool Abandoned(const std::string& path) {
    const int fd = OpenRetrying(path.c_str(), O_RDONLY);
    if (fd < 0) return errno == ENOENT;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    Lumstore::CloseFile(fd);
    return free;
}

}  // namespace

void RemoveStaleTemporaries(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string temporary = TemporaryPrefix(target);
    const size_t slash = temporary.rfind('/');
    const std::string prefix = slash == std::string::npos ? temporary : temporary.substr(slash + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> found;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::string(entry->d_name).compare(0, prefix.size(), prefix) == 0) {
            found.push_back(folder + "/" + entry->d_name);
        }
    }
    ::closedir(dir);
    // An older version of the library moved a target's sidecars aside beside its temporary file
    // before the rename. Given back, they could overwrite what was committed since; they are
    // kept, never applied, under a name that says so. One that cannot be renamed stays where it
    // is for the next run, never removed as a temporary, and so does one whose writer still runs.
    std::set<std::string> handled;
    for (const std::string& path : found) {
        for (const char* suffix : kSidecars) {
            const std::string moved = std::string(kMovedAside) + suffix;
            if (!EndsWith(path, moved)) continue;
            handled.insert(path);
            const std::string owner = path.substr(0, path.size() - moved.size());
            if (!Abandoned(owner)) break;
            const std::string kept = AsideName(target, std::string("stranded") + suffix);
            if (::rename(path.c_str(), kept.c_str()) == 0) {
                SyncFolderOf(target);
            } else {
                const int why = errno;
                FUNDRA_LOG_WARN(
                    "%s, moved aside by an older version, stays: it cannot be kept as "
                    "%s (%s)",
                    protocol::json::TextForLog(path).c_str(),
                    protocol::json::TextForLog(kept).c_str(), std::strerror(why));
            }
            break;
        }
    }
    // What SQLite puts beside a temporary file, and the second link of a target that a replace
    // keeps aside under its name, go with it: stale when it is, in use while its writer holds its
    // lock.
    for (const std::string& path : found) {
        if (handled.count(path) != 0 || KindOf(path) == Kind::Missing) continue;
        std::string owner = path;
        for (const char* suffix : {kSidecars[0], kSidecars[1], kSidecars[2], kAsideLink}) {
            if (EndsWith(path, suffix)) {
                owner = path.substr(0, path.size() - std::strlen(suffix));
                break;
            }
        }
        if (Abandoned(owner)) ::unlink(path.c_str());
    }
}

}  // namespace DBFile
}  // namespace Kovrel
