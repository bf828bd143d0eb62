// Faults on real database files: what cannot be read is kept byte for byte, what is replaced is
// replaced whole, and a process killed at any write leaves files that the next run completes.

#include <Kovrel/DBOperation/DBFile.h>
#include <Kovrel/DBOperation/DBParser.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstddef>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "DBOperation/DBCheckSupport.h"
#include "DBOperation/DBKillHook.h"
#include "QuorixGUIToolkit/ToolkitUtil.h"

using KovrelTest::Beside;
using KovrelTest::Call;
using KovrelTest::CheckImpl;
using KovrelTest::ChildEnd;
using KovrelTest::DBCheckTest;
using KovrelTest::FileHash;
using KovrelTest::MakeDatabase;
using KovrelTest::Opens;
using KovrelTest::ReadData;
using KovrelTest::RunInChild;
using KovrelTest::ScopedStaticKey;

namespace {

// ---- Child processes --------------------------------------------------------------------------

// Kills the calling process at its n-th file-changing system call, before that call runs.
void KillAtWrite(long n) {
    KovrelTest::KillAtCall(KovrelTest::kEveryCall, n);
}

// Files may grow to limit bytes; a larger write fails as on a full disk.
void LimitFileSize(rlim_t limit) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit bound{limit, limit};
    setrlimit(RLIMIT_FSIZE, &bound);
}

// Runs as a user without privileges, so that permissions hold even for a test run as root.
void DropPrivileges() {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(4);
}

std::string CheckText(CheckImpl& impl) {
    const bool ok = impl.CheckDB();
    return (ok ? "true " : "false ") + impl.error.toStdString();
}

void WriteBytes(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray RandomBytes(int size) {
    std::mt19937 random(size);
    QByteArray bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

const std::string kLarge(256 * 1024, 'x');

// ---- The check on damaged, locked and foreign files --------------------------------------------

// What stands where the client database should be, and what the check must do with it.
struct DamageCase {
    const char* what;
    std::function<void(const std::string& database)> damage;
    bool succeeds;
    const char* error;
    const char* asideSuffix;  // where the old bytes are kept; null when they stay in place
};

TEST_F(DBCheckTest, DamagedDatabasesLoseNoByte) {
    // A negative size cuts the file in half.
    const auto truncateTo = [](qint64 size) {
        return [size](const std::string& db) {
            MakeDatabase(db, "", "client", "1.0.0.0", kLarge);
            const QString path = QString::fromStdString(db);
            ASSERT_TRUE(QFile::resize(path, size >= 0 ? size : QFileInfo(path).size() / 2));
        };
    };
    const DamageCase cases[] = {
        {"another key",
         [](const std::string& db) { MakeDatabase(db, "not ours", "client", "2.0.0.0"); }, false,
         "FailedToReadTheDatabase;TheDatabaseKeyDoesNotMatch", nullptr},
        {"random bytes, whole pages",
         [](const std::string& db) { WriteBytes(db, RandomBytes(8192)); }, false,
         "FailedToReadTheDatabase;TheDatabaseKeyDoesNotMatch", nullptr},
        {"random bytes, odd size", [](const std::string& db) { WriteBytes(db, RandomBytes(3000)); },
         true, "", ".not-a-database"},
        {"truncated to 1 byte", truncateTo(1), true, "", ".not-a-database"},
        {"truncated inside the header", truncateTo(60), true, "", ".not-a-database"},
        {"truncated at half", truncateTo(-1), true, "", ".not-a-database"},
        {"no Unit table",
         [](const std::string& db) {
             Lumstore::CSQLite3Conn conn;
             conn.Create(db, false, "");
             conn.Execute("CREATE TABLE Data(Value TEXT); INSERT INTO Data VALUES('mine');");
         },
         true, "", ".unversioned"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
        QFile::remove(QString::fromStdString(database));
        for (const QString& left : Beside(database))
            QFile::remove(QDir(folder.path()).filePath(left));
        c.damage(database);
        const QByteArray before = FileHash(database);

        CheckImpl impl(name, "");
        EXPECT_EQ(impl.CheckDB(), c.succeeds);
        EXPECT_EQ(impl.error.toStdString(), c.error);
        if (c.asideSuffix == nullptr) {
            EXPECT_EQ(FileHash(database), before);
        } else {
            EXPECT_EQ(FileHash(database + c.asideSuffix), before);
            EXPECT_EQ(ReadData(database, ""), "benchmark");
        }
        EXPECT_TRUE(exists(benchmark));
        QFile::remove(QString::fromStdString(database + ".not-a-database"));
        QFile::remove(QString::fromStdString(database + ".unversioned"));
    }
}

TEST_F(DBCheckTest, LockedFilesAreLeftAsTheyAre) {
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    MakeDatabase(database, "", "client", "1.0.0.0");
    const QByteArray databaseBefore = FileHash(database);
    const QByteArray benchmarkBefore = FileHash(benchmark);
    for (const std::string* locked : {&database, &benchmark}) {
        Lumstore::CSQLite3Conn holder;
        holder.Open(*locked, false, "");
        holder.Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;");

        CheckImpl impl(name, "");
        EXPECT_FALSE(impl.CheckDB());
        EXPECT_EQ(impl.error, locked == &database
                                  ? "FailedToReadTheDatabase;TheDatabaseIsInUseOrCantBeRead"
                                  : "FailedToCopyTheBasicDatabase;TheBasicDatabaseIsNotApplicable");
        EXPECT_EQ(Kovrel::CDBParser::GetLastErrorMsg(), "database is locked");
        EXPECT_TRUE(impl.migrations.empty());
        holder.Execute("ROLLBACK;");
    }
    EXPECT_EQ(FileHash(database), databaseBefore);
    EXPECT_EQ(FileHash(benchmark), benchmarkBefore);
    EXPECT_FALSE(exists(workCopy));
}

TEST_F(DBCheckTest, ReadOnlyFilesAndFoldersAreLeftAsTheyAre) {
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    MakeDatabase(database, "", "client", "1.0.0.0");
    const QByteArray before = FileHash(database);
    const QString client = folder.path();
    const QString maintain = QString::fromStdString(exeDir + "maintain/" + sub);
    QFile::setPermissions(maintain, QFileDevice::Permissions(0x7777));
    QFile::setPermissions(QString::fromStdString(benchmark), QFileDevice::Permissions(0x6666));

    struct Case {
        const char* what;
        QFileDevice::Permissions folderMode, fileMode;
        const char* expected;
    } cases[] = {
        {"read-only database", QFileDevice::Permissions(0x7777), QFileDevice::Permissions(0x4444),
         "false TheRemoteClientConfigurationFileDoesNotExistOrIsRead-only"},
        {"read-only folder", QFileDevice::Permissions(0x5555), QFileDevice::Permissions(0x6666),
         "false FailedToReplaceTheDatabase;TheDatabaseCantBeCopied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::setPermissions(QString::fromStdString(database), c.fileMode);
        QFile::setPermissions(client, c.folderMode);
        const ChildEnd end = RunInChild(DropPrivileges, [&] {
            CheckImpl impl(name, "");
            return CheckText(impl);
        });
        QFile::setPermissions(client, QFileDevice::Permissions(0x7777));
        EXPECT_EQ(end.text, c.expected);
        EXPECT_EQ(FileHash(database), before);
        EXPECT_EQ(ReadData(database, ""), "original");
    }
}

// An interrupted work copy beside a missing database may be all there is of it: where it cannot be
// kept aside, it stays where it was and nothing is restored over it (the next check would remove
// it as an interrupted migration), and the check says it failed.
TEST_F(DBCheckTest, AWorkCopyThatCannotBeKeptAsideStopsTheRestore) {
    const std::string unfinished = workCopy + ".unfinished";
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    MakeDatabase(workCopy, "", "client", "2.0.0.0", "all there is");
    // The name it would be kept under is a folder's.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(unfinished + "/taken")));
    for (int run = 0; run < 2; ++run) {
        CheckImpl impl(name, "");
        EXPECT_EQ(CheckText(impl), "false FailedToReplaceTheDatabase;TheDatabaseCantBeCopied");
        EXPECT_FALSE(exists(database));
        EXPECT_EQ(Opens(workCopy, "") ? ReadData(workCopy, "") : "gone", "all there is");
    }
    ASSERT_TRUE(QDir(QString::fromStdString(unfinished)).removeRecursively());
    {
        CheckImpl impl(name, "");
        EXPECT_EQ(CheckText(impl), "true ");
        EXPECT_EQ(ReadData(database, ""), "benchmark");
        EXPECT_EQ(ReadData(unfinished, ""), "all there is");
    }
}

// A finished copy that an older version left for a missing database, when neither the database's
// name nor its own takes it back: kept beside the database, never under a name that the next
// change removes as abandoned.
TEST_F(DBCheckTest, AFinishedCopyThatCannotGoBackIsKeptBesideTheDatabase) {
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    MakeDatabase(finishedCopy, "", "client", "2.0.0.0", "migrated earlier");
    const ChildEnd end = RunInChild(
        [&] {
            KovrelTest::RefuseRenamesOnto({database, finishedCopy});
        },
        [&] {
            CheckImpl impl(name, "");
            return CheckText(impl);
        });
    EXPECT_EQ(end.text, "false FailedToReplaceTheDatabase;TheDatabaseCantBeCopied");
    EXPECT_FALSE(exists(database));
    Kovrel::DBFile::RemoveStaleTemporaries(database);
    const std::string kept = database + ".unfinished";
    EXPECT_EQ(Opens(kept, "") ? ReadData(kept, "") : "gone", "migrated earlier");
    EXPECT_EQ(Beside(database), QStringList{"client.db.unfinished"});
}

TEST_F(DBCheckTest, TwoChecksAtOnceMigrateOnce) {
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    MakeDatabase(database, "", "client", "1.0.0.0");
    CheckImpl first(name, ""), second(name, "");
    bool firstOk = false, secondOk = false;
    std::thread a([&] { firstOk = first.CheckDB(); });
    std::thread b([&] { secondOk = second.CheckDB(); });
    a.join();
    b.join();
    EXPECT_TRUE(firstOk);
    EXPECT_TRUE(secondOk);
    EXPECT_EQ(first.migrations.size() + second.migrations.size(), 1u);
    EXPECT_EQ(ReadData(database, ""), "migrated original");
    EXPECT_FALSE(exists(workCopy));
}

// ---- A full disk ------------------------------------------------------------------------------

TEST_F(DBCheckTest, FullDiskLeavesEveryTargetAsItWas) {
    ScopedStaticKey staticKey("");
    const std::string large = exeDir + "maintain/" + sub + "/large.db";
    MakeDatabase(large, "", "large", "2.0.0.0", kLarge);
    MakeDatabase(database, "old", "client", "1.0.0.0", "previous");
    MakeDatabase(benchmark, "", "client", "2.0.0.0", kLarge);
    QuorixGUIToolkit::SetTargetPath(QString::fromStdString(exeDir + "maintain/" + sub));

    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<std::string()> operation;
        const char* expected;
    } cases[] = {
        {"export", [] {},
         [&] {
             return Call(
                 [&] { return Kovrel::CopyAndEncryptDB("k", 1, large.c_str(), database.c_str()); });
         },
         "threw disk I/O error"},
        {"re-key of a large database",
         [&] { MakeDatabase(database, "old", "client", "1.0.0.0", kLarge); },
         [&] {
             return Call([&] { return Kovrel::ChangeDbPasswd("old", "new", database.c_str()); });
         },
         "threw disk I/O error"},
        {"check restoring a large zore copy", [&] { WriteBytes(database, RandomBytes(3000)); },
         [&] {
             CheckImpl impl(name, "");
             return CheckText(impl);
         },
         "false FailedToCopyTheBasicDatabase;TheDatabaseCantBeCopied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const QByteArray before = FileHash(database);
        const ChildEnd end = RunInChild([] { LimitFileSize(64 * 1024); }, c.operation);
        EXPECT_EQ(end.text, c.expected);
        EXPECT_EQ(FileHash(database), before);
        EXPECT_EQ(Beside(database), QStringList{"client.db"});
    }

    // An import into "maintain/" keeps the database that stands there.
    struct Importer : Kovrel::CDBImportImplHelper {
        using CDBImportImplHelper::ImportSingleDB2x;
    } importer;
    const std::string imported = exeDir + "maintain/" + sub + "/imported.db";
    MakeDatabase(imported, "", "client", "1.0.0.0", "previous");
    const QByteArray before = FileHash(imported);
    const ChildEnd end = RunInChild([] { LimitFileSize(64 * 1024); },
                                    [&] {
                                        QString error;
                                        const bool ok = importer.ImportSingleDB2x(
                                            error, QString::fromStdString(large),
                                            QString::fromStdString(sub + "/imported.db"));
                                        return (ok ? "true " : "false ") + error.toStdString();
                                    });
    EXPECT_EQ(end.text, "false ImportingDatabaseFailed;CantCopyDatabase");
    EXPECT_EQ(FileHash(imported), before);
    EXPECT_EQ(Beside(imported), QStringList{"imported.db"});
    QuorixGUIToolkit::SetTargetPath(QString());
}

// A disk that fills while a database is changed in place: the file stays as it was and the answer
// says the disk is full, not only that something failed.
TEST_F(DBCheckTest, AFullDiskIsAnsweredAsOne) {
    ScopedStaticKey staticKey("s3cret");
    const std::string source = exeDir + "maintain/" + sub + "/source.db";
    MakeDatabase(source, "", "client", "2.0.0.0", kLarge);
    const struct Case {
        const char* what;
        const char* key;
        std::function<std::string()> operation;
    } cases[] = {
        {"re-key", "old",
         [&] {
             return Call([&] { return Kovrel::ChangeDbPasswd("old", "new", database.c_str()); });
         }},
        {"export onto a database of the static key", "s3cret",
         [&] {
             return Call([&] {
                 return Kovrel::CopyAndEncryptDB("k", 1, source.c_str(), database.c_str());
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeDatabase(database, c.key, "client", "1.0.0.0", kLarge);
        const QByteArray before = FileHash(database);
        const ChildEnd end = RunInChild([] { KovrelTest::FillDiskAfter(64 * 1024); }, c.operation);
        EXPECT_EQ(end.text, "threw database or disk is full");
        EXPECT_EQ(FileHash(database), before);
        EXPECT_EQ(Beside(database), QStringList{"client.db"});
    }
}

// ---- Killed at every write ----------------------------------------------------------------------

// Kills a child running operation at its 1st, 2nd, ... write until one run completes. After each
// kill, settle (the next run) must find the files whole: afterKill checks them.
void KillAtEveryWrite(const std::function<void()>& arrange,
                      const std::function<std::string()>& operation,
                      const std::function<void()>& afterKill) {
    for (long n = 1;; ++n) {
        ASSERT_LT(n, 2000) << "the operation never completed";
        arrange();
        const ChildEnd end = RunInChild([n] { KillAtWrite(n); }, operation);
        ASSERT_TRUE(end.killed || end.exitCode == 0) << "child ended with " << end.exitCode;
        SCOPED_TRACE("killed at write " + std::to_string(n));
        afterKill();
        if (!end.killed) return;
    }
}

// The rows of table Data of the database at path, keyed with key.
std::string RowCount(const std::string& path, const std::string& key) {
    Lumstore::CSQLite3Conn conn;
    conn.Open(path, true, key);
    Lumstore::CSQLite3Recordset count;
    conn.Execute("SELECT count(*) FROM Data;", count);
    return count.GetString(0);
}

// Leaves committed rows in the -wal of the database at path only, as a writer does that dies
// before the last connection checkpoints.
void AddRowsInWalOnly(const std::string& path, const std::string& key, int rows) {
    RunInChild([] {},
               [&]() -> std::string {
                   Lumstore::CSQLite3Conn conn;
                   conn.Open(path, true, key);
                   conn.Execute("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;");
                   for (int i = 0; i < rows; ++i) conn.Execute("INSERT INTO Data VALUES('wal');");
                   _exit(0);
               });
}

TEST_F(DBCheckTest, KilledCheckIsCompletedByTheNextOne) {
    ScopedStaticKey staticKey("s3cret");
    // In rollback mode, and in WAL mode with rows that only the -wal holds.
    for (const int walRows : {0, 10}) {
        SCOPED_TRACE(walRows == 0 ? "rollback mode" : "WAL mode");
        const std::string rows = std::to_string(1 + walRows);
        KillAtEveryWrite(
            [&] {
                QDir(QString::fromStdString(exeDir + "maintain/" + sub)).removeRecursively();
                QDir().mkpath(QString::fromStdString(exeDir + "maintain/" + sub));
                for (const QString& left : Beside(database)) {
                    QFile::remove(QDir(folder.path()).filePath(left));
                }
                MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
                MakeDatabase(database, "s3cret", "client", "1.0.0.0");
                if (walRows > 0) AddRowsInWalOnly(database, "s3cret", walRows);
            },
            [&] {
                CheckImpl impl(name, "s3cret");
                impl.sourceKey = "s3cret";
                return CheckText(impl);
            },
            [&] {
                // The user's rows were never replaced by the zore copy's, nor lost.
                const std::string data = ReadData(database, "s3cret");
                EXPECT_TRUE(data == "original" || data == "migrated original") << data;
                EXPECT_EQ(RowCount(database, "s3cret"), rows);
                CheckImpl again(name, "s3cret");
                again.sourceKey = "s3cret";
                EXPECT_TRUE(again.CheckDB()) << again.error.toStdString();
                EXPECT_EQ(ReadData(database, "s3cret"), "migrated original");
                EXPECT_EQ(RowCount(database, "s3cret"), rows);
                EXPECT_EQ(Beside(database), QStringList{"client.db"});
                EXPECT_EQ(Beside(imported), QStringList{"client.db.benchmark"});
            });
    }
}

TEST_F(DBCheckTest, KilledExportImportAndReKeyLeaveOldOrNew) {
    const std::string source = exeDir + "maintain/" + sub + "/source.db";
    const auto oldOrNew = [&](const std::string& oldKey, const std::string& newKey,
                              const char* newData) {
        const bool old = Opens(database, oldKey) && ReadData(database, oldKey) == "previous";
        const bool complete = Opens(database, newKey) && ReadData(database, newKey) == newData;
        EXPECT_TRUE(old || complete);
    };
    const auto arrange = [&] {
        MakeDatabase(source, "", "client", "2.0.0.0", "exported");
        MakeDatabase(database, "old", "client", "1.0.0.0", "previous");
        QFile::remove(QString::fromStdString(database + ".damaged"));
    };
    {
        SCOPED_TRACE("export");
        KillAtEveryWrite(
            arrange,
            [&] {
                return Call([&] {
                    return Kovrel::CopyAndEncryptDB("new", 3, source.c_str(), database.c_str());
                });
            },
            [&] {
                oldOrNew("old", "new", "exported");
                EXPECT_TRUE(Kovrel::CopyAndEncryptDB("new", 3, source.c_str(), database.c_str()));
                EXPECT_EQ(ReadData(database, "new"), "exported");
                // A file that no known key opens is kept once, as it was, where it was renamed
                // over.
                EXPECT_EQ(ReadData(database + ".damaged", "old"), "previous");
                EXPECT_EQ(Beside(database), QStringList({"client.db", "client.db.damaged"}));
            });
    }
    {
        SCOPED_TRACE("re-key");
        KillAtEveryWrite(
            arrange,
            [&] {
                return Call([&] { return Kovrel::ChangeDbPasswd("old", "new", database.c_str()); });
            },
            [&] {
                oldOrNew("old", "new", "previous");
                // Run again from whichever key opens it: a run killed after its commit may leave
                // the journal that it kept until it let go of the lock (its header zeroed, so
                // that it is not hot), which the next re-key removes.
                EXPECT_TRUE(Kovrel::ChangeDbPasswd(Opens(database, "old") ? "old" : "new", "new",
                                                   database.c_str()));
                EXPECT_EQ(ReadData(database, "new"), "previous");
                EXPECT_EQ(Beside(database), QStringList{"client.db"});
            });
    }
    {
        SCOPED_TRACE("import");
        struct Importer : Kovrel::CDirFileImportImplHelper {
            using CDirFileImportImplHelper::ImportDirFile2x;
        } importer;
        const std::string target = exeDir + "maintain/" + sub + "/imports/source.db";
        QuorixGUIToolkit::SetTargetPath(QString::fromStdString(exeDir + "maintain/" + sub));
        const auto import = [&] {
            QString error;
            return importer.ImportDirFile2x(error, QString::fromStdString(source), "imports");
        };
        KillAtEveryWrite(
            [&] {
                arrange();
                QDir().mkpath(QString::fromStdString(exeDir + "maintain/" + sub + "/imports"));
                MakeDatabase(target, "", "client", "1.0.0.0", "previous");
            },
            [&] { return import() ? "true" : "false"; },
            [&] {
                const std::string data = ReadData(target, "");
                EXPECT_TRUE(data == "previous" || data == "exported") << data;
                EXPECT_TRUE(import());
                EXPECT_EQ(ReadData(target, ""), "exported");
                EXPECT_EQ(Beside(target), QStringList{"source.db"});
            });
        QuorixGUIToolkit::SetTargetPath(QString());
    }
}

// A WAL database whose -wal holds committed rows, left by a writer that died: killed at any
// write, the re-key leaves the old file (rows and all) or the new one, and never a sidecar of
// the old file beside the new one.
TEST_F(DBCheckTest, KilledReKeyOfAWalDatabaseLosesNoFrame) {
    const auto rows = [&](const std::string& key) { return RowCount(database, key); };
    KillAtEveryWrite(
        [&] {
            for (const QString& left : Beside(database)) {
                QFile::remove(QDir(folder.path()).filePath(left));
            }
            MakeDatabase(database, "old", "client", "1.0.0.0");
            AddRowsInWalOnly(database, "old", 30);
            ASSERT_GT(QFileInfo(QString::fromStdString(database + "-wal")).size(), 0);
        },
        [&] {
            return Call([&] { return Kovrel::ChangeDbPasswd("old", "new", database.c_str()); });
        },
        [&] {
            // The second run: the re-key again, or one to the same key once it is done.
            const std::string key = Opens(database, "old") ? "old" : "new";
            EXPECT_EQ(rows(key), "31");
            EXPECT_TRUE(Kovrel::ChangeDbPasswd(key, "new", database.c_str()));
            EXPECT_EQ(rows("new"), "31");
            EXPECT_EQ(Beside(database).join(" ").toStdString(), "client.db");
        });
}

}  // namespace
