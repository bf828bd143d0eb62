#pragma once

// File handling that loses nothing: every file the database tools write is built in a temporary
// file beside its target, flushed to disk, checked, and only then renamed over the target. A
// failure at any point (or a crash) leaves the previous target as it was.

#include <functional>
#include <string>

struct sqlite3;

namespace Kovrel {
namespace DBFile {

// What stands at a path.
enum class Kind { Missing, Empty, File, Other };
Kind KindOf(const std::string& path);

// How a replace ended. InUse: another connection kept the target's SQLite lock for the whole
// bounded wait; nothing was changed.
enum class Result { Done, Failed, InUse };

// The steps of Replace. write fills the temporary file (it exists and is empty when write starts;
// write may throw); verify, when given, must accept the flushed file; beforeRename, when given,
// runs last with the target held, just before the rename. When keepOldAs is not empty, the file
// that target names is first kept under that name (a second link, so target never goes missing).
// targetHeld: the caller already holds the target's SQLite lock (through its own connection).
// ready: a finished file that takes the temporary file's place (write is then not needed); it
// must lie on the target's file system, and stays where it was when the replace fails.
struct Steps {
    std::function<bool(const std::string& temp)> write;
    std::string ready;
    std::function<bool(const std::string& temp)> verify;
    std::function<bool()> beforeRename;
    std::string keepOldAs;
    bool targetHeld = false;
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

// Trades an exclusive hold (out of WAL mode) for one that keeps only writers out, so that other
// connections of this process may read the database while db holds it: a write transaction
// that db keeps open. InUse when another connection writes, or put the database back into WAL
// mode, for the whole wait, or when the file was replaced meanwhile.
Result HoldAgainstWriters(sqlite3* db);

// Byte copy of source into the existing file target, flushed to disk.
bool CopyContents(const std::string& source, const std::string& target);

// Replace with CopyContents: target becomes a complete copy of source or stays as it was.
Result Copy(const std::string& source, const std::string& target,
            const std::function<bool(const std::string& temp)>& verify = {});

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

// Removes a database file we own together with its journal, so that a stale journal is never
// rolled back into a new file that later takes the same name.
void RemoveDatabase(const std::string& path);

// Removes temporary files that a killed writer left beside target, and gives target back the
// sidecars that a replace killed before its rename had moved aside. Runs before target is read.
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
