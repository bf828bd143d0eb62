// Another process of the client, using a database the way the client's other processes do, for
// the tests that need a second real process next to the library.
//
//   db_peer PATH KEY hold-wal ROWS   WAL mode, ROWS rows committed into the -wal only; prints
//                                     "ready" and keeps the database open until stdin closes
//   db_peer PATH KEY crash-wal ROWS  the same, then kills itself while holding it
//   db_peer PATH KEY crash-journal N rollback mode, killed halfway through a transaction of N
//                                     large rows that spilled into the main file (a hot journal)
//   db_peer PATH KEY hold-read       a read transaction, kept until stdin closes
//   db_peer PATH KEY read-on-go MS   prints "ready"; at the line "go" on stdin begins a read
//                                     transaction (waiting up to 10 s), prints "reading" (or
//                                     "not reading") and keeps it MS milliseconds (0: until stdin
//                                     closes)
//   db_peer PATH KEY hold-write MS   a write transaction (SQLite's reserved lock) for MS
//                                     milliseconds from "ready", then rolled back; stays until
//                                     stdin closes
//   db_peer PATH KEY write-commit MS a row inserted in a write transaction, which is committed
//                                     MS milliseconds after "ready" (waiting up to 20 s for
//                                     readers); prints "committed" or "not committed" and stays
//                                     until stdin closes
//   db_peer PATH KEY write-loop MS   until stdin closes, one write transaction after the other
//                                     with no pause between, each holding the write lock MS
//                                     milliseconds before it commits one row; prints "ready"
//                                     after the first commit
//   db_peer PATH - keep-out A B      SQLite's exclusive lock of the file (which keeps readers out)
//                                     for A milliseconds from "ready", then at once only the
//                                     writer's lock (readers come in, writers do not) for B
//                                     milliseconds; prints "released" and stays until stdin closes
//   db_peer PATH - lock-on-go MS     prints "ready"; at the line "go" on stdin takes SQLite's
//                                     exclusive lock of the file (a writer about to commit),
//                                     trying every 0.2 ms for up to 10 s, prints "locked" (or
//                                     "not locked"), keeps it MS milliseconds and lets it go
//   db_peer PATH KEY commit MODE MS  for MS milliseconds opens the database (MODE: wal or
//                                     delete), inserts one row and closes it, again and again;
//                                     prints the number of each row whose commit succeeded and
//                                     the steady clock's milliseconds when its round began,
//                                     before the open; with MS 0, one every few ms until stdin
//                                     closes
//   db_peer PATH KEY stale MODE      opens the database, sets MODE, reads it, prints "ready" and
//                                     keeps it open; each line "insert N" on stdin inserts row N
//                                     and prints "ok N" or "error N CODE"; ends when stdin closes
//
// KEY "-" opens the database plain; for commit, KEY may list keys joined by ",", and each round
// uses the first that reads the database. Rows go into table Data (Value TEXT). Keys are stretched
// with the tests' few rounds.

#include <poll.h>
#include <signal.h>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

sqlite3* OpenDatabase(const char* path, const char* key) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    if (std::strcmp(key, "-") != 0) sqlite3_key(db, key, static_cast<int>(std::strlen(key)));
    sqlite3_busy_timeout(db, 100);
    return db;
}

bool Exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

void Ready() {
    std::printf("ready\n");
    std::fflush(stdout);
}

void WaitForStdinToClose() {
    char buffer[64];
    while (::read(0, buffer, sizeof(buffer)) > 0) {
    }
}

int Fail(sqlite3* db, const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, db != nullptr ? sqlite3_errmsg(db) : "no database");
    return 1;
}

// WAL mode with ROWS committed rows that only the -wal holds.
int HoldWal(sqlite3* db, int rows, bool crash) {
    if (!Exec(db, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;")) {
        return Fail(db, "wal");
    }
    for (int i = 0; i < rows; ++i) {
        if (!Exec(db, "INSERT INTO Data VALUES('wal " + std::to_string(i) + "');")) {
            return Fail(db, "insert");
        }
    }
    Ready();
    if (crash) ::kill(::getpid(), SIGKILL);
    WaitForStdinToClose();
    return 0;
}

bool StdinClosed() {
    pollfd in{0, POLLIN, 0};
    char buffer[64];
    return ::poll(&in, 1, 0) > 0 && ::read(0, buffer, sizeof(buffer)) <= 0;
}

// The database opened with the first of keys (joined by ",") that reads it.
sqlite3* OpenWithAnyKey(const char* path, const std::string& keys) {
    for (size_t start = 0; start <= keys.size();) {
        const size_t comma = std::min(keys.find(',', start), keys.size());
        sqlite3* db = OpenDatabase(path, keys.substr(start, comma - start).c_str());
        if (db != nullptr && Exec(db, "SELECT count(*) FROM sqlite_master;")) return db;
        sqlite3_close(db);
        start = comma + 1;
    }
    return nullptr;
}

int Commit(const char* path, const char* keys, const char* mode, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (int row = 0; ms > 0 ? std::chrono::steady_clock::now() < end : !StdinClosed(); ++row) {
        // When the round began, before the open: a reader of the line knows the row met nothing
        // that was gone by then.
        const auto begun = std::chrono::steady_clock::now().time_since_epoch();
        sqlite3* db = OpenWithAnyKey(path, keys);
        if (db != nullptr && Exec(db, std::string("PRAGMA journal_mode = ") + mode + ";") &&
            Exec(db, "INSERT INTO Data VALUES('peer " + std::to_string(row) + "');")) {
            std::printf("%d %lld\n", row,
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::milliseconds>(begun).count()));
            std::fflush(stdout);
        }
        sqlite3_close(db);
        // Until stdin closes: a client committing every few milliseconds.
        if (ms == 0) ::usleep(3000);
    }
    return 0;
}

// SQLite's exclusive lock taken through its own file layer the moment it is free, as a writer
// does that waits to commit; nothing of the file is read, so no key is needed.
int LockOnGo(const char* path, int ms) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    std::string buffer(static_cast<size_t>(vfs->szOsFile), '\0');
    auto* file = reinterpret_cast<sqlite3_file*>(&buffer[0]);
    int flags = 0;
    if (vfs->xOpen(vfs, path, file, SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READWRITE, &flags) !=
        SQLITE_OK) {
        return 1;
    }
    Ready();
    char line[64];
    if (std::fgets(line, sizeof(line), stdin) == nullptr) return 1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int level = SQLITE_LOCK_NONE;
    while (level != SQLITE_LOCK_EXCLUSIVE && std::chrono::steady_clock::now() < end) {
        const int next = level == SQLITE_LOCK_NONE     ? SQLITE_LOCK_SHARED
                         : level == SQLITE_LOCK_SHARED ? SQLITE_LOCK_RESERVED
                                                       : SQLITE_LOCK_EXCLUSIVE;
        if (file->pMethods->xLock(file, next) == SQLITE_OK) {
            level = next;
        } else {
            ::usleep(200);
        }
    }
    std::printf(level == SQLITE_LOCK_EXCLUSIVE ? "locked\n" : "not locked\n");
    std::fflush(stdout);
    ::usleep(static_cast<useconds_t>(ms) * 1000);
    file->pMethods->xUnlock(file, SQLITE_LOCK_NONE);
    file->pMethods->xClose(file);
    std::printf("released\n");
    std::fflush(stdout);
    return 0;
}

// Exclusive, then reserved: the readers a writer let in after its commit meet the next writer.
int KeepOut(const char* path, int exclusiveMs, int reservedMs) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    std::string buffer(static_cast<size_t>(vfs->szOsFile), '\0');
    auto* file = reinterpret_cast<sqlite3_file*>(&buffer[0]);
    int flags = 0;
    if (vfs->xOpen(vfs, path, file, SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READWRITE, &flags) !=
            SQLITE_OK ||
        file->pMethods->xLock(file, SQLITE_LOCK_SHARED) != SQLITE_OK ||
        file->pMethods->xLock(file, SQLITE_LOCK_RESERVED) != SQLITE_OK ||
        file->pMethods->xLock(file, SQLITE_LOCK_EXCLUSIVE) != SQLITE_OK) {
        return 1;
    }
    Ready();
    ::usleep(static_cast<useconds_t>(exclusiveMs) * 1000);
    if (file->pMethods->xUnlock(file, SQLITE_LOCK_SHARED) != SQLITE_OK ||
        file->pMethods->xLock(file, SQLITE_LOCK_RESERVED) != SQLITE_OK) {
        return 1;
    }
    ::usleep(static_cast<useconds_t>(reservedMs) * 1000);
    file->pMethods->xUnlock(file, SQLITE_LOCK_NONE);
    std::printf("released\n");
    std::fflush(stdout);
    WaitForStdinToClose();
    file->pMethods->xClose(file);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    sqlite3* defaults = nullptr;
    sqlite3_open(":memory:", &defaults);
    Exec(defaults, "PRAGMA cipher_default_kdf_iter = 2;");
    sqlite3_close(defaults);

    const std::string command = argv[3];
    if (command == "lock-on-go" && argc == 5) return LockOnGo(argv[1], std::atoi(argv[4]));
    if (command == "keep-out" && argc == 6) {
        return KeepOut(argv[1], std::atoi(argv[4]), std::atoi(argv[5]));
    }
    if (command == "commit" && argc == 6) {
        return Commit(argv[1], argv[2], argv[4], std::atoi(argv[5]));
    }
    sqlite3* db = OpenDatabase(argv[1], argv[2]);
    if (db == nullptr) return Fail(db, "open");
    if (command == "hold-wal" && argc == 5) return HoldWal(db, std::atoi(argv[4]), false);
    if (command == "crash-wal" && argc == 5) return HoldWal(db, std::atoi(argv[4]), true);
    if (command == "crash-journal" && argc == 5) {
        const int rows = std::atoi(argv[4]);
        if (!Exec(db, "PRAGMA cache_size = 2; BEGIN; DELETE FROM Data;")) return Fail(db, "begin");
        for (int i = 0; i < rows; ++i) {
            if (!Exec(db, "INSERT INTO Data VALUES(hex(randomblob(2000)));")) {
                return Fail(db, "insert");
            }
        }
        Ready();
        ::kill(::getpid(), SIGKILL);
    }
    if (command == "stale" && argc == 5) {
        if (!Exec(db, std::string("PRAGMA journal_mode = ") + argv[4] + ";") ||
            !Exec(db, "SELECT count(*) FROM Data;")) {
            return Fail(db, "stale");
        }
        Ready();
        for (char line[64]; std::fgets(line, sizeof(line), stdin) != nullptr;) {
            const int row = std::atoi(line + std::strlen("insert "));
            if (Exec(db, "INSERT INTO Data VALUES('peer " + std::to_string(row) + "');")) {
                std::printf("ok %d\n", row);
            } else {
                std::printf("error %d %d\n", row, sqlite3_extended_errcode(db));
            }
            std::fflush(stdout);
        }
        sqlite3_close(db);
        return 0;
    }
    if (command == "hold-write" && argc == 5) {
        if (!Exec(db, "BEGIN IMMEDIATE;")) return Fail(db, "write");
        Ready();
        ::usleep(static_cast<useconds_t>(std::atoi(argv[4])) * 1000);
        Exec(db, "ROLLBACK;");
        WaitForStdinToClose();
        return 0;
    }
    if (command == "write-commit" && argc == 5) {
        sqlite3_busy_timeout(db, 20000);
        if (!Exec(db, "BEGIN IMMEDIATE; INSERT INTO Data VALUES('peer');")) {
            return Fail(db, "write");
        }
        Ready();
        ::usleep(static_cast<useconds_t>(std::atoi(argv[4])) * 1000);
        std::printf(Exec(db, "COMMIT;") ? "committed\n" : "not committed\n");
        std::fflush(stdout);
        WaitForStdinToClose();
        sqlite3_close(db);
        return 0;
    }
    if (command == "write-loop" && argc == 5) {
        sqlite3_busy_timeout(db, 20000);
        for (int row = 0; !StdinClosed(); ++row) {
            if (!Exec(db, "BEGIN IMMEDIATE; INSERT INTO Data VALUES('peer " + std::to_string(row) +
                              "');")) {
                Exec(db, "ROLLBACK;");
                continue;
            }
            ::usleep(static_cast<useconds_t>(std::atoi(argv[4])) * 1000);
            if (!Exec(db, "COMMIT;")) Exec(db, "ROLLBACK;");
            if (row == 0) Ready();
        }
        sqlite3_close(db);
        return 0;
    }
    if (command == "read-on-go" && argc == 5) {
        sqlite3_busy_timeout(db, 10000);
        Ready();
        char line[64];
        if (std::fgets(line, sizeof(line), stdin) == nullptr) return 1;
        std::printf(Exec(db, "BEGIN; SELECT count(*) FROM Data;") ? "reading\n" : "not reading\n");
        std::fflush(stdout);
        const int ms = std::atoi(argv[4]);
        if (ms > 0) {
            ::usleep(static_cast<useconds_t>(ms) * 1000);
            Exec(db, "COMMIT;");
        }
        WaitForStdinToClose();
        return 0;
    }
    if (command == "hold-read") {
        if (!Exec(db, "BEGIN; SELECT count(*) FROM Data;")) return Fail(db, "read");
        Ready();
        WaitForStdinToClose();
        return 0;
    }
    return 2;
}
