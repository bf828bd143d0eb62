// Waiting for other connections: the bounded wait and the one deadline of a change, SQLite's own
// lock held through its file layer or through a connection, and the advisory lock of a file.

#include <Kovrel/DBOperation/DBFile.h>
#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <sys/file.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "DBFileParts.h"
#include "Lumstore/SQLCipher.h"

namespace Kovrel {
namespace DBFile {

namespace {

std::atomic<int> g_inUseWaitMs{5000};

}  // namespace

int InUseWaitMs() {
    return g_inUseWaitMs.load();
}

void SetInUseWaitMs(int ms) {
    g_inUseWaitMs.store(ms);
}

namespace {

using Clock = std::chrono::steady_clock;

// The deadline of the change that this thread makes; the busy handler of every connection the
// change uses reads it, on this thread, at each wait.
thread_local bool t_hasDeadline = false;

thread_local Clock::time_point t_deadline;

// SQLite's busy handler: sleeps while the deadline allows. The first tries come soon, as most locks
// are let go within a few milliseconds; then every 5 ms. Without a deadline the sleeps so far,
// counted, stand for the time waited.
int WaitForLock(void*, int count) {
    const int step = count < 4 ? 1 : 5;
    int left;
    if (t_hasDeadline) {
        left = WaitLeftMs();
    } else {
        left = InUseWaitMs() - (count < 4 ? count : 4 + (count - 4) * 5);
    }
    if (left <= 0) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(step, left)));
    return 1;
}

}  // namespace

CChangeDeadline::CChangeDeadline() {
    if (t_hasDeadline) return;
    t_hasDeadline = true;
    t_deadline = Clock::now() + std::chrono::milliseconds(InUseWaitMs());
    m_outermost = true;
}

CChangeDeadline::~CChangeDeadline() {
    if (m_outermost) t_hasDeadline = false;
}

int WaitLeftMs() {
    if (!t_hasDeadline) return InUseWaitMs();
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(t_deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

void BoundWaits(sqlite3* db) {
    Lumstore::SQLCipher().busy_handler(db, WaitForLock, nullptr);
}

namespace {

Clock::time_point Deadline() {
    return Clock::now() + std::chrono::milliseconds(WaitLeftMs());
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
        // Tried at least once: a change whose deadline has passed still takes a free lock.
        int level = SQLITE_LOCK_NONE;
        while (level != SQLITE_LOCK_EXCLUSIVE) {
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
            if (Clock::now() >= deadline) break;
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

// The busy handler of a try that gives up soon (HoldExclusively with once): every millisecond for
// about 20, within the deadline. Soon enough that a change that waits the same way gets its turn,
// long enough to meet a writer that opens and closes the database again and again between its
// commits.
int WaitBriefly(void*, int count) {
    if (count >= 20 || WaitLeftMs() <= 0) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

}  // namespace

Result HoldExclusively(sqlite3* db, bool once) {
    BoundWaits(db);
    // In exclusive locking mode the lock a transaction takes is kept after it ends. In rollback
    // mode it is set once the lock is held, so that no read lock is kept while the write lock is
    // waited for (a writer ahead would wait for it to commit). In WAL mode the lock on the main
    // file is taken at the start of a transaction only when the mode is set before it, and every
    // other connection must have gone: each keeps a read lock on the main file for as long as it
    // is open, also while it waits. So there it is tried briefly where the caller can close its
    // connection between tries (once), which leaves the way free for another change that waits
    // the same way.
    const bool wal = IsWal(db);
    if (wal && !ExecSql(db, "PRAGMA main.locking_mode = EXCLUSIVE;")) return Result::Failed;
    if (wal && once) Lumstore::SQLCipher().busy_handler(db, WaitBriefly, nullptr);
    const bool begun = ExecSql(db, "BEGIN EXCLUSIVE;");
    const int code = Lumstore::SQLCipher().errcode(db);
    if (wal && once) BoundWaits(db);
    if (!begun) {
        if (wal) ExecSql(db, "PRAGMA main.locking_mode = NORMAL;");
        return IsBusyCode(code) ? Result::InUse : Result::Failed;
    }
    if (!wal && !ExecSql(db, "PRAGMA main.locking_mode = EXCLUSIVE;")) {
        ExecSql(db, "ROLLBACK;");
        return Result::Failed;
    }
    if (!ExecSql(db, "COMMIT;")) return Result::Failed;
    return Result::Done;
}

CFileLock::CFileLock(const std::string& path) {
    m_fd = OpenRetrying(path.c_str(), O_RDONLY);
    if (m_fd < 0) {
        if (errno != ENOENT) m_error = errno != 0 ? errno : EINVAL;
        return;
    }
    // Never a blocking wait: another holder (another client's check that hangs) could keep it
    // for good. Tried at least once, then again until the change's deadline; EBUSY after it.
    int locked;
    for (;;) {
        locked = ::flock(m_fd, LOCK_EX | LOCK_NB);
        if (locked == 0 || (errno != EWOULDBLOCK && errno != EINTR)) break;
        if (errno == EWOULDBLOCK && WaitLeftMs() <= 0) {
            errno = EBUSY;
            break;
        }
        if (errno == EWOULDBLOCK) Pause();
    }
    if (locked != 0) {
        m_error = errno != 0 ? errno : ENOLCK;
        Lumstore::CloseFile(m_fd);
        m_fd = -1;
    }
}

CFileLock::~CFileLock() {
    if (m_fd >= 0) Lumstore::CloseFile(m_fd);
}

}  // namespace DBFile
}  // namespace Kovrel
