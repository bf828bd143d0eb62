// A host with an SQLite of its own in the same process as the library: the system library called
// directly, or (built with KOVREL_HOST_QSQLITE) Qt's QSQLITE driver. SQLite's file locks belong to
// the process, so the library's SQLite and the host's cannot see each other's locks the way two
// processes do; whatever the host holds, no row it was told is committed may be lost and no
// library call may report a success it did not have. Built with KOVREL_HOST_SQLCIPHER the host's
// SQLite is SQLCipher, which the library then shares: one SQLite in the process.

#include <Kovrel/DBOperation/DBFile.h>
#include <Kovrel/DBOperation/DBParser.h>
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
#include <string>
#include <thread>
#include <vector>

#include "DBOperation/DBCheckSupport.h"
#include "DBOperation/DBHostSupport.h"
#include "DBOperation/DBLockProbe.h"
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
using KovrelTest::OpenDescriptors;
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

    // Once the host has let go, the check migrates the database, the host's rows with it.
    void ExpectTheCheckMigratesOnceTheHostIsGone(const std::set<std::string>& rows) {
        EXPECT_EQ(OnAThread([&] { return Check(); }), "true ");
        EXPECT_EQ(HostRows(database), Migrated(rows));
    }
    static std::set<std::string> Migrated(const std::set<std::string>& rows) {
        std::set<std::string> migrated;
        for (const std::string& row : rows) migrated.insert("migrated " + row);
        return migrated;
    }

    // The hashes of the database and its sidecars, taken by another process: a descriptor of
    // this one, once closed, would drop the host's locks.
    std::string Hashes(bool withShm = true) const {
        std::string command = "sha256sum";
        for (const char* suffix : {"", "-wal", "-journal", "-shm"}) {
            if ((withShm || std::string(suffix) != "-shm") && exists(database + suffix))
                command += " '" + database + suffix + "'";
        }
        std::string hashes;
        if (FILE* output = ::popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof(buffer), output) != nullptr) hashes += buffer;
            ::pclose(output);
        }
        return hashes;
    }
};

// The process-associated locks this process holds on a database and its sidecars: the host's
// SQLite's, since the library's SQLite takes locks of another kind. A probe of its own stays open
// on each file that is there when the list is made, for the list's life, so that the list must
// outlive the host's connection (closing a descriptor of a file drops the process's locks on it).
class HostLockList {
public:
    explicit HostLockList(const std::string& database) {
        for (const char* suffix : {"", "-wal", "-journal", "-shm"}) {
            std::unique_ptr<KovrelTest::LockProbe> probe(
                new KovrelTest::LockProbe(database + suffix));
            if (probe->IsOpen()) m_probes.emplace_back(suffix, std::move(probe));
        }
    }
    // Each lock as the file's suffix, its kind, first byte and length.
    std::multiset<std::string> Locks() const {
        std::multiset<std::string> locks;
        for (const auto& probe : m_probes) {
            for (const KovrelTest::LockProbe::Lock& lock : probe.second->OwnLocks()) {
                locks.insert(probe.first + (std::get<0>(lock) == F_WRLCK ? " write " : " read ") +
                             std::to_string(std::get<1>(lock)) + "+" +
                             std::to_string(std::get<2>(lock)));
            }
        }
        return locks;
    }

private:
    std::vector<std::pair<std::string, std::unique_ptr<KovrelTest::LockProbe>>> m_probes;
};

#ifndef KOVREL_HOST_SQLCIPHER

// ---- The host holds the database ----------------------------------------------------------------

TEST_F(HostSQLite, AHostConnectionMeetsTheLibraryAsAnotherProcessWould) {
    // The library changes the database in place, through SQLite: where the host's connection
    // holds no lock that keeps writers out, a change goes through and the host reads and writes
    // after it; where it does, the change waits its bounded time and fails as in use, having
    // changed nothing. Either way the host keeps every lock it held and every row it committed.
    SCOPED_TRACE(HostConnection::Kind());
    struct State {
        const char* what;
        std::vector<std::string> statements;  // run by the host before the library's call
        std::set<std::string> committed;      // what the database then holds
        const char* finish;                   // run after the call; must succeed
        const char* finished;                 // the row that finish commits, or null
        bool keepsWritersOut;
    } states[] = {
        {"open, between transactions",
         {"SELECT count(*) FROM Data"},
         {"original"},
         "SELECT 1",
         nullptr,
         false},
        {"in WAL mode, rows only in its -wal",
         {"PRAGMA journal_mode = WAL", "PRAGMA wal_autocheckpoint = 0",
          "INSERT INTO Data VALUES('host 0')", "INSERT INTO Data VALUES('host 1')"},
         {"original", "host 0", "host 1"},
         "INSERT INTO Data VALUES('host 2')",
         "host 2",
         false},
        {"inside a write transaction",
         {"BEGIN IMMEDIATE", "INSERT INTO Data VALUES('host 0')"},
         {"original"},
         "COMMIT",
         "host 0",
         true},
    };
    struct Change {
        const char* what;
        std::function<std::string()> operation;
        const char* read;  // what a read gives; null for a change
        std::function<std::set<std::string>(const std::set<std::string>& rows)> rows;
    };
    const Change changes[] = {
        {"version read", [&] { return VersionRead(); }, "1.0.0.0 0", nullptr},
        {"encryption probe",
         [&] { return std::to_string(Kovrel::CDBParser::IsDBEncrypt(database)); }, "0", nullptr},
        {"import onto it", [&] { return Import(); }, nullptr,
         [](const std::set<std::string>&) { return std::set<std::string>{"imported"}; }},
        {"migrating check", [&] { return Check(); }, nullptr, &Migrated},
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.what);
        for (const Change& change : changes) {
            SCOPED_TRACE(change.what);
            MakeDatabase(database, "", "client", "1.0.0.0");
            std::string result;
            {
                // Declared first, so that the probes outlive the host's connection.
                std::unique_ptr<HostLockList> probes;
                HostConnection host(database);
                ASSERT_TRUE(host.IsOpen()) << host.Error();
                for (const std::string& sql : state.statements) ASSERT_TRUE(host.Exec(sql)) << sql;
                probes.reset(new HostLockList(database));
                const std::multiset<std::string> locks = probes->Locks();
                // Only between transactions in rollback mode does SQLite hold no lock.
                EXPECT_EQ(locks.empty(), state.committed.size() == 1 && !state.keepsWritersOut);
                // A reader in WAL mode marks its place in the -shm, which holds no data.
                const std::string hashes = Hashes(false);
                result = OnAThread(change.operation);
                EXPECT_EQ(probes->Locks(), locks);
                if (change.read != nullptr || state.keepsWritersOut) {
                    EXPECT_EQ(Hashes(false), hashes);
                }
                EXPECT_TRUE(host.Exec(state.finish)) << host.Error();
            }
            std::set<std::string> rows = state.committed;
            if (change.read != nullptr) {
                EXPECT_EQ(result, change.read);
            } else if (state.keepsWritersOut) {
                EXPECT_NE(result.find("InUse"), std::string::npos) << result;
            } else {
                EXPECT_EQ(result, "true ");
                rows = change.rows(rows);
            }
            if (state.finished != nullptr) rows.insert(state.finished);
            EXPECT_EQ(HostRows(database), rows);
            HostConnection check(database);
            EXPECT_EQ(check.Texts("PRAGMA quick_check"), std::set<std::string>{"ok"});
        }
    }
}

TEST_F(HostSQLite, RowsAHostThreadCommitsDuringAMigrationAreMigrated) {
    // The migrated copy goes in only while nobody has committed since the migration read the
    // database: a host thread that commits all the while makes the check migrate again, or wait
    // and give up, and every row it was told is committed is in the database, migrated or not.
    SCOPED_TRACE(HostConnection::Kind());
    // The last try holds the host's writers out, and waits for its write lock between two of the
    // host's commits: on a loaded machine a commit (its flush) may take much of a short bound.
    Kovrel::DBFile::SetInUseWaitMs(3000);
    for (const bool wal : {false, true}) {
        SCOPED_TRACE(wal ? "WAL mode" : "rollback mode");
        MakeDatabase(database, "", "client", "1.0.0.0");
        std::vector<int> committed;
        std::string result;
        {
            HostCommitter committer(database, wal);
            for (int attempt = 0; attempt < 20 && result != "true "; ++attempt) {
                result = OnAThread([&] {
                    return Check([] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
                });
            }
            committed = committer.Stop();
        }
        EXPECT_EQ(result, "true ");
        const std::set<std::string> rows = HostRows(database);
        EXPECT_EQ(rows.count("migrated original"), 1u);
        for (const int row : committed) {
            const std::string text = "host " + std::to_string(row);
            EXPECT_EQ(rows.count(text) + rows.count("migrated " + text), 1u) << text;
        }
        HostConnection check(database);
        EXPECT_EQ(check.Texts("PRAGMA quick_check"), std::set<std::string>{"ok"});
    }
}

// ---- The host opens the database while the library works on it ----------------------------------

TEST_F(HostSQLite, AHostThatCommitsDuringAMigrationHasItsRowMigrated) {
    SCOPED_TRACE(HostConnection::Kind());
    const int descriptors = OpenDescriptors();
    // Declared first, so that the probes outlive the host's connection.
    std::unique_ptr<HostLockList> probes;
    std::unique_ptr<HostConnection> host;
    std::string during;
    std::multiset<std::string> locks, held;
    int pauses = 0;
    // The migration reads the database as any reader does: the host commits meanwhile, then
    // reads, holding a reader's lock that the library must not drop. The check finds the
    // database changed, keeps its hands off, and migrates it again once the host has let go. On
    // this thread: a connection of Qt's is used on the thread that made it.
    EXPECT_EQ(Check([&] {
                  if (pauses++ == 0) {
                      host.reset(new HostConnection(database));
                      during = host->Exec("INSERT INTO Data VALUES('host 0')") ? "ok" : "refused";
                      ASSERT_TRUE(host->Exec("BEGIN"));
                      ASSERT_EQ(host->Number("SELECT count(*) FROM Data"), 2);
                      probes.reset(new HostLockList(database));
                      locks = probes->Locks();
                  } else if (pauses == 2) {
                      held = probes->Locks();
                      ASSERT_TRUE(host->Exec("COMMIT"));
                  }
              }),
              "true ");
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(during, "ok");
    EXPECT_FALSE(locks.empty());
    EXPECT_EQ(held, locks);
    // The host's connection goes on with the database as it is now.
    EXPECT_TRUE(host->Exec("INSERT INTO Data VALUES('host 1')")) << host->Error();
    host.reset();
    probes.reset();
    EXPECT_EQ(HostRows(database),
              (std::set<std::string>{"migrated original", "migrated host 0", "host 1"}));
    // What the library keeps open for the host's sake (closing it would drop the host's locks)
    // is taken back by its next opens of the same files: more calls keep no more.
    VersionRead();
    const int kept = OpenDescriptors();
    EXPECT_LE(kept, descriptors + 4);
    for (int i = 0; i < 20; ++i) VersionRead();
    EXPECT_EQ(OpenDescriptors(), kept);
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

// A migration on the host's SQLite while another process commits: the check does not hold the
// database meanwhile, so the rows come in, and the copy that missed them never replaces it.
TEST_F(HostSQLite, AMigrationOnTheHostsSQLiteMissesNoRowAnotherProcessCommits) {
    SCOPED_TRACE(HostConnection::Kind());
    HostMigration impl(name);
    std::vector<std::string> committed;
    int runs = 0;
    impl.during = [&] {
        if (runs++ == 0) committed = AnotherProcessCommits(database);
    };
    EXPECT_TRUE(impl.CheckDB()) << impl.error.toStdString();
    ASSERT_FALSE(committed.empty());
    EXPECT_EQ(runs, 2);
    std::set<std::string> expected{"migrated original"};
    for (const std::string& row : committed) expected.insert("migrated " + row);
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
// library reads and changes the database beside the host's connection, and reads nothing of it
// through a descriptor of its own.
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
        EXPECT_EQ(OnAThread([&] { return Check(); }), "true ");
        EXPECT_EQ(HostRows(database),
                  (std::set<std::string>{"migrated original", "migrated host 0"}));
        EXPECT_EQ(OnAThread([&] { return Import(); }), "true ");
        // From plain to encrypted needs the file renamed, which a WAL database open elsewhere
        // never is.
        EXPECT_EQ(OnAThread([&] { return Export(); }), "database is in use by another connection");
        EXPECT_TRUE(host.Exec("INSERT INTO Data VALUES('host 1')")) << host.Error();
    }
    EXPECT_EQ(HostRows(database), (std::set<std::string>{"imported", "host 1"}));
}

// What a killed writer left (a -wal, a hot journal) is SQLite's to recover: with the shared
// SQLCipher every change goes through, whatever the journal mode.
TEST_F(HostSQLite, ASharedSQLCipherChangesWhatAKilledWriterLeft) {
    ScopedStaticKey staticKey("s3cret");
    struct Case {
        const char* what;
        std::function<std::string()> operation;
        const char* key;
    } cases[] = {
        {"re-key",
         [&] {
             return Threw(
                 [&] { return Kovrel::ChangeDbPasswd("s3cret", "new", database.c_str()); });
         },
         "new"},
        {"export onto it",
         [&] {
             return Threw([&] {
                 return Kovrel::CopyAndEncryptDB("s3cret", 6, imported.c_str(), database.c_str());
             });
         },
         "s3cret"},
        {"import onto it", [&] { return Import() == "true " ? "true" : Import(); }, "s3cret"},
        {"migrating check",
         [&] {
             CheckImpl impl(name, "s3cret");
             impl.sourceKey = "s3cret";
             return impl.CheckDB() ? std::string("true") : impl.error.toStdString();
         },
         "s3cret"},
    };
    for (const Case& c : cases) {
        for (const char* left : {"crash-wal", "crash-journal"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + left);
            for (const QString& file : KovrelTest::Beside(database)) {
                QFile::remove(QDir(folder.path()).filePath(file));
            }
            MakeDatabase(database, "s3cret", "client", "1.0.0.0");
            {
                Peer peer({database, "s3cret", left, "20"});
                ASSERT_EQ(peer.Line(), "ready");
            }
            EXPECT_EQ(OnAThread(c.operation), "true");
            EXPECT_TRUE(KovrelTest::Opens(database, c.key));
        }
    }
}

#endif

}  // namespace
