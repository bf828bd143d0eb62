// A replace: the content in place where a known key opens the target, otherwise a new file built
// beside it, checked, and renamed over it, the old one kept aside once where it may hold anything.

#include <Kovrel/DBOperation/DBFile.h>
#include <Kovrel/JSONStruct/LogText.h>
#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "DBFileParts.h"
#include "Fundra/Log.h"
#include "Lumstore/SQLCipher.h"

namespace Kovrel {
namespace DBFile {

namespace {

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

// A keyed connection on a replace's target, opened by the replace itself.
struct TargetConnection {
    sqlite3* db = nullptr;
    std::string key;
    ~TargetConnection() { Close(); }
    void Close() {
        if (db != nullptr) Lumstore::SQLCipher().close(db);
        db = nullptr;
    }

    // Done with db set when one of keys opens the target; InUse when another connection keeps it
    // (a hot journal it must roll back, an exclusive lock) for the whole wait; Failed when none
    // opens it.
    Result Open(const std::string& target, const std::vector<std::string>& keys) {
        // SQLite takes a file shorter than a page for an empty database, and writing into it
        // would make one: only what has the size of a database is opened so.
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 512 ||
            info.st_size % 512 != 0) {
            return Result::Failed;
        }
        for (const std::string& tried : keys) {
            int code =
                Lumstore::SQLCipher().open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
            if (code == SQLITE_OK && !tried.empty()) {
                code = Lumstore::SQLCipher().key(db, tried.data(), static_cast<int>(tried.size()));
            }
            if (code == SQLITE_OK) {
                BoundWaits(db);
                // The key is proved by reading the first page.
                if (ExecSql(db, "SELECT count(*) FROM sqlite_master;")) {
                    key = tried;
                    return Result::Done;
                }
                code = Lumstore::SQLCipher().errcode(db);
            }
            Lumstore::SQLCipher().close(db);
            db = nullptr;
            if (IsBusyCode(code)) return Result::InUse;
        }
        return Result::Failed;
    }
};

// Puts a connection that left WAL mode, or whose database is marked for it, back into WAL mode
// unless the replace went through; the mark goes once it is.
struct WalBack {
    sqlite3* db = nullptr;
    std::string path;
    bool wasWal = false;
    std::string mark;  // written by this replace
    bool done = false;
    ~WalBack() {
        if (db == nullptr || done || (!wasWal && mark.empty())) return;
        if (EnterWal(db, path) && !mark.empty()) RemoveWalMark(mark);
    }
};

}  // namespace

namespace {

// The pause between two tries for a lock that another change may be waiting for the same way:
// drawn anew each time, from a sequence of the thread's own, so that the two do not try in step.
int TryPauseMs() {
    thread_local std::minstd_rand draw(static_cast<unsigned>(
        std::hash<std::thread::id>()(std::this_thread::get_id()) ^ static_cast<size_t>(::getpid()) ^
        static_cast<size_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    return 1 + static_cast<int>(draw() % 8);
}

// One try of Replace. again: the target is in WAL mode and another connection kept its exclusive
// lock from this replace's own connection; the replace tries anew from the start, with a new
// connection, while the deadline allows.
Result ReplaceOnce(const std::string& requested, const Steps& steps, bool& again) {
    again = false;
    NoteFailure(SQLITE_OK, std::string());
    const std::string target = Resolved(requested);

    // The target as a connection sees it: the caller's, or one that a known key opens.
    TargetConnection opened;
    sqlite3* db = steps.connection;
    std::string dbKey = steps.connectionKey;
    if (db == nullptr && !steps.targetKeys.empty()) {
        if (opened.Open(target, steps.targetKeys) == Result::InUse) return Result::InUse;
        db = opened.db;
        dbKey = opened.key;
    }
    // A database whose name leaves no room for a journal, left out of WAL mode by a killed
    // replace, can take nothing in rollback mode: it gets its WAL mode back first.
    if (db != nullptr && !NameFits(target, sizeof("-journal") - 1)) {
        HonourWalMark(target, [db, &target] { return EnterWal(db, target); });
    }
    std::string keepOldAs = steps.keepOldAs;
    // A file that should be a database and that no known key opens (damaged, truncated, another
    // key) is kept once, whatever made it unreadable, before a new file takes its name.
    if (db == nullptr && steps.database && keepOldAs.empty() && KindOf(target) == Kind::File) {
        keepOldAs = AsideName(target, "damaged");
    }
    // SQLCipher re-keys in place between keys, but cannot encrypt a plain database or decrypt
    // an encrypted one: that change, and a file kept aside whole, still rename.
    bool inPlace = db != nullptr && steps.database && steps.keepOldAs.empty() &&
                   (steps.keepTargetKey || dbKey.empty() == steps.key.empty());
    const std::string* newKey = !steps.keepTargetKey && dbKey != steps.key ? &steps.key : nullptr;

    // A database that holds the content already is read where it lies: nothing is copied first.
    const std::string& standing = !steps.source.empty() ? steps.source : steps.ready;
    if (inPlace && (!standing.empty() || steps.inTransaction)) {
        if (!steps.ready.empty() && steps.verify && !steps.verify(steps.ready)) {
            return Result::Failed;
        }
        bool damaged = false;
        ReKeyTrace trace;
        const std::string& standingKey = steps.source.empty() ? steps.key : steps.sourceKey;
        Result copied = CopyInto(db, target, standing, standingKey, newKey, dbKey, steps,
                                 steps.inTransaction, damaged, trace);
        if (copied == Result::Done) {
            copied =
                ProveChange(target, newKey != nullptr ? *newKey : dbKey,
                            newKey != nullptr ? &dbKey : nullptr, standing, standingKey, &trace);
            if (copied != Result::Done) return copied;
            if (!steps.ready.empty()) RemoveDatabase(steps.ready);
            ShrinkWhenMostlyFree(db, target);
            // A database that a killed replace left out of WAL mode gets it back with its
            // content.
            if (!HonourWalMark(target, [db, &target] { return EnterWal(db, target); })) {
                FUNDRA_LOG_WARN("%s: the new content is in place, the WAL mode is not yet",
                                protocol::json::TextForLog(target).c_str());
            }
            return Result::Done;
        }
        // A target too damaged to take the content is treated as one that no known key opens.
        if (!damaged || steps.inTransaction) return copied;
        FUNDRA_LOG_WARN("%s is damaged (%s): the new content is renamed over it",
                        protocol::json::TextForLog(target).c_str(), FailureMessage().c_str());
        inPlace = false;
        keepOldAs = AsideName(target, "damaged");
    }

    // A finished file is moved beside the target first, so that a rename below stays in the
    // target's folder (copied there from another file system); on failure it goes back where it
    // was.
    std::string temp;
    bool readyCopied = false;
    const int fd = steps.ready.empty() ? CreateTemporary(target, temp)
                                       : StageReady(steps.ready, target, temp, readyCopied);
    if (fd < 0) return Result::Failed;
    // Held locked from before it had its name until the replace is over: the lock tells another
    // writer that this temporary file is in use, not left by a killed one.
    struct Descriptor {
        int fd;
        ~Descriptor() { Lumstore::CloseFile(fd); }
    } held{fd};

    // Removes the temporary file (and a journal that a writer may have left), or puts the
    // finished file back, on every way out but a rename; a finished file that went in place is
    // used up.
    struct Cleanup {
        const std::string& path;
        const std::string& ready;
        const std::string& target;
        bool readyCopied;
        bool armed = true;
        bool usedUp = false;
        ~Cleanup() {
            if (!armed) {
                if (readyCopied) RemoveDatabase(ready);
                return;
            }
            if (ready.empty() || usedUp || readyCopied) {
                RemoveDatabase(path);
                if (usedUp && readyCopied) RemoveDatabase(ready);
            } else if (::rename(path.c_str(), ready.c_str()) != 0) {
                // Under its temporary name the finished file would be taken for abandoned once
                // its lock goes: it is kept beside the target instead, once, as other old copies.
                const int why = errno;
                const std::string kept = AsideName(target, "unfinished");
                const std::string where = Rename(path, kept)
                                              ? "it is kept as " + protocol::json::TextForLog(kept)
                                              : std::string("it stays there");
                FUNDRA_LOG_ERROR(
                    "%s cannot go back to %s (%s): %s", protocol::json::TextForLog(path).c_str(),
                    protocol::json::TextForLog(ready).c_str(), std::strerror(why), where.c_str());
            }
        }
    } cleanup{temp, steps.ready, target, readyCopied};

    if (steps.write && steps.ready.empty() && !steps.write(temp)) return Result::Failed;
    if (!Sync(temp)) return Result::Failed;
    if (steps.verify && !steps.verify(temp)) return Result::Failed;

    // A transaction of the caller's can only take the content in place.
    if (steps.inTransaction && !inPlace) return Result::Failed;
    if (inPlace) {
        bool damaged = false;
        ReKeyTrace trace;
        Result copied =
            CopyInto(db, target, temp, steps.key, newKey, dbKey, steps, false, damaged, trace);
        if (copied == Result::Done) {
            copied = ProveChange(target, newKey != nullptr ? *newKey : dbKey,
                                 newKey != nullptr ? &dbKey : nullptr, temp, steps.key, &trace);
        }
        if (copied != Result::Done) return copied;
        cleanup.usedUp = true;
        ShrinkWhenMostlyFree(db, target);
        if (!HonourWalMark(target, [db, &target] { return EnterWal(db, target); })) {
            FUNDRA_LOG_WARN("%s: the new content is in place, the WAL mode is not yet",
                            protocol::json::TextForLog(target).c_str());
        }
        return Result::Done;
    }

    // Renamed over. A connection still open on the old file after the rename writes into that
    // file, never into the new one: the old file is held first (exclusively through a keyed
    // connection, which in WAL mode needs every other connection gone, or by SQLite's lock alone)
    // and leaves WAL mode, so that a waiting writer finds a moved rollback-mode file and SQLite
    // refuses its write; its -wal and -journal are carried into it before they go. A database in
    // WAL mode stays in it: the new file is in WAL mode before it takes the name, and from before
    // the old one leaves WAL mode until then the mark says so, so that whatever runs after a kill
    // in between gives the mode back.
    std::unique_ptr<CDatabaseLock> lock;
    // The connection is the caller's to go on with (the check migrates again when the database
    // changed): it leaves with normal locking, which gives up the exclusive lock at its next read.
    struct BackToNormalLocking {
        sqlite3* db = nullptr;
        const std::string& target;
        ~BackToNormalLocking() {
            if (db != nullptr) NormalLocking(db, target, false);
        }
    } normalLocking{nullptr, target};
    WalBack walBack;
    if (db != nullptr) {
        normalLocking.db = db;
        // Only a connection of the replace's own can be closed between tries: in WAL mode it is
        // closed while it waits, the new content ready, so that another change that waits the
        // same way can take the lock meanwhile; a target that then opens otherwise (another
        // change put its content there) is taken from the start again.
        const bool own = db == opened.db;
        Result holding = HoldExclusively(db, own);
        while (holding == Result::InUse && own && IsWal(db) && WaitLeftMs() > 0) {
            normalLocking.db = nullptr;
            opened.Close();
            db = nullptr;
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::min(TryPauseMs(), WaitLeftMs())));
            const Result reopened = opened.Open(target, steps.targetKeys);
            if (reopened != Result::Done || opened.key != dbKey || !IsWal(opened.db)) {
                again = WaitLeftMs() > 0;
                return Result::InUse;
            }
            db = opened.db;
            normalLocking.db = db;
            holding = HoldExclusively(db, true);
        }
        if (holding != Result::Done)
            return holding == Result::InUse ? Result::InUse : Result::Failed;
        if (steps.unchanged && !steps.unchanged(db)) return Result::Changed;
    } else {
        lock.reset(new CDatabaseLock(target));
        if (lock->IsInUse()) return Result::InUse;
    }
    const std::string walMark = WalMarkOf(target);
    const bool keepWal =
        db != nullptr && steps.database && (IsWal(db) || KindOf(walMark) != Kind::Missing);
    if (keepWal && !PutInWal(temp, steps.key)) return Result::Failed;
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
    if (db != nullptr) {
        walBack.db = db;
        walBack.path = target;
        if (keepWal) {
            if (!WriteWalMark(walMark)) return Result::Failed;
            walBack.mark = walMark;
        }
        if (!LeaveWal(db, target, walBack.wasWal)) return Result::Failed;
    }
    if (db != nullptr ? !RemoveSidecars(target)
                      : !SettleSidecars(target, lock->IsHeld() ? lock->File() : nullptr)) {
        return Result::Failed;
    }
    if (!keepOldAs.empty() && KindOf(target) != Kind::Missing) {
        // A second link under a temporary name, then renamed over what an earlier replace kept:
        // the target never goes missing, and one old copy is kept, not one per run.
        const std::string aside = temp + kAsideLink;
        if (::link(target.c_str(), aside.c_str()) != 0) return Result::Failed;
        const bool kept = ::rename(aside.c_str(), keepOldAs.c_str()) == 0;
        // Gone after the rename, unless keepOldAs already named the same file (a rename between
        // two links of one file changes nothing).
        ::unlink(aside.c_str());
        if (!kept) return Result::Failed;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) return Result::Failed;
    cleanup.armed = false;
    walBack.done = true;
    // Until the folder is on disk, a power loss can undo the rename: not done before then.
    const bool durable = SyncFolderOf(target);
    const int why = errno;
    if (keepWal) RemoveWalMark(walMark);
    if (!durable) {
        // The target holds the new content (and its key) already: the answer says so, so that a
        // host does not retry with what the file no longer has.
        const std::string message =
            std::string("the change is in place, but the flush of its folder failed (") +
            std::strerror(why) + "): a power loss may still undo it";
        FUNDRA_LOG_ERROR("%s: %s", protocol::json::TextForLog(target).c_str(), message.c_str());
        NoteFailure(SQLITE_IOERR_FSYNC, message);
        return Result::Failed;
    }
    // A connection of its own reads the file that has the name now.
    if (steps.database)
        return ProveChange(target, steps.key, nullptr, steps.source, steps.sourceKey);
    return Result::Done;
}

}  // namespace

Result Replace(const std::string& requested, const Steps& steps) {
    // Whatever the replace meets first, "in use" comes within one wait.
    const CChangeDeadline deadline;
    // Once, before the first try: what a killed writer left goes before the target is read.
    RemoveStaleTemporaries(Resolved(requested));
    for (;;) {
        bool again = false;
        const Result result = ReplaceOnce(requested, steps, again);
        if (!again) return result;
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::min(TryPauseMs(), WaitLeftMs())));
    }
}

}  // namespace DBFile
}  // namespace Kovrel
