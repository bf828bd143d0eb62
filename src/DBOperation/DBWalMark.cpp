// A database's WAL mode, and the mark beside it that keeps the mode across a replace that must
// take it out of WAL mode to rename a new file over it.

#include <Kovrel/DBOperation/DBFile.h>
#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

#include "DBFileParts.h"
#include "Lumstore/SQLCipher.h"

namespace Kovrel {
namespace DBFile {

namespace {

// Whether SQLite can put a rollback journal beside the database at path: a name that it takes
// only in WAL mode (its -wal fits in a folder entry, its -journal does not) has none.
bool JournalFits(const std::string& path) {
    return NameFits(path, sizeof("-journal") - 1);
}

// Every change between WAL and rollback mode writes the header in a transaction of the rollback
// mode. Beside a name that has no room for its journal, that transaction keeps its journal in
// memory, and the connection then goes back to journals on disk (which only a change of the
// header, never made there, would need).
bool InMemoryJournalFirst(sqlite3* db, const std::string& path) {
    return JournalFits(path) || TextValue(db, "PRAGMA main.journal_mode = MEMORY;") == "memory";
}

}  // namespace

bool EnterWal(sqlite3* db, const std::string& path) {
    return InMemoryJournalFirst(db, path) &&
           TextValue(db, "PRAGMA main.journal_mode = WAL;") == "wal";
}

// Puts the database at path, keyed with key (plain when empty), in WAL mode through a connection
// of its own; closing it leaves no -wal.
bool PutInWal(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    bool wal = Lumstore::SQLCipher().open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
                   SQLITE_OK &&
               (key.empty() || Lumstore::SQLCipher().key(
                                   db, key.data(), static_cast<int>(key.size())) == SQLITE_OK);
    if (wal) {
        BoundWaits(db);
        wal = EnterWal(db, path);
    }
    if (db != nullptr) Lumstore::SQLCipher().close(db);
    return wal;
}

// The mark is there, flushed with the folder that names it, before the database leaves WAL mode.
bool WriteWalMark(const std::string& mark) {
    const int fd = OpenRetrying(mark.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0666);
    if (fd < 0) return false;
    const char text[] = "wal\n";
    bool written = WriteAll(fd, text, sizeof(text) - 1) && ::fsync(fd) == 0;
    if (Lumstore::CloseFile(fd) != 0) written = false;
    return written && SyncFolderOf(mark);
}

void RemoveWalMark(const std::string& mark) {
    if (::unlink(mark.c_str()) == 0) SyncFolderOf(mark);
}

// GiveWalBack, with enter putting the database in WAL mode.
bool HonourWalMark(const std::string& database, const std::function<bool()>& enter) {
    const std::string mark = WalMarkOf(database);
    if (KindOf(mark) == Kind::Missing) return true;
    if (!enter()) return false;
    RemoveWalMark(mark);
    return true;
}

bool IsWal(sqlite3* db) {
    return TextValue(db, "PRAGMA main.journal_mode;") == "wal";
}

std::string WalMarkOf(const std::string& database) {
    return BesideName(database, ".was-wal");
}

bool GiveWalBack(const std::string& path, const std::string& key) {
    return HonourWalMark(path, [&path, &key] { return PutInWal(path, key); });
}

bool LeaveWal(sqlite3* db, const std::string& path, bool& wasWal) {
    wasWal = TextValue(db, "PRAGMA main.journal_mode;") == "wal";
    if (!wasWal) return true;
    // Checkpoints every frame into the main file and removes the -wal; the header then says
    // rollback mode, so that a connection still open on this file never writes a -wal again.
    return InMemoryJournalFirst(db, path) &&
           TextValue(db, "PRAGMA main.journal_mode = DELETE;") == "delete";
}

}  // namespace DBFile
}  // namespace Kovrel
