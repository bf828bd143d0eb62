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
// A target's sidecar that an older version moved aside during a replace: its temporary file's
// name, this, and the suffix.
const char kMovedAside[] = ".old";

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Through the guard of the package's SQLite: no descriptor is opened on a database file that
// another SQLite of the process holds, nor closed (Lumstore::CloseFile) while one holds it.
int OpenRetrying(const char* path, int flags) {
    int fd;
    do {
        fd = Lumstore::OpenFile(path, flags | O_CLOEXEC);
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
    return Lumstore::CloseFile(fd) == 0 && synced;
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

CReadOnlyFile::CReadOnlyFile(const std::string& path) {
    m_fd = OpenRetrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (m_fd < 0) return;
    struct stat info {};
    const int flags = ::fcntl(m_fd, F_GETFL);
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
        ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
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
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t got = ::pread(m_fd, out, size, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        out += got;
        size -= static_cast<size_t>(got);
        offset += got;
    }
    return true;
}

bool CopyContents(const std::string& source, const std::string& target) {
    const CReadOnlyFile in(source);
    if (!in.IsOpen()) return false;
    const int out = OpenRetrying(target.c_str(), O_WRONLY | O_TRUNC);
    if (out < 0) return false;
    bool ok = true;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = ::read(in.Descriptor(), buffer.data(), buffer.size());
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
    if (ok) ok = ::fsync(out) == 0;
    if (Lumstore::CloseFile(out) != 0) ok = false;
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
            fd = Lumstore::OpenFile(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
    Lumstore::CloseFile(marker);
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

namespace {

// A connection that holds a replace's target with one of the keys that may open it, from before
// the new file is written until it has the name; closed after the rename.
struct KeyedHolder {
    sqlite3* db = nullptr;
    bool wasWal = false;
    bool done = false;

    ~KeyedHolder() {
        if (db == nullptr) return;
        // A replace that failed after the old file left WAL mode puts it back.
        if (wasWal && !done) {
            Lumstore::SQLCipher().exec(db, "PRAGMA main.journal_mode = WAL;", nullptr, nullptr,
                                       nullptr);
        }
        Lumstore::SQLCipher().close(db);
    }

    // InUse when another connection keeps the target for the whole wait; Done with db set when
    // a key opened and held it; Failed (db null) when none opened it.
    Result Hold(const std::string& target, const std::vector<std::string>& keys) {
        // SQLite takes a file shorter than a page for an empty database, and holding it would
        // write a header: only what has the size of a database is held so.
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 512 ||
            info.st_size % 512 != 0) {
            return Result::Failed;
        }
        for (const std::string& key : keys) {
            if (Lumstore::SQLCipher().open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE,
                                              nullptr) == SQLITE_OK &&
                (key.empty() || Lumstore::SQLCipher().key(
                                    db, key.data(), static_cast<int>(key.size())) == SQLITE_OK)) {
                // The exclusive lock is taken with a read of the first page: a wrong key fails.
                const Result held = HoldExclusively(db);
                if (held != Result::Failed) {
                    if (held == Result::Done) return held;
                    Lumstore::SQLCipher().close(db);
                    db = nullptr;
                    return held;
                }
            }
            Lumstore::SQLCipher().close(db);
            db = nullptr;
        }
        return Result::Failed;
    }

    bool LeaveWal() { return DBFile::LeaveWal(db, wasWal); }
};

}  // namespace

Result Replace(const std::string& requested, const Steps& steps) {
    // The order of the steps makes a kill between any two of them harmless: at every point the
    // target's name, with what lies beside it, stands for the complete old content or for the
    // complete new one, and a fresh opener sees one of the two.
    //  1. hold the target (SQLite's own lock: the caller's connection, or CDatabaseLock), so that
    //     no connection reads or writes it until the new file has its name; another process that
    //     keeps it makes the replace fail here, before anything is written. With unchangedSince
    //     the held target must still have that stamp, or nothing is done (Result::Changed);
    //  2. write the new file beside the target, flush it and check it;
    //  3. give it the target's owner, group and mode;
    //  4. settle the target's sidecars (SettleSidecars): roll a hot journal back, carry the
    //     committed frames of the -wal into the main file, flush it, and only then remove the
    //     -wal, -journal and -shm. While the target is held no connection has them open, and
    //     until the main file is flushed they are still there to complete it. A caller whose
    //     connection holds the target has carried every frame into the main file itself;
    //  5. rename the new file over the target and flush the folder.
    // Nothing is moved aside, so nothing is ever given back: a kill up to 5 leaves the old file
    // whole, from 5 on the new one, with nothing of the old one where SQLite looks.
    //
    // When a leftover may stand in for the target (a migrated copy, made from the target as it
    // was then), it does so only while the target is unchanged since the step that made it; else
    // it is discarded and the work starts again from the live file. "Unchanged" is the stamp
    // (StampOf), taken while the target was held and compared while it is held again: the same
    // main file and -wal (device, inode), of the same size and times, with the same first page
    // and -wal header. It reads nothing through a key, so it serves for any key; a commit in
    // rollback mode rewrites the first page (its change counter), one in WAL mode grows or
    // resets the -wal.
    const std::string target = Resolved(requested);
    RemoveStaleTemporaries(target);
    KeyedHolder keyed;
    std::unique_ptr<CDatabaseLock> lock;
    if (!steps.targetHeld) {
        const Result held = keyed.Hold(target, steps.targetKeys);
        if (held == Result::InUse) return Result::InUse;
        if (keyed.db == nullptr) {
            lock.reset(new CDatabaseLock(target));
            if (lock->IsInUse()) return Result::InUse;
        }
        sqlite3_file* file = keyed.db != nullptr ? FileOf(keyed.db) : lock->File();
        if (!steps.unchangedSince.empty() && StampOf(target, file) != steps.unchangedSince) {
            return Result::Changed;
        }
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
        ~Descriptor() { Lumstore::CloseFile(fd); }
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
        Lumstore::CloseFile(written);
        if (!synced) return Result::Failed;
    }
    if (steps.beforeRename && !steps.beforeRename()) return Result::Failed;
    if (keyed.db != nullptr && !keyed.LeaveWal()) return Result::Failed;
    if (!SettleSidecars(target, lock && lock->IsHeld() ? lock->File() : nullptr)) {
        return Result::Failed;
    }
    if (!steps.keepOldAs.empty() && ::link(target.c_str(), steps.keepOldAs.c_str()) != 0) {
        return Result::Failed;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) return Result::Failed;
    cleanup.armed = false;
    keyed.done = true;
    SyncFolderOf(target);
    return Result::Done;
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
    Lumstore::CloseFile(fd);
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
    // An older version of the library moved a target's sidecars aside beside its temporary file
    // before the rename. Given back, they could overwrite what was committed since; they are
    // kept, never applied, under a name that says so.
    for (const std::string& path : found) {
        for (const char* suffix : kSidecars) {
            const std::string moved = std::string(kMovedAside) + suffix;
            if (path.size() <= moved.size() ||
                path.compare(path.size() - moved.size(), moved.size(), moved) != 0) {
                continue;
            }
            const std::string owner = path.substr(0, path.size() - moved.size());
            if (!Abandoned(owner)) break;
            ::rename(path.c_str(), AsideName(target, std::string("stranded") + suffix).c_str());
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
        const Lumstore::CInUseWatch watch;
        if (file == nullptr ||
            vfs->xOpen(vfs, m_path.c_str(), file, SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READWRITE,
                       &flags) != SQLITE_OK) {
            std::free(file);
            // Another SQLite of this process has it open, which no lock would show.
            if (watch.Refused()) {
                if (Clock::now() < deadline) {
                    Pause();
                    continue;
                }
                m_inUse = true;
                return;
            }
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

bool IsWal(sqlite3* db) {
    return TextValue(db, "PRAGMA main.journal_mode;") == "wal";
}

std::string WalMarkOf(const std::string& database) {
    return database + ".was-wal";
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
        Lumstore::CloseFile(m_fd);
        m_fd = -1;
    }
}

CFileLock::~CFileLock() {
    if (m_fd >= 0) Lumstore::CloseFile(m_fd);
}

}  // namespace DBFile
}  // namespace Kovrel
