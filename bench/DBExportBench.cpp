// The library's export, import, migrating check and re-key next to SQLite's and SQLCipher's own
// tools on the same database, at 50 and 200 MB (KOVREL_DB_BENCH_MB sets one other size instead).
// Each of the library's changes goes into a database that others may hold open, in place, in one
// write transaction; its measure is the same change made in place by SQLite's own tool: the export
// (onto a database of its key) and the import (onto a database) against sqlite3_backup onto an
// existing database of the same size (keyed for the export), the check (which migrates every row
// into a fresh copy and then puts that in place) against sqlcipher_export into a fresh copy and
// sqlite3_backup of that onto the database, and the re-key against SQLCipher's own re-key. Those
// ratios should stay at or below 1.5. The ratios against a copy into a new file (sqlcipher_export,
// sqlite3_backup) are printed too: no change in place under a rollback journal reaches them, as it
// reads, decrypts and journals every old page before it overwrites it, which a new file never
// has; SQLite's backup itself takes twice as long in place. peakMB is the process's peak resident
// size after the run: the copies go through SQLite's page cache, so it stays flat as the size
// grows. Both sides run on the library's own SQLCipher, guarded as beside a host's SQLite (this
// program links none); the guard's own cost, a look at the process's descriptors on each open and
// close of a database file, is measured beside a plain open and close, with few and with many
// other descriptors open.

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
#include <cstdio>
#include <cstdlib>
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

// SQLite's backup onto an existing database of the same size, in place: what SQLite itself pays
// to change a file that others may hold open, its old pages journalled before they are
// overwritten. Plain (the import's measure) and keyed (the export's: SQLCipher backs up only
// between databases of one key, so its source is keyed too).
template <bool keyed>
void BackupInPlace(benchmark::State& state) {
    const int mb = static_cast<int>(state.range(0));
    const std::string key = keyed ? "k" : "";
    const std::string source = "dbexport-bench-backup-source.db";
    const std::string target = "dbexport-bench-backup-target.db";
    MakeOther(source, mb, key);
    MakeOther(target, mb, key);
    for (auto _ : state) {
        if (!BackUp(source, target, key)) {
            state.SkipWithError("backup failed");
            break;
        }
    }
    state.counters["MB"] = static_cast<double>(FileSize(target)) / 1e6;
    Remove(source);
    Remove(target);
}

void BM_sqlite3_backup_in_place(benchmark::State& state) {
    BackupInPlace<false>(state);
}

void BM_sqlite3_backup_keyed_in_place(benchmark::State& state) {
    BackupInPlace<true>(state);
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

// The migrating check of a database keyed with the static key, from version 1 to 2.
void BM_MigratingCheck(benchmark::State& state) {
    const std::string& source = Source(static_cast<int>(state.range(0)));
    const std::string folder = Fundra::FileUtil::GetCurExeDirUtf8();
    const std::string name = "dbexport-bench-check.db";
    const std::string database = folder + name;
    const std::string benchmark = folder + "maintain/" + name + ".benchmark";
    ::mkdir((folder + "maintain").c_str(), 0777);
    Lumstore::CSQLite3Conn::SetStaticKey("s");
    Remove(benchmark);
    {
        Lumstore::CSQLite3Conn conn;
        conn.Create(benchmark, false, "");
        conn.Execute(
            "CREATE TABLE Unit(Key TEXT, Value TEXT); CREATE TABLE Data(Id INTEGER PRIMARY KEY, "
            "Value BLOB); INSERT INTO Unit VALUES('name', 'client'); INSERT INTO Unit "
            "VALUES('version', '2.0.0.0');");
    }
    Remove(database);
    Kovrel::CopyAndEncryptDB("s", 1, source.c_str(), database.c_str());
    Check check;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Lumstore::CSQLite3Conn conn;
            conn.Open(database, true, "s");
            conn.Execute("UPDATE Unit SET Value = '1.0.0.0' WHERE Key = 'version';");
        }
        state.ResumeTiming();
        QString error;
        if (!check.Run(error, name)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
    }
    state.counters["MB"] = static_cast<double>(FileSize(database)) / 1e6;
    state.counters["peakMB"] = PeakMb();
    Lumstore::CSQLite3Conn::SetStaticKey("");
    Remove(database);
    Remove(benchmark);
}

// The check's two steps done by SQLCipher's and SQLite's own tools: every row of the database
// (keyed with the static key) carried into a fresh copy by sqlcipher_export, then that copy put in
// place of the database by SQLite's backup.
void BM_tools_check(benchmark::State& state) {
    const std::string database = "dbexport-bench-tools-check.db";
    MakeOther(database, static_cast<int>(state.range(0)), "s");
    for (auto _ : state) {
        SQLCipherExport(database, "s", "s");
        if (!BackUp(kTarget, database, "s")) {
            state.SkipWithError("backup failed");
            break;
        }
    }
    state.counters["MB"] = static_cast<double>(FileSize(database)) / 1e6;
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

// SQLCipher's own re-key of the file, which the library's re-key runs inside its transaction.
void BM_sqlcipher_rekey(benchmark::State& state) {
    Remove(kTarget);
    Kovrel::CopyAndEncryptDB("a", 1, Source(static_cast<int>(state.range(0))).c_str(), kTarget);
    bool flip = false;
    for (auto _ : state) {
        sqlite3* db = OpenKeyed(kTarget, flip ? "b" : "a");
        const std::string key = flip ? "a" : "b";
        SQLCipher().rekey(db, key.data(), static_cast<int>(key.size()));
        SQLCipher().close(db);
        flip = !flip;
    }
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
          std::make_pair("BM_sqlite3_backup_in_place", &BM_sqlite3_backup_in_place),
          std::make_pair("BM_sqlite3_backup_keyed_in_place", &BM_sqlite3_backup_keyed_in_place),
          std::make_pair("BM_tools_check", &BM_tools_check),
          std::make_pair("BM_CopyAndEncryptDB", &BM_CopyAndEncryptDB),
          std::make_pair("BM_ImportSingleDB", &BM_ImportSingleDB),
          std::make_pair("BM_MigratingCheck", &BM_MigratingCheck),
          std::make_pair("BM_sqlcipher_export_keyed", &BM_sqlcipher_export_keyed),
          std::make_pair("BM_sqlcipher_rekey", &BM_sqlcipher_rekey),
          std::make_pair("BM_ChangeDbPasswd", &BM_ChangeDbPasswd)}) {
        for (const int mb : Sizes()) {
            benchmark::RegisterBenchmark(bench.first, bench.second)
                ->Arg(mb)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(mb > 100 ? 2 : 4);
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
        {"export / keyed sqlite3_backup in place", "BM_CopyAndEncryptDB",
         "BM_sqlite3_backup_keyed_in_place", 1.5},
        {"import / sqlite3_backup in place", "BM_ImportSingleDB", "BM_sqlite3_backup_in_place",
         1.5},
        {"migrating check / the tools' export and backup in place", "BM_MigratingCheck",
         "BM_tools_check", 1.5},
        {"export / sqlcipher_export into a new file", "BM_CopyAndEncryptDB", "BM_sqlcipher_export",
         1.5},
        {"import / sqlite3_backup into a new file", "BM_ImportSingleDB", "BM_sqlite3_backup", 1.5},
        {"migrating check / sqlcipher_export into a new file", "BM_MigratingCheck",
         "BM_sqlcipher_export", 2.0},
        {"ChangeDbPasswd / SQLCipher's re-key of the file", "BM_ChangeDbPasswd",
         "BM_sqlcipher_rekey", 1.5},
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
    }
    Reporter reporter(ratios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Remove(kTarget);
    for (const int mb : Sizes()) Remove(Source(mb));
    benchmark::Shutdown();
    return 0;
}
