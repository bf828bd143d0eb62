// Exporting a 50 MB database into an encrypted copy and re-keying it, next to SQLCipher's own
// export of the same file into a fresh one. The temporary file, the flush, the check that the
// copy opens and the database's lock are what the library adds; the ratios at the end should stay
// at or below 1.2. KOVREL_DB_BENCH_MB sets another size (1024 for the large case, kept out of CI:
// it needs about three times that on disk and minutes per run). Both sides run on the library's
// own SQLCipher, guarded as beside a host's SQLite (this program links none); the guard's own
// cost, a look at the process's descriptors on each open and close of a database file, is
// measured beside a plain open and close, with few and with many other descriptors open.

#include <Kovrel/DBOperation/DBParser.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Lumstore/SQLCipher.h"
#include "Lumstore/SQLite3Conn.h"
#include "RatioReporter.h"

namespace {

using Lumstore::SQLCipher;

int SizeMb() {
    const char* size = std::getenv("KOVREL_DB_BENCH_MB");
    return size != nullptr && std::atoi(size) > 0 ? std::atoi(size) : 50;
}

// A plain database of about SizeMb() MB, made once per run in the working folder.
const std::string& Source() {
    static const std::string path = [] {
        const std::string p = "dbexport-bench-source.db";
        std::remove(p.c_str());
        Lumstore::CSQLite3Conn conn;
        conn.Create(p, false, "");
        conn.Execute(
            "CREATE TABLE Unit(Key TEXT, Value TEXT); CREATE TABLE Data(Id INTEGER PRIMARY KEY, "
            "Value BLOB); INSERT INTO Unit VALUES('version', '1.0.0.0'); BEGIN;");
        conn.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                     std::to_string(SizeMb() * 1000) +
                     ") INSERT INTO Data(Value) SELECT randomblob(1000) FROM n;");
        conn.Execute("COMMIT;");
        return p;
    }();
    return path;
}

const char kTarget[] = "dbexport-bench-target.db";

long FileSize(const char* path) {
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return -1;
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::fclose(file);
    return size;
}

// SQLCipher's own export into a new file, no more.
void BM_sqlcipher_export(benchmark::State& state) {
    const std::string& source = Source();
    for (auto _ : state) {
        state.PauseTiming();
        std::remove(kTarget);
        state.ResumeTiming();
        sqlite3* db = nullptr;
        SQLCipher().open_v2(source.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr);
        const std::string attach = std::string("ATTACH DATABASE '") + kTarget + "' AS t KEY 'k';";
        if (SQLCipher().exec(db, attach.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", SQLCipher().errmsg(db));
        }
        char* error = nullptr;
        if (SQLCipher().exec(db, "SELECT sqlcipher_export('t'); DETACH DATABASE t;", nullptr,
                             nullptr, &error) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", error != nullptr ? error : "export failed");
        }
        SQLCipher().free(error);
        SQLCipher().close(db);
    }
    state.counters["MB"] = static_cast<double>(FileSize(kTarget)) / 1e6;
    state.counters["sourceMB"] = static_cast<double>(FileSize(source.c_str())) / 1e6;
}

// The same export from the keyed copy that the re-key reads: decrypting it is part of both.
void BM_sqlcipher_export_keyed(benchmark::State& state) {
    const char keyed[] = "dbexport-bench-keyed.db";
    Kovrel::CopyAndEncryptDB("a", 1, Source().c_str(), keyed);
    for (auto _ : state) {
        state.PauseTiming();
        std::remove(kTarget);
        state.ResumeTiming();
        sqlite3* db = nullptr;
        SQLCipher().open_v2(keyed, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        SQLCipher().key(db, "a", 1);
        const std::string attach = std::string("ATTACH DATABASE '") + kTarget + "' AS t KEY 'b';";
        SQLCipher().exec(db, attach.c_str(), nullptr, nullptr, nullptr);
        SQLCipher().exec(db, "SELECT sqlcipher_export('t'); DETACH DATABASE t;", nullptr, nullptr,
                         nullptr);
        SQLCipher().close(db);
    }
    std::remove(keyed);
}

void BM_CopyAndEncryptDB(benchmark::State& state) {
    const std::string& source = Source();
    for (auto _ : state) {
        Kovrel::CopyAndEncryptDB("k", 1, source.c_str(), kTarget);
    }
}

void BM_ChangeDbPasswd(benchmark::State& state) {
    Kovrel::CopyAndEncryptDB("a", 1, Source().c_str(), kTarget);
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
    const char* path = Source().c_str();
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
    const int iterations = SizeMb() > 100 ? 2 : 5;
    for (const auto& bench :
         {std::make_pair("BM_sqlcipher_export", &BM_sqlcipher_export),
          std::make_pair("BM_sqlcipher_export_keyed", &BM_sqlcipher_export_keyed),
          std::make_pair("BM_CopyAndEncryptDB", &BM_CopyAndEncryptDB),
          std::make_pair("BM_ChangeDbPasswd", &BM_ChangeDbPasswd)}) {
        benchmark::RegisterBenchmark(bench.first, bench.second)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations);
    }
    for (const auto& bench : {std::make_pair("BM_OpenClose", &BM_OpenClose),
                              std::make_pair("BM_GuardedOpenClose", &BM_GuardedOpenClose)}) {
        benchmark::RegisterBenchmark(bench.first, bench.second)
            ->Unit(benchmark::kMicrosecond)
            ->Arg(16)
            ->Arg(1000);
    }
    // Wall-clock time: the flushes the library adds are waits, not processor work. Re-keying reads
    // an encrypted file, so its measure is the export of that same keyed file.
    using Reporter = KovrelBench::CRatioReporter;
    Reporter reporter({
        {"CopyAndEncryptDB / sqlcipher_export", "BM_CopyAndEncryptDB", "BM_sqlcipher_export",
         Reporter::kRealTime, 1.2},
        {"ChangeDbPasswd / sqlcipher_export of the keyed file", "BM_ChangeDbPasswd",
         "BM_sqlcipher_export_keyed", Reporter::kRealTime, 1.2},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::remove(kTarget);
    std::remove(Source().c_str());
    benchmark::Shutdown();
    return 0;
}
