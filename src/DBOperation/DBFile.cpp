#include <Kovrel/DBOperation/DBFile.h>
#include <Kovrel/JSONStruct/LogText.h>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sqlcipher/sqlite3.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

namespace Kovrel {
namespace DBFile {

namespace {

// Temporary files carry this after the target's own name, so that the next writer recognises
// what a killed one left behind.
const char kTemporaryMark[] = ".kovrel-";
// A target's sidecar that an older version moved aside during a replace: its temporary file's
// name, this, and the suffix.
const char kMovedAside[] = ".old";

// The longest name a folder entry may have.
const size_t kNameMax = NAME_MAX;
// What is added to the name of a temporary file: its random part, the longest sidecar that
// SQLite puts beside it ("-journal"), or the second link of a target kept aside (".aside").
const size_t kTemporaryTail = 16 + 8;

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Through the guard of the package's SQLite: no descriptor is opened on a database file that
// another SQLite of the process holds, nor closed (Lumstore::CloseFile) while another holder has a
// lock on the file.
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
    return ::rename(from.c_str(), to.c_str()) == 0 && SyncFolderOf(to);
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

bool SameContents(const std::string& a, const std::string& b) {
    const CReadOnlyFile first(a);
    const CReadOnlyFile second(b);
    if (!first.IsOpen() || !second.IsOpen() || first.Size() != second.Size()) return false;
    std::vector<char> one(1 << 16), other(1 << 16);
    for (int64_t offset = 0; offset < first.Size();) {
        const size_t size = static_cast<size_t>(
            std::min<int64_t>(static_cast<int64_t>(one.size()), first.Size() - offset));
        if (!first.Read(one.data(), size, offset) || !second.Read(other.data(), size, offset) ||
            std::memcmp(one.data(), other.data(), size) != 0) {
            return false;
        }
        offset += static_cast<int64_t>(size);
    }
    return true;
}

namespace {

std::atomic<int> g_inUseWaitMs{5000};

// What the names of target's temporary files begin with: its own name, then the mark. A name so
// long that a temporary file's name, or its journal's, would pass the limit of a folder entry is
// cut, at a character, to what leaves room for them: the names stay ours to recognise, and a
// temporary file that another long name shares the beginning of is removed only when abandoned.
std::string TemporaryPrefix(const std::string& target) {
    const size_t slash = target.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const size_t room = kNameMax - kTemporaryTail - (sizeof(kTemporaryMark) - 1);
    if (name.size() > room) {
        size_t cut = room;
        // Not inside a UTF-8 sequence: back to the byte that begins a character.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return folder + name + kTemporaryMark;
}

// A new temporary file beside target, created the way any new file is (so the umask applies),
// with a name that marks it as ours.
int CreateTemporary(const std::string& target, std::string& temp) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[17];
        std::snprintf(suffix, sizeof(suffix), "%016llx", static_cast<unsigned long long>(random()));
        temp = TemporaryPrefix(target) + suffix;
        int fd;
        do {
            fd = Lumstore::OpenFile(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Moves the finished file ready to a temporary name beside target, or copies it there when the
// two lie on different file systems (copied then says so); its descriptor, or -1.
int StageReady(const std::string& ready, const std::string& target, std::string& temp,
               bool& copied) {
    const int marker = CreateTemporary(target, temp);
    if (marker < 0) return -1;
    copied = false;
    if (::rename(ready.c_str(), temp.c_str()) == 0) {
        Lumstore::CloseFile(marker);
        return OpenRetrying(temp.c_str(), O_RDONLY);
    }
    if (errno == EXDEV && CopyContents(ready, temp)) {
        copied = true;
        return marker;
    }
    Lumstore::CloseFile(marker);
    ::unlink(temp.c_str());
    return -1;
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

bool ExecSql(sqlite3* db, const std::string& sql) {
    return Lumstore::SQLCipher().exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool IsBusyCode(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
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

bool EnterWal(sqlite3* db) {
    return TextValue(db, "PRAGMA main.journal_mode = WAL;") == "wal";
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
        wal = EnterWal(db);
    }
    if (db != nullptr) Lumstore::SQLCipher().close(db);
    return wal;
}

// The mark is there, flushed with the folder that names it, before the database leaves WAL mode.
bool WriteWalMark(const std::string& mark) {
    int fd;
    do {
        fd = Lumstore::OpenFile(mark.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                                0666);
    } while (fd < 0 && errno == EINTR);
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

// The rows of a query, each as its columns' texts.
bool Rows(sqlite3* db, const char* sql, std::vector<std::vector<std::string>>& rows) {
    rows.clear();
    sqlite3_stmt* statement = nullptr;
    if (Lumstore::SQLCipher().prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        return false;
    }
    int step;
    while ((step = Lumstore::SQLCipher().step(statement)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int column = 0; column < Lumstore::SQLCipher().column_count(statement); ++column) {
            const unsigned char* text = Lumstore::SQLCipher().column_text(statement, column);
            row.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(std::move(row));
    }
    Lumstore::SQLCipher().finalize(statement);
    return step == SQLITE_DONE;
}

std::string Quoted(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// A keyed connection on a replace's target, opened by the replace itself.
struct TargetConnection {
    sqlite3* db = nullptr;
    std::string key;
    ~TargetConnection() {
        if (db != nullptr) Lumstore::SQLCipher().close(db);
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

// Whether db's main database passes SQLite's check of its structure: every page in exactly one
// tree or on the free list once.
bool PassesQuickCheck(sqlite3* db) {
    return TextValue(db, "PRAGMA main.quick_check(1);") == "ok";
}

thread_local int t_failureCode = SQLITE_OK;
thread_local std::string t_failureMessage;

void NoteFailure(int code, const std::string& message) {
    t_failureCode = code;
    t_failureMessage = message;
}

void NoteFailure(sqlite3* db) {
    NoteFailure(Lumstore::SQLCipher().errcode(db), Lumstore::SQLCipher().errmsg(db));
}

long long IntValue(sqlite3* db, const std::string& sql) {
    std::vector<std::vector<std::string>> rows;
    return Rows(db, sql.c_str(), rows) && !rows.empty() && !rows[0].empty()
               ? std::atoll(rows[0][0].c_str())
               : -1;
}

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
    const int code = t_failureCode & 0xff;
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
// commit (exclusive locking) until NormalLocking. Set only once the write lock is held: a
// connection in exclusive locking keeps its read lock while it waits for the write lock, and a
// writer ahead of it then cannot commit. In WAL mode, where no writer keeps a reader out, nothing
// is kept.
bool KeepLockAfterCommit(sqlite3* db) {
    return !IsWal(db) && ExecSql(db, "PRAGMA main.locking_mode = EXCLUSIVE;");
}

// Gives the connection the normal locking back, which lets go of the lock exclusive locking kept.
// In exclusive locking mode SQLite keeps the journal of a transaction that was rolled back (its
// header zeroed, so that it is not hot) even after that: while the lock is still held nobody
// else can have a journal there, and it is removed first.
void NormalLocking(sqlite3* db, const std::string& path, bool rolledBack) {
    if (rolledBack) ::unlink((path + "-journal").c_str());
    ExecSql(db, "PRAGMA main.locking_mode = NORMAL;");
    ExecSql(db, "SELECT count(*) FROM main.sqlite_master;");
}

// Re-keys db's main database to key inside the write transaction it has open and commits both at
// once: SQLCipher's re-key writes every page again and commits what the transaction holds, or
// rolls all of it back, and says neither. So the file is read back through db, keyed anew with
// its cache dropped: in rollback mode the caller keeps the lock after the commit (exclusive
// locking), so that no other connection can come between; in WAL mode no writer keeps the read
// out, and where it still cannot run, the commit, which went through, decides.
Result CommitReKeyed(sqlite3* db, const std::string& key, const std::string& oldKey) {
    const Lumstore::SQLCipherApi& api = Lumstore::SQLCipher();
    errno = 0;
    api.rekey(db, key.data(), static_cast<int>(key.size()));
    // The re-key reports no error; what it met is the last one the system gave.
    const int why = errno;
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
    api.key(db, key.data(), static_cast<int>(key.size()));
    if (ExecSql(db, "PRAGMA shrink_memory; SELECT count(*) FROM main.sqlite_master;")) {
        return Result::Done;
    }
    if (IsBusyCode(api.errcode(db))) return Result::Done;
    // The re-key rolled back everything of the transaction.
    api.key(db, oldKey.data(), static_cast<int>(oldKey.size()));
    const int code = why == ENOSPC || why == EDQUOT ? SQLITE_FULL : SQLITE_IOERR;
    NoteFailure(code, api.errstr(code));
    return Result::Failed;
}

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

// Puts the content of the database at source (keyed with sourceKey), attached where it lies, in
// place of db's main database in one write transaction: begun here (within the change's deadline),
// or already begun by BeginHoldingWriters (begun). unchanged is asked under the write lock before
// anything is changed. With newKey the target takes that key in the same transaction. damaged:
// the target could not take it for the damage of its own trees (nothing was changed).
Result CopyInto(sqlite3* db, const std::string& target, const std::string& source,
                const std::string& sourceKey, const std::string* newKey, const std::string& oldKey,
                const Steps& steps, bool begun, bool& damaged) {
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
            // As it was: ON, or FAST where SQLite has it.
            if (secureDelete > 0) {
                ExecSql(db, "PRAGMA main.secure_delete = " + std::to_string(secureDelete) + ";");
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
    // A re-key keeps the lock after its commit, until it has read back what the file holds.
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
        const Result rekeyed = CommitReKeyed(db, *newKey, oldKey);
        transaction.done = rekeyed == Result::Done;
        return rekeyed;
    }
    // A reader that outlasts the wait leaves the transaction open, and it is rolled back.
    if (!ExecSql(db, "COMMIT;")) return fail();
    transaction.open = false;
    return Result::Done;
}

// Puts a connection that left WAL mode, or whose database is marked for it, back into WAL mode
// unless the replace went through; the mark goes once it is.
struct WalBack {
    sqlite3* db = nullptr;
    bool wasWal = false;
    std::string mark;  // written by this replace
    bool done = false;
    ~WalBack() {
        if (db == nullptr || done || (!wasWal && mark.empty())) return;
        if (EnterWal(db) && !mark.empty()) RemoveWalMark(mark);
    }
};

}  // namespace

int FailureCode() {
    return t_failureCode;
}

std::string FailureMessage() {
    return t_failureMessage;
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

Result Replace(const std::string& requested, const Steps& steps) {
    NoteFailure(SQLITE_OK, std::string());
    // Whatever the replace meets first, "in use" comes within one wait.
    const CChangeDeadline deadline;
    const std::string target = Resolved(requested);
    RemoveStaleTemporaries(target);

    // The target as a connection sees it: the caller's, or one that a known key opens.
    TargetConnection opened;
    sqlite3* db = steps.connection;
    std::string dbKey = steps.connectionKey;
    if (db == nullptr && !steps.targetKeys.empty()) {
        if (opened.Open(target, steps.targetKeys) == Result::InUse) return Result::InUse;
        db = opened.db;
        dbKey = opened.key;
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
        const Result copied =
            CopyInto(db, target, standing, steps.source.empty() ? steps.key : steps.sourceKey,
                     newKey, dbKey, steps, steps.inTransaction, damaged);
        if (copied == Result::Done) {
            if (!steps.ready.empty()) RemoveDatabase(steps.ready);
            ShrinkWhenMostlyFree(db, target);
            // A database that a killed replace left out of WAL mode gets it back with its
            // content.
            if (!HonourWalMark(target, [db] { return EnterWal(db); })) {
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
    // The lock tells a later writer that this temporary file is in use, not left by a killed one.
    ::flock(fd, LOCK_EX);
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
            } else {
                ::rename(path.c_str(), ready.c_str());
            }
        }
    } cleanup{temp, steps.ready, readyCopied};

    if (steps.write && steps.ready.empty() && !steps.write(temp)) return Result::Failed;
    if (!Sync(temp)) return Result::Failed;
    if (steps.verify && !steps.verify(temp)) return Result::Failed;

    // A transaction of the caller's can only take the content in place.
    if (steps.inTransaction && !inPlace) return Result::Failed;
    if (inPlace) {
        bool damaged = false;
        const Result copied =
            CopyInto(db, target, temp, steps.key, newKey, dbKey, steps, false, damaged);
        if (copied != Result::Done) return copied;
        cleanup.usedUp = true;
        ShrinkWhenMostlyFree(db, target);
        if (!HonourWalMark(target, [db] { return EnterWal(db); })) {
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
    struct NormalLocking {
        sqlite3* db = nullptr;
        ~NormalLocking() {
            if (db == nullptr) return;
            ExecSql(db, "PRAGMA main.locking_mode = NORMAL;");
            ExecSql(db, "SELECT count(*) FROM main.sqlite_master;");
        }
    } normalLocking;
    WalBack walBack;
    if (db != nullptr) {
        normalLocking.db = db;
        const Result holding = HoldExclusively(db);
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
        if (keepWal) {
            if (!WriteWalMark(walMark)) return Result::Failed;
            walBack.mark = walMark;
        }
        if (!LeaveWal(db, walBack.wasWal)) return Result::Failed;
    }
    if (db != nullptr ? !RemoveSidecars(target)
                      : !SettleSidecars(target, lock->IsHeld() ? lock->File() : nullptr)) {
        return Result::Failed;
    }
    if (!keepOldAs.empty() && KindOf(target) != Kind::Missing) {
        // A second link under a temporary name, then renamed over what an earlier replace kept:
        // the target never goes missing, and one old copy is kept, not one per run.
        const std::string aside = temp + ".aside";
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
    if (keepWal) RemoveWalMark(walMark);
    if (!durable) {
        NoteFailure(SQLITE_IOERR_FSYNC, Lumstore::SQLCipher().errstr(SQLITE_IOERR));
        return Result::Failed;
    }
    return Result::Done;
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
    // In rollback mode the lock stays with db from the re-key until its read-back.
    const bool exclusive = KeepLockAfterCommit(db);
    const Result rekeyed = CommitReKeyed(db, key, oldKey);
    if (exclusive) NormalLocking(db, path, rekeyed != Result::Done);
    return rekeyed;
}

std::string AsideName(const std::string& path, const std::string& reason) {
    return path + "." + reason;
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

Result HoldExclusively(sqlite3* db) {
    BoundWaits(db);
    // In exclusive locking mode the lock a transaction takes is kept after it ends. In rollback
    // mode it is set once the lock is held, so that no read lock is kept while the write lock is
    // waited for (a writer ahead would wait for it to commit); in WAL mode the lock is taken at
    // the start of a transaction only when the mode is set before it, and every other
    // connection must have gone, whose writes need no lock on the main file.
    const bool wal = IsWal(db);
    if (wal && !ExecSql(db, "PRAGMA main.locking_mode = EXCLUSIVE;")) return Result::Failed;
    if (!ExecSql(db, "BEGIN EXCLUSIVE;"))
        return IsBusyCode(Lumstore::SQLCipher().errcode(db)) ? Result::InUse : Result::Failed;
    if (!wal && !ExecSql(db, "PRAGMA main.locking_mode = EXCLUSIVE;")) {
        ExecSql(db, "ROLLBACK;");
        return Result::Failed;
    }
    if (!ExecSql(db, "COMMIT;")) return Result::Failed;
    return Result::Done;
}

bool IsWal(sqlite3* db) {
    return TextValue(db, "PRAGMA main.journal_mode;") == "wal";
}

std::string WalMarkOf(const std::string& database) {
    return database + ".was-wal";
}

bool GiveWalBack(const std::string& path, const std::string& key) {
    return HonourWalMark(path, [&path, &key] { return PutInWal(path, key); });
}

bool LeaveWal(sqlite3* db, bool& wasWal) {
    wasWal = TextValue(db, "PRAGMA main.journal_mode;") == "wal";
    if (!wasWal) return true;
    // Checkpoints every frame into the main file and removes the -wal; the header then says
    // rollback mode, so that a connection still open on this file never writes a -wal again.
    return TextValue(db, "PRAGMA main.journal_mode = DELETE;") == "delete";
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
