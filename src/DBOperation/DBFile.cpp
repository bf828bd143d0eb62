#include <Kovrel/DBOperation/DBFile.h>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sqlcipher/sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "Fundra/Log.h"
#include "Lumstore/SQLCipher.h"
#include <Kovrel/JSONStruct/LogText.h>

namespace Kovrel {
namespace DBFile {

namespace {

// Temporary files carry this after the target's own name, so that the next writer recognises
// what a killed one left behind.
const char kTemporaryMark[] = ".kovrel-";
// A target's sidecar moved aside during a replace: its temporary file's name, this, and the suffix.
const char kMovedAside[] = ".old";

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
    if (ok) ok = ::fsync(out) == 0;
    if (::close(out) != 0) ok = false;
    return ok;
}

namespace {

std::atomic<int> g_inUseWaitMs{5000};

// A new temporary file beside target, created the way any new file is (so the umask applies),
// with a name that marks it as ours.
int CreateTemporary(const std::string& target, std::string& temp) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[17];
        std::snprintf(suffix, sizeof(suffix), "%016llx", static_cast<unsigned long long>(random()));
        temp = target + kTemporaryMark + suffix;
        int fd;
        do {
            fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Moves the finished file ready to a temporary name beside target; its descriptor, or -1 (also
// when the two lie on different file systems).
int StageReady(const std::string& ready, const std::string& target, std::string& temp) {
    const int marker = CreateTemporary(target, temp);
    if (marker < 0) return -1;
    ::close(marker);
    if (::rename(ready.c_str(), temp.c_str()) != 0) {
        ::unlink(temp.c_str());
        return -1;
    }
    return OpenRetrying(temp.c_str(), O_RDONLY);
}

// The replacement takes over who owns the old file and who may read it. Where this process may
// not give the file away (only root may), the mode is still kept and the loss of the owner is
// logged.
void TakeOwnerAndMode(int fd, const struct stat& old, const std::string& target) {
    struct stat mine {};
    if (::fstat(fd, &mine) == 0 && (mine.st_uid != old.st_uid || mine.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        const int why = errno;
        if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
            FUNDRA_LOG_WARN("%s: the replacement keeps its own owner and group, not %u:%u (%s)",
                            protocol::json::TextForLog(target).c_str(),
                            static_cast<unsigned>(old.st_uid), static_cast<unsigned>(old.st_gid),
                            std::strerror(why));
        } else {
            FUNDRA_LOG_WARN("%s: the replacement keeps its own owner, not %u (%s)",
                            protocol::json::TextForLog(target).c_str(),
                            static_cast<unsigned>(old.st_uid), std::strerror(why));
        }
    }
    // After the owner: giving a file away may clear its set-id bits.
    ::fchmod(fd, old.st_mode & 07777);
}

}  // namespace

const char* const kSidecars[3] = {"-journal", "-wal", "-shm"};

int InUseWaitMs() {
    return g_inUseWaitMs.load();
}

void SetInUseWaitMs(int ms) {
    g_inUseWaitMs.store(ms);
}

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

Result Replace(const std::string& requested, const Steps& steps) {
    // The order of the steps is what makes a crash between any two of them harmless:
    //  1. hold the target (SQLite's own lock), so that no connection reads or writes it until
    //     the new file has its name; another process that keeps it makes the replace fail here,
    //     before anything is written;
    //  2. write the new file beside the target, flush it and check it;
    //  3. give it the target's owner, group and mode;
    //  4. move the target's -journal, -wal and -shm aside, under the temporary file's name: they
    //     belong to its old content (a holder that reads the target has already carried every
    //     committed frame into the main file), and SQLite would apply them to the new file;
    //  5. rename the new file over the target and flush the folder;
    //  6. remove the sidecars moved aside in 4.
    // Up to 5 the old target is whole, and a run after a crash between 4 and 5 gives it its
    // sidecars back (RemoveStaleTemporaries); from 5 on the target is the new file and nothing of
    // the old one is where SQLite looks.
    const std::string target = Resolved(requested);
    RemoveStaleTemporaries(target);
    std::unique_ptr<CDatabaseLock> lock;
    if (!steps.targetHeld) {
        lock.reset(new CDatabaseLock(target));
        if (lock->IsInUse()) return Result::InUse;
    }

    // A finished file is moved beside the target first, so that the rename below stays in the
    // target's folder; on failure it goes back where it was.
    std::string temp;
    const int fd =
        steps.ready.empty() ? CreateTemporary(target, temp) : StageReady(steps.ready, target, temp);
    if (fd < 0) return Result::Failed;
    // The lock tells a later writer that this temporary file is in use, not left by a killed one.
    ::flock(fd, LOCK_EX);
    struct Descriptor {
        int fd;
        ~Descriptor() { ::close(fd); }
    } held{fd};

    // Removes the temporary file (and a journal that a writer may have left), or puts the
    // finished file back, on every way out but the rename.
    struct Cleanup {
        const std::string& path;
        const std::string& ready;
        bool armed = true;
        ~Cleanup() {
            if (!armed) return;
            if (ready.empty()) {
                RemoveDatabase(path);
            } else {
                ::rename(path.c_str(), ready.c_str());
            }
        }
    } cleanup{temp, steps.ready};

    if (steps.write && !steps.write(temp)) return Result::Failed;
    if (!Sync(temp)) return Result::Failed;
    if (steps.verify && !steps.verify(temp)) return Result::Failed;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        // By name: write may have put a file of its own there (a replace of its own).
        const int written = OpenRetrying(temp.c_str(), O_RDONLY);
        if (written < 0) return Result::Failed;
        TakeOwnerAndMode(written, old, target);
        const bool synced = ::fsync(written) == 0;
        ::close(written);
        if (!synced) return Result::Failed;
    }
    if (steps.beforeRename && !steps.beforeRename()) return Result::Failed;
    if (!steps.keepOldAs.empty() && ::link(target.c_str(), steps.keepOldAs.c_str()) != 0) {
        return Result::Failed;
    }
    // Each sidecar and where it was moved.
    std::vector<std::pair<std::string, std::string>> movedAside;
    const auto putBack = [&movedAside] {
        for (const auto& moved : movedAside) ::rename(moved.second.c_str(), moved.first.c_str());
    };
    for (const char* suffix : kSidecars) {
        const std::string sidecar = target + suffix;
        if (KindOf(sidecar) == Kind::Missing) continue;
        const std::string aside = temp + kMovedAside + suffix;
        if (::rename(sidecar.c_str(), aside.c_str()) != 0) {
            putBack();
            return Result::Failed;
        }
        movedAside.emplace_back(sidecar, aside);
    }
    if (!movedAside.empty()) SyncFolderOf(target);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        putBack();
        return Result::Failed;
    }
    cleanup.armed = false;
    SyncFolderOf(target);
    for (const auto& moved : movedAside) ::unlink(moved.second.c_str());
    return Result::Done;
}

Result Copy(const std::string& source, const std::string& target,
            const std::function<bool(const std::string&)>& verify) {
    Steps steps;
    steps.write = [&source](const std::string& temp) { return CopyContents(source, temp); };
    steps.verify = verify;
    return Replace(target, steps);
}

std::string AsideName(const std::string& path, const std::string& reason) {
    const std::string base = path + "." + reason;
    std::string name = base;
    struct stat info {};
    for (int n = 2; ::lstat(name.c_str(), &info) == 0; ++n) name = base + "." + std::to_string(n);
    return name;
}

void RemoveDatabase(const std::string& path) {
    ::unlink(path.c_str());
    for (const char* suffix : kSidecars) ::unlink((path + suffix).c_str());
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
    // A replace killed between moving the target's sidecars aside and its rename left them
    // beside its temporary file: while that file is still there the target is the old one, and
    // they go back to it; once it is gone (renamed) they belong to nothing. A sidecar that
    // cannot go back, because the target has one again, is kept under a name that says so.
    for (const std::string& path : found) {
        for (const char* suffix : kSidecars) {
            const std::string moved = std::string(kMovedAside) + suffix;
            if (path.size() <= moved.size() ||
                path.compare(path.size() - moved.size(), moved.size(), moved) != 0) {
                continue;
            }
            const std::string owner = path.substr(0, path.size() - moved.size());
            if (!Abandoned(owner)) break;
            if (KindOf(owner) == Kind::Missing) {
                ::unlink(path.c_str());
            } else if (KindOf(target + suffix) == Kind::Missing) {
                ::rename(path.c_str(), (target + suffix).c_str());
            } else {
                ::rename(path.c_str(), AsideName(target, std::string("stranded") + suffix).c_str());
            }
            SyncFolderOf(target);
            break;
        }
    }
    // A journal goes with its database: it is stale when the database is.
    const std::string journal = "-journal";
    for (const std::string& path : found) {
        if (KindOf(path) == Kind::Missing) continue;
        const bool isJournal =
            path.size() > journal.size() &&
            path.compare(path.size() - journal.size(), journal.size(), journal) == 0;
        const std::string owner = isJournal ? path.substr(0, path.size() - journal.size()) : path;
        if (Abandoned(owner)) ::unlink(path.c_str());
    }
}

// ---- SQLite's lock ----------------------------------------------------------------------------

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point Deadline() {
    return Clock::now() + std::chrono::milliseconds(InUseWaitMs());
}

void Pause() {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace

CDatabaseLock::CDatabaseLock(const std::string& path) : m_path(path) {
    if (KindOf(path) == Kind::Missing) return;
    sqlite3_vfs* vfs = Lumstore::SQLCipher().vfs_find(nullptr);
    if (vfs == nullptr) return;
    const Clock::time_point deadline = Deadline();
    for (;;) {
        auto* file = static_cast<sqlite3_file*>(std::calloc(1, static_cast<size_t>(vfs->szOsFile)));
        int flags = 0;
        if (file == nullptr ||
            vfs->xOpen(vfs, m_path.c_str(), file, SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READWRITE,
                       &flags) != SQLITE_OK) {
            std::free(file);
            // A file that cannot be opened for writing takes no writer's lock, and no writer
            // of this user can commit into it: the replace goes on, or fails by itself.
            return;
        }
        // The steps of an SQLite writer: a reader's lock, then the writer's, then the exclusive
        // one. While the exclusive one is wanted the pending lock keeps new readers out; a busy
        // writer's lock is let go at once, since that writer needs our reader's lock gone to
        // commit.
        int level = SQLITE_LOCK_NONE;
        while (level != SQLITE_LOCK_EXCLUSIVE && Clock::now() < deadline) {
            const int next = level == SQLITE_LOCK_NONE     ? SQLITE_LOCK_SHARED
                             : level == SQLITE_LOCK_SHARED ? SQLITE_LOCK_RESERVED
                                                           : SQLITE_LOCK_EXCLUSIVE;
            if (file->pMethods->xLock(file, next) == SQLITE_OK) {
                level = next;
                continue;
            }
            if (next == SQLITE_LOCK_RESERVED) {
                file->pMethods->xUnlock(file, SQLITE_LOCK_NONE);
                level = SQLITE_LOCK_NONE;
            }
            Pause();
        }
        int moved = 0;
        if (level == SQLITE_LOCK_EXCLUSIVE) {
            file->pMethods->xFileControl(file, SQLITE_FCNTL_HAS_MOVED, &moved);
            if (moved == 0) {
                m_file = file;
                m_held = true;
                return;
            }
        }
        file->pMethods->xUnlock(file, SQLITE_LOCK_NONE);
        file->pMethods->xClose(file);
        std::free(file);
        // Replaced while we waited: the lock belongs on the file that has the name now.
        if (moved != 0 && Clock::now() < deadline && KindOf(path) != Kind::Missing) continue;
        m_inUse = moved == 0 || KindOf(path) != Kind::Missing;
        return;
    }
}

CDatabaseLock::~CDatabaseLock() {
    auto* file = static_cast<sqlite3_file*>(m_file);
    if (file == nullptr) return;
    file->pMethods->xUnlock(file, SQLITE_LOCK_NONE);
    file->pMethods->xClose(file);
    std::free(file);
}

namespace {

bool Exec(sqlite3* db, const char* sql) {
    return Lumstore::SQLCipher().exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string TextValue(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string value;
    if (Lumstore::SQLCipher().prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        Lumstore::SQLCipher().step(statement) == SQLITE_ROW) {
        const unsigned char* text = Lumstore::SQLCipher().column_text(statement, 0);
        if (text != nullptr) value = reinterpret_cast<const char*>(text);
    }
    Lumstore::SQLCipher().finalize(statement);
    return value;
}

bool IsBusy(sqlite3* db) {
    const int code = Lumstore::SQLCipher().errcode(db);
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

}  // namespace

Result HoldExclusively(sqlite3* db) {
    Lumstore::SQLCipher().busy_timeout(db, InUseWaitMs());
    if (!Exec(db, "PRAGMA main.locking_mode = EXCLUSIVE;")) return Result::Failed;
    // In exclusive locking mode the lock a transaction takes is kept after it ends.
    if (!Exec(db, "BEGIN EXCLUSIVE;")) return IsBusy(db) ? Result::InUse : Result::Failed;
    if (!Exec(db, "COMMIT;")) return Result::Failed;
    return Result::Done;
}

bool LeaveWal(sqlite3* db, bool& wasWal) {
    wasWal = TextValue(db, "PRAGMA main.journal_mode;") == "wal";
    if (!wasWal) return true;
    // Checkpoints every frame into the main file and removes the -wal; the header then says
    // rollback mode, so that a connection still open on this file never writes a -wal again.
    return TextValue(db, "PRAGMA main.journal_mode = DELETE;") == "delete";
}

Result HoldAgainstWriters(sqlite3* db) {
    // Back to normal locking: the next read lets the exclusive lock go, then a write
    // transaction takes the writer's lock, which readers share.
    if (!Exec(db, "PRAGMA main.locking_mode = NORMAL;") ||
        !Exec(db, "SELECT count(*) FROM sqlite_master;")) {
        return Result::Failed;
    }
    Lumstore::SQLCipher().busy_timeout(db, InUseWaitMs());
    if (!Exec(db, "BEGIN IMMEDIATE;")) return IsBusy(db) ? Result::InUse : Result::Failed;
    int moved = 0;
    Lumstore::SQLCipher().file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    if (moved != 0 || TextValue(db, "PRAGMA main.journal_mode;") == "wal") {
        Exec(db, "ROLLBACK;");
        return Result::InUse;
    }
    return Result::Done;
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
