// New content, and a new key, put into a database in place: one write transaction under SQLite's
// own locks and journal, the content copied from an attached copy, the key by SQLCipher's re-key.

#include <Kovrel/DBOperation/DBFile.h>
#include <Kovrel/JSONStruct/LogText.h>
#include <sqlcipher/sqlite3.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "DBFileParts.h"
#include "Fundra/Log.h"
#include "Lumstore/SQLCipher.h"

namespace Kovrel {
namespace DBFile {

namespace {

std::string Quoted(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Runs one CREATE statement that a copy's schema holds. The copy may come from anywhere (an
// imported file): SQLite reads only the first statement of each schema entry, and so does this,
// never running what follows it. Where the statement puts the object is checked by the caller.
bool CreateFromSchema(sqlite3* db, const std::string& sql) {
    const char* start = sql.c_str();
    while (*start == ' ' || *start == '\t' || *start == '\n' || *start == '\r') ++start;
    if (strncasecmp(start, "CREATE", 6) != 0) return false;
    sqlite3_stmt* statement = nullptr;
    if (Lumstore::SQLCipher().prepare_v2(db, start, -1, &statement, nullptr) != SQLITE_OK) {
        return false;
    }
    const bool done = statement != nullptr && Lumstore::SQLCipher().step(statement) == SQLITE_DONE;
    Lumstore::SQLCipher().finalize(statement);
    return done;
}

// The schema under which a finished copy is attached to the target's connection.
const char kCopySchema[] = "kovrel_copy";

// Attaches the database at path (keyed with key, plain when empty) as kCopySchema. The path and
// the key are bound, not written into the statement.
bool AttachCopy(sqlite3* db, const std::string& path, const std::string& key) {
    const Lumstore::SQLCipherApi& api = Lumstore::SQLCipher();
    sqlite3_stmt* attach = nullptr;
    if (api.prepare_v2(db,
                       (std::string("ATTACH DATABASE ?1 AS ") + kCopySchema + " KEY ?2;").c_str(),
                       -1, &attach, nullptr) != SQLITE_OK) {
        return false;
    }
    api.bind_text(attach, 1, path.c_str(), -1, SQLITE_TRANSIENT);
    api.bind_text(attach, 2, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const bool attached = api.step(attach) == SQLITE_DONE;
    api.finalize(attach);
    return attached;
}

void DetachCopy(sqlite3* db) {
    ExecSql(db, std::string("DETACH DATABASE ") + kCopySchema + ";");
}

// Whether the failure noted last (NoteFailure), of a statement that dropped or emptied a tree of
// db's main database under its own write lock, says that the database is damaged: SQLite finds it
// corrupt, or SQLCipher cannot decrypt one of its pages. SQLCipher reports the latter as a plain
// error of the statement, as SQLite reports many a refusal on a sound database (a table of a
// module it lacks): a plain error counts only where SQLite's own check of the database then
// fails too.
bool IsDamage(sqlite3* db) {
    const int code = FailureCode() & 0xff;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) return true;
    return code == SQLITE_ERROR && !PassesQuickCheck(db);
}

enum class Copied { Done, Damaged, Failed };

// Replaces everything db's main database holds by what the attached copy holds, inside the write
// transaction that db has open: SQLite's own lock, journal and commit, so that every other
// connection sees an ordinary commit and a kill is SQLite's rollback. Table by table inside
// SQLite (INSERT ... SELECT, which copies whole records where the two tables match), with the
// indexes built after the rows. Damaged: the target's own trees cannot be dropped whole.
Copied CopyContent(sqlite3* db) {
    const std::string copy = kCopySchema;
    std::vector<std::vector<std::string>> rows;
    // While the target's own trees go, a failure may be their damage; once they are gone and
    // what is left passed the check, it is not.
    const auto failed = [db] {
        NoteFailure(db);
        return IsDamage(db) ? Copied::Damaged : Copied::Failed;
    };
    const auto copyFailed = [db] {
        NoteFailure(db);
        return Copied::Failed;
    };
    // Views first: a view may name a table. Indexes and triggers go with their tables.
    if (!Rows(db,
              "SELECT type, name FROM main.sqlite_master WHERE type IN ('view', 'table') AND "
              "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY type = 'table';",
              rows)) {
        return failed();
    }
    for (const auto& row : rows) {
        if (!ExecSql(db, "DROP " + std::string(row[0] == "view" ? "VIEW" : "TABLE") + " main." +
                             Quoted(row[1]) + ";")) {
            return failed();
        }
    }
    // SQLite's own tables cannot be dropped: they are emptied (the counters are copied below).
    if (!Rows(db,
              "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name LIKE "
              "'sqlite\\_%' ESCAPE '\\';",
              rows)) {
        return failed();
    }
    for (const auto& row : rows) {
        if (!ExecSql(db, "DELETE FROM main." + Quoted(row[0]) + ";")) return failed();
    }
    // Nothing but free pages may be left besides SQLite's emptied tables. A page that belonged to
    // two trees was freed twice without an error, and a page that belonged to none was not freed
    // at all: SQLite's check of the emptied database finds both, where the content written next
    // would be damaged too.
    if (!PassesQuickCheck(db)) {
        NoteFailure(SQLITE_CORRUPT, Lumstore::SQLCipher().errstr(SQLITE_CORRUPT));
        return Copied::Damaged;
    }
    // A schema entry that names another database (SQLite itself refuses to read one) would
    // change the copy or this connection's temporary objects: nothing but main may change.
    const auto others = [db, &copy] {
        return std::to_string(IntValue(db, "PRAGMA " + copy + ".schema_version;")) + "/" +
               std::to_string(IntValue(db, "PRAGMA temp.schema_version;"));
    };
    const std::string othersBefore = others();
    if (!Rows(db,
              ("SELECT name, sql FROM " + copy +
               ".sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
               "AND sql IS NOT NULL ORDER BY rowid;")
                  .c_str(),
              rows)) {
        return copyFailed();
    }
    for (const auto& row : rows) {
        const std::string table = Quoted(row[0]);
        if (!CreateFromSchema(db, row[1]) ||
            !ExecSql(db,
                     "INSERT INTO main." + table + " SELECT * FROM " + copy + "." + table + ";")) {
            return copyFailed();
        }
    }
    // AUTOINCREMENT counters as the copy has them, not as the inserts above left them.
    if (!Rows(
            db,
            ("SELECT name FROM " + copy + ".sqlite_master WHERE name = 'sqlite_sequence';").c_str(),
            rows)) {
        return copyFailed();
    }
    if (!rows.empty() && (!ExecSql(db, "DELETE FROM main.sqlite_sequence;") ||
                          !ExecSql(db, "INSERT INTO main.sqlite_sequence SELECT * FROM " + copy +
                                           ".sqlite_sequence;"))) {
        return copyFailed();
    }
    if (!Rows(db,
              ("SELECT sql FROM " + copy +
               ".sqlite_master WHERE type IN ('index', 'trigger', 'view') AND sql IS NOT NULL "
               "ORDER BY rowid;")
                  .c_str(),
              rows)) {
        return copyFailed();
    }
    for (const auto& row : rows) {
        if (!CreateFromSchema(db, row[0])) return copyFailed();
    }
    if (others() != othersBefore) return copyFailed();
    const long long userVersion = IntValue(db, "PRAGMA " + copy + ".user_version;");
    return userVersion >= 0 &&
                   ExecSql(db, "PRAGMA main.user_version = " + std::to_string(userVersion) + ";")
               ? Copied::Done
               : copyFailed();
}

// On a connection that has its write transaction open: in rollback mode, keeps the lock after the
// commit (exclusive locking) until NormalLocking, so that what the commit left in the file can be
// read before any other writer comes. Set only once the write lock is held: a connection in
// exclusive locking keeps its read lock while it waits for the write lock, and a writer ahead of
// it then cannot commit. In WAL mode, where the commit goes into the -wal and no writer keeps a
// reader out, nothing is kept.
bool KeepLockAfterCommit(sqlite3* db) {
    return !IsWal(db) && ExecSql(db, "PRAGMA main.locking_mode = EXCLUSIVE;");
}

}  // namespace

// Gives the connection the normal locking back, which lets go of the lock exclusive locking kept.
// In exclusive locking mode SQLite keeps the journal of a transaction that was rolled back (its
// header zeroed, so that it is not hot) even after that: while the lock is still held nobody
// else can have a journal there, and it is removed first (only a file: what else has the name
// is none of SQLite's).
void NormalLocking(sqlite3* db, const std::string& path, bool rolledBack) {
    const std::string journal = path + "-journal";
    const Kind kind = KindOf(journal);
    if (rolledBack && (kind == Kind::File || kind == Kind::Empty)) ::unlink(journal.c_str());
    ExecSql(db, "PRAGMA main.locking_mode = NORMAL;");
    ExecSql(db, "SELECT count(*) FROM main.sqlite_master;");
}

namespace {

// The first page of db's main file as the file holds it, read through the descriptor SQLite has
// open on it (no descriptor of ours, whose close would drop locks): under the write lock, before a
// re-key and after its commit, it tells whether the commit wrote the file at all, since SQLCipher
// writes every page it encrypts anew with a new random IV. Empty when it cannot be read.
std::string FirstPage(sqlite3* db) {
    sqlite3_file* file = nullptr;
    const long long size = IntValue(db, "PRAGMA main.page_size;");
    if (size <= 0 ||
        Lumstore::SQLCipher().file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) !=
            SQLITE_OK ||
        file == nullptr || file->pMethods == nullptr) {
        return std::string();
    }
    std::string page(static_cast<size_t>(size), '\0');
    if (file->pMethods->xRead(file, &page[0], static_cast<int>(size), 0) != SQLITE_OK) {
        return std::string();
    }
    return page;
}

// For a re-key that follows the new content in one transaction: the re-key writes pages under
// the new key while it still reads them under the old one, so a page that the cache spills to the
// file and reads back before the commit no longer decrypts, and the re-key rolls everything back
// ("SQL logic error"). While an object of this class lives, db's cache holds the whole main
// database, so that nothing is spilled before the commit; then it has its own size again.
class CWholeInCache {
public:
    explicit CWholeInCache(sqlite3* db)
        : m_db(db), m_size(IntValue(db, "PRAGMA main.cache_size;")) {
        const long long pages = IntValue(db, "PRAGMA main.page_count;");
        if (pages > 0) {
            ExecSql(db, "PRAGMA main.cache_size = " + std::to_string(pages + 64) + ";");
        }
    }
    ~CWholeInCache() {
        ExecSql(m_db, "PRAGMA main.cache_size = " + std::to_string(m_size) + ";");
        ExecSql(m_db, "PRAGMA shrink_memory;");
    }
    CWholeInCache(const CWholeInCache&) = delete;
    CWholeInCache& operator=(const CWholeInCache&) = delete;

private:
    sqlite3* m_db;
    long long m_size;
};

// Re-keys db's main database to key inside the write transaction it has open and commits both at
// once: SQLCipher's re-key writes every page again and commits what the transaction holds, or
// rolls all of it back, and says neither (the transaction it rolled back still looks open, so the
// COMMIT after it goes through too). Done here means only that nothing refused the commit: what
// the file holds is proved afterwards by connections of their own (ProveChange). failure: what
// the re-key met, for a proof that finds the old key still there.
Result CommitReKeyed(sqlite3* db, const std::string& key, const std::string& oldKey,
                     ReKeyTrace& failure) {
    const Lumstore::SQLCipherApi& api = Lumstore::SQLCipher();
    // Only where the lock is kept after the commit (rollback mode) does the file show the commit.
    const bool kept = !IsWal(db);
    const std::string before = kept ? FirstPage(db) : std::string();
    errno = 0;
    api.rekey(db, key.data(), static_cast<int>(key.size()));
    failure.why = errno;
    failure.code = api.errcode(db);
    failure.message = api.errmsg(db);
    // Where the re-key's own commit failed, its transaction is still open: this tries it again
    // and says why not.
    if (!ExecSql(db, "COMMIT;")) {
        NoteFailure(db);
        const bool busy = IsBusyCode(api.errcode(db));
        ExecSql(db, "ROLLBACK;");
        // The re-key left db with the new key for reading: the old one reads what stays.
        api.key(db, oldKey.data(), static_cast<int>(oldKey.size()));
        return busy ? Result::InUse : Result::Failed;
    }
    if (!before.empty()) {
        const std::string after = FirstPage(db);
        failure.written = after.empty()     ? ReKeyTrace::Unknown
                          : after == before ? ReKeyTrace::Unwritten
                                            : ReKeyTrace::Written;
    }
    return Result::Done;
}

}  // namespace

// Vacuums db's main database when it holds many more free pages than used ones after taking a
// smaller content, as a copy by SQLite's backup would be no larger than the content. Only where
// nobody else reads it at the moment; it is done anyway when it fails.
void ShrinkWhenMostlyFree(sqlite3* db, const std::string& target) {
    const long long pages = IntValue(db, "PRAGMA main.page_count;");
    const long long free = IntValue(db, "PRAGMA main.freelist_count;");
    if (pages <= 0 || free * 4 <= pages) return;
    Lumstore::SQLCipher().busy_timeout(db, 0);
    if (!ExecSql(db, "VACUUM main;")) {
        FUNDRA_LOG_WARN("%s: the new content is in place; %lld of %lld pages stay free (%s)",
                        protocol::json::TextForLog(target).c_str(), free, pages,
                        Lumstore::SQLCipher().errmsg(db));
    }
    BoundWaits(db);
}

namespace {

// Begins a write transaction on db's main database alone, waiting for its lock as BEGIN IMMEDIATE
// does: BEGIN IMMEDIATE would take the write lock of every attached database too, which a
// read-only copy refuses, and a commit that writes more than one file needs a super-journal
// that a kill leaves behind. The table it creates and drops goes with the transaction.
bool BeginOnMain(sqlite3* db) {
    if (ExecSql(db,
                "BEGIN; CREATE TABLE main.\"kovrel-holding\"(x); DROP TABLE "
                "main.\"kovrel-holding\";")) {
        return true;
    }
    const int code = Lumstore::SQLCipher().errcode(db);
    const std::string message = Lumstore::SQLCipher().errmsg(db);
    ExecSql(db, "ROLLBACK;");
    NoteFailure(code, message);
    return false;
}

}  // namespace

// Puts the content of the database at source (keyed with sourceKey), attached where it lies, in
// place of db's main database in one write transaction: begun here (within the change's deadline),
// or already begun by BeginHoldingWriters (begun). unchanged is asked under the write lock before
// anything is changed. With newKey the target takes that key in the same transaction. damaged:
// the target could not take it for the damage of its own trees (nothing was changed).
Result CopyInto(sqlite3* db, const std::string& target, const std::string& source,
                const std::string& sourceKey, const std::string* newKey, const std::string& oldKey,
                const Steps& steps, bool begun, bool& damaged, ReKeyTrace& rekeyTrace) {
    const auto fail = [db] {
        NoteFailure(db);
        return IsBusyCode(Lumstore::SQLCipher().errcode(db)) ? Result::InUse : Result::Failed;
    };
    struct Transaction {
        sqlite3* db;
        const std::string& target;
        bool open;
        bool exclusive = false;
        bool locked = false;  // this connection took the write lock (exclusive locking keeps it)
        bool done = false;
        long long secureDelete = -1;
        ~Transaction() {
            if (open) ExecSql(db, "ROLLBACK;");
            // As it was: ON, or FAST where SQLite has it, by its keyword (SQLite reads any other
            // number as a boolean, ON).
            if (secureDelete > 0) {
                ExecSql(db, std::string("PRAGMA main.secure_delete = ") +
                                (secureDelete == 2 ? "FAST" : "ON") + ";");
            }
            // Only while this connection had the write lock can the journal be its own.
            if (exclusive) NormalLocking(db, target, locked && !done);
            DetachCopy(db);
        }
    } transaction{db, target, begun};
    transaction.locked = begun;
    // SQLCipher zeroes every page it frees: the dropped tables' pages would each be written
    // (and journalled) once for that and again for the content that takes them. They are
    // overwritten by the content, and what stays free is vacuumed away where it is much.
    transaction.secureDelete = IntValue(db, "PRAGMA main.secure_delete;");
    if (transaction.secureDelete > 0) ExecSql(db, "PRAGMA main.secure_delete = OFF;");
    BoundWaits(db);
    if (!begun) {
        if (!AttachCopy(db, source, sourceKey)) return fail();
        if (!BeginOnMain(db)) return IsBusyCode(FailureCode()) ? Result::InUse : Result::Failed;
        transaction.open = true;
        transaction.locked = true;
    }
    // A re-key keeps the lock after its commit, until it has read what the commit wrote.
    if (newKey != nullptr) transaction.exclusive = KeepLockAfterCommit(db);
    // Reading takes the newest state of the file: what unchanged compares.
    if (!ExecSql(db, "SELECT count(*) FROM main.sqlite_master;")) return fail();
    if (steps.unchanged && !steps.unchanged(db)) return Result::Changed;
    switch (CopyContent(db)) {
        case Copied::Done:
            break;
        case Copied::Damaged:
            damaged = true;
            return Result::Failed;
        case Copied::Failed:
            return IsBusyCode(FailureCode()) ? Result::InUse : Result::Failed;
    }
    // In rollback mode the commit waits for readers to finish, within what is left of the
    // change's deadline: "in use" comes within one wait plus the copy's time.
    if (newKey != nullptr) {
        transaction.open = false;
        const CWholeInCache wholeInCache(db);
        const Result rekeyed = CommitReKeyed(db, *newKey, oldKey, rekeyTrace);
        transaction.done = rekeyed == Result::Done && rekeyTrace.written != ReKeyTrace::Unwritten;
        return rekeyed;
    }
    // A reader that outlasts the wait leaves the transaction open, and it is rolled back.
    if (!ExecSql(db, "COMMIT;")) return fail();
    transaction.open = false;
    return Result::Done;
}

namespace {

enum class Opening { Opens, Refused, Busy };

// Opens the database at path afresh, keyed with key (plain when empty), and reads what proves the
// key and the content: the objects of its schema (their statements as the copy reads them, only
// the first of each, may differ) and its user version. A
// connection of its own, opened after the change, reads from the file, never from the cache of
// the connection that made the change.
Opening FreshRead(const std::string& path, const std::string& key,
                  std::vector<std::vector<std::string>>& schema) {
    const Lumstore::SQLCipherApi& api = Lumstore::SQLCipher();
    // A read that comes while another writer commits tries a few times more even where the
    // change's deadline has passed: such a lock is let go within milliseconds.
    for (int attempt = 0;; ++attempt) {
        sqlite3* db = nullptr;
        int code = api.open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        if (code == SQLITE_OK && !key.empty()) {
            code = api.key(db, key.data(), static_cast<int>(key.size()));
        }
        if (code == SQLITE_OK) {
            BoundWaits(db);
            code =
                Rows(db, "SELECT type, name, tbl_name FROM main.sqlite_master ORDER BY type, name;",
                     schema)
                    ? SQLITE_OK
                    : api.errcode(db);
            if (code == SQLITE_OK) {
                schema.push_back({std::to_string(IntValue(db, "PRAGMA main.user_version;"))});
            }
        }
        api.close(db);
        if (code == SQLITE_OK) return Opening::Opens;
        if (!IsBusyCode(code)) return Opening::Refused;
        if (attempt == 3) return Opening::Busy;
        ::usleep(2000);
    }
}

// Why a re-key left the file with its old key: what it met, or else what stands in the way of its
// journal, which SQLite could not make.
void NoteReKeyFailure(const std::string& path, const ReKeyTrace& trace) {
    const Lumstore::SQLCipherApi& api = Lumstore::SQLCipher();
    const std::string journal = path + "-journal";
    if (trace.why == ENOSPC || trace.why == EDQUOT) {
        NoteFailure(SQLITE_FULL, api.errstr(SQLITE_FULL));
    } else if (trace.code != SQLITE_OK) {
        NoteFailure(trace.code, trace.message);
    } else if (KindOf(journal) == Kind::Other) {
        NoteFailure(SQLITE_CANTOPEN,
                    "unable to open the re-key's journal: its name is taken by something that is "
                    "no regular file");
    } else if (KindOf(journal) == Kind::Missing && ::access(FolderOf(path).c_str(), W_OK) != 0) {
        NoteFailure(SQLITE_CANTOPEN, std::string("unable to create the re-key's journal: the "
                                                 "folder is not writable (") +
                                         std::strerror(errno) + ")");
    } else {
        NoteFailure(SQLITE_IOERR, api.errstr(SQLITE_IOERR));
    }
}

}  // namespace

Result ProveChange(const std::string& target, const std::string& key, const std::string* oldKey,
                   const std::string& source, const std::string& sourceKey,
                   const ReKeyTrace* trace) {
    // A re-key whose commit wrote nothing rolled everything back: the file is as it was.
    if (trace != nullptr && trace->written == ReKeyTrace::Unwritten) {
        NoteReKeyFailure(target, *trace);
        return Result::Failed;
    }
    std::vector<std::vector<std::string>> found;
    switch (FreshRead(target, key, found)) {
        case Opening::Opens:
            break;
        case Opening::Busy:
            // Another writer took the lock as soon as the change let go of it, and keeps readers
            // out: a commit of SQLite's own stands, and so does a re-key whose commit was seen to
            // write the file under its lock.
            if (oldKey == nullptr || (trace != nullptr && trace->written == ReKeyTrace::Written)) {
                return Result::Done;
            }
            NoteFailure(SQLITE_BUSY,
                        "the re-key was committed, but another connection held the database for "
                        "the whole wait, so that none could read it since to prove the new key");
            return Result::Failed;
        case Opening::Refused: {
            std::vector<std::vector<std::string>> old;
            if (oldKey != nullptr && FreshRead(target, *oldKey, old) == Opening::Opens) {
                // The re-key rolled back everything: the file is as it was.
                if (trace != nullptr) {
                    NoteReKeyFailure(target, *trace);
                } else {
                    NoteFailure(SQLITE_IOERR, "the change left the database with its old key");
                }
            } else {
                NoteFailure(SQLITE_NOTADB,
                            "after the change the database does not open with its new key");
            }
            return Result::Failed;
        }
    }
    std::vector<std::vector<std::string>> other;
    if (oldKey != nullptr && *oldKey != key &&
        FreshRead(target, *oldKey, other) == Opening::Opens) {
        NoteFailure(SQLITE_IOERR, "after the change the database still opens with its old key");
        return Result::Failed;
    }
    std::vector<std::vector<std::string>> expected;
    if (!source.empty() && FreshRead(source, sourceKey, expected) == Opening::Opens &&
        expected != found) {
        NoteFailure(SQLITE_IOERR, "after the change the database does not hold the new content");
        return Result::Failed;
    }
    return Result::Done;
}

Result BeginHoldingWriters(sqlite3* db, const std::string& copy, const std::string& key) {
    if (!AttachCopy(db, copy, key)) {
        NoteFailure(db);
        return Result::Failed;
    }
    BoundWaits(db);
    // Only the main database's write lock: the copy stays open to other writers.
    if (BeginOnMain(db)) return Result::Done;
    const bool busy = IsBusyCode(FailureCode());
    DetachCopy(db);
    return busy ? Result::InUse : Result::Failed;
}

void EndHolding(sqlite3* db) {
    ExecSql(db, "ROLLBACK;");
    DetachCopy(db);
}

Result ReKey(sqlite3* db, const std::string& path, const std::string& key,
             const std::string& oldKey) {
    NoteFailure(SQLITE_OK, std::string());
    const CChangeDeadline deadline;
    BoundWaits(db);
    if (!ExecSql(db, "BEGIN EXCLUSIVE;")) {
        NoteFailure(db);
        return IsBusyCode(Lumstore::SQLCipher().errcode(db)) ? Result::InUse : Result::Failed;
    }
    // In rollback mode the lock stays with db from the re-key until it has read what the commit
    // wrote.
    const bool exclusive = KeepLockAfterCommit(db);
    ReKeyTrace trace;
    const Result rekeyed = CommitReKeyed(db, key, oldKey, trace);
    if (exclusive) {
        NormalLocking(db, path, rekeyed != Result::Done || trace.written == ReKeyTrace::Unwritten);
    }
    if (rekeyed != Result::Done) return rekeyed;
    // Nothing of db is held now: the proof's connections read the file as any other one does.
    return ProveChange(path, key, &oldKey, std::string(), std::string(), &trace);
}

}  // namespace DBFile
}  // namespace Kovrel
