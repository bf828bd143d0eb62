#pragma once

// File handling that loses nothing: every file the database tools write is built in a temporary
// file beside its target, flushed to disk, checked, and only then renamed over the target. A
// failure at any point (or a crash) leaves the previous target as it was.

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
// bounded wait; nothing was changed. Changed: the target no longer has the stamp the caller
// asked for (Steps::unchangedSince); nothing was changed.
enum class Result { Done, Failed, InUse, Changed };

// The steps of Replace. write fills the temporary file (it exists and is empty when write starts;
// write may throw); verify, when given, must accept the flushed file; beforeRename, when given,
// runs last with the target held, just before the rename. When keepOldAs is not empty, the file
// that target names is first kept under that name (a second link, so target never goes missing).
// targetHeld: the caller already holds the target's SQLite lock (through its own connection).
// ready: a finished file that takes the temporary file's place (write is then not needed); it
// must lie on the target's file system, and stays where it was when the replace fails.
// unchangedSince: when not empty, the replace goes on only while the target, once held, still has
// this stamp (StampOf); a finished file made from an older state of the target never replaces a
// newer one.
struct Steps {
    std::function<bool(const std::string& temp)> write;
    std::string ready;
    std::function<bool(const std::string& temp)> verify;
    std::function<bool()> beforeRename;
    std::string keepOldAs;
    bool targetHeld = false;
    std::string unchangedSince;
    // Keys (empty: plain) that may open the target. The first that does holds it through a
    // keyed connection, which takes it out of WAL mode just before the rename (a connection
    // that waits for the lock then finds a moved rollback-mode file, whose writes SQLite
    // refuses). With none, CDatabaseLock holds it, and its frames are carried into its main
    // file without a key (SettleSidecars).
    std::vector<std::string> targetKeys;
};

// Writes target through a temporary file beside what target names (symbolic links are followed:
// the link stays, its target is replaced). The replacement keeps the owner, group and mode of the
// file it replaces; a new file gets the mode that the umask gives. The temporary file is removed
// on every failure.
Result Replace(const std::string& target, const Steps& steps);

// What path names once symbolic links are followed (the path itself when it is no link).
std::string Resolved(const std::string& path);

// How long an operation waits for another connection to let go of a database before it reports
// it in use.
int InUseWaitMs();
void SetInUseWaitMs(int ms);

// Holds SQLite's exclusive lock on the database file at path for the object's life, through
// SQLite's own file layer, so that connections of this process and of others see it. Nothing is
// read: a database of any key, or no database at all, can be held. Waits up to InUseWaitMs; a
// missing file is not held and not in use. A file that another SQLite of this process has open is
// in use for as long as it keeps it open (Lumstore/SQLCipher.h).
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
// only while no other connection has the database open. Waits up to InUseWaitMs.
Result HoldExclusively(sqlite3* db);

// On a connection that holds its database exclusively: leaves WAL mode, so that every committed
// frame is in the main file and no -wal is left. wasWal says whether it was in WAL mode.
bool LeaveWal(sqlite3* db, bool& wasWal);

// Whether the open connection's main database is in WAL mode.
bool IsWal(sqlite3* db);

// The mark beside a database (its path with links followed) that is there while an operation
// has taken it out of WAL mode and not yet put its replacement in place. Every operation that
// takes a database out of WAL mode writes it first and every one that gives the database back
// honours it, so that a kill of one is mended by whichever runs next.
std::string WalMarkOf(const std::string& database);

// Trades an exclusive hold (out of WAL mode) for one that keeps only writers out, so that other
// connections of this process may read the database while db holds it: a write transaction
// that db keeps open. InUse when another connection writes, or put the database back into WAL
// mode, for the whole wait, or when the file was replaced meanwhile.
Result HoldAgainstWriters(sqlite3* db);

// A regular file opened for reading beside SQLite, through the guard of the library's SQLite:
// never opened while another SQLite of the process has it open (Lumstore::CInUseWatch sees the
// refusal), nor closed under it, since closing would drop that SQLite's locks. The open does not
// wait and the kind is taken from the open descriptor: a FIFO or a device in a file's place is
// refused at once, where a blocking open (or read) would hang until some writer came.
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

// Flushes a file, or the folder that holds path (so that a rename in it is durable).
bool Sync(const std::string& path);
bool SyncFolderOf(const std::string& path);

// Renames path and flushes the folder; false when nothing was renamed.
bool Rename(const std::string& from, const std::string& to);

// A free name beside path that says why the file was set aside: path + "." + reason, with a
// number added while that name is taken. The library never deletes files named so.
std::string AsideName(const std::string& path, const std::string& reason);

// The files beside a database that SQLite reads together with it.
extern const char* const kSidecars[3];

// What says that the database at path has not changed: the identity, size and times of the main
// file and of its -wal, and a hash of the main file's first 64 KiB (its first page, whose change
// counter every commit in rollback mode moves) and of the -wal's header (which every reset of
// the -wal renews). It reads no page through a key, so it serves for a database of any key.
// file: the main file opened by SQLite's file layer and held (CDatabaseLock::File, or the file of
// a connection that holds it), through which it is read; empty when the file is missing.
std::string StampOf(const std::string& path, sqlite3_file* file);

// The file of an open connection's main database, as SQLite's file layer opened it.
sqlite3_file* FileOf(sqlite3* db);

// Makes the main file of a held database complete by itself, so that its -wal, -journal and -shm
// can go: a hot journal left by a killed writer is rolled back into it, the committed frames of
// its -wal are carried into it (the same byte copies that SQLite's own recovery and checkpoint
// make, so that no key is needed), it is flushed, and only then are the sidecars removed. A kill
// at any point leaves sidecars that still complete what the main file holds. file: the held main
// file (CDatabaseLock::File); null when the caller's connection holds it, and then a -wal with
// committed frames or a hot journal is refused (false), since that connection reads them.
bool SettleSidecars(const std::string& path, sqlite3_file* file);

// Writes a small file whole (through a temporary file, flushed, renamed) and reads it back.
bool WriteSmallFile(const std::string& path, const std::string& contents);
bool ReadSmallFile(const std::string& path, std::string& contents);

// Removes a database file we own together with its journal, so that a stale journal is never
// rolled back into a new file that later takes the same name.
void RemoveDatabase(const std::string& path);

// Removes temporary files that a killed writer left beside target. Runs before target is read.
// Sidecars that an older version of the library moved aside are never given back (the target may
// have been committed to since): they are kept under a name that says they were stranded.
void RemoveStaleTemporaries(const std::string& target);

// Holds an exclusive advisory lock on a file for the object's life (blocking until it gets it).
// Not holding one (the file cannot be opened) is not an error: IsHeld says so.
class CFileLock {
public:
    explicit CFileLock(const std::string& path);
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;
    bool IsHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

}  // namespace DBFile

// Writes a copy of the database sourcePath, read through SQLite (WAL frames included), into the
// file targetPath, both keyed with key (plain when empty). Throws Lumstore::CSQlite3Error. The
// import helpers' own, defined beside the other SQLCipher work in DBParser.cpp.
void CopyDatabase(const std::string& sourcePath, const std::string& key,
                  const std::string& targetPath);

}  // namespace Kovrel
