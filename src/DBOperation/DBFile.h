#pragma once

// How the database tools change files that other connections may hold. A database that a known
// key opens is changed through SQLite, in place, in one write transaction under SQLite's own locks
// and journal: every other connection, in this process or another, sees an ordinary commit, and a
// kill at any point is SQLite's own rollback. Only a file that no known key opens (none there,
// damaged, no database, another key) is replaced by a new file under its name: that file is built
// beside it, flushed, checked, and only then renamed over it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_file;

namespace Kovrel {
namespace DBFile {

// What stands at a path.
enum class Kind { Missing, Empty, File, Other };
Kind KindOf(const std::string& path);

// How a replace ended. InUse: another connection kept the target's SQLite lock for the whole
// bounded wait; nothing was changed. Changed: Steps::unchanged said no; nothing was changed.
enum class Result { Done, Failed, InUse, Changed };

// The steps of Replace. write fills the temporary file (it exists and is empty when write starts;
// write may throw); verify, when given, must accept the flushed file. key: the key (plain when
// empty) of a database that write writes. ready: a finished file, keyed with key, that stands in
// for the temporary file (write is then not needed); it may lie on any file system; it is used up
// by a replace that is done, and stays where it was when the replace fails (kept as
// AsideName(target, "unfinished") where it cannot go back).
struct Steps {
    std::function<bool(const std::string& temp)> write;
    std::string ready;
    std::function<bool(const std::string& temp)> verify;
    // The new content is a database keyed with key. Where one of targetKeys opens the target,
    // the content is copied into it in place and the target takes key, both in one write
    // transaction; only a change between plain and encrypted, which SQLCipher cannot make in
    // place, still renames.
    bool database = false;
    std::string key;
    // A sound database (keyed with sourceKey) that already holds the new content: a target that
    // takes it in place reads it where it lies, and write then runs only for a rename.
    std::string source;
    std::string sourceKey;
    // A target that opens in place keeps its own key (an import: any of the known keys serves).
    bool keepTargetKey = false;
    // Keys (empty: plain) that may open the target.
    std::vector<std::string> targetKeys;
    // The caller's own connection on the target, keyed with connectionKey: used instead of
    // opening one, so that unchanged can compare what that connection saw before.
    sqlite3* connection = nullptr;
    std::string connectionKey;
    // That connection holds the writers out (BeginHoldingWriters, with ready attached): the
    // content goes in place within its transaction, and the replace commits it (or rolls it
    // back).
    bool inTransaction = false;
    // Asked with the target's write lock held, before anything of it is changed: false leaves it
    // as it is (Result::Changed). Needs a connection on the target.
    std::function<bool(sqlite3* target)> unchanged;
    // A target that is renamed over (the content goes in no other way) is first kept under this
    // name, replacing what an earlier replace kept there: at most one old copy per name. Where it
    // is empty, a database's target that no known key opens whole (one that SQLite's check finds
    // damaged, or that does not open: truncated, of another key) is kept as
    // AsideName(target, "damaged").
    std::string keepOldAs;
};

// Writes target (symbolic links are followed: the link stays, what it names is changed). In place
// the file keeps everything of its own; a file renamed over it takes the owner, group and mode of
// the file it replaces, and a new file gets the mode that the umask gives. A database renamed over
// one that a known key opens in WAL mode (or that WalMarkOf marks) is in WAL mode before it takes
// the name. The temporary file is removed on every way out. A target left with many more free
// pages than the content needs is vacuumed after the commit (a failure of that is only logged).
// Content that goes in place is committed only where the target, its own trees dropped, passes
// SQLite's check (every page free once): otherwise it counts as damaged and is renamed over. Done
// after a rename only once the folder that names it is flushed.
Result Replace(const std::string& target, const Steps& steps);

// Re-keys the database that db has open (its main file at path, keyed with oldKey) to key, in
// place: SQLCipher's re-key, every page written again in one write transaction, the write lock
// taken first within the bounded wait (InUse otherwise). The re-key reports no failure of its own,
// so what the file holds is proved by connections of their own, opened afresh after the commit
// (never db, which reads through its own cache): Done when the new key opens the file and the old
// one does not; Failed when the old key still opens it (nothing changed; FailureMessage says why:
// the journal that could not be made, a full disk), or when no connection could read it since.
// Afterwards db serves only to be closed.
Result ReKey(sqlite3* db, const std::string& path, const std::string& key,
             const std::string& oldKey);

// Why the last Replace or ReKey of this thread answered Failed: SQLite's result code and text
// (SQLITE_FULL on a full disk), or SQLITE_OK when nothing more is known.
int FailureCode();
std::string FailureMessage();

// Attaches the finished database copy (keyed with key) to db and begins a transaction that holds
// every other writer of db's main database out, not of the copy, which another connection may
// still write (a migration): a Replace with inTransaction then takes the copy from there. InUse
// when the write lock does not come within the change's deadline. EndHolding rolls back what is
// still open and detaches the copy.
Result BeginHoldingWriters(sqlite3* db, const std::string& copy, const std::string& key);
void EndHolding(sqlite3* db);

// What path names once symbolic links are followed (the path itself when it is no link).
std::string Resolved(const std::string& path);

// How long an operation waits for another connection to let go of a database before it reports
// it in use.
int InUseWaitMs();
void SetInUseWaitMs(int ms);

// The bound is the call's: one deadline, InUseWaitMs from the start of a change, for every wait
// for another connection's lock that the change meets, whichever step and connection meets it. An
// object of this class sets it for the calling thread for its life, unless an outer one has set
// it already (a change made of other changes keeps the outer deadline).
class CChangeDeadline {
public:
    CChangeDeadline();
    ~CChangeDeadline();
    CChangeDeadline(const CChangeDeadline&) = delete;
    CChangeDeadline& operator=(const CChangeDeadline&) = delete;

private:
    bool m_outermost = false;
};

// What is left of this thread's deadline, in milliseconds (at least 0; InUseWaitMs where no change
// has set one).
int WaitLeftMs();

// Makes db, a connection of the library's SQLite, wait for another connection's lock until the
// deadline of the change that the calling thread makes, and no longer; where none is set, each
// wait is bounded by InUseWaitMs alone.
void BoundWaits(sqlite3* db);

// Holds SQLite's exclusive lock on the database file at path for the object's life, through
// SQLite's own file layer, so that connections of this process and of others see it. Nothing is
// read: a database of any key, or no database at all, can be held. Waits until the change's
// deadline; a missing file is not held and not in use.
class CDatabaseLock {
public:
    explicit CDatabaseLock(const std::string& path);
    ~CDatabaseLock();
    CDatabaseLock(const CDatabaseLock&) = delete;
    CDatabaseLock& operator=(const CDatabaseLock&) = delete;
    bool IsHeld() const { return m_held; }
    bool IsInUse() const { return m_inUse; }
    // The held file, as SQLite's file layer opened it: every read and write of the held database
    // goes through it, since closing any other descriptor of the file would drop the lock.
    sqlite3_file* File() const { return static_cast<sqlite3_file*>(m_file); }

private:
    std::string m_path;  // SQLite keeps a pointer to the name while the file is open
    void* m_file = nullptr;
    bool m_held = false;
    bool m_inUse = false;
};

// The same lock through an open, keyed connection that reads the database: exclusive locking
// mode, the exclusive lock taken at once and kept until db is closed. In WAL mode it is granted
// only while no other connection has the database open. Waits until the change's deadline; in WAL
// mode with once, tries for about 20 ms only (the caller closes db and tries again with a new
// connection, since an open one keeps out another change that waits the same way).
Result HoldExclusively(sqlite3* db, bool once = false);

// On a connection that holds its database (its main file at path) exclusively: leaves WAL mode,
// so that every committed frame is in the main file and no -wal is left. wasWal says whether it
// was in WAL mode.
bool LeaveWal(sqlite3* db, const std::string& path, bool& wasWal);

// Whether the open connection's main database is in WAL mode.
bool IsWal(sqlite3* db);

// The mark beside a database (its path with links followed) that is there while a replace has
// taken it out of WAL mode to rename a new file over it, from before the old file leaves WAL mode
// until the new one has the name in WAL mode. A kill in between leaves it, and the next operation
// that gives the database back (a replace, the check, a re-key) gives it its WAL mode back and
// removes the mark. Older versions left it too.
std::string WalMarkOf(const std::string& database);

// Honours the mark of the database at path: when it is there, puts the database (keyed with key,
// plain when empty) in WAL mode through a connection of its own, within the bounded wait, and
// removes the mark. False when the mark stays, for the next operation.
bool GiveWalBack(const std::string& path, const std::string& key);

// A regular file opened for reading beside SQLite, through the guard of the library's SQLite:
// never opened while another SQLite of the process has it open (Lumstore::CInUseWatch sees the
// refusal), and closed only where no lock on the file can be dropped by it (the guard's rule). The
// open does not wait and the kind is taken from the open descriptor: a FIFO or a device in a file's
// place is refused at once, where a blocking open (or read) would hang until some writer came.
class CReadOnlyFile {
public:
    explicit CReadOnlyFile(const std::string& path);
    ~CReadOnlyFile();
    CReadOnlyFile(const CReadOnlyFile&) = delete;
    CReadOnlyFile& operator=(const CReadOnlyFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    int Descriptor() const { return m_fd; }
    // The size when it was opened.
    int64_t Size() const { return m_size; }
    // Exactly size bytes at offset, or false.
    bool Read(void* buffer, size_t size, int64_t offset) const;

private:
    int m_fd = -1;
    int64_t m_size = 0;
};

// Byte copy of the regular file source into the existing file target, flushed to disk.
bool CopyContents(const std::string& source, const std::string& target);

// Whether the regular files a and b hold the same bytes (false when either cannot be read).
bool SameContents(const std::string& a, const std::string& b);

// Flushes a file, or the folder that holds path (so that a rename in it is durable).
bool Sync(const std::string& path);
bool SyncFolderOf(const std::string& path);

// Renames path and flushes the folder; false when nothing was renamed, or when the folder could
// not be flushed (a power loss may then undo the rename).
bool Rename(const std::string& from, const std::string& to);

// The one scheme for the names of the library's own files beside a file at path: path + suffix
// where that name, with room bytes more (for a sidecar that SQLite puts beside it), fits in a
// folder entry, as older versions and other client processes look for it; otherwise path's own
// name cut, at a character, to what leaves room for "~", a hash of the whole name and suffix, so
// that every name fits wherever SQLite's own sidecars of path fit, and belongs to path alone.
std::string BesideName(const std::string& path, const std::string& suffix, size_t room = 0);

// The name beside path that says why a file was set aside: BesideName(path, "." + reason). A file
// set aside there replaces the one an earlier run set aside, so that copies never pile up.
std::string AsideName(const std::string& path, const std::string& reason);

// The files beside a database that SQLite reads together with it.
extern const char* const kSidecars[3];

// Makes the main file of a held database that is about to be renamed over complete by itself, so
// that its -wal, -journal and -shm can go (and never complete the new file): a hot journal left by
// a killed writer is rolled back into it, the committed frames of its -wal are carried into it (the
// same byte copies that SQLite's own recovery and checkpoint make, so that no key is needed), it is
// flushed, and only then are the sidecars removed. A kill at any point leaves sidecars that still
// complete what the main file holds. file: the held main file (CDatabaseLock::File); null when it
// is not held, and then a -wal with committed frames or a hot journal is refused (false).
bool SettleSidecars(const std::string& path, sqlite3_file* file);

// Removes the -wal, -journal and -shm of a database, unread: for one that a connection holds
// exclusively, out of WAL mode and with no transaction open, whose sidecars add nothing to its
// main file. They are not read since that SQLite may hold them open, and a descriptor of ours
// closed beside it would drop its locks.
bool RemoveSidecars(const std::string& path);

// Removes a database file we own together with its journal, so that a stale journal is never
// rolled back into a new file that later takes the same name.
void RemoveDatabase(const std::string& path);

// Removes temporary files that a killed writer left beside target. Runs before target is read.
// A temporary file is in use while its writer holds its lock, which the file has from before it
// has its name; what SQLite puts beside it, and the second link it keeps aside, go with it.
// Sidecars that an older version of the library moved aside are never given back (the target may
// have been committed to since): they are kept under a name that says they were stranded.
void RemoveStaleTemporaries(const std::string& target);

// Holds an exclusive advisory lock on a file for the object's life, waited for without blocking
// until the change's deadline (EBUSY, in use, when another holder keeps it past that). A missing
// file is not held and keeps nobody out (IsHeld and IsRefused false): whatever the lock
// serialises with needs the file too. A file that is there but cannot be locked (no regular file,
// unreadable, refused by the guard, the lock itself refused) is refused: what the lock guards must
// not go on, as another holder of the lock would not be kept out. Error says why (errno: EBUSY
// when the guard refused it because another holder has the file open).
class CFileLock {
public:
    explicit CFileLock(const std::string& path);
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;
    bool IsHeld() const { return m_fd >= 0; }
    bool IsRefused() const { return m_error != 0; }
    int Error() const { return m_error; }

private:
    int m_fd = -1;
    int m_error = 0;
};

}  // namespace DBFile

// Writes a copy of the database sourcePath, read through SQLite (WAL frames included), into the
// file targetPath, both keyed with key (plain when empty). Throws Lumstore::CSQlite3Error. The
// import helpers' own, defined beside the other SQLCipher work in DBParser.cpp.
void CopyDatabase(const std::string& sourcePath, const std::string& key,
                  const std::string& targetPath);

}  // namespace Kovrel
