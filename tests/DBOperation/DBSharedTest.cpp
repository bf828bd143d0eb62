// Databases shared with another real process: one that holds the database open in WAL mode, one
// that commits rows while the library replaces the file, one that crashed; and the files around
// a database: sidecars, links, owners and modes.

#include <Kovrel/DBOperation/DBFile.h>
#include <Kovrel/DBOperation/DBParser.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DBOperation/DBCheckSupport.h"
#include "DBOperation/DBKillHook.h"
#include "DBOperation/DBLockProbe.h"
#include "DBOperation/DBPeerSupport.h"
#include "Lumstore/SQLCipher.h"
#include "QuorixGUIToolkit/ToolkitUtil.h"
#include "support/FifoGuard.h"

using KovrelTest::Beside;
using KovrelTest::CheckImpl;
using KovrelTest::DBCheckTest;
using KovrelTest::FileHash;
using KovrelTest::MakeDatabase;
using KovrelTest::OpenDescriptors;
using KovrelTest::Opens;
using KovrelTest::Peer;
using KovrelTest::ReadData;
using KovrelTest::Rows;
using KovrelTest::ScopedStaticKey;
using KovrelTest::Threw;

namespace {

// The hashes of a database and its sidecars, to show that none of them changed; the -shm last.
std::vector<QByteArray> Hashes(const std::string& path) {
    return {FileHash(path), FileHash(path + "-wal"), FileHash(path + "-journal"),
            FileHash(path + "-shm")};
}

// Replaces are not kept waiting long by a peer that holds the database.
class ShortWait : public DBCheckTest {
public:
    void SetUp() override {
        DBCheckTest::SetUp();
        Kovrel::DBFile::SetInUseWaitMs(300);
        QuorixGUIToolkit::SetTargetPath(QString::fromStdString(exeDir));
    }
    void TearDown() override {
        Kovrel::DBFile::SetInUseWaitMs(5000);
        QuorixGUIToolkit::SetTargetPath(QString());
        DBCheckTest::TearDown();
    }

    std::string InMaintain(const std::string& file) const {
        return exeDir + "maintain/" + sub + "/" + file;
    }
};

struct Importer : Kovrel::CDBImportImplHelper, Kovrel::CDirFileImportImplHelper {
    using CDBImportImplHelper::ImportSingleDB2x;
    using CDirFileImportImplHelper::ImportDirFile2x;
};

std::string CheckText(CheckImpl& impl) {
    const bool ok = impl.CheckDB();
    return (ok ? "true " : "false ") + impl.error.toStdString();
}

std::string ImportText(const std::function<bool(QString&)>& import) {
    QString error;
    const bool ok = import(error);
    return (ok ? "true " : "false ") + error.toStdString();
}

// The export of source onto target with the key "k", and the import of source as the database
// name: what each answers.
std::string ExportOnto(const std::string& source, const std::string& target) {
    return Threw([&] { return Kovrel::CopyAndEncryptDB("k", 1, source.c_str(), target.c_str()); });
}

std::string ImportAs(const std::string& source, const std::string& name) {
    Importer importer;
    return ImportText([&](QString& error) {
        return importer.ImportSingleDB2x(error, QString::fromStdString(source),
                                         QString::fromStdString(name));
    });
}

// ---- A peer that holds the database open in WAL mode --------------------------------------------

std::string QuickCheck(const std::string& path, const std::string& key,
                       const char* check = "quick_check") {
    Lumstore::CSQLite3Conn conn;
    conn.Open(path, !key.empty(), key);
    Lumstore::CSQLite3Recordset result;
    conn.Execute(std::string("PRAGMA ") + check + ";", result);
    return result.IsEOF() ? std::string() : result.GetString(0);
}

// Every change of the database, with what it must leave: the key that opens it and its rows.
struct Change {
    const char* what;
    std::function<std::string()> operation;
    const char* key;
    std::function<std::vector<std::string>(const std::vector<std::string>& rows)> expected;
};

std::vector<Change> Changes(const std::string& database, const std::string& name,
                            const std::string& source, const std::string& sub) {
    const auto migrated = [](const std::vector<std::string>& rows) {
        std::vector<std::string> out;
        for (const std::string& row : rows) out.push_back("migrated " + row);
        return out;
    };
    const auto exported = [](const std::vector<std::string>&) {
        return std::vector<std::string>{"exported"};
    };
    return {
        {"re-key",
         [=] {
             return Threw(
                 [&] { return Kovrel::ChangeDbPasswd("s3cret", "new", database.c_str()); });
         },
         "new", [](const std::vector<std::string>& rows) { return rows; }},
        {"migrating check",
         [=] {
             CheckImpl impl(name, "s3cret");
             impl.sourceKey = "s3cret";
             return CheckText(impl);
         },
         "s3cret", migrated},
        {"export onto it", [=] { return ExportOnto(source, database); }, "k", exported},
        {"import onto it",
         [=] {
             Importer importer;
             return ImportText([&](QString& error) {
                 return importer.ImportDirFile2x(error, QString::fromStdString(source),
                                                 QString::fromStdString(sub));
             });
         },
         "s3cret", exported},
    };
}

// Every SQLite but the library's own locks a database with process-associated locks, which any
// close of a descriptor of the file in the process drops, whoever opened it. So while the library
// opens and closes a database again and again, a host thread that opens it and takes such a lock
// (at generated moments, as a host's SQLite does) must find its lock still there until it closes
// its own descriptor: a lock dropped under a host's SQLite lets another connection write, or
// truncate the shared memory the host has mapped.
TEST_F(ShortWait, AHostsLocksOnADatabaseSurviveTheLibrarysCalls) {
#ifdef KOVREL_HOST_SQLCIPHER
    GTEST_SKIP() << "the process's one SQLite closes its descriptors itself, dropping the "
                    "program's process-associated locks as any close does";
#endif
    MakeDatabase(database, "", "ClientConfig", "1.0.0.0");
    const KovrelTest::LockProbe probe(database);
    ASSERT_TRUE(probe.IsOpen());
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::atomic<int> lost{0};
    std::thread host([&] {
        std::minstd_rand pauses(20261228);
        while (!stop) {
            const int fd = ::open(database.c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0) continue;
            struct flock lock {};
            lock.l_type = F_RDLCK;
            lock.l_whence = SEEK_SET;
            lock.l_start = 100;
            lock.l_len = 1;
            if (::fcntl(fd, F_SETLK, &lock) == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(pauses() % 500));
                if (!probe.HeldByThisProcess(100)) ++lost;
                ++rounds;
            }
            ::close(fd);
            std::this_thread::sleep_for(std::chrono::microseconds(pauses() % 200));
        }
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int calls = 0;
    while (std::chrono::steady_clock::now() < end || rounds < 100) {
        Kovrel::CDBParser::GetDBName(database);
        ++calls;
    }
    stop = true;
    host.join();
    EXPECT_EQ(lost, 0) << "of " << rounds << " rounds of the host, beside " << calls
                       << " calls of the library";
    // The descriptors kept for the host's sake are taken back by the next open, not piled up.
    const int before = OpenDescriptors();
    for (int i = 0; i < 200; ++i) Kovrel::CDBParser::GetDBName(database);
    EXPECT_LE(OpenDescriptors(), before + 2);
}

TEST_F(ShortWait, APeerReadingInRollbackModeMakesEveryChangeWaitThenFail) {
    ScopedStaticKey staticKey("s3cret");
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    // Named as the database, so that an import into its folder lands on it.
    const std::string& source = imported;
    MakeDatabase(source, "", "client", "2.0.0.0", "exported");
    const char* const expected[] = {"database is in use by another connection",
                                    "false FailedToReplaceTheDatabase;TheDatabaseIsInUse",
                                    "database is in use by another connection",
                                    "false ImportingDatabaseFailed;TheDatabaseIsInUse"};
    MakeDatabase(database, "s3cret", "client", "1.0.0.0");
    Peer peer({database, "s3cret", "hold-read"});
    ASSERT_EQ(peer.Line(), "ready");
    const std::vector<Change> changes = Changes(database, name, source, sub);
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(changes[i].what);
        const std::vector<QByteArray> before = Hashes(database);
        EXPECT_EQ(changes[i].operation(), expected[i]);
        EXPECT_EQ(Hashes(database), before);
    }
    peer.Finish();
    EXPECT_EQ(Rows(database, "s3cret"), std::vector<std::string>{"original"});
    EXPECT_EQ(Beside(database), QStringList{"client.db"});
}

TEST_F(ShortWait, APeerHoldingAWalDatabaseMeetsEveryChangeAsACommit) {
    // In WAL mode a connection that is open but not writing keeps no one out: each change is one
    // more commit, which carries the rows that only the peer's -wal held.
    ScopedStaticKey staticKey("s3cret");
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    const std::string& source = imported;
    MakeDatabase(source, "", "client", "2.0.0.0", "exported");
    for (const Change& change : Changes(database, name, source, sub)) {
        SCOPED_TRACE(change.what);
        MakeDatabase(database, "s3cret", "client", "1.0.0.0");
        Peer peer({database, "s3cret", "hold-wal", "20"});
        ASSERT_EQ(peer.Line(), "ready");
        const std::vector<std::string> rows = Rows(database, "s3cret");
        ASSERT_EQ(rows.size(), 21u);
        const std::string text = change.operation();
        EXPECT_TRUE(text == "true" || text == "true ") << text;
        peer.Finish();
        EXPECT_EQ(Rows(database, change.key), change.expected(rows));
        EXPECT_EQ(QuickCheck(database, change.key), "ok");
        for (const QString& left : Beside(database)) {
            EXPECT_TRUE(left == "client.db" || left == "client.db-wal" || left == "client.db-shm")
                << left.toStdString();
        }
    }
}

TEST_F(ShortWait, WalFramesOfACrashedPeerReachTheNewFile) {
    ScopedStaticKey staticKey("s3cret");
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    struct Case {
        const char* what;
        std::function<std::string()> operation;
        const char* key;  // that opens the result
        const char* first;
    } cases[] = {
        {"re-key",
         [&] {
             return Threw(
                 [&] { return Kovrel::ChangeDbPasswd("s3cret", "new", database.c_str()); });
         },
         "new", "original"},
        {"migrating check",
         [&] {
             CheckImpl impl(name, "s3cret");
             impl.sourceKey = "s3cret";
             return impl.CheckDB() ? std::string("true") : impl.error.toStdString();
         },
         "s3cret", "migrated original"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeDatabase(database, "s3cret", "client", "1.0.0.0");
        {
            Peer peer({database, "s3cret", "crash-wal", "50"});
            ASSERT_EQ(peer.Line(), "ready");
        }
        ASSERT_TRUE(QFileInfo(QString::fromStdString(database + "-wal")).size() > 0);
        EXPECT_EQ(c.operation(), "true");
        const std::vector<std::string> rows = Rows(database, c.key);
        ASSERT_EQ(rows.size(), 51u);
        EXPECT_EQ(rows.front(), c.first);
        EXPECT_EQ(Beside(database), QStringList{"client.db"});
    }
}

// ---- A peer that commits while the file is replaced ---------------------------------------------

// Every row that the peer was told is committed is in the database afterwards.
void ExpectNoReportedRowLost(const std::vector<std::string>& reported,
                             const std::vector<std::string>& rows) {
    const std::set<std::string> present(rows.begin(), rows.end());
    for (const std::string& line : reported) {
        const std::string row = std::to_string(std::stoi(line));  // the row, without its time
        EXPECT_TRUE(present.count("peer " + row) + present.count("migrated peer " + row) == 1)
            << "row " << row << " was reported committed and is missing";
    }
}

TEST_F(ShortWait, RowsCommittedByAPeerDuringAReplaceAreKept) {
    ScopedStaticKey staticKey("s3cret");
    // Each try waits for the lock between two of the peer's commits, whose flushes a loaded
    // machine makes slow: a bound that a few of them do not use up.
    Kovrel::DBFile::SetInUseWaitMs(2000);
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    for (const char* mode : {"delete", "wal"}) {
        for (const bool rekey : {true, false}) {
            SCOPED_TRACE(std::string(mode) + (rekey ? " re-key" : " check"));
            for (const QString& left : Beside(database)) {
                QFile::remove(QDir(folder.path()).filePath(left));
            }
            // Large enough that copying it takes a while.
            MakeDatabase(database, "s3cret", "client", "1.0.0.0", std::string(4 << 20, 'x'));
            // Committing until it is told to stop, not for a time of its own: a slow machine must
            // neither end its rows before the replace nor before the first few below.
            Peer peer({database, "s3cret", "commit", mode, "0"});
            // Some rows first, so that the replace meets a peer in full swing. A check that
            // finds the database locked while reading its version fails at once: it is tried
            // again.
            for (int i = 0; i < 5; ++i) ASSERT_FALSE(peer.Line().empty());
            std::string result;
            for (int attempt = 0; attempt < 200 && result != "true"; ++attempt) {
                if (rekey) {
                    result = Threw(
                        [&] { return Kovrel::ChangeDbPasswd("s3cret", "new", database.c_str()); });
                } else {
                    CheckImpl impl(name, "s3cret");
                    impl.sourceKey = "s3cret";
                    impl.pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); };
                    result = impl.CheckDB() ? "true" : impl.error.toStdString();
                }
            }
            EXPECT_EQ(result, "true");
            std::vector<std::string> reported = peer.Finish();
            ExpectNoReportedRowLost(reported, Rows(database, rekey ? "new" : "s3cret"));
            EXPECT_EQ(Beside(database).filter("-journal").size() +
                          Beside(database).filter(".kovrel-").size(),
                      0);
        }
    }
}

// ---- Import and check in two processes
// ------------------------------------------------------------

TEST_F(ShortWait, ImportWaitsForTheCheckAndTheCheckLeavesTheImportAlone) {
    // The import waits for the check's lock within its bound: one the check's pause stays within.
    Kovrel::DBFile::SetInUseWaitMs(10000);
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    MakeDatabase(database, "", "client", "1.0.0.0");
    const std::string source = InMaintain("source.db");
    MakeDatabase(source, "", "client", "2.0.0.0", "imported");
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t checker = fork();
    if (checker == 0) {
        CheckImpl impl(name, "");
        impl.pause = [&] {
            ASSERT_EQ(write(started[1], "m", 1), 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        };
        _exit(impl.CheckDB() ? 0 : 1);
    }
    char mark;
    ASSERT_EQ(read(started[0], &mark, 1), 1);
    Importer importer;
    EXPECT_EQ(ImportText([&](QString& error) {
                  return importer.ImportSingleDB2x(error, QString::fromStdString(source),
                                                   QString::fromStdString(name));
              }),
              "true ");
    int status = 0;
    waitpid(checker, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadData(database, ""), "migrated original");
    EXPECT_EQ(ReadData(imported, ""), "imported");
    // The next check does not take the import for a work copy of its own.
    CheckImpl again(name, "");
    EXPECT_TRUE(again.CheckDB());
    EXPECT_EQ(ReadData(imported, ""), "imported");
    close(started[0]);
    close(started[1]);
}

// Another process holds the check's lock past the bound (another client's check that hangs): the
// check and an import of the database answer "in use" within their deadline and change nothing.
// A watchdog ends a call that waits for that process instead.
TEST_F(ShortWait, TheCheckAndTheImportAnswerInUseBesideAHolderOfTheCheckLock) {
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    MakeDatabase(database, "", "client", "1.0.0.0");
    MakeDatabase(imported, "", "client", "1.0.0.0", "old");
    const std::string source = InMaintain("source.db");
    MakeDatabase(source, "", "client", "2.0.0.0", "imported");
    int locked[2], release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    std::fflush(nullptr);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::alarm(120);
        ::close(release[1]);
        const int fd = ::open(benchmark.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(locked[1], "l", 1) != 1) _exit(1);
        char byte;
        while (::read(release[0], &byte, 1) < 0 && errno == EINTR) {
        }
        _exit(0);
    }
    ::close(locked[1]);
    ::close(release[0]);
    char byte;
    ASSERT_EQ(::read(locked[0], &byte, 1), 1);
    const std::vector<QByteArray> before{FileHash(database), FileHash(imported)};
    const struct {
        const char* what;
        std::function<std::string()> run;
    } calls[] = {
        {"migrating check",
         [&] {
             CheckImpl impl(name, "");
             return CheckText(impl);
         }},
        {"import", [&] { return ImportAs(source, name); }},
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(call.what);
        const KovrelTest::ChildEnd end = KovrelTest::RunInChild([] { ::alarm(20); }, call.run);
        EXPECT_EQ(end.exitCode, 0) << "the call waited for the holder";
        EXPECT_NE(end.text.find("InUse"), std::string::npos) << end.text;
    }
    EXPECT_EQ((std::vector<QByteArray>{FileHash(database), FileHash(imported)}), before);
    ::close(release[1]);
    ::close(locked[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// ---- What stands beside or in place of a target
// ---------------------------------------------------

TEST_F(ShortWait, StaleSidecarsOfATargetNeverApplyToTheNewFile) {
    const std::string source = InMaintain("source.db");
    MakeDatabase(source, "", "client", "2.0.0.0", "new content");
    const std::string target = InMaintain("target.db");
    // A writer killed in WAL mode, and one killed halfway through a large transaction.
    const auto staleWal = [&] {
        MakeDatabase(target, "old", "client", "1.0.0.0");
        Peer peer({target, "old", "crash-wal", "50"});
        ASSERT_EQ(peer.Line(), "ready");
    };
    const auto hotJournal = [&] {
        MakeDatabase(target, "old", "client", "1.0.0.0", std::string(200000, 'o'));
        Peer peer({target, "old", "crash-journal", "50"});
        ASSERT_EQ(peer.Line(), "ready");
        ASSERT_TRUE(QFileInfo(QString::fromStdString(target + "-journal")).size() > 0);
    };
    Importer importer;
    const QString importName = QString::fromStdString(sub + "/target.db");
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<std::string()> operation;
        const char* key;
    } cases[] = {
        {"export over a stale -wal", staleWal,
         [&] {
             return Threw(
                 [&] { return Kovrel::CopyAndEncryptDB("k", 1, source.c_str(), target.c_str()); });
         },
         "k"},
        {"export over a hot journal", hotJournal,
         [&] {
             return Threw(
                 [&] { return Kovrel::CopyAndEncryptDB("k", 1, source.c_str(), target.c_str()); });
         },
         "k"},
        {"import over a stale -wal", staleWal,
         [&] {
             return ImportText([&](QString& error) {
                 return importer.ImportSingleDB2x(error, QString::fromStdString(source),
                                                  importName);
             });
         },
         ""},
        {"import over a hot journal", hotJournal,
         [&] {
             return ImportText([&](QString& error) {
                 return importer.ImportSingleDB2x(error, QString::fromStdString(source),
                                                  importName);
             });
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const std::string result = c.operation();
        EXPECT_TRUE(result == "true" || result == "true ") << result;
        // A target of a key the library does not know is kept once, as a damaged one is.
        EXPECT_EQ(Beside(target), QStringList({"target.db", "target.db.damaged"}));
        QFile::remove(QString::fromStdString(target + ".damaged"));
        EXPECT_EQ(Rows(target, c.key), std::vector<std::string>{"new content"});
    }
}

// ---- An import whose source is in WAL mode
// --------------------------------------------------------

TEST_F(ShortWait, ImportOfAWalSourceCarriesWhatItsWalHolds) {
    const std::string source = InMaintain("source.db");
    MakeDatabase(source, "", "client", "2.0.0.0", "imported");
    MakeDatabase(imported, "", "client", "1.0.0.0", "old");
    Peer peer({source, "-", "hold-wal", "20"});
    ASSERT_EQ(peer.Line(), "ready");
    ASSERT_GT(QFileInfo(QString::fromStdString(source + "-wal")).size(), 0);
    Importer importer;
    EXPECT_EQ(ImportText([&](QString& error) {
                  return importer.ImportSingleDB2x(error, QString::fromStdString(source),
                                                   QString::fromStdString(name));
              }),
              "true ");
    EXPECT_EQ(Rows(imported, "").size(), 21u);
    EXPECT_EQ(Beside(imported), QStringList{"client.db"});
}

// An imported file's schema is data: a statement hidden after a table's CREATE (which SQLite
// itself never runs) is never run, and the table comes in as SQLite reads it.
TEST_F(ShortWait, ImportRunsNothingHiddenInTheSourcesSchema) {
    const std::string source = InMaintain("source.db");
    const std::string planted = InMaintain("planted.db");
    MakeDatabase(source, "", "client", "2.0.0.0", "imported");
    {
        Lumstore::CSQLite3Conn conn;
        conn.Open(source, false, "");
        conn.Execute("CREATE TABLE Extra(Value TEXT); PRAGMA writable_schema = ON;");
        conn.Execute(
            "UPDATE sqlite_master SET sql = 'CREATE TABLE Extra(Value TEXT); ATTACH "
            "DATABASE ''" +
            planted + "'' AS planted; CREATE TABLE planted.t(x)' WHERE name = 'Extra';");
    }
    ASSERT_EQ(ReadData(source, ""), "imported");
    MakeDatabase(imported, "", "client", "1.0.0.0", "old");
    Importer importer;
    const std::string result = ImportText([&](QString& error) {
        return importer.ImportSingleDB2x(error, QString::fromStdString(source),
                                         QString::fromStdString(name));
    });
    EXPECT_EQ(result, "true ");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(planted)));
    EXPECT_EQ(ReadData(imported, ""), "imported");
    Lumstore::CSQLite3Conn conn;
    conn.Open(imported, false, "");
    Lumstore::CSQLite3Recordset schema;
    conn.Execute("SELECT sql FROM sqlite_master WHERE name = 'Extra';", schema);
    ASSERT_FALSE(schema.IsEOF());
    EXPECT_EQ(schema.GetString(0), "CREATE TABLE Extra(Value TEXT)");
}

// ---- Imports of what is no database -------------------------------------------------------------

TEST_F(ShortWait, WhatIsNoDatabaseNeverReplacesOne) {
    MakeDatabase(imported, "", "client", "2.0.0.0", "good");
    MakeDatabase(database, "", "client", "2.0.0.0", "good");
    const std::string random = exeDir + "maintain/" + sub + "/random.bin";
    const std::string empty = exeDir + "maintain/" + sub + "/empty.bin";
    ASSERT_TRUE(KovrelTest::WriteNoDatabase(random));
    QFile(QString::fromStdString(empty)).open(QIODevice::WriteOnly);
    const QByteArray importedBefore = FileHash(imported);
    const QByteArray databaseBefore = FileHash(database);
    Importer importer;
    for (const std::string* source : {&random, &empty}) {
        SCOPED_TRACE(*source);
        EXPECT_EQ(ImportText([&](QString& error) {
                      return importer.ImportSingleDB2x(error, QString::fromStdString(*source),
                                                       QString::fromStdString(name));
                  }),
                  "false ImportingDatabaseFailed;TheFileIsNoDatabaseOrIsDamaged");
        // Into the database's own folder, under its name.
        const std::string named = exeDir + "maintain/" + sub + "/client.db";
        QFile::remove(QString::fromStdString(named));
        QFile::copy(QString::fromStdString(*source), QString::fromStdString(named));
        EXPECT_EQ(ImportText([&](QString& error) {
                      return importer.ImportDirFile2x(error, QString::fromStdString(named),
                                                      QString::fromStdString(sub));
                  }),
                  "false ImportingDatabaseFailed;TheFileIsNoDatabaseOrIsDamaged");
        MakeDatabase(imported, "", "client", "2.0.0.0", "good");
        EXPECT_EQ(FileHash(database), databaseBefore);
    }
    EXPECT_EQ(ReadData(imported, ""), "good");
    (void)importedBefore;
}

// ---- Links
// ----------------------------------------------------------------------------------------

bool IsLink(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

TEST_F(ShortWait, LinksAreFollowedAndKept) {
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    const std::string real = exeDir + "maintain/" + sub + "/real.db";
    const std::string source = imported;  // named as the database, for the import into its folder
    MakeDatabase(source, "", "client", "2.0.0.0", "exported");
    Importer importer;
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<std::string()> operation;
        const char* expected;
        const char* key;   // that opens the real file afterwards
        const char* data;  // its first row then; null: its bytes are unchanged
    } cases[] = {
        {"migrating check", [&] { MakeDatabase(real, "", "client", "1.0.0.0"); },
         [&] {
             CheckImpl impl(name, "");
             return CheckText(impl);
         },
         "true ", "", "migrated original"},
        {"re-key", [&] { MakeDatabase(real, "old", "client", "1.0.0.0"); },
         [&] {
             return Threw([&] { return Kovrel::ChangeDbPasswd("old", "new", database.c_str()); });
         },
         "true", "new", "original"},
        {"export", [&] { MakeDatabase(real, "old", "client", "1.0.0.0"); },
         [&] {
             return Threw([&] {
                 return Kovrel::CopyAndEncryptDB("k", 1, source.c_str(), database.c_str());
             });
         },
         "true", "k", "exported"},
        {"import", [&] { MakeDatabase(real, "", "client", "1.0.0.0"); },
         [&] {
             return ImportText([&](QString& error) {
                 return importer.ImportDirFile2x(error, QString::fromStdString(source),
                                                 QString::fromStdString(sub));
             });
         },
         "true ", "", "exported"},
        {"check of a database with another key",
         [&] { MakeDatabase(real, "not ours", "client", "1.0.0.0"); },
         [&] {
             CheckImpl impl(name, "");
             return CheckText(impl);
         },
         "false FailedToReadTheDatabase;TheDatabaseKeyDoesNotMatch", "not ours", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        QFile::remove(QString::fromStdString(database));
        ASSERT_EQ(symlink(real.c_str(), database.c_str()), 0);
        const QByteArray before = FileHash(real);
        EXPECT_EQ(c.operation(), c.expected);
        EXPECT_TRUE(IsLink(database));
        if (c.data != nullptr) {
            EXPECT_EQ(ReadData(real, c.key), c.data);
        } else {
            EXPECT_EQ(FileHash(real), before);
        }
        EXPECT_EQ(Beside(database), QStringList{"client.db"});
    }

    // A link to a database that another connection keeps locked.
    MakeDatabase(real, "", "client", "1.0.0.0");
    const QByteArray before = FileHash(real);
    Lumstore::CSQLite3Conn holder;
    holder.Open(real, false, "");
    holder.Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;");
    CheckImpl impl(name, "");
    EXPECT_FALSE(impl.CheckDB());
    EXPECT_EQ(impl.error, "FailedToReadTheDatabase;TheDatabaseIsInUseOrCantBeRead");
    holder.Execute("ROLLBACK;");
    EXPECT_TRUE(IsLink(database));
    EXPECT_EQ(FileHash(real), before);
}

// ---- Owner, group and mode
// ------------------------------------------------------------------------

struct stat StatOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info;
}

// Runs body in a forked child after prepare; its exit code.
int InChild(const std::function<void()>& prepare, const std::function<bool()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        prepare();
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ShortWait, OwnerGroupAndModeAreKept) {
    if (geteuid() != 0) GTEST_SKIP() << "giving files to another user takes root";
    ScopedStaticKey staticKey("s3cret");
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    const std::string source = exeDir + "maintain/" + sub + "/source.db";
    MakeDatabase(source, "", "client", "2.0.0.0", "exported");
    Importer importer;
    struct Case {
        const char* what;
        const char* key;  // of the database before
        std::function<bool()> operation;
    } cases[] = {
        {"re-key", "old", [&] { return Kovrel::ChangeDbPasswd("old", "new", database.c_str()); }},
        {"export", "old",
         [&] { return Kovrel::CopyAndEncryptDB("k", 1, source.c_str(), database.c_str()); }},
        {"migrating check", "s3cret",
         [&] {
             CheckImpl impl(name, "s3cret");
             impl.sourceKey = "s3cret";
             return impl.CheckDB();
         }},
        {"check restoring the zore copy", "damaged",
         [&] {
             CheckImpl impl(name, "s3cret");
             return impl.CheckDB();
         }},
        {"import", "",
         [&] {
             QString error;
             return importer.ImportSingleDB2x(error, QString::fromStdString(source),
                                              QString::fromStdString(name));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string& target = std::string(c.what) == "import" ? imported : database;
        if (std::string(c.key) == "damaged") {
            QFile::remove(QString::fromStdString(target));
            QFile file(QString::fromStdString(target));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(3000, 'd'));
        } else {
            MakeDatabase(target, c.key, "client", "1.0.0.0");
        }
        ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0);
        ASSERT_EQ(chmod(target.c_str(), 0640), 0);
        EXPECT_TRUE(c.operation());
        const struct stat after = StatOf(target);
        EXPECT_EQ(after.st_uid, 65534u);
        EXPECT_EQ(after.st_gid, 65534u);
        EXPECT_EQ(after.st_mode & 07777, 0640u);
    }

    // A new export gets what the umask leaves.
    const std::string fresh = exeDir + "maintain/" + sub + "/fresh.db";
    EXPECT_EQ(
        InChild([] { umask(077); },
                [&] { return Kovrel::CopyAndEncryptDB("k", 1, source.c_str(), fresh.c_str()); }),
        0);
    EXPECT_EQ(StatOf(fresh).st_mode & 07777, 0600u);

    // A user who may not give the file its group back keeps its mode.
    MakeDatabase(database, "old", "client", "1.0.0.0");
    ASSERT_EQ(chown(database.c_str(), 65534, 0), 0);
    ASSERT_EQ(chmod(database.c_str(), 0664), 0);
    ASSERT_EQ(chmod(folder.path().toLocal8Bit().constData(), 0777), 0);
    EXPECT_EQ(InChild(
                  [] {
                      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(4);
                  },
                  [&] { return Kovrel::ChangeDbPasswd("old", "new", database.c_str()); }),
              0);
    EXPECT_EQ(StatOf(database).st_uid, 65534u);
    EXPECT_EQ(StatOf(database).st_mode & 07777, 0664u);
    EXPECT_EQ(ReadData(database, "new"), "original");
}

// ---- Hard links
// -----------------------------------------------------------------------------------

TEST_F(ShortWait, ReKeyChangesTheFileUnderEveryName) {
    // In place: a hard link names the same, re-keyed file.
    MakeDatabase(database, "old", "client", "1.0.0.0");
    const std::string other = database + ".other-name";
    ASSERT_EQ(link(database.c_str(), other.c_str()), 0);
    EXPECT_EQ(Threw([&] { return Kovrel::ChangeDbPasswd("old", "new", database.c_str()); }),
              "true");
    EXPECT_EQ(ReadData(other, "new"), "original");
    EXPECT_FALSE(Opens(other, "old"));
}

// A re-key whose journal SQLite cannot make (in a folder the process may not create files in, or
// with a FIFO under the journal's name) changes nothing and says why: connections opened afresh
// afterwards find the file byte for byte as it was, the old key opening it and the new one not.
TEST_F(ShortWait, AReKeyThatCannotMakeItsJournalKeepsTheOldKeyAndSaysWhy) {
    const std::string folder = exeDir + "maintain/" + sub + "/closed";
    const std::string target = folder + "/client.db";
    const struct {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> inChild;
        const char* reason;
    } cases[] = {
        {"a folder the process may not write",
         [&] {
             ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
             ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
         },
         [] {
             if (::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(4);
         },
         "the folder is not writable"},
        {"a FIFO named as the journal",
         [&] { ASSERT_EQ(::mkfifo((target + "-journal").c_str(), 0600), 0); }, [] {}, "journal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
        MakeDatabase(target, "old", "client", "1.0.0.0");
        c.arrange();
        const QByteArray before = FileHash(target);
        const KovrelTest::ChildEnd end = KovrelTest::RunInChild(c.inChild, [&] {
            ::alarm(60);
            return Threw([&] { return Kovrel::ChangeDbPasswd("old", "new", target.c_str()); });
        });
        EXPECT_EQ(end.exitCode, 0);
        EXPECT_NE(end.text, "true");
        EXPECT_NE(end.text.find(c.reason), std::string::npos) << end.text;
        EXPECT_EQ(FileHash(target), before);
        ::unlink((target + "-journal").c_str());
        EXPECT_TRUE(Opens(target, "old"));
        EXPECT_FALSE(Opens(target, "new"));
        QDir(QString::fromStdString(folder)).removeRecursively();
    }
}

// A re-key answers what it did, also when another process commits again and again as the re-key
// ends (with whichever key opens the file): the proof that the new key opens the file waits for
// that writer's lock, as every other read does.
TEST_F(ShortWait, AReKeyBesideAWriterOfAnotherProcessAnswersWhatItDid) {
    const std::string keys[] = {"k0", "k1"};
    MakeDatabase(database, keys[0], "client", "1.0.0.0");
    int current = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Commits until its input closes, so it is writing whenever the re-key runs.
        Peer peer({database, "k0,k1", "commit", "delete", "0"});
        ASSERT_FALSE(peer.Line().empty());
        const std::string answer = Threw([&] {
            return Kovrel::ChangeDbPasswd(keys[current], keys[1 - current], database.c_str());
        });
        peer.Finish();
        if (answer == "true") current = 1 - current;
        EXPECT_TRUE(Opens(database, keys[current])) << answer;
    }
}

// A writer of another process that holds the write lock for 2 s and then commits: every change of
// a database in rollback mode waits for it without keeping the read lock that its commit needs,
// and then goes through, after the writer's row.
TEST_F(ShortWait, AChangeWaitsForAWriterWithoutHoldingWhatItsCommitNeeds) {
    ScopedStaticKey staticKey("s3cret");
    Kovrel::DBFile::SetInUseWaitMs(5000);
    const std::string source = InMaintain("source.db");
    const std::vector<std::string> reKeyed{"original", "peer"};
    const std::vector<std::string> exported{"exported"};
    const std::vector<std::string> migrated{"migrated original", "migrated peer"};
    const struct {
        const char* what;
        std::string target, oldKey, newKey;
        std::function<std::string()> run;
        const std::vector<std::string>& rows;
    } cases[] = {
        {"re-key", database, "old", "new",
         [&] {
             return Threw([&] { return Kovrel::ChangeDbPasswd("old", "new", database.c_str()); });
         },
         reKeyed},
        {"export that re-keys", database, "s3cret", "k",
         [&] { return ExportOnto(source, database); }, exported},
        {"import", imported, "", "", [&] { return ImportAs(source, name); }, exported},
        {"migrating check that renames", database, "", "s3cret",
         [&] {
             CheckImpl impl(name, "s3cret");
             return CheckText(impl);
         },
         migrated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
        MakeDatabase(source, "", "client", "2.0.0.0", "exported");
        MakeDatabase(c.target, c.oldKey, "client", "1.0.0.0");
        Peer writer({c.target, c.oldKey.empty() ? "-" : c.oldKey, "write-commit", "2000"});
        ASSERT_EQ(writer.Line(), "ready");
        const std::string answer = c.run();
        EXPECT_EQ(answer.substr(0, 4), "true") << answer;
        EXPECT_EQ(writer.Line(), "committed");
        writer.Finish();
        std::vector<std::string> found;
        EXPECT_TRUE(KovrelTest::ReadWhole(c.target, c.newKey, found));
        EXPECT_EQ(found, c.rows);
    }
}

// Other processes in the way of every change: one that writes in a loop with no pause, in either
// journal mode; one that keeps readers out for most of the bound and then only writers, for
// longer than the bound; a writer for most of the bound beside a reader that outlasts it. Every
// change answers within its bound plus its own work, done or "in use", never for another reason:
// the bound is the call's, and a wait that one step ends is not begun anew by the next. Its own
// work is measured alone in the same run, before and after (taken three times over, for the
// tries of a migration that is committed to meanwhile); the margin is half the bound, which a
// second wait (up to a whole bound) would exceed.
TEST_F(ShortWait, EveryChangeBesideAWriterAnswersWithinItsBound) {
    ScopedStaticKey staticKey("s3cret");
    const int bound = 1000;
    Kovrel::DBFile::SetInUseWaitMs(bound);
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    const std::string& source = imported;
    const auto timed = [](const std::function<std::string()>& run, std::string& answer) {
        const auto start = std::chrono::steady_clock::now();
        answer = run();
        return static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now() - start)
                                          .count());
    };
    const struct {
        const char* what;
        const char* mode;
        std::vector<std::vector<std::string>> peers;
    } writers[] = {
        {"a writer in a loop, rollback mode", "delete", {{"s3cret", "write-loop", "100"}}},
        {"a writer in a loop, WAL mode", "wal", {{"s3cret", "write-loop", "100"}}},
        {"readers kept out, then writers",
         "delete",
         {{"-", "keep-out", std::to_string(bound * 2 / 3), std::to_string(bound * 2)}}},
        {"a writer, then a reader",
         "delete",
         {{"s3cret", "hold-read"}, {"s3cret", "hold-write", std::to_string(bound * 5 / 6)}}},
    };
    for (const auto& writer : writers) {
        for (const Change& change : Changes(database, name, source, sub)) {
            SCOPED_TRACE(std::string(change.what) + ", " + writer.what);
            const auto arrange = [&] {
                MakeDatabase(source, "", "client", "2.0.0.0", "exported");
                MakeDatabase(database, "s3cret", "client", "1.0.0.0");
                Lumstore::CSQLite3Conn conn;
                conn.Open(database, true, "s3cret");
                conn.Execute(std::string("PRAGMA journal_mode = ") + writer.mode + ";");
            };
            // The work alone, then beside the peers, then alone again: a loaded machine slows
            // a run alone and the run beside the peers alike, so the slower run alone stands for
            // the work. A run over the bound is made once more: a second wait comes every time,
            // a spike of the machine's load does not.
            std::string answer;
            long long took = 0, alone = 0;
            for (int run = 0; run < 2; ++run) {
                arrange();
                alone = timed(change.operation, answer);
                ASSERT_EQ(answer.compare(0, 4, "true"), 0) << answer;
                arrange();
                std::vector<std::unique_ptr<Peer>> peers;
                for (const std::vector<std::string>& peer : writer.peers) {
                    std::vector<std::string> arguments{database};
                    arguments.insert(arguments.end(), peer.begin(), peer.end());
                    peers.emplace_back(new Peer(arguments));
                    ASSERT_EQ(peers.back()->Line(), "ready");
                }
                took = timed(change.operation, answer);
                peers.clear();
                EXPECT_TRUE(answer.compare(0, 4, "true") == 0 ||
                            answer.find("in use") != std::string::npos ||
                            answer.find("InUse") != std::string::npos)
                    << answer;
                arrange();
                std::string again;
                alone = std::max(alone, timed(change.operation, again));
                if (took <= bound + 3 * alone + bound / 2) break;
            }
            EXPECT_LE(took, bound + 3 * alone + bound / 2)
                << answer << ", alone " << alone << " ms";
        }
    }
}

// A change of key over a content larger than SQLite's cache, in either journal mode: the export
// onto a database of the static key (its content copied in and re-keyed in one transaction) and
// the re-key. Each leaves exactly the content it should under the new key, whole by SQLite's
// integrity check. Sizes around the cache (about 2,000 pages of a kilobyte; a row takes about
// two thirds of one), as a page spilled under the new key and read again under the old one
// fails the re-key only where the cache overflows.
TEST_F(ShortWait, AChangeOfKeyOverAContentLargerThanTheCacheKeepsItWhole) {
    ScopedStaticKey staticKey("s3cret");
    const std::string source = InMaintain("source.db");
    const struct {
        int rows;
        const char* mode;
    } sizes[] = {
        {1000, "delete"}, {3000, "delete"}, {6000, "delete"}, {12000, "delete"}, {6000, "wal"}};
    const struct {
        const char* what;
        std::string newKey;
        std::function<std::string()> run;
        bool exported;
    } changes[] = {
        {"export onto a database of the static key", "k",
         [&] { return ExportOnto(source, database); }, true},
        {"re-key", "new",
         [&] {
             return Threw(
                 [&] { return Kovrel::ChangeDbPasswd("s3cret", "new", database.c_str()); });
         },
         false},
    };
    for (const auto& size : sizes) {
        for (const auto& change : changes) {
            SCOPED_TRACE(std::string(change.what) + ", " + std::to_string(size.rows) + " rows, " +
                         size.mode);
            const std::string rows =
                "INSERT INTO Data SELECT hex(randomblob(300)) FROM (WITH RECURSIVE n(i) AS "
                "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                std::to_string(size.rows) + ") SELECT i FROM n);";
            MakeDatabase(source, "", "client", "2.0.0.0", "exported");
            MakeDatabase(database, "s3cret", "client", "1.0.0.0");
            {
                Lumstore::CSQLite3Conn conn;
                conn.Open(source, false, "");
                conn.Execute(rows);
                conn.Close();
                conn.Open(database, true, "s3cret");
                conn.Execute(std::string("PRAGMA journal_mode = ") + size.mode + ";");
                conn.Execute(rows);
            }
            const std::vector<std::string> expected =
                change.exported ? Rows(source, "") : Rows(database, "s3cret");
            const std::string answer = change.run();
            EXPECT_EQ(answer.substr(0, 4), "true") << answer;
            std::vector<std::string> found;
            EXPECT_TRUE(KovrelTest::ReadWhole(database, change.newKey, found));
            EXPECT_TRUE(found == expected) << found.size() << " rows of " << expected.size();
            if (Opens(database, change.newKey)) {
                EXPECT_EQ(QuickCheck(database, change.newKey, "integrity_check"), "ok");
            }
        }
    }
}

// A reader of another process that takes its lock after a change has taken the writer's lock
// (forced: the change runs in a child that starts the reader at that very lock): the change waits
// for it within the bound, then is done when the reader lets go within it, or answers "in use",
// the target as it was, when the reader keeps its lock past the bound. Never another reason.
TEST_F(ShortWait, AReaderThatComesInDuringAChangeIsWaitedForWithinTheBound) {
    ScopedStaticKey staticKey("s3cret");
    const int bound = 1500;
    Kovrel::DBFile::SetInUseWaitMs(bound);
    const std::string source = InMaintain("source.db");
    const struct {
        const char* what;
        std::string target, key, newKey;
        std::function<std::string()> run;
    } cases[] = {
        {"export onto a database of the static key", database, "s3cret", "k",
         [&] { return ExportOnto(source, database); }},
        {"re-key", database, "s3cret", "new",
         [&] {
             return Threw(
                 [&] { return Kovrel::ChangeDbPasswd("s3cret", "new", database.c_str()); });
         }},
        {"import", imported, "", "", [&] { return ImportAs(source, name); }},
    };
    // More than SQLite's cache holds: the change writes pages into the file before its commit.
    const std::string rows =
        "INSERT INTO Data SELECT hex(randomblob(300)) FROM (WITH RECURSIVE "
        "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) SELECT i FROM n);";
    for (const auto& c : cases) {
        for (const int readerMs : {bound / 3, 0}) {
            SCOPED_TRACE(std::string(c.what) + (readerMs > 0 ? ", reader lets go" : ""));
            MakeDatabase(source, "", "client", "2.0.0.0", "exported");
            MakeDatabase(c.target, c.key, "client", "1.0.0.0");
            {
                Lumstore::CSQLite3Conn conn;
                conn.Open(source, false, "");
                conn.Execute(rows);
                conn.Close();
                conn.Open(c.target, !c.key.empty(), c.key);
                conn.Execute(rows);
            }
            const std::vector<std::string> held = Rows(c.target, c.key);
            const std::vector<std::string> exported = Rows(source, "");
            const QByteArray before = FileHash(c.target);
            Peer reader(
                {c.target, c.key.empty() ? "-" : c.key, "read-on-go", std::to_string(readerMs)});
            ASSERT_EQ(reader.Line(), "ready");
            static std::string readerSaid;
            const KovrelTest::ChildEnd end = KovrelTest::RunInChild(
                [&] {
                    KovrelTest::OnFirstWriteLock([&reader] {
                        reader.Send("go");
                        readerSaid = reader.Line();
                    });
                },
                [&] { return c.run() + "|" + readerSaid; });
            reader.Finish();
            const size_t bar = end.text.rfind('|');
            ASSERT_NE(bar, std::string::npos) << end.text;
            EXPECT_EQ(end.text.substr(bar + 1), "reading") << "the reader never came in";
            const std::string answer = end.text.substr(0, bar);
            std::vector<std::string> found;
            if (readerMs > 0) {
                EXPECT_EQ(answer.substr(0, 4), "true") << answer;
                EXPECT_TRUE(KovrelTest::ReadWhole(c.target, c.newKey, found));
                EXPECT_TRUE(found == (c.what == std::string("re-key") ? held : exported));
            } else {
                EXPECT_TRUE(answer.find("in use") != std::string::npos ||
                            answer.find("InUse") != std::string::npos)
                    << answer;
                EXPECT_EQ(FileHash(c.target), before);
                EXPECT_TRUE(KovrelTest::ReadWhole(c.target, c.key, found));
                EXPECT_TRUE(found == held);
            }
        }
    }
}

// ---- A writer that takes the lock the moment an operation lets it go ---------------------------

// Another process takes the database's lock right after the operation's commit lets it go (forced:
// the operation runs in a child that hands the peer its turn at that very unlock) and keeps it
// past the bounded wait: whatever the answer, the file holds what it says.
TEST_F(ShortWait, AWriterThatTakesTheLockAsSoonAsItIsLetGoMeetsAnAnswerThatSaysWhatWasDone) {
    ScopedStaticKey staticKey("s3cret");
    const std::string source = InMaintain("source.db");
    struct Case {
        const char* what;
        std::string target, oldKey, newKey, newData;
        std::function<std::string()> run;
    } cases[] = {
        {"re-key", database, "old", "new", "original",
         [&] {
             return Threw([&] { return Kovrel::ChangeDbPasswd("old", "new", database.c_str()); });
         }},
        {"export onto a database of the static key", database, "s3cret", "k", "exported",
         [&] { return ExportOnto(source, database); }},
        {"import", imported, "", "", "exported", [&] { return ImportAs(source, name); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeDatabase(c.target, c.oldKey, "client", "1.0.0.0");
        MakeDatabase(source, "", "client", "2.0.0.0", "exported");
        Peer peer({c.target, "-", "lock-on-go", "1500"});
        ASSERT_EQ(peer.Line(), "ready");
        static std::string peerSaid;
        const KovrelTest::ChildEnd end = KovrelTest::RunInChild(
            [&] {
                KovrelTest::OnLetGoAfterCommit(c.target, [&peer] {
                    peer.Send("go");
                    peerSaid = peer.Line();
                });
            },
            [&] { return c.run() + "|" + peerSaid; });
        peer.Finish();
        const size_t bar = end.text.rfind('|');
        ASSERT_NE(bar, std::string::npos) << end.text;
        EXPECT_EQ(end.text.substr(bar + 1), "locked") << "the peer never came between";
        const std::string answer = end.text.substr(0, bar);
        if (answer.compare(0, 4, "true") == 0) {
            EXPECT_TRUE(Opens(c.target, c.newKey)) << answer;
            if (Opens(c.target, c.newKey)) {
                EXPECT_EQ(ReadData(c.target, c.newKey), c.newData);
            }
        } else {
            EXPECT_TRUE(Opens(c.target, c.oldKey)) << answer;
            if (Opens(c.target, c.oldKey)) {
                EXPECT_EQ(ReadData(c.target, c.oldKey), "original");
            }
        }
    }
}

// ---- Temporaries beside another writer -------------------------------------------------------

// Another writer's change removes every temporary file whose lock it can take, as a killed writer
// leaves them. In the moment after a change makes its temporary file, or moves its finished copy
// onto a temporary name (forced: the change stops there, before it takes its lock, while this
// process removes what looks abandoned), nothing of the change is taken for abandoned: it goes
// through, and a fresh look at the target finds the new content.
TEST_F(ShortWait, AChangesTemporariesAreNeverTakenForAbandoned) {
    ScopedStaticKey staticKey("s3cret");
    const std::string source = InMaintain("source.txt");
    const std::string copied = exeDir + sub + "/source.txt";
    const auto importFile = [&] {
        Importer importer;
        return ImportText([&](QString& error) {
            return importer.ImportDirFile2x(error, QString::fromStdString(source),
                                            QString::fromStdString(sub));
        });
    };
    const struct {
        const char* what;
        KovrelTest::PauseAt at;
        std::string target;
        bool overADatabase;  // the target's file may be a database of another key: kept aside
        std::function<std::string()> run;
        std::function<void()> expectNewContent;
    } cases[] = {
        {"a file imported into a folder, being written", KovrelTest::PauseAt::WaitingLock, copied,
         false, importFile, [&] { EXPECT_EQ(FileHash(copied), FileHash(source)); }},
        {"a file imported over one kept aside, its second link made",
         KovrelTest::PauseAt::AsideRename, copied, true, importFile,
         [&] {
             EXPECT_EQ(FileHash(copied), FileHash(source));
             EXPECT_EQ(FileHash(copied + ".replaced"), FileHash(InMaintain("noise")));
         }},
        // A plain database takes the encrypted migration only by a rename: the finished work copy
        // is staged beside it (its own temporary files lie in another folder).
        {"a migration's finished copy, staged beside the database",
         KovrelTest::PauseAt::WaitingLock, database, false,
         [&] {
             CheckImpl impl(name, "s3cret");
             return CheckText(impl);
         },
         [&] {
             EXPECT_EQ(ReadData(database, "s3cret"), "migrated original");
             EXPECT_FALSE(Opens(database, ""));
         }},
    };
    std::ofstream(source) << "not a database, copied byte for byte\n";
    ASSERT_TRUE(KovrelTest::WriteNoDatabase(InMaintain("noise")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto arrange = [&] {
            std::remove(copied.c_str());
            std::remove((copied + ".replaced").c_str());
            if (c.overADatabase) {
                ASSERT_TRUE(KovrelTest::WriteNoDatabase(copied));
            }
            MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
            MakeDatabase(database, "", "client", "1.0.0.0");
        };
        const int beside = c.overADatabase ? 2 : 1;
        arrange();
        const KovrelTest::PausedEnd end = KovrelTest::RunPaused(
            c.at, QFileInfo(QString::fromStdString(c.target)).path().toStdString(), c.run,
            [&] { Kovrel::DBFile::RemoveStaleTemporaries(c.target); });
        EXPECT_TRUE(end.paused) << "the change never came to the moment";
        EXPECT_EQ(end.exitCode, 0);
        EXPECT_EQ(end.text, "true ");
        c.expectNewContent();
        EXPECT_EQ(Beside(c.target).size(), beside) << Beside(c.target).join(" ").toStdString();

        // Where the file system makes no nameless files, a temporary is made under its name.
        arrange();
        const KovrelTest::ChildEnd named =
            KovrelTest::RunInChild([] { KovrelTest::RefuseNamelessFiles(); }, c.run);
        EXPECT_EQ(named.text, "true ");
        c.expectNewContent();
        EXPECT_EQ(Beside(c.target).size(), beside) << Beside(c.target).join(" ").toStdString();
    }
}

// ---- Damaged targets -------------------------------------------------------------------------

// The page size and the root page of table Data of the database at path.
std::pair<int, int> PageSizeAndDataRoot(const std::string& path, const std::string& key) {
    Lumstore::CSQLite3Conn conn;
    conn.Open(path, !key.empty(), key);
    Lumstore::CSQLite3Recordset size, root;
    conn.Execute("PRAGMA page_size;", size);
    conn.Execute("SELECT rootpage FROM sqlite_master WHERE name = 'Data';", root);
    return {std::stoi(size.GetString(0)), std::stoi(root.GetString(0))};
}

void OverwritePage(const std::string& path, int pageSize, int page) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(static_cast<qint64>(page - 1) * pageSize));
    QByteArray noise(pageSize, '\0');
    for (int i = 0; i < pageSize; ++i) noise[i] = static_cast<char>((i * 131) ^ 0x5a);
    ASSERT_EQ(file.write(noise), pageSize);
}

// Makes one page of table Data the root of table Unit too: a page in two trees, whose own root
// page then belongs to none. Dropping both frees that page twice, and no count of free pages
// shows it.
void CrossLink(const std::string& path, const std::string& key, int pageAfterRoot) {
    const int root = PageSizeAndDataRoot(path, key).second;
    Lumstore::CSQLite3Conn conn;
    conn.Open(path, !key.empty(), key);
    conn.Execute("PRAGMA writable_schema = ON; UPDATE sqlite_master SET rootpage = " +
                 std::to_string(root + pageAfterRoot) + " WHERE name = 'Unit';");
}

// A target that no known key opens whole ends with exactly the source's content, which passes
// SQLite's integrity check: where its trees are damaged in any way, or where it does not open, the
// new file takes its name and the old one is kept aside once, as it was.
TEST_F(ShortWait, ExportAndImportOntoADamagedDatabaseRestoreIt) {
    ScopedStaticKey staticKey("s3cret");
    const std::string source = InMaintain("source.db");
    const std::string rows =
        "INSERT INTO Data SELECT hex(randomblob(300)) FROM (WITH RECURSIVE "
        "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
        "SELECT i FROM n);";
    const struct Damage {
        const char* what;
        std::function<void(const std::string&, const std::string&)> apply;
    } damages[] = {
        {"a leaf page overwritten",
         [](const std::string& path, const std::string& key) {
             const auto where = PageSizeAndDataRoot(path, key);
             OverwritePage(path, where.first, where.second + 1);
         }},
        {"the root page overwritten",
         [](const std::string& path, const std::string& key) {
             const auto where = PageSizeAndDataRoot(path, key);
             OverwritePage(path, where.first, where.second);
         }},
        {"one page in two trees",
         [](const std::string& path, const std::string& key) { CrossLink(path, key, 1); }},
        {"another page in two trees",
         [](const std::string& path, const std::string& key) { CrossLink(path, key, 7); }},
        {"truncated to half",
         [](const std::string& path, const std::string&) {
             QFile file(QString::fromStdString(path));
             ASSERT_TRUE(file.resize(file.size() / 2 / 4096 * 4096));
         }},
        {"of an unknown key",
         [](const std::string& path, const std::string&) {
             MakeDatabase(path, "unknown", "client", "1.0.0.0");
         }},
    };
    Importer importer;
    const struct Operation {
        const char* what;
        std::string target, oldKey, newKey;
        std::function<std::string()> run;
    } operations[] = {
        {"export", database, "s3cret", "k",
         [&] {
             return Threw([&] {
                 return Kovrel::CopyAndEncryptDB("k", 1, source.c_str(), database.c_str());
             });
         }},
        {"import", imported, "", "",
         [&] {
             return ImportText([&](QString& error) {
                 return importer.ImportSingleDB2x(error, QString::fromStdString(source),
                                                  QString::fromStdString(name));
             });
         }},
    };
    // More rows than the damaged target held, so that the content takes every page it frees.
    MakeDatabase(source, "", "client", "2.0.0.0", "exported");
    {
        Lumstore::CSQLite3Conn conn;
        conn.Open(source, false, "");
        conn.Execute(
            "INSERT INTO Data SELECT 'row ' || i FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION "
            "ALL SELECT i + 1 FROM n WHERE i < 3000) SELECT i FROM n);");
    }
    const std::vector<std::string> sourceRows = Rows(source, "");
    for (const Operation& operation : operations) {
        for (const Damage& damage : damages) {
            SCOPED_TRACE(std::string(operation.what) + ", " + damage.what);
            const QString file = QFileInfo(QString::fromStdString(operation.target)).fileName();
            for (const QString& left : Beside(operation.target)) {
                QFile::remove(
                    QFileInfo(QString::fromStdString(operation.target)).dir().filePath(left));
            }
            MakeDatabase(operation.target, operation.oldKey, "client", "1.0.0.0");
            {
                Lumstore::CSQLite3Conn conn;
                conn.Open(operation.target, !operation.oldKey.empty(), operation.oldKey);
                conn.Execute(rows);
            }
            damage.apply(operation.target, operation.oldKey);
            std::vector<std::string> found;
            ASSERT_FALSE(KovrelTest::ReadWhole(operation.target, operation.oldKey, found));
            const QByteArray damaged = FileHash(operation.target);
            const std::string answer = operation.run();
            EXPECT_EQ(answer.substr(0, 4), "true") << answer;
            EXPECT_TRUE(KovrelTest::ReadWhole(operation.target, operation.newKey, found));
            EXPECT_EQ(found, sourceRows);
            EXPECT_EQ(QuickCheck(operation.target, operation.newKey, "integrity_check"), "ok");
            EXPECT_EQ(FileHash(operation.target + ".damaged").toStdString(), damaged.toStdString());
            EXPECT_EQ(Beside(operation.target).join(' ').toStdString(),
                      (file + ' ' + file + ".damaged").toStdString());
        }
    }
}

// A sound target whose tables cannot all be dropped for a reason of its own (a virtual table of a
// module this SQLite lacks) is no damaged one: the change fails and the file stays as it was,
// never renamed over.
TEST_F(ShortWait, ASoundTargetThatRefusesTheChangeIsNeverReplaced) {
    ScopedStaticKey staticKey("s3cret");
    const std::string source = InMaintain("source.db");
    MakeDatabase(source, "", "client", "2.0.0.0", "exported");
    const struct {
        const char* what;
        std::string target, key;
        std::function<std::string()> run;
    } cases[] = {
        {"export", database, "s3cret", [&] { return ExportOnto(source, database); }},
        {"import", imported, "", [&] { return ImportAs(source, name); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeDatabase(c.target, c.key, "client", "1.0.0.0");
        {
            Lumstore::CSQLite3Conn conn;
            conn.Open(c.target, !c.key.empty(), c.key);
            conn.Execute(
                "PRAGMA writable_schema = ON; INSERT INTO sqlite_master VALUES('table', 'v', "
                "'v', 0, 'CREATE VIRTUAL TABLE v USING nosuchmodule(x)');");
        }
        ASSERT_EQ(QuickCheck(c.target, c.key), "ok");
        const QByteArray before = FileHash(c.target);
        const std::string answer = c.run();
        EXPECT_NE(answer.substr(0, 4), "true") << answer;
        EXPECT_EQ(FileHash(c.target), before);
        const QString file = QFileInfo(QString::fromStdString(c.target)).fileName();
        EXPECT_EQ(Beside(c.target).join(' ').toStdString(), file.toStdString());
    }
}

// Two changes that must rename onto one WAL database, started together (exports of plain sources
// with a key onto a plain database): one goes through at once, as in rollback mode, and the other
// after it; neither waits for the other until its bound. Each keeps a read lock on the main file
// for as long as its connection is open, which the other's exclusive lock needs gone.
TEST_F(ShortWait, TwoRenamingChangesOnOneWalDatabaseDoNotWaitForEachOther) {
    const int bound = 5000;
    Kovrel::DBFile::SetInUseWaitMs(bound);
    const std::string sources[] = {InMaintain("a.db"), InMaintain("b.db")};
    MakeDatabase(sources[0], "", "client", "2.0.0.0", "from a");
    MakeDatabase(sources[1], "", "client", "2.0.0.0", "from b");
    using Clock = std::chrono::steady_clock;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        MakeDatabase(database, "", "client", "1.0.0.0");
        {
            Lumstore::CSQLite3Conn conn;
            conn.Open(database, false, "");
            conn.Execute("PRAGMA journal_mode = WAL;");
        }
        struct Run {
            std::string answer;
            Clock::time_point start, end;
        } runs[2];
        std::atomic<int> waiting{2};
        std::vector<std::thread> threads;
        for (int i = 0; i < 2; ++i) {
            threads.emplace_back([&, i] {
                --waiting;
                while (waiting > 0) std::this_thread::yield();
                runs[i].start = Clock::now();
                runs[i].answer = ExportOnto(sources[i], database);
                runs[i].end = Clock::now();
            });
        }
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(runs[0].answer, "true");
        EXPECT_EQ(runs[1].answer, "true");
        const int first = runs[0].end <= runs[1].end ? 0 : 1;
        // Before the other one's bound could have passed: it did not have to give up first.
        EXPECT_LT(runs[first].end, runs[1 - first].start + std::chrono::milliseconds(bound))
            << "the first change went through only after the other one's bound";
        const std::string data = Opens(database, "k") ? ReadData(database, "k") : "no content";
        EXPECT_TRUE(data == "from a" || data == "from b") << data;
    }
}

// A change that renames a new file over the target answers true only once the folder that names
// it is on disk: a rename that a power loss can undo is not done. Its answer then says that the
// change is in place (the old key no longer opens the target), and that its flush failed.
TEST_F(ShortWait, ARenameIsDoneOnlyOnceItsFolderIsFlushed) {
    const std::string source = InMaintain("source.db");
    MakeDatabase(source, "", "client", "2.0.0.0", "exported");
    // Plain, so that the encrypted content cannot go in place.
    MakeDatabase(database, "", "client", "1.0.0.0");
    const KovrelTest::ChildEnd end = KovrelTest::RunInChild(
        [] { KovrelTest::FailFolderSyncs(); }, [&] { return ExportOnto(source, database); });
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_EQ(end.text.rfind("the change is in place, but the flush of its folder failed", 0), 0u)
        << end.text;
    EXPECT_EQ(ReadData(database, "k"), "exported");
    EXPECT_FALSE(Opens(database, ""));
    EXPECT_EQ(ExportOnto(source, database), "true");
    EXPECT_EQ(ReadData(database, "k"), "exported");
}

// Names as long as SQLite takes (its journal's name, 8 bytes longer, must fit in a folder entry)
// take a content that must be renamed over them as well as one that goes in place.
TEST_F(ShortWait, LongTargetNamesTakeARenamedContent) {
    const std::string source = InMaintain("source.db");
    MakeDatabase(source, "", "client", "2.0.0.0", "exported");
    const std::string folder = exeDir + "maintain/" + sub + "/";
    for (const size_t length : {226, 236, 247}) {
        SCOPED_TRACE(std::to_string(length) + " bytes");
        // Multi-byte characters, so that a name cut to fit is cut between them.
        std::string name;
        while (name.size() + 2 <= length - 3) name += "\xc3\xa9";
        name += std::string(length - 3 - name.size(), 'n') + ".db";
        ASSERT_EQ(name.size(), length);
        const std::string target = folder + name;
        for (const char* key : {"", "k"}) {
            SCOPED_TRACE(*key ? "in place" : "renamed over");
            MakeDatabase(target, key, "client", "1.0.0.0");
            EXPECT_EQ(ExportOnto(source, target), "true");
            EXPECT_EQ(ReadData(target, "k"), "exported");
            EXPECT_EQ(Beside(target), QStringList{QString::fromStdString(name)});
        }
        std::remove(target.c_str());
    }
}

// A name of length bytes, of two-byte characters as far as they go, so that a name cut to fit is
// cut between them, ending in ".db".
std::string LongName(size_t length) {
    std::string name;
    while (name.size() + 2 <= length - 3) name += "\xc3\xa9";
    return name + std::string(length - 3 - name.size(), 'n') + ".db";
}

// A database made as MakeDatabase makes it, under a name too long for the journal that SQLite
// needs to create it: made beside it under a short one, then renamed.
void MakeUnderLongName(const std::string& path, const std::string& key, const std::string& name,
                       const std::string& version, bool wal = false) {
    const std::string made = path.substr(0, path.rfind('/') + 1) + "made.db";
    MakeDatabase(made, key, name, version);
    if (wal) {
        Lumstore::CSQLite3Conn conn;
        conn.Open(made, !key.empty(), key);
        conn.Execute("PRAGMA journal_mode = WAL;");
    }
    ASSERT_EQ(std::rename(made.c_str(), path.c_str()), 0);
}

// What stands in the folder, by name.
std::set<std::string> InFolder(const std::string& folder) {
    std::set<std::string> names;
    for (const QString& entry : QDir(QString::fromStdString(folder))
                                    .entryList(QDir::Files | QDir::Dirs | QDir::System |
                                               QDir::Hidden | QDir::NoDotAndDotDot)) {
        names.insert(QFile::encodeName(entry).toStdString());
    }
    return names;
}

// A WAL database named as long as SQLite takes in WAL mode (its -wal and -shm, 4 bytes longer,
// fit in a folder entry; a -journal would not) takes a content renamed over it, as well as one
// that goes in place, and stays in WAL mode: the mark that keeps the mode across the rename fits
// beside it, and goes once the new file has the name.
TEST_F(ShortWait, LongWalNamesTakeARenamedContent) {
    const std::string source = InMaintain("source.db");
    MakeDatabase(source, "", "client", "2.0.0.0", "exported");
    const std::string folder = exeDir + "maintain/" + sub + "/";
    for (const size_t length : {248, 251}) {
        SCOPED_TRACE(std::to_string(length) + " bytes");
        const std::string name = LongName(length);
        const std::string target = folder + name;
        const struct {
            const char* what;
            const char* key;
            bool wal;
        } targets[] = {{"renamed over", "", true},
                       {"in place", "k", true},
                       // What a replace killed after it took the database out of WAL mode left.
                       {"in place, out of WAL mode with the mark", "k", false}};
        for (const auto& t : targets) {
            SCOPED_TRACE(t.what);
            MakeUnderLongName(target, t.key, "client", "1.0.0.0", t.wal);
            if (!t.wal) {
                std::ofstream(Kovrel::DBFile::WalMarkOf(target)) << "wal\n";
            }
            const std::string answer = ExportOnto(source, target);
            EXPECT_EQ(answer, "true");
            if (answer != "true") continue;
            EXPECT_EQ(ReadData(target, "k"), "exported");
            Lumstore::CSQLite3Conn conn;
            conn.Open(target, true, "k");
            Lumstore::CSQLite3Recordset mode;
            conn.Execute("PRAGMA journal_mode;", mode);
            EXPECT_EQ(mode.IsEOF() ? std::string() : mode.GetString(0), "wal");
            conn.Close();
            EXPECT_EQ(InFolder(folder), (std::set<std::string>{"source.db", name}));
        }
        std::remove(target.c_str());
    }
}

// Every file the library keeps beside a database fits beside the longest name that SQLite takes
// there, and holds what stood at that name before; a check migrating a database of the longest
// name that its zore copy's allows has a work copy whose journal fits too.
TEST_F(ShortWait, WhatIsKeptBesideALongNameFits) {
    const std::string source = InMaintain("source.db");
    const std::string folder = exeDir + "maintain/" + sub + "/";
    const std::string checked = LongName(245);
    const std::string checkedDatabase = exeDir + sub + "/" + checked;
    const std::string checkedBenchmark = folder + checked + ".benchmark";
    const auto check = [&] {
        CheckImpl impl(sub + "/" + checked, "");
        return CheckText(impl);
    };
    Importer importer;
    const struct {
        const char* what;
        std::string target;
        std::function<void()> make;
        std::function<std::string()> run;
        const char* expected;
        const char* kept;  // the suffix of the file kept aside, if any
    } cases[] = {
        {"export onto a damaged database", folder + LongName(251),
         [&] { KovrelTest::WriteNoDatabase(folder + LongName(251)); },
         [&] { return ExportOnto(source, folder + LongName(251)); }, "true", ".damaged"},
        {"import of a file over one that may be a database", folder + LongName(247),
         [&] {
             KovrelTest::WriteNoDatabase(folder + LongName(247));
             QDir().mkpath(QString::fromStdString(InMaintain("from")));
             QFile text(QString::fromStdString(InMaintain("from/" + LongName(247))));
             text.open(QIODevice::WriteOnly);
             text.write("no database");
         },
         [&] {
             return ImportText([&](QString& error) {
                 return importer.ImportDirFile2x(
                     error, QString::fromStdString(InMaintain("from/" + LongName(247))),
                     QString::fromStdString("maintain/" + sub));
             });
         },
         "true ", ".replaced"},
        {"check of a file that is no database", checkedDatabase,
         [&] {
             QFile noise(QString::fromStdString(checkedDatabase));
             noise.open(QIODevice::WriteOnly);
             noise.write(QByteArray(1000, 'x'));
         },
         check, "true ", ".not-a-database"},
        {"check of a database without a version", checkedDatabase,
         [&] { MakeDatabase(checkedDatabase, "", "client", ""); }, check, "true ", ".unversioned"},
        {"check migrating a database", checkedDatabase,
         [&] { MakeDatabase(checkedDatabase, "", "client", "1.0.0.0"); }, check, "true ", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeDatabase(source, "", "client", "2.0.0.0", "exported");
        MakeUnderLongName(checkedBenchmark, "", "client", "2.0.0.0");
        c.make();
        const QByteArray before = FileHash(c.target);
        const std::string targetFolder = c.target.substr(0, c.target.rfind('/') + 1);
        const std::set<std::string> around = InFolder(targetFolder);
        EXPECT_EQ(c.run(), c.expected);
        std::set<std::string> added;
        for (const std::string& entry : InFolder(targetFolder)) {
            if (around.count(entry) == 0) added.insert(entry);
        }
        if (c.kept == nullptr) {
            EXPECT_EQ(Rows(c.target, ""), std::vector<std::string>{"migrated original"});
            EXPECT_TRUE(added.empty());
        } else if (added.size() != 1) {
            ADD_FAILURE() << added.size() << " files added, not the one kept";
        } else {
            const std::string kept = *added.begin();
            EXPECT_LE(kept.size(), static_cast<size_t>(NAME_MAX));
            EXPECT_EQ(kept.substr(kept.size() - std::strlen(c.kept)), c.kept);
            EXPECT_EQ(FileHash(targetFolder + kept), before);
            std::remove((targetFolder + kept).c_str());
        }
        std::remove(c.target.c_str());
    }
}

// A sidecar that an older version moved aside beside its temporary file is kept under a name that
// says it was stranded; where that rename fails (a folder stands there), it stays where it is for
// the next run, with a log line, and is never removed as a stale temporary file.
TEST_F(ShortWait, ASidecarAnOlderVersionMovedAsideIsNeverLost) {
    const std::string source = InMaintain("source.db");
    MakeDatabase(source, "", "client", "2.0.0.0", "exported");
    const std::string moved = database + ".kovrel-0123456789abcdef.old-journal";
    const std::string stranded = database + ".stranded-journal";
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "a folder where it is kept" : "nothing in the way");
        MakeDatabase(database, "k", "client", "1.0.0.0");
        {
            QFile left(QString::fromStdString(moved));
            ASSERT_TRUE(left.open(QIODevice::WriteOnly));
            left.write(QByteArray(4096, 'j'));
        }
        const QByteArray bytes = FileHash(moved);
        if (blocked) {
            ASSERT_TRUE(QDir().mkpath(QString::fromStdString(stranded + "/in")));
        }
        EXPECT_EQ(ExportOnto(source, database), "true");
        EXPECT_EQ(ReadData(database, "k"), "exported");
        EXPECT_EQ(FileHash(blocked ? moved : stranded), bytes);
        EXPECT_EQ(exists(moved), blocked);
        QDir(QString::fromStdString(stranded)).removeRecursively();
        std::remove(stranded.c_str());
        std::remove(moved.c_str());
    }
}

// A database that takes a much smaller content in place is left no larger than that content
// needs, as SQLite's backup would leave it.
TEST_F(ShortWait, ADatabaseThatTakesASmallerContentShrinks) {
    const std::string source = InMaintain("source.db");
    MakeDatabase(source, "", "client", "2.0.0.0", "exported");
    MakeDatabase(imported, "", "client", "1.0.0.0");
    {
        Lumstore::CSQLite3Conn conn;
        conn.Open(imported, false, "");
        conn.Execute(
            "INSERT INTO Data SELECT hex(randomblob(1000)) FROM (WITH RECURSIVE n(i) AS (SELECT 1 "
            "UNION ALL SELECT i + 1 FROM n WHERE i < 2000) SELECT i FROM n);");
    }
    Importer importer;
    EXPECT_EQ(ImportText([&](QString& error) {
                  return importer.ImportSingleDB2x(error, QString::fromStdString(source),
                                                   QString::fromStdString(name));
              }),
              "true ");
    EXPECT_EQ(ReadData(imported, ""), "exported");
    EXPECT_LE(QFileInfo(QString::fromStdString(imported)).size(),
              QFileInfo(QString::fromStdString(source)).size());
}

// ---- Sidecars carried in without a key ----------------------------------------------------

// Copies a database and its sidecars into folder.
std::string CopyWithSidecars(const std::string& path, const QString& folder) {
    const std::string copy = folder.toStdString() + "/copy.db";
    for (const char* suffix : {"", "-wal", "-journal"}) {
        QFile::copy(QString::fromStdString(path + suffix), QString::fromStdString(copy + suffix));
    }
    return copy;
}

TEST_F(ShortWait, SidecarsCarriedInWithoutAKeyGiveWhatSQLiteGives) {
    // What a killed writer left (committed frames in a -wal, or a hot journal of a transaction
    // it did not finish), carried into the main file without the key, must give the bytes that
    // SQLite's own checkpoint or rollback gives with the key.
    const std::string target = InMaintain("target.db");
    for (const int rows : {1, 40, 300}) {
        for (const bool wal : {true, false}) {
            SCOPED_TRACE(std::to_string(rows) + (wal ? " rows in the -wal" : " rows journalled"));
            for (const QString& left : Beside(target)) {
                QFile::remove(QString::fromStdString(InMaintain(left.toStdString())));
            }
            MakeDatabase(target, "key", "client", "1.0.0.0", std::string(3000, 'o'));
            {
                Peer peer(
                    {target, "key", wal ? "crash-wal" : "crash-journal", std::to_string(rows)});
                ASSERT_EQ(peer.Line(), "ready");
            }
            ASSERT_TRUE(Kovrel::DBFile::KindOf(target + (wal ? "-wal" : "-journal")) ==
                        Kovrel::DBFile::Kind::File);
            QTemporaryDir bySQLite, byUs;
            const std::string theirs = CopyWithSidecars(target, bySQLite.path());
            const std::string ours = CopyWithSidecars(target, byUs.path());
            {
                Lumstore::CSQLite3Conn conn;
                conn.Open(theirs, true, "key");
                conn.Execute(wal ? "PRAGMA wal_checkpoint(TRUNCATE);"
                                 : "SELECT count(*) FROM Data;");
            }
            {
                const Kovrel::DBFile::CDatabaseLock held(ours);
                ASSERT_TRUE(held.IsHeld());
                EXPECT_TRUE(Kovrel::DBFile::SettleSidecars(ours, held.File()));
            }
            EXPECT_EQ(Beside(ours), QStringList{"copy.db"});
            EXPECT_EQ(FileHash(ours), FileHash(theirs));
            EXPECT_EQ(Rows(ours, "key").size(), wal ? 1u + rows : 1u);
        }
    }
}

// ---- What a folder import puts over a file of an unknown key ------------------------------

TEST_F(ShortWait, FolderImportKeepsAsideWhatMayBeADatabaseOfAnotherKey) {
    const std::string named = InMaintain("client.db");  // the source, named as the target
    const std::string random = InMaintain("random.bin");
    ASSERT_TRUE(KovrelTest::WriteNoDatabase(random));
    Importer importer;
    struct Case {
        const char* what;
        std::function<void()> arrange;  // what stands at the target
        bool keptAside;
    } cases[] = {
        {"a database of another key",
         [&] { MakeDatabase(database, "not ours", "client", "1.0.0.0"); }, true},
        {"a short text",
         [&] {
             QFile text(QString::fromStdString(database));
             ASSERT_TRUE(text.open(QIODevice::WriteOnly));
             text.write("notes");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& left : Beside(database)) {
            QFile::remove(QDir(folder.path()).filePath(left));
        }
        c.arrange();
        const QByteArray before = FileHash(database);
        QFile::remove(QString::fromStdString(named));
        QFile::copy(QString::fromStdString(random), QString::fromStdString(named));
        EXPECT_EQ(ImportText([&](QString& error) {
                      return importer.ImportDirFile2x(error, QString::fromStdString(named),
                                                      QString::fromStdString(sub));
                  }),
                  "true ");
        EXPECT_EQ(FileHash(database), FileHash(random));
        if (c.keptAside) {
            EXPECT_EQ(Beside(database), (QStringList{"client.db", "client.db.replaced"}));
            EXPECT_EQ(FileHash(database + ".replaced"), before);
            EXPECT_EQ(ReadData(database + ".replaced", "not ours"), "original");
        } else {
            EXPECT_EQ(Beside(database), QStringList{"client.db"});
        }
    }
}

// The same file that is no database, imported into a folder again and again: the folder keeps
// at most one old copy, and where the first file replaced was a database of another key, that
// database is the copy kept.
TEST_F(ShortWait, RepeatedFolderImportsKeepAtMostOneOldCopy) {
    const std::string named = InMaintain("client.db");
    ASSERT_TRUE(KovrelTest::WriteNoDatabase(named));
    Importer importer;
    for (const bool databaseFirst : {false, true}) {
        SCOPED_TRACE(databaseFirst ? "over a database of another key" : "into an empty folder");
        QDir dir(folder.path());
        for (const QString& left : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            dir.remove(left);
        }
        if (databaseFirst) MakeDatabase(database, "not ours", "client", "1.0.0.0");
        const QByteArray before = FileHash(database);
        for (int i = 0; i < 10; ++i) {
            ASSERT_EQ(ImportText([&](QString& error) {
                          return importer.ImportDirFile2x(error, QString::fromStdString(named),
                                                          QString::fromStdString(sub));
                      }),
                      "true ");
        }
        EXPECT_EQ(FileHash(database), FileHash(named));
        QStringList aside = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        aside.removeAll("client.db");
        EXPECT_LE(aside.size(), 1) << aside.join(' ').toStdString();
        if (databaseFirst) {
            ASSERT_EQ(aside.size(), 1);
            EXPECT_EQ(FileHash(dir.filePath(aside[0]).toStdString()), before);
        }
    }
}

TEST_F(ShortWait, ImportOfAFifoFailsAtOnce) {
    // A FIFO in a source's place would hold a blocking open until some writer came.
    const std::string fifo = InMaintain("source.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Importer importer;
    const std::function<bool(QString&)> imports[] = {
        [&](QString& error) {
            return importer.ImportSingleDB2x(error, QString::fromStdString(fifo),
                                             QString::fromStdString(name));
        },
        [&](QString& error) {
            return importer.ImportDirFile2x(error, QString::fromStdString(fifo),
                                            QString::fromStdString(sub));
        },
    };
    for (const auto& import : imports) {
        std::string text;
        EXPECT_TRUE(KovrelTest::ReturnsWithoutAWriter(fifo, [&] { text = ImportText(import); }));
        EXPECT_EQ(text, "false ImportingDatabaseFailed;CantCopyDatabase");
    }
    // The copy itself, as after an import's check of a source that a FIFO has replaced since.
    const std::string copy = InMaintain("copy");
    QFile(QString::fromStdString(copy)).open(QIODevice::WriteOnly);
    bool copied = true;
    EXPECT_TRUE(KovrelTest::ReturnsWithoutAWriter(
        fifo, [&] { copied = Kovrel::DBFile::CopyContents(fifo, copy); }));
    EXPECT_FALSE(copied);
}

// A FIFO named like one of the library's own files beside a database (a temporary that a killed
// writer left, the zore copy) would hold a blocking open, and the guard's mutex, so every database
// call of the process, until some writer came: each change goes on at once, and leaves it alone.
TEST_F(ShortWait, AFifoNamedLikeTheLibrarysOwnFilesBlocksNoChange) {
    ScopedStaticKey staticKey("s3cret");
    const std::string source = InMaintain("source.db");
    const std::string temporary = ".kovrel-0123456789abcdef";
    const struct {
        const char* what;
        std::string fifo;
        std::function<std::string()> run;
        const char* expected;
    } cases[] = {
        {"re-key", database + temporary,
         [&] {
             return Threw(
                 [&] { return Kovrel::ChangeDbPasswd("s3cret", "new", database.c_str()); });
         },
         "true"},
        {"export", database + temporary, [&] { return ExportOnto(source, database); }, "true"},
        {"import", imported + temporary, [&] { return ImportAs(source, name); }, "true "},
        {"check", benchmark,
         [&] {
             CheckImpl impl(name, "s3cret");
             return CheckText(impl);
         },
         "false FailedToCopyTheBasicDatabase;TheBasicDatabaseIsNotApplicable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeDatabase(source, "", "client", "2.0.0.0", "exported");
        MakeDatabase(database, "s3cret", "client", "1.0.0.0");
        MakeDatabase(imported, "", "client", "1.0.0.0");
        std::remove(benchmark.c_str());
        ASSERT_EQ(::mkfifo(c.fifo.c_str(), 0600), 0);
        std::string answer;
        EXPECT_TRUE(KovrelTest::ReturnsWithoutAWriter(c.fifo, [&] { answer = c.run(); }));
        EXPECT_EQ(answer, c.expected);
        struct stat info {};
        EXPECT_TRUE(::lstat(c.fifo.c_str(), &info) == 0 && S_ISFIFO(info.st_mode));
        std::remove(c.fifo.c_str());
    }
}

// The zore copy's lock serialises a check and an import of one database. Where something that
// cannot be locked stands at its path (a FIFO, a folder), the import must not go on as if it held
// the lock: it fails, the database as it was, and nothing waits for a writer of the FIFO.
TEST_F(ShortWait, AnImportWhoseCheckLockCannotBeTakenChangesNothing) {
    const std::string source = InMaintain("source.db");
    const struct {
        const char* what;
        std::function<int()> make;
    } locks[] = {
        {"a FIFO", [&] { return ::mkfifo(benchmark.c_str(), 0600); }},
        {"a folder", [&] { return ::mkdir(benchmark.c_str(), 0700); }},
    };
    for (const auto& lock : locks) {
        SCOPED_TRACE(lock.what);
        MakeDatabase(source, "", "client", "2.0.0.0", "exported");
        MakeDatabase(imported, "", "client", "1.0.0.0");
        std::remove(benchmark.c_str());
        ASSERT_EQ(lock.make(), 0);
        std::string answer;
        const auto import = [&] { answer = ImportAs(source, name); };
        if (std::string(lock.what) == "a FIFO") {
            EXPECT_TRUE(KovrelTest::ReturnsWithoutAWriter(benchmark, import));
        } else {
            import();
        }
        EXPECT_EQ(answer, "false ImportingDatabaseFailed;CantCopyDatabase");
        EXPECT_EQ(ReadData(imported, ""), "original");
        std::remove(benchmark.c_str());
    }
}

// ---- The version read waits ---------------------------------------------------------------

TEST_F(ShortWait, TheCheckWaitsForADatabaseHeldBriefly) {
    // A peer that writes now and then holds the database for a moment: the check waits for it
    // as every other step does, and does not report it in use.
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    MakeDatabase(database, "", "client", "2.0.0.0");
    Lumstore::CSQLite3Conn holder;
    holder.Open(database, false, "");
    holder.Execute("BEGIN EXCLUSIVE;");
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        holder.Execute("COMMIT;");
    });
    CheckImpl impl(name, "");
    EXPECT_EQ(CheckText(impl), "true ");
    release.join();
}

// ---- A host without SQLCipher -------------------------------------------------------------

// Only where the library loads its SQLCipher itself: a host that links one has it loaded.
#ifdef KOVREL_FAKE_SQLCIPHER_DIR
TEST(WithoutSQLCipher, EveryCallGivesFalseWithItsTextAndChangesNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.path().toStdString();
    ASSERT_TRUE(QDir(folder.path()).mkpath("imports"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("maintain"));
    MakeDatabase(path + "/source.db", "", "client", "2.0.0.0", "new");
    MakeDatabase(path + "/imports/source.db", "", "client", "1.0.0.0", "old");
    const QByteArray before = FileHash(path + "/imports/source.db");
    const std::string command = "LD_LIBRARY_PATH='" KOVREL_FAKE_SQLCIPHER_DIR "' '" +
                                std::string(KOVREL_DB_WITHOUT_SQLCIPHER) + "' '" + path + "' 2>&1";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string printed;
    char buffer[256];
    while (fgets(buffer, sizeof(buffer), out) != nullptr) printed += buffer;
    const int status = pclose(out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << printed;
    // Log lines may come first; the three results are the lines that start with the result.
    std::vector<std::string> results;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("true ", 0) == 0 || line.rfind("false ", 0) == 0) results.push_back(line);
    }
    EXPECT_EQ(results, (std::vector<std::string>{
                           "false ImportingDatabaseFailed;TheDatabaseLibraryCantBeLoaded",
                           "false ImportingDatabaseFailed;TheDatabaseLibraryCantBeLoaded",
                           "false FailedToReadTheDatabase;TheDatabaseLibraryCantBeLoaded"}))
        << printed;
    EXPECT_EQ(FileHash(path + "/imports/source.db"), before);
    EXPECT_FALSE(QFile::exists(folder.path() + "/maintain/client.db"));
}
#endif

}  // namespace
