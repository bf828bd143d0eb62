// The library's export, import, migrating check and re-key next to SQLite's and SQLCipher's own
// tools on the same database, at 50 and 200 MB (KOVREL_DB_BENCH_MB sets one other size instead).
// Each of the library's changes goes into a database that others may hold open, in place, in one
// write transaction; its measure is the same change made in place by SQLite's own tool: the export
// (onto a database of its key) and the import (onto a database) against sqlite3_backup onto an
// existing database of the same size (keyed for the export), the check (which migrates every row
// into a fresh copy and then puts that in place) against sqlcipher_export into a fresh copy and
// sqlite3_backup of that onto the database, and the re-key against SQLCipher's own re-key. Those
// ratios should stay at or below 1.5; each is taken in one run with the two sides alternated round
// by round (BM_...Alternated), and the import's parts are measured in its run beside them. The
// ratios against a copy into a new file (sqlcipher_export, sqlite3_backup) are printed too: no
// change in place under a rollback journal reaches them, as it reads, decrypts and journals every
// old page before it overwrites it, which a new file never has; SQLite's backup itself takes twice
// as long in place. peakMB is the process's peak resident size after the run: the copies go through
// SQLite's page cache, so it stays flat as the size grows. Both sides run on the library's own
// SQLCipher, guarded as beside a host's SQLite (this program links none); the guard's own cost, a
// look at the process's descriptors on each open and close of a database file, is measured beside a
// plain open and close, with few and with many other descriptors open.

#include <Kovrel/DBOperation/DBFile.h>
#include <Kovrel/DBOperation/DBImplHelper.h>
#include <Kovrel/DBOperation/DBParser.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Fundra/FileUtil.h"
#include "Lumstore/SQLCipher.h"
#include "Lumstore/SQLite3Conn.h"
#include "QuorixGUIToolkit/ToolkitUtil.h"
#include "RatioReporter.h"

namespace {

using Lumstore::SQLCipher;

std::vector<int> Sizes() {
    const char* size = std::getenv("KOVREL_DB_BENCH_MB");
    if (size != nullptr && std::atoi(size) > 0) return {std::atoi(size)};
    return {50, 200};
}

void Remove(const std::string& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        std::remove((path + suffix).c_str());
}

// A plain database of about mb MB, made once per size in the working folder.
const std::string& Source(int mb) {
    static std::map<int, std::string> made;
    auto found = made.find(mb);
    if (found != made.end()) return found->second;
    const std::string path = "dbexport-bench-source-" + std::to_string(mb) + ".db";
    Remove(path);
    Lumstore::CSQLite3Conn conn;
    conn.Create(path, false, "");
    conn.Execute(
        "CREATE TABLE Unit(Key TEXT, Value TEXT); CREATE TABLE Data(Id INTEGER PRIMARY KEY, "
        "Value BLOB); INSERT INTO Unit VALUES('name', 'client'); INSERT INTO Unit "
        "VALUES('version', '1.0.0.0'); BEGIN;");
    conn.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                 std::to_string(mb * 1000) +
                 ") INSERT INTO Data(Value) SELECT randomblob(1000) FROM n;");
    conn.Execute("COMMIT;");
    return made.emplace(mb, path).first->second;
}

const char kTarget[] = "dbexport-bench-target.db";

long FileSize(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (SQLCipher().exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), error != nullptr ? error : "failed");
    }
    SQLCipher().free(error);
}

// SQLCipher's own export of source (keyed with from, plain when empty) into a new file keyed with
// to.
void SQLCipherExport(const std::string& source, const std::string& from, const std::string& to) {
    Remove(kTarget);
    sqlite3* db = nullptr;
    // The attached copy is created with the flags of this connection.
    SQLCipher().open_v2(source.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (!from.empty()) SQLCipher().key(db, from.data(), static_cast<int>(from.size()));
    Exec(db, std::string("ATTACH DATABASE '") + kTarget + "' AS t KEY '" + to + "';");
    Exec(db, "SELECT sqlcipher_export('t'); DETACH DATABASE t;");
    SQLCipher().close(db);
}

void BM_sqlcipher_export(benchmark::State& state) {
    const std::string& source = Source(static_cast<int>(state.range(0)));
    for (auto _ : state) SQLCipherExport(source, "", "k");
    state.counters["MB"] = static_cast<double>(FileSize(kTarget)) / 1e6;
}

// SQLite's backup functions, from the SQLCipher that the library loaded (the wrapper does not call
// them itself).
struct Backup {
    decltype(&sqlite3_backup_init) init = nullptr;
    decltype(&sqlite3_backup_step) step = nullptr;
    decltype(&sqlite3_backup_finish) finish = nullptr;
};

const Backup& BackupFunctions() {
    static const Backup functions = [] {
        SQLCipher();
        void* library = dlopen(KOVREL_BENCH_SQLCIPHER, RTLD_NOW | RTLD_LOCAL);
        Backup loaded;
        loaded.init =
            reinterpret_cast<decltype(&sqlite3_backup_init)>(dlsym(library, "sqlite3_backup_init"));
        loaded.step =
            reinterpret_cast<decltype(&sqlite3_backup_step)>(dlsym(library, "sqlite3_backup_step"));
        loaded.finish = reinterpret_cast<decltype(&sqlite3_backup_finish)>(
            dlsym(library, "sqlite3_backup_finish"));
        return loaded;
    }();
    return functions;
}

sqlite3* OpenKeyed(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    SQLCipher().open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (!key.empty()) SQLCipher().key(db, key.data(), static_cast<int>(key.size()));
    return db;
}

// SQLite's backup of source onto target, all pages in one step; both keyed with key (plain when
// empty), as SQLCipher backs up only between databases of one key. Onto an existing target it
// changes that file in place, in one write transaction of its own, as the library does.
bool BackUp(const std::string& source, const std::string& target, const std::string& key) {
    const Backup& functions = BackupFunctions();
    sqlite3* from = OpenKeyed(source, key);
    sqlite3* to = OpenKeyed(target, key);
    sqlite3_backup* backup = functions.init(to, "main", from, "main");
    const bool done = backup != nullptr && functions.step(backup, -1) == SQLITE_DONE;
    if (!done) std::fprintf(stderr, "backup failed: %s\n", SQLCipher().errmsg(to));
    functions.finish(backup);
    SQLCipher().close(to);
    SQLCipher().close(from);
    return done;
}

// SQLite's backup of source into a new plain file.
void BM_sqlite3_backup(benchmark::State& state) {
    const std::string& source = Source(static_cast<int>(state.range(0)));
    if (BackupFunctions().init == nullptr) {
        state.SkipWithError("no backup functions");
        return;
    }
    for (auto _ : state) {
        Remove(kTarget);
        BackUp(source, kTarget, "");
    }
    state.counters["MB"] = static_cast<double>(FileSize(kTarget)) / 1e6;
}

// A second database of about mb MB (other rows than Source's), keyed with key, at path.
void MakeOther(const std::string& path, int mb, const std::string& key) {
    Remove(path);
    Remove(kTarget);
    SQLCipherExport(Source(mb), "", key.empty() ? "" : key);
    Remove(path);
    std::rename(kTarget, path.c_str());
    sqlite3* db = OpenKeyed(path, key);
    Exec(db, "UPDATE Data SET Value = randomblob(1000);");
    SQLCipher().close(db);
}

// An export onto a database of its key: the content goes in place.
void BM_CopyAndEncryptDB(benchmark::State& state) {
    const std::string& source = Source(static_cast<int>(state.range(0)));
    Remove(kTarget);
    Kovrel::CopyAndEncryptDB("k", 1, source.c_str(), kTarget);
    for (auto _ : state) Kovrel::CopyAndEncryptDB("k", 1, source.c_str(), kTarget);
    state.counters["MB"] = static_cast<double>(FileSize(kTarget)) / 1e6;
    state.counters["peakMB"] = PeakMb();
}

struct Importer : Kovrel::CDBImportImplHelper {
    using CDBImportImplHelper::ImportSingleDB2x;
};

// An import onto the database that an earlier import put in "maintain/": in place.
void BM_ImportSingleDB(benchmark::State& state) {
    const std::string& source = Source(static_cast<int>(state.range(0)));
    const std::string folder = Fundra::FileUtil::GetCurExeDirUtf8();
    QuorixGUIToolkit::SetTargetPath(QString::fromStdString(folder));
    ::mkdir((folder + "maintain").c_str(), 0777);
    const std::string target = folder + "maintain/dbexport-bench-import.db";
    Remove(target);
    Importer importer;
    QString error;
    importer.ImportSingleDB2x(error, QString::fromStdString(source), "dbexport-bench-import.db");
    for (auto _ : state) {
        if (!importer.ImportSingleDB2x(error, QString::fromStdString(source),
                                       "dbexport-bench-import.db")) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
    }
    state.counters["MB"] = static_cast<double>(FileSize(target)) / 1e6;
    state.counters["peakMB"] = PeakMb();
    Remove(target);
}

// ---- Sides alternated in one run --------------------------------------------------------------

// One side of a comparison: what is timed, and what it needs before and after, untimed.
struct Side {
    const char* name;
    std::function<bool()> run;
    std::function<void()> before = {};
    std::function<void()> after = {};
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Runs the sides round after round in one process, each round starting one side later than the
// last, so that whatever the machine's load does meanwhile falls on every side alike (runs of
// their own, minutes apart, let a loaded machine decide a ratio). Each side's median wall-clock
// time, in ms, is a counter of the run.
void Alternate(benchmark::State& state, const std::vector<Side>& sides, int rounds) {
    std::vector<std::vector<double>> times(sides.size());
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            for (size_t i = 0; i < sides.size(); ++i) {
                const Side& side = sides[(i + static_cast<size_t>(round)) % sides.size()];
                if (side.before) side.before();
                const auto start = std::chrono::steady_clock::now();
                const bool done = side.run();
                const std::chrono::duration<double, std::milli> took =
                    std::chrono::steady_clock::now() - start;
                if (side.after) side.after();
                if (!done) {
                    state.SkipWithError(side.name);
                    return;
                }
                times[&side - sides.data()].push_back(took.count());
            }
        }
    }
    for (size_t i = 0; i < sides.size(); ++i) state.counters[sides[i].name] = Median(times[i]);
}

// KOVREL_DB_BENCH_ROUNDS sets another number, for a machine whose load drifts much.
int Rounds(int mb) {
    const char* rounds = std::getenv("KOVREL_DB_BENCH_ROUNDS");
    if (rounds != nullptr && std::atoi(rounds) > 0) return std::atoi(rounds);
    return mb > 100 ? 3 : 5;
}

// The old trees of the database that db has open dropped inside a write transaction, as an
// import that puts content in place drops them first; the transaction stays open.
bool DropTables(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    std::vector<std::string> tables;
    // As the import drops them: the freed pages are not zeroed first.
    Exec(db, "PRAGMA main.secure_delete = OFF; BEGIN IMMEDIATE;");
    SQLCipher().prepare_v2(db,
                           "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT "
                           "LIKE 'sqlite\\_%' ESCAPE '\\';",
                           -1, &statement, nullptr);
    while (SQLCipher().step(statement) == SQLITE_ROW) {
        tables.emplace_back(reinterpret_cast<const char*>(SQLCipher().column_text(statement, 0)));
    }
    SQLCipher().finalize(statement);
    for (const std::string& table : tables) Exec(db, "DROP TABLE main.\"" + table + "\";");
    return !tables.empty();
}

// Whether SQLite's quick check of the database that db has open passes.
bool QuickCheck(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    SQLCipher().prepare_v2(db, "PRAGMA main.quick_check;", -1, &statement, nullptr);
    const bool ok =
        SQLCipher().step(statement) == SQLITE_ROW &&
        std::string(reinterpret_cast<const char*>(SQLCipher().column_text(statement, 0))) == "ok";
    SQLCipher().finalize(statement);
    return ok;
}

// A plain import onto a plain database in "maintain/" against SQLite's backup of the same source
// onto a plain database of the same size, in one run, sides alternated, in a client that has its
// static key (its own databases are keyed with it; the imported one is not); beside them, what the
// import does besides the content's copy and commit: the source's check before anything is
// changed (the import refuses a source that SQLite's quick check does not pass), the old trees
// of the target dropped, and the quick check of the emptied target that tells its damage from a
// sound database; the import's in-place change alone, without the source's check; and what a
// keyed try that cannot fit costs (a plain source and a plain target each took one before their
// plain try while the keyed one came first).
void BM_ImportAlternated(benchmark::State& state) {
    const int mb = static_cast<int>(state.range(0));
    Lumstore::CSQLite3Conn::SetStaticKey("s");
    const std::string& source = Source(mb);
    const std::string folder = Fundra::FileUtil::GetCurExeDirUtf8();
    QuorixGUIToolkit::SetTargetPath(QString::fromStdString(folder));
    ::mkdir((folder + "maintain").c_str(), 0777);
    const std::string name = "dbexport-bench-import-alternated.db";
    const std::string target = folder + "maintain/" + name;
    const std::string backupTarget = "dbexport-bench-backup-target.db";
    Remove(target);
    MakeOther(target, mb, "");
    MakeOther(backupTarget, mb, "");
    Importer importer;
    sqlite3* held = nullptr;
    const auto emptied = [&] {
        held = OpenKeyed(target, "");
        DropTables(held);
    };
    const auto rolledBack = [&] {
        Exec(held, "ROLLBACK;");
        SQLCipher().close(held);
        held = nullptr;
    };
    Kovrel::DBFile::Steps steps;
    steps.database = true;
    steps.source = source;
    steps.keepTargetKey = true;
    steps.targetKeys = {std::string(), "s"};
    steps.write = [](const std::string&) { return false; };
    Alternate(
        state,
        {{"import",
          [&] {
              QString error;
              return importer.ImportSingleDB2x(error, QString::fromStdString(source),
                                               QString::fromStdString(name));
          }},
         {"backup", [&] { return BackUp(source, backupTarget, ""); }},
         {"source check",
          [&] {
              sqlite3* db = OpenKeyed(source, "");
              const bool sound = QuickCheck(db);
              SQLCipher().close(db);
              return sound;
          }},
         {"content in place",
          [&] { return Kovrel::DBFile::Replace(target, steps) == Kovrel::DBFile::Result::Done; }},
         {"old trees dropped",
          [&] {
              held = OpenKeyed(target, "");
              return DropTables(held);
          },
          nullptr, rolledBack},
         {"emptied target's check", [&] { return QuickCheck(held); }, emptied, rolledBack},
         // What a try with the static key costs on a plain file: SQLCipher derives the key
         // before the first page fails to decrypt.
         {"a key try that fails",
          [&] {
              sqlite3* db = OpenKeyed(source, "s");
              const bool failed = SQLCipher().exec(db, "SELECT count(*) FROM sqlite_master;",
                                                   nullptr, nullptr, nullptr) != SQLITE_OK;
              SQLCipher().close(db);
              return failed;
          }}},
        Rounds(mb));
    state.counters["MB"] = static_cast<double>(FileSize(target)) / 1e6;
    Lumstore::CSQLite3Conn::SetStaticKey("");
    Remove(target);
    Remove(backupTarget);
}

// A caller's check whose migration carries every row of the old database into the fresh copy.
class Check : public Kovrel::CDBCheckImplHelper {
public:
    bool Run(QString& error, const std::string& name) const {
        return CheckSingleDBExisted(error, name, "s");
    }
    bool MigrateDBData(QString& error, const std::string& database,
                       const std::string& freshCopy) const override {
        sqlite3* db = nullptr;
        SQLCipher().open_v2(freshCopy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        SQLCipher().key(db, "s", 1);
        char* message = nullptr;
        const bool ok =
            SQLCipher().exec(db,
                             ("ATTACH DATABASE '" + database +
                              "' AS old KEY 's'; BEGIN; DELETE FROM Data; INSERT INTO Data "
                              "SELECT * FROM old.Data; COMMIT; DETACH DATABASE old;")
                                 .c_str(),
                             nullptr, nullptr, &message) == SQLITE_OK;
        if (!ok) error = QString::fromUtf8(message != nullptr ? message : "migration failed");
        SQLCipher().free(message);
        SQLCipher().close(db);
        return ok;
    }
};

// A database of about mb MB in the client's folder, keyed with the static key "s", and its zore
// copy of a newer version: each check of it migrates every row. The static key is set for the
// object's life.
class CheckedDatabase {
public:
    explicit CheckedDatabase(int mb) {
        ::mkdir((m_folder + "maintain").c_str(), 0777);
        Lumstore::CSQLite3Conn::SetStaticKey("s");
        Remove(m_benchmark);
        {
            Lumstore::CSQLite3Conn conn;
            conn.Create(m_benchmark, false, "");
            conn.Execute(
                "CREATE TABLE Unit(Key TEXT, Value TEXT); CREATE TABLE Data(Id INTEGER PRIMARY "
                "KEY, Value BLOB); INSERT INTO Unit VALUES('name', 'client'); INSERT INTO Unit "
                "VALUES('version', '2.0.0.0');");
        }
        Remove(m_database);
        Kovrel::CopyAndEncryptDB("s", 1, Source(mb).c_str(), m_database.c_str());
    }
    ~CheckedDatabase() {
        Lumstore::CSQLite3Conn::SetStaticKey("");
        Remove(m_database);
        Remove(m_benchmark);
    }
    CheckedDatabase(const CheckedDatabase&) = delete;
    CheckedDatabase& operator=(const CheckedDatabase&) = delete;

    // The database made older than its zore copy again, so that the next check migrates it.
    void MakeOld() const {
        Lumstore::CSQLite3Conn conn;
        conn.Open(m_database, true, "s");
        conn.Execute("UPDATE Unit SET Value = '1.0.0.0' WHERE Key = 'version';");
    }
    bool Run(QString& error) const { return m_check.Run(error, m_name); }
    const std::string& Database() const { return m_database; }

private:
    const std::string m_folder = Fundra::FileUtil::GetCurExeDirUtf8();
    const std::string m_name = "dbexport-bench-check.db";
    const std::string m_database = m_folder + m_name;
    const std::string m_benchmark = m_folder + "maintain/" + m_name + ".benchmark";
    Check m_check;
};

// The migrating check of a database keyed with the static key, from version 1 to 2.
void BM_MigratingCheck(benchmark::State& state) {
    const CheckedDatabase checked(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        checked.MakeOld();
        state.ResumeTiming();
        QString error;
        if (!checked.Run(error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
    }
    state.counters["MB"] = static_cast<double>(FileSize(checked.Database())) / 1e6;
    state.counters["peakMB"] = PeakMb();
}

// The migrating check against its two steps done by SQLCipher's and SQLite's own tools (every row
// of a database of the same size, keyed with the static key, carried into a fresh copy by
// sqlcipher_export, then that copy put in place of the database by SQLite's backup), in one run,
// sides alternated.
void BM_CheckAlternated(benchmark::State& state) {
    const int mb = static_cast<int>(state.range(0));
    const CheckedDatabase checked(mb);
    const std::string database = "dbexport-bench-tools-check.db";
    MakeOther(database, mb, "s");
    Alternate(state,
              {{"migrating check",
                [&] {
                    QString error;
                    return checked.Run(error);
                },
                [&] { checked.MakeOld(); }},
               {"the tools' export and backup",
                [&] {
                    SQLCipherExport(database, "s", "s");
                    return BackUp(kTarget, database, "s");
                }}},
              Rounds(mb));
    Remove(database);
}

// The same export from the keyed copy that the re-key reads: decrypting it is part of both.
void BM_sqlcipher_export_keyed(benchmark::State& state) {
    const char keyed[] = "dbexport-bench-keyed.db";
    Remove(keyed);
    Kovrel::CopyAndEncryptDB("a", 1, Source(static_cast<int>(state.range(0))).c_str(), keyed);
    for (auto _ : state) SQLCipherExport(keyed, "a", "b");
    Remove(keyed);
}

// The re-key against SQLCipher's own re-key (which the library's runs inside its transaction) of
// a file of the same size, and the export onto a database of its key against SQLite's backup of
// a source of that key onto a database of the same size and key (SQLCipher backs up only between
// databases of one key), each in one run, sides alternated.
void BM_ReKeyAlternated(benchmark::State& state) {
    const int mb = static_cast<int>(state.range(0));
    const std::string ours = "dbexport-bench-rekey.db";
    const std::string theirs = "dbexport-bench-sqlcipher-rekey.db";
    MakeOther(ours, mb, "a");
    MakeOther(theirs, mb, "a");
    bool oursFlipped = false;
    bool theirsFlipped = false;
    Alternate(state,
              {{"re-key",
                [&] {
                    bool done = false;
                    try {
                        done = Kovrel::ChangeDbPasswd(oursFlipped ? "b" : "a",
                                                      oursFlipped ? "a" : "b", ours.c_str());
                    } catch (const Lumstore::CSQlite3Error&) {
                    }
                    oursFlipped = !oursFlipped;
                    return done;
                }},
               {"SQLCipher's re-key",
                [&] {
                    sqlite3* db = OpenKeyed(theirs, theirsFlipped ? "b" : "a");
                    const std::string key = theirsFlipped ? "a" : "b";
                    const bool done = SQLCipher().rekey(db, key.data(),
                                                        static_cast<int>(key.size())) == SQLITE_OK;
                    SQLCipher().close(db);
                    theirsFlipped = !theirsFlipped;
                    return done;
                }}},
              Rounds(mb));
    Remove(ours);
    Remove(theirs);
}

void BM_ExportAlternated(benchmark::State& state) {
    const int mb = static_cast<int>(state.range(0));
    const std::string& source = Source(mb);
    const std::string target = "dbexport-bench-export.db";
    const std::string keyedSource = "dbexport-bench-backup-source.db";
    const std::string backupTarget = "dbexport-bench-backup-target.db";
    MakeOther(target, mb, "k");
    MakeOther(keyedSource, mb, "k");
    MakeOther(backupTarget, mb, "k");
    Alternate(state,
              {{"export",
                [&] {
                    try {
                        return Kovrel::CopyAndEncryptDB("k", 1, source.c_str(), target.c_str());
                    } catch (const Lumstore::CSQlite3Error&) {
                        return false;
                    }
                }},
               {"backup", [&] { return BackUp(keyedSource, backupTarget, "k"); }}},
              Rounds(mb));
    Remove(target);
    Remove(keyedSource);
    Remove(backupTarget);
}

void BM_ChangeDbPasswd(benchmark::State& state) {
    Remove(kTarget);
    Kovrel::CopyAndEncryptDB("a", 1, Source(static_cast<int>(state.range(0))).c_str(), kTarget);
    bool flip = false;
    for (auto _ : state) {
        Kovrel::ChangeDbPasswd(flip ? "b" : "a", flip ? "a" : "b", kTarget);
        flip = !flip;
    }
}

// An open and close of a database file: plain, or through the guard (Lumstore::OpenFile), with
// state.range(0) other descriptors open in the process.
template <bool guarded>
void OpenAndClose(benchmark::State& state) {
    std::vector<int> others;
    for (int i = 0; i < state.range(0); ++i) others.push_back(::open("/dev/null", O_RDONLY));
    const char* path = Source(Sizes().front()).c_str();
    for (auto _ : state) {
        const int fd = guarded ? Lumstore::OpenFile(path, O_RDONLY | O_CLOEXEC)
                               : ::open(path, O_RDONLY | O_CLOEXEC);
        if (guarded) {
            Lumstore::CloseFile(fd);
        } else {
            ::close(fd);
        }
    }
    for (const int fd : others) ::close(fd);
}

void BM_OpenClose(benchmark::State& state) {
    OpenAndClose<false>(state);
}

void BM_GuardedOpenClose(benchmark::State& state) {
    OpenAndClose<true>(state);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (const auto& bench :
         {std::make_pair("BM_sqlcipher_export", &BM_sqlcipher_export),
          std::make_pair("BM_sqlite3_backup", &BM_sqlite3_backup),
          std::make_pair("BM_CopyAndEncryptDB", &BM_CopyAndEncryptDB),
          std::make_pair("BM_ImportSingleDB", &BM_ImportSingleDB),
          std::make_pair("BM_MigratingCheck", &BM_MigratingCheck),
          std::make_pair("BM_sqlcipher_export_keyed", &BM_sqlcipher_export_keyed),
          std::make_pair("BM_ChangeDbPasswd", &BM_ChangeDbPasswd)}) {
        for (const int mb : Sizes()) {
            benchmark::RegisterBenchmark(bench.first, bench.second)
                ->Arg(mb)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(mb > 100 ? 2 : 4);
        }
    }
    // Each round of these runs every side once.
    for (const auto& bench : {std::make_pair("BM_ExportAlternated", &BM_ExportAlternated),
                              std::make_pair("BM_ImportAlternated", &BM_ImportAlternated),
                              std::make_pair("BM_CheckAlternated", &BM_CheckAlternated),
                              std::make_pair("BM_ReKeyAlternated", &BM_ReKeyAlternated)}) {
        for (const int mb : Sizes()) {
            benchmark::RegisterBenchmark(bench.first, bench.second)
                ->Arg(mb)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
    for (const auto& bench : {std::make_pair("BM_OpenClose", &BM_OpenClose),
                              std::make_pair("BM_GuardedOpenClose", &BM_GuardedOpenClose)}) {
        benchmark::RegisterBenchmark(bench.first, bench.second)
            ->Unit(benchmark::kMicrosecond)
            ->Arg(16)
            ->Arg(1000);
    }
    // Wall-clock time: the flushes are waits, not processor work. Against a copy into a new file
    // the goals are those a copy by rename was held to; a change in place does not meet them (see
    // the top of this file).
    using Reporter = KovrelBench::CRatioReporter;
    const struct {
        const char* label;
        const char* numerator;
        const char* denominator;
        double goal;
    } kRatios[] = {
        {"export / sqlcipher_export into a new file", "BM_CopyAndEncryptDB", "BM_sqlcipher_export",
         1.5},
        {"import / sqlite3_backup into a new file", "BM_ImportSingleDB", "BM_sqlite3_backup", 1.5},
        {"migrating check / sqlcipher_export into a new file", "BM_MigratingCheck",
         "BM_sqlcipher_export", 2.0},
        {"ChangeDbPasswd / sqlcipher_export of the keyed file", "BM_ChangeDbPasswd",
         "BM_sqlcipher_export_keyed", 1.5},
    };
    std::vector<Reporter::Ratio> ratios;
    for (const int mb : Sizes()) {
        const std::string at = "/" + std::to_string(mb);
        const std::string size = " at " + std::to_string(mb) + " MB";
        for (const auto& ratio : kRatios) {
            ratios.push_back({ratio.label + size, ratio.numerator + at, ratio.denominator + at,
                              Reporter::kRealTime, ratio.goal});
        }
        // The sides of the alternated runs, each against the neighbour doing the same job (the
        // import's parts against it too, to show where the difference goes).
        const struct {
            const char* run;
            const char* side;
            const char* neighbour;
            const char* label;
            double goal;
        } kAlternated[] = {
            {"BM_ExportAlternated", "export", "backup", "export / keyed sqlite3_backup in place",
             1.5},
            {"BM_ImportAlternated", "import", "backup", "import / sqlite3_backup in place", 1.5},
            {"BM_ImportAlternated", "content in place", "backup",
             "  its content in place / sqlite3_backup", 0},
            {"BM_ImportAlternated", "source check", "backup",
             "  its source's check / sqlite3_backup", 0},
            {"BM_ImportAlternated", "old trees dropped", "backup",
             "  its old trees dropped / sqlite3_backup", 0},
            {"BM_ImportAlternated", "emptied target's check", "backup",
             "  its emptied target's check / sqlite3_backup", 0},
            {"BM_ImportAlternated", "a key try that fails", "backup",
             "  a key try that fails / sqlite3_backup", 0},
            {"BM_CheckAlternated", "migrating check", "the tools' export and backup",
             "migrating check / the tools' export and backup in place", 1.5},
            {"BM_ReKeyAlternated", "re-key", "SQLCipher's re-key",
             "ChangeDbPasswd / SQLCipher's re-key of the file", 1.5},
        };
        for (const auto& ratio : kAlternated) {
            const std::string run = ratio.run + at;
            ratios.push_back(
                {ratio.label + size, run, run, ratio.side, ratio.goal, ratio.neighbour});
        }
    }
    Reporter reporter(ratios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Remove(kTarget);
    for (const int mb : Sizes()) Remove(Source(mb));
    benchmark::Shutdown();
    return 0;
}
