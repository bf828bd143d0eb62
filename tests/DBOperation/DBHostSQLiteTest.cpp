// A host with an SQLite of its own in the same process as the library: the system library called
// directly, or (built with KOVREL_HOST_QSQLITE) Qt's QSQLITE driver. SQLite's file locks belong to
// the process, so the library's SQLite and the host's cannot see each other's locks the way two
// processes do; whatever the host holds, no row it was told is committed may be lost and no
// library call may report a success it did not have. Built with KOVREL_HOST_SQLCIPHER the host's
// SQLite is SQLCipher, which the library then shares: one SQLite in the process.

#include <Kovrel/DBOperation/DBFile.h>
#include <Kovrel/DBOperation/DBParser.h>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DBOperation/DBCheckSupport.h"
#include "DBOperation/DBHostSupport.h"
#include "DBOperation/DBPeerSupport.h"
#include "Fundra/Log.h"
#include "Lumstore/SQLCipher.h"
#include "Lumstore/SQLite3Conn.h"
#include "QuorixGUIToolkit/ToolkitUtil.h"

using KovrelTest::CheckImpl;
using KovrelTest::DBCheckTest;
using KovrelTest::FileHash;
using KovrelTest::HostConnection;
using KovrelTest::HostRows;
using KovrelTest::LibraryRefusesEveryDatabase;
using KovrelTest::MakeDatabase;
using KovrelTest::Peer;
using KovrelTest::ScopedStaticKey;
using KovrelTest::Threw;

namespace {

// A host thread that commits one row every 2 ms through a connection of its own, until stopped;
// the numbers of the rows it was told are committed.
class HostCommitter {
public:
    HostCommitter(const std::string& path, bool wal) {
        m_thread = std::thread([this, path, wal] {
            HostConnection host(path);
            if (wal) host.Exec("PRAGMA journal_mode = WAL");
            for (int row = 0; !m_stop; ++row) {
                if (host.Exec("INSERT INTO Data VALUES('host " + std::to_string(row) + "')")) {
                    m_committed.push_back(row);
                    ++m_count;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        for (int wait = 0; m_count < 5 && wait < 2000; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~HostCommitter() { Stop(); }
    const std::vector<int>& Stop() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        return m_committed;
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_count{0};
    std::vector<int> m_committed;
    std::thread m_thread;
};

struct Importer : Kovrel::CDirFileImportImplHelper {
    using CDirFileImportImplHelper::ImportDirFile2x;
};

// Runs operation on a thread of its own, as the library's database jobs do.
std::string OnAThread(const std::function<std::string()>& operation) {
    std::string result;
    std::thread([&] { result = operation(); }).join();
    return result;
}

class HostSQLite : public DBCheckTest {
public:
    void SetUp() override {
        DBCheckTest::SetUp();
        if (LibraryRefusesEveryDatabase()) {
            GTEST_SKIP() << "this build refuses every database beside the host's SQLite";
        }
        Kovrel::DBFile::SetInUseWaitMs(300);
        QuorixGUIToolkit::SetTargetPath(QString::fromStdString(exeDir));
        MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
        MakeDatabase(database, "", "client", "1.0.0.0");
        // Named as the database, so that an import into its folder lands on it.
        MakeDatabase(imported, "", "client", "2.0.0.0", "imported");
    }
    void TearDown() override {
        Kovrel::DBFile::SetInUseWaitMs(5000);
        QuorixGUIToolkit::SetTargetPath(QString());
        DBCheckTest::TearDown();
    }

    std::string VersionRead() {
        int code = 0;
        const Kovrel::CDBVersion version =
            Kovrel::CDBParser::GetVersion(database, false, std::string(), code);
        return version.ToString() + " " + std::to_string(code);
    }
    std::string Import() {
        QString error;
        const bool ok = Importer().ImportDirFile2x(error, QString::fromStdString(imported),
                                                   QString::fromStdString(sub));
        return (ok ? "true " : "false ") + error.toStdString();
    }
    std::string Export() {
        return Threw(
            [&] { return Kovrel::CopyAndEncryptDB("k", 1, imported.c_str(), database.c_str()); });
    }
    std::string Check(const std::function<void()>& pause = {}) {
        CheckImpl impl(name, "");
        impl.pause = pause;
        const bool ok = impl.CheckDB();
        return (ok ? "true " : "false ") + impl.error.toStdString();
    }

    // Every library operation that opens the database, from a thread of its own, with what it
    // must answer while another SQLite of this process has the database open.
    void ExpectEveryOperationFindsItInUse() {
        struct Case {
            const char* what;
            std::function<std::string()> operation;
            const char* expected;
        } cases[] = {
            {"version read", [&] { return VersionRead(); }, "0.0.0.0 5"},
            {"encryption probe",
             [&] { return std::to_string(Kovrel::CDBParser::IsDBEncrypt(database)); }, "-1"},
            {"re-key",
             [&] {
                 return Threw([&] { return Kovrel::ChangeDbPasswd("a", "b", database.c_str()); });
             },
             "database is in use by another connection"},
            {"import onto it", [&] { return Import(); },
             "false ImportingDatabaseFailed;TheDatabaseIsInUse"},
            {"export onto it", [&] { return Export(); },
             "database is in use by another connection"},
            {"migrating check", [&] { return Check(); },
             "false FailedToReadTheDatabase;TheDatabaseIsInUseOrCantBeRead"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(OnAThread(c.operation), c.expected);
        }
    }
    // Once the host has let go, the check migrates the database, the host's rows with it.
    void ExpectTheCheckMigratesOnceTheHostIsGone(const std::set<std::string>& rows) {
        EXPECT_EQ(OnAThread([&] { return Check(); }), "true ");
        std::set<std::string> migrated;
        for (const std::string& row : rows) migrated.insert("migrated " + row);
        EXPECT_EQ(HostRows(database), migrated);
    }

    // The hashes of the database and its sidecars, taken by another process: a descriptor of
    // this one, once closed, would drop the host's locks.
    std::string Hashes() const {
        std::string command = "sha256sum";
        for (const char* suffix : {"", "-wal", "-journal", "-shm"}) {
            if (exists(database + suffix)) command += " '" + database + suffix + "'";
        }
        std::string hashes;
        if (FILE* output = ::popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof(buffer), output) != nullptr) hashes += buffer;
            ::pclose(output);
        }
        return hashes;
    }
    // The POSIX locks this process holds on the database and its sidecars, as the kernel lists
    // them: the host's SQLite's, since the library's SQLite takes locks of another kind.
    std::multiset<std::string> HostLocks() const { return HostLocks(Files()); }
    // The files that the database's name and its sidecars' name now, as /proc/locks names them.
    std::set<std::string> Files() const {
        std::set<std::string> files;
        for (const char* suffix : {"", "-wal", "-journal", "-shm"}) {
            struct stat info {};
            if (::stat((database + suffix).c_str(), &info) == 0) {
                files.insert(":" + std::to_string(info.st_ino) + " ");
            }
        }
        return files;
    }
    static std::multiset<std::string> HostLocks(const std::set<std::string>& files) {
        std::multiset<std::string> locks;
        // In one read: the kernel lists the locks of that moment only within one call.
        std::string text(1 << 22, '\0');
        const int fd = ::open("/proc/locks", O_RDONLY | O_CLOEXEC);
        const ssize_t got = fd >= 0 ? ::read(fd, &text[0], text.size()) : -1;
        if (fd >= 0) ::close(fd);
        text.resize(got > 0 ? static_cast<size_t>(got) : 0);
        std::istringstream list(text);
        const std::string pid = " " + std::to_string(::getpid()) + " ";
        for (std::string line; std::getline(list, line);) {
            if (line.find("POSIX") == std::string::npos || line.find(pid) == std::string::npos) {
                continue;
            }
            for (const std::string& file : files) {
                // Without the list's own number, which depends on other processes' locks.
                if (line.find(file) != std::string::npos) locks.insert(line.substr(line.find(':')));
            }
        }
        return locks;
    }
};

std::set<std::string> Rows(const std::string& first, const std::vector<int>& host) {
    std::set<std::string> rows{first};
    for (const int row : host) rows.insert("host " + std::to_string(row));
    return rows;
}

#ifndef KOVREL_HOST_SQLCIPHER

// The process's descriptors.
int OpenDescriptors() {
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (const dirent* entry = ::readdir(dir)) count += entry->d_name[0] != '.';
        ::closedir(dir);
    }
    return count;
}

// ---- The host holds the database ----------------------------------------------------------------

TEST_F(HostSQLite, AnOpenDatabaseOfTheHostIsInUseAndKeepsEveryByte) {
    SCOPED_TRACE(HostConnection::Kind());
    struct State {
        const char* what;
        std::vector<std::string> statements;  // run by the host before the library's calls
        const char* finish;                   // run after them; must succeed
        std::vector<int> rows;                // what the host committed
    } states[] = {
        {"open, between transactions", {"SELECT count(*) FROM Data"}, "SELECT 1", {}},
        {"in WAL mode, rows only in its -wal",
         {"PRAGMA journal_mode = WAL", "PRAGMA wal_autocheckpoint = 0",
          "INSERT INTO Data VALUES('host 0')", "INSERT INTO Data VALUES('host 1')"},
         "INSERT INTO Data VALUES('host 2')",
         {0, 1, 2}},
        {"inside a write transaction",
         {"BEGIN IMMEDIATE", "INSERT INTO Data VALUES('host 0')"},
         "COMMIT",
         {0}},
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.what);
        MakeDatabase(database, "", "client", "1.0.0.0");
        {
            HostConnection host(database);
            ASSERT_TRUE(host.IsOpen()) << host.Error();
            for (const std::string& sql : state.statements) ASSERT_TRUE(host.Exec(sql)) << sql;
            const std::string before = Hashes();
            const std::multiset<std::string> locks = HostLocks();
            // Only between transactions in rollback mode does SQLite hold no lock.
            EXPECT_EQ(locks.empty(), state.rows.empty());
            ExpectEveryOperationFindsItInUse();
            // Nothing of the host's files changed, its -wal among them, and it holds every lock
            // it held.
            EXPECT_EQ(Hashes(), before);
            EXPECT_EQ(HostLocks(), locks);
            EXPECT_TRUE(host.Exec(state.finish)) << host.Error();
        }
        EXPECT_EQ(HostRows(database), Rows("original", state.rows));
        ExpectTheCheckMigratesOnceTheHostIsGone(Rows("original", state.rows));
    }
}

TEST_F(HostSQLite, RowsAHostThreadCommitsAreKept) {
    SCOPED_TRACE(HostConnection::Kind());
    for (const bool wal : {false, true}) {
        SCOPED_TRACE(wal ? "WAL mode" : "rollback mode");
        MakeDatabase(database, "", "client", "1.0.0.0");
        std::vector<int> committed;
        {
            HostCommitter committer(database, wal);
            ExpectEveryOperationFindsItInUse();
            committed = committer.Stop();
        }
        EXPECT_EQ(HostRows(database), Rows("original", committed));
        ExpectTheCheckMigratesOnceTheHostIsGone(Rows("original", committed));
    }
}

// ---- The host opens the database while the library holds it -------------------------------------

TEST_F(HostSQLite, AHostThatOpensTheDatabaseDuringAMigrationCannotCommitIntoTheOldFile) {
    SCOPED_TRACE(HostConnection::Kind());
    const int descriptors = OpenDescriptors();
    std::unique_ptr<HostConnection> host;
    std::string during;
    std::set<std::string> files;
    std::multiset<std::string> locks;
    // The check holds the database against writers while the migration runs: the host's SQLite
    // meets that lock as another process's. The host then reads, holding a reader's lock that
    // the library must not drop when it lets go of the file. On this thread: a connection of
    // Qt's is used on the thread that made it.
    EXPECT_EQ(Check([&] {
                  host.reset(new HostConnection(database));
                  during = host->Exec("INSERT INTO Data VALUES('host 0')") ? "ok" : "refused";
                  ASSERT_TRUE(host->Exec("BEGIN"));
                  ASSERT_EQ(host->Number("SELECT count(*) FROM Data"), 1);
                  files = Files();
                  locks = HostLocks(files);
              }),
              "true ");
    EXPECT_EQ(during, "refused");
    EXPECT_FALSE(locks.empty());
    EXPECT_EQ(HostLocks(files), locks);
    ASSERT_TRUE(host->Exec("COMMIT"));
    // The file it has open is no longer the database: a commit into it fails and is not lost.
    const bool after = host->Exec("INSERT INTO Data VALUES('host 1')");
    host.reset();
    std::set<std::string> expected{"migrated original"};
    if (after) expected.insert("host 1");
    EXPECT_EQ(HostRows(database), expected);
    // What the library kept open for the host's sake is closed at its next call.
    VersionRead();
    EXPECT_EQ(OpenDescriptors(), descriptors);
}

// A caller's check whose migration runs on the host's own SQLite, then lets during run.
class HostMigration : public Kovrel::CZoreDBCheckImpl, public Kovrel::CDBCheckImplHelper {
public:
    explicit HostMigration(std::string name) : m_name(std::move(name)) {}
    bool CheckDB() override { return CheckSingleDBExisted(error, m_name, std::string()); }
    bool MigrateDBData(QString&, const std::string& database,
                       const std::string& freshCopy) const override {
        {
            HostConnection copy(freshCopy);
            for (const std::string& sql :
                 {"ATTACH DATABASE '" + database + "' AS old", std::string("DELETE FROM Data"),
                  std::string("INSERT INTO Data SELECT 'migrated ' || Value FROM old.Data"),
                  std::string("DETACH DATABASE old")}) {
                if (!copy.Exec(sql)) return false;
            }
        }
        if (during) during();
        return true;
    }

    QString error;
    std::function<void()> during;

private:
    std::string m_name;
};

// Another process's attempts, for a fifth of a second, to commit rows into the plain database:
// the rows it was told it committed.
std::vector<std::string> AnotherProcessCommits(const std::string& path) {
    std::vector<std::string> rows;
    for (const std::string& line : Peer({path, "-", "commit", "delete", "200"}).Finish()) {
        rows.push_back("peer " + std::to_string(std::stoi(line)));
    }
    return rows;
}

// A migration on the host's SQLite opens and closes the database the check holds: closing it
// must not drop the check's locks, or another process could commit a row that the migrated copy
// never sees.
TEST_F(HostSQLite, AMigrationOnTheHostsSQLiteLeavesTheDatabaseHeld) {
    SCOPED_TRACE(HostConnection::Kind());
    HostMigration impl(name);
    std::vector<std::string> committed{"not run"};
    impl.during = [&] { committed = AnotherProcessCommits(database); };
    EXPECT_TRUE(impl.CheckDB()) << impl.error.toStdString();
    EXPECT_EQ(committed, std::vector<std::string>{});
    std::set<std::string> expected{"migrated original"};
    expected.insert(committed.begin(), committed.end());
    EXPECT_EQ(HostRows(database), expected);
}

// ---- A build that cannot keep two SQLites apart ------------------------------------------------

// A client database written by the host's SQLite.
void HostMakeDatabase(const std::string& path, const std::string& version) {
    HostConnection host(path);
    for (const std::string& sql :
         {std::string("CREATE TABLE Unit(Key TEXT, Value TEXT)"),
          std::string("INSERT INTO Unit VALUES('version', '") + version + "')",
          std::string("CREATE TABLE Data(Value TEXT)"),
          std::string("INSERT INTO Data VALUES('host')")}) {
        ASSERT_TRUE(host.Exec(sql)) << host.Error();
    }
}

class HostSQLiteSanitized : public DBCheckTest {
public:
    void SetUp() override {
        DBCheckTest::SetUp();
        if (!LibraryRefusesEveryDatabase()) GTEST_SKIP() << "this build keeps the two apart";
        QuorixGUIToolkit::SetTargetPath(QString::fromStdString(exeDir));
    }
    void TearDown() override {
        QuorixGUIToolkit::SetTargetPath(QString());
        DBCheckTest::TearDown();
    }
};

struct ImportHelper : Kovrel::CDBImportImplHelper, Kovrel::CDirFileImportImplHelper {
    using CDBImportImplHelper::ImportSingleDB2x;
    using CDirFileImportImplHelper::ImportDirFile2x;
};

TEST_F(HostSQLiteSanitized, EveryDatabaseCallFailsWithItsReasonAndNothingCrashes) {
    HostMakeDatabase(benchmark, "2.0.0.0");
    HostMakeDatabase(database, "1.0.0.0");
    const QByteArray before = FileHash(database);
    const std::string copy = database + ".copy";
    struct Case {
        const char* what;
        std::function<std::string()> call;
        const char* expected;  // a failure, or the start of the error it throws
    } cases[] = {
        {"version read",
         [&] {
             int code = 0;
             const auto version = Kovrel::CDBParser::GetVersion(database, false, "", code);
             return version.ToString() + " " + std::to_string(code);
         },
         "0.0.0.0 14"},
        {"name read", [&] { return "'" + Kovrel::CDBParser::GetDBName(database) + "'"; }, "''"},
        {"encryption probe",
         [&] { return std::to_string(Kovrel::CDBParser::IsDBEncrypt(database)); }, "-1"},
        {"re-key",
         [&] { return Threw([&] { return Kovrel::ChangeDbPasswd("a", "b", database.c_str()); }); },
         "cannot load SQLCipher"},
        {"export",
         [&] {
             return Threw(
                 [&] { return Kovrel::CopyAndEncryptDB("k", 1, database.c_str(), copy.c_str()); });
         },
         "cannot load SQLCipher"},
        {"single import",
         [&] {
             QString error;
             return ImportHelper().ImportSingleDB2x(error, QString::fromStdString(database),
                                                    QString::fromStdString(name))
                        ? std::string("true")
                        : std::string("false");
         },
         "false"},
        {"folder import",
         [&] {
             QString error;
             return ImportHelper().ImportDirFile2x(error, QString::fromStdString(database),
                                                   QString::fromStdString(sub + "/into"))
                        ? std::string("true")
                        : std::string("false");
         },
         "false"},
        {"check",
         [&] {
             CheckImpl impl(name, "");
             return impl.CheckDB() ? std::string("true") : std::string("false");
         },
         "false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fundra::details::ScopedLogCapture log;
        EXPECT_EQ(c.call().rfind(c.expected, 0), 0u);
        // Each call says why in the log.
        bool said = false;
        for (const std::string& message : log.Messages()) {
            said = said || message.find(
                               "which a build with sanitizers cannot keep apart from "
                               "SQLCipher") != std::string::npos;
        }
        EXPECT_TRUE(said);
    }
    EXPECT_EQ(FileHash(database), before);
    EXPECT_FALSE(exists(copy));
    EXPECT_FALSE(exists(imported));
    HostConnection host(database);
    EXPECT_EQ(host.Number("SELECT count(*) FROM Data"), 1);
}

#else

// ---- One SQLite in the process ------------------------------------------------------------------

// The library uses the host's SQLCipher, which keeps the connections of the process apart: the
// library reads beside the host and replaces nothing the host holds.
TEST_F(HostSQLite, AHostWhoseSQLiteIsSQLCipherSharesItWithTheLibrary) {
    {
        // A setting of the one SQLCipher, made by the host and seen by the library.
        HostConnection settings(":memory:");
        const long long rounds = settings.Number("PRAGMA cipher_default_kdf_iter");
        ASSERT_TRUE(settings.Exec("PRAGMA cipher_default_kdf_iter = 4321"));
        const Lumstore::SQLCipherApi& library = Lumstore::SQLCipher();
        sqlite3* db = nullptr;
        library.open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* statement = nullptr;
        library.prepare_v2(db, "PRAGMA cipher_default_kdf_iter;", -1, &statement, nullptr);
        ASSERT_EQ(library.step(statement), SQLITE_ROW);
        EXPECT_EQ(library.column_int(statement, 0), 4321);
        library.finalize(statement);
        library.close(db);
        ASSERT_TRUE(settings.Exec("PRAGMA cipher_default_kdf_iter = " + std::to_string(rounds)));
    }
    {
        HostConnection host(database);
        for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA wal_autocheckpoint = 0",
                                "INSERT INTO Data VALUES('host 0')"}) {
            ASSERT_TRUE(host.Exec(sql)) << sql;
        }
        EXPECT_EQ(OnAThread([&] { return VersionRead(); }), "1.0.0.0 0");
        EXPECT_GT(QFileInfo(QString::fromStdString(database + "-wal")).size(), 0);
        EXPECT_EQ(OnAThread([&] { return Import(); }),
                  "false ImportingDatabaseFailed;TheDatabaseIsInUse");
        EXPECT_EQ(OnAThread([&] { return Export(); }), "database is in use by another connection");
        EXPECT_EQ(OnAThread([&] { return Check(); }),
                  "false FailedToReplaceTheDatabase;TheDatabaseIsInUse");
        EXPECT_TRUE(host.Exec("INSERT INTO Data VALUES('host 1')")) << host.Error();
    }
    EXPECT_EQ(HostRows(database), Rows("original", {0, 1}));
    ExpectTheCheckMigratesOnceTheHostIsGone(Rows("original", {0, 1}));
}

#endif

}  // namespace
