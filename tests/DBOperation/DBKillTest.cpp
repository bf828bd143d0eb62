// Every replace killed at each of its renames, unlinks, flushes, truncations, mode and owner
// changes and at spread points of its writes, on real SQLCipher files, in rollback mode, in WAL
// mode, in WAL mode with another process committing, and in WAL mode after a writer died with
// rows only in its -wal. After each kill the files must stand for the complete old or the
// complete new content, the library's recovery must keep what was committed since, and the next
// run must finish the work with every committed row, the key and the journal mode. A plain
// target that gets a key is renamed over (SQLCipher cannot encrypt in place): its journal mode
// must come through every kill too.
//
// The points of writes are spread; KOVREL_DB_KILL_SWEEP=full kills at every write
// (scripts/db-kill-sweep.sh).

#include <Kovrel/DBOperation/DBFile.h>
#include <Kovrel/DBOperation/DBParser.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DBOperation/DBCheckSupport.h"
#include "DBOperation/DBKillHook.h"
#include "DBOperation/DBPeerSupport.h"
#include "QuorixGUIToolkit/ToolkitUtil.h"

using KovrelTest::Beside;
using KovrelTest::Call;
using KovrelTest::CheckImpl;
using KovrelTest::ChildEnd;
using KovrelTest::DBCheckTest;
using KovrelTest::MakeDatabase;
using KovrelTest::Peer;
using KovrelTest::ReadWhole;
using KovrelTest::Rows;
using KovrelTest::RunKilled;
using KovrelTest::ScopedStaticKey;

namespace {

// ---- Files --------------------------------------------------------------------------------

std::string JournalMode(const std::string& path, const std::string& key) {
    Lumstore::CSQLite3Conn conn;
    conn.Open(path, !key.empty(), key);
    Lumstore::CSQLite3Recordset mode;
    conn.Execute("PRAGMA journal_mode;", mode);
    return mode.GetString(0);
}

// Whether the file begins with a plain database's header: which key the check's migration reads
// it with. Read before the check, so that no descriptor of it is open while the library works.
bool PlainHeader(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

// Committed rows that only the -wal holds, left by a writer that died.
void AddRowsInWalOnly(const std::string& path, const std::string& key, int rows) {
    RunKilled(0, 0, [&]() -> std::string {
        Lumstore::CSQLite3Conn conn;
        conn.Open(path, !key.empty(), key);
        conn.Execute("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;");
        for (int i = 0; i < rows; ++i) {
            conn.Execute("INSERT INTO Data VALUES('wal " + std::to_string(i) + "');");
        }
        _exit(0);
    });
}

// ---- The table ----------------------------------------------------------------------------

enum class Mode { Rollback, Wal, WalWithPeer, WalAfterDeath };

struct Scenario {
    const char* op;  // re-key, export, import, check, folder-import
    Mode mode;
    // The target is plain and gets a key (export, check): a new file is renamed over it.
    bool plainTarget = false;
    // "maintain/" lies on another file system (a tmpfs) than the database (check).
    bool maintainElsewhere = false;
};

std::string ScenarioName(const ::testing::TestParamInfo<Scenario>& info) {
    std::string op = info.param.op;
    for (char& c : op) {
        if (c == '-') c = '_';
    }
    const char* modes[] = {"Rollback", "Wal", "WalWithPeer", "WalAfterDeath"};
    return op + (info.param.plainTarget ? "_over_plain" : "") +
           (info.param.maintainElsewhere ? "_maintain_on_tmpfs_" : "_") +
           modes[static_cast<int>(info.param.mode)];
}

// Printed as its name, so that the test's name stays the same from one listing to the next.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << ScenarioName(::testing::TestParamInfo<Scenario>(scenario, 0));
}

class KillTable : public DBCheckTest, public ::testing::WithParamInterface<Scenario> {
public:
    void SetUp() override {
        DBCheckTest::SetUp();
        if (GetParam().maintainElsewhere) {
            // The test's folder under "maintain/" becomes a link to a folder on a tmpfs.
            const QString inMaintain = QString::fromStdString(exeDir + "maintain/" + sub);
            ASSERT_TRUE(elsewhere.isValid());
            ASSERT_TRUE(QDir(inMaintain).removeRecursively());
            ASSERT_TRUE(QFile::link(elsewhere.path(), inMaintain));
        }
        Kovrel::DBFile::SetInUseWaitMs(2000);
        QuorixGUIToolkit::SetTargetPath(QString::fromStdString(exeDir));
        const std::string op = GetParam().op;
        source = exeDir + "maintain/" + sub + "/source.db";
        if (op == "re-key") {
            target = database, oldKey = "old", newKey = "new", carries = true;
        } else if (op == "export") {
            target = database, oldKey = "old", newKey = "k", carries = false;
        } else if (op == "import") {
            target = imported, oldKey = "", newKey = "", carries = false;
        } else if (op == "folder-import") {
            // A file that is no database over one of a key the library does not know: the old
            // file is kept aside (a second link) before the new one takes its name.
            source = imported;
            target = database, oldKey = "not ours", newKey = "", carries = false;
        } else {
            target = database, oldKey = "s3cret", newKey = "s3cret", carries = true;
        }
        if (GetParam().plainTarget) oldKey.clear();
        // The export over a key it does not know cannot read the old file's journal mode, and a
        // file that is no database has none.
        keepsMode = op != "folder-import" && (op != "export" || GetParam().plainTarget);
    }
    void TearDown() override {
        Kovrel::DBFile::SetInUseWaitMs(5000);
        QuorixGUIToolkit::SetTargetPath(QString());
        if (GetParam().maintainElsewhere) {
            QFile::remove(QString::fromStdString(exeDir + "maintain/" + sub));
        }
        DBCheckTest::TearDown();
    }

    QTemporaryDir elsewhere{"/dev/shm/kovrel-maintain-XXXXXX"};

    bool Wal() const { return GetParam().mode != Mode::Rollback; }

    // The replaced file, the keys that open it before and after, and whether the operation
    // carries the old file's rows into the new one.
    std::string source, target, oldKey, newKey;
    bool carries = false;
    bool keepsMode = false;
    std::vector<std::string> initial;

    void Arrange() {
        for (const std::string* path : {&database, &imported, &source}) {
            for (const QString& left : Beside(*path)) {
                const QString file = QFileInfo(QString::fromStdString(*path)).dir().filePath(left);
                QFile::remove(file);
                QDir(file).removeRecursively();
            }
        }
        MakeDatabase(target, oldKey, "client", "1.0.0.0");
        {
            Lumstore::CSQLite3Conn conn;
            conn.Open(target, !oldKey.empty(), oldKey);
            conn.Execute("BEGIN;");
            for (int i = 1; i < 10; ++i) {
                conn.Execute("INSERT INTO Data VALUES('row " + std::to_string(i) + "');");
            }
            conn.Execute("COMMIT;");
            if (Wal()) conn.Execute("PRAGMA journal_mode = WAL;");
        }
        initial = Rows(target, oldKey);
        if (GetParam().mode == Mode::WalAfterDeath) {
            AddRowsInWalOnly(target, oldKey, 10);
            for (int i = 0; i < 10; ++i) initial.push_back("wal " + std::to_string(i));
        }
        if (GetParam().op == std::string("check")) {
            MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
        }
        if (FolderImport()) {
            ASSERT_TRUE(KovrelTest::WriteNoDatabase(source));
            return;
        }
        MakeDatabase(source, "", "client", "2.0.0.0",
                     GetParam().op == std::string("import") ? "imported" : "exported");
    }

    bool FolderImport() const { return GetParam().op == std::string("folder-import"); }

    // The files that stand for the old target of a folder import: the target while it has not
    // been replaced, and what was kept aside. Each must hold every row of the old one, and one of
    // them each row a peer was told it committed.
    void ExpectOldKept(bool finished, const std::vector<int>& reported) {
        std::vector<std::string> found;
        const bool oldInPlace = !finished && ReadWhole(target, oldKey, found);
        if (!oldInPlace && KovrelTest::FileHash(target) != KovrelTest::FileHash(source)) {
            ADD_FAILURE() << "the target is neither the old file nor the new one";
            return;
        }
        std::vector<std::string> standing;
        if (oldInPlace) standing.push_back(target);
        const QString folder = QFileInfo(QString::fromStdString(target)).path() + "/";
        // A killed writer's temporary file may stay until the next run starts; the next run keeps
        // the first one's file aside too, since it may be a database as well.
        for (const QString& left : Beside(target)) {
            if (left == "client.db") continue;
            const std::string path = (folder + left).toStdString();
            if (left.startsWith("client.db.replaced") &&
                KovrelTest::FileHash(path) == KovrelTest::FileHash(source)) {
                continue;
            }
            if (left.startsWith("client.db.replaced")) {
                standing.push_back((folder + left).toStdString());
            } else {
                EXPECT_FALSE(finished) << left.toStdString() << " is left";
            }
        }
        EXPECT_FALSE(standing.empty()) << "the old file was not kept";
        std::set<std::string> anywhere;
        for (const std::string& path : standing) {
            SCOPED_TRACE(path);
            if (!ReadWhole(path, oldKey, found)) {
                ADD_FAILURE() << "not kept whole";
                continue;
            }
            const std::set<std::string> rows(found.begin(), found.end());
            for (const std::string& row : initial) {
                EXPECT_EQ(rows.count(row), 1u) << "row '" << row << "' is gone";
            }
            anywhere.insert(rows.begin(), rows.end());
        }
        for (const int row : reported) {
            EXPECT_EQ(anywhere.count("peer " + std::to_string(row)), 1u)
                << "row " << row << " was reported committed and is missing";
        }
    }

    // The operation; again is its next run, which re-keys from whichever key opens the file.
    std::string Run(bool again = false) {
        const std::string op = GetParam().op;
        if (op == "re-key") {
            const std::string from = again && !KovrelTest::Opens(database, "old") ? "new" : "old";
            return Call([&] { return Kovrel::ChangeDbPasswd(from, "new", database.c_str()); });
        }
        if (op == "export") {
            return Call(
                [&] { return Kovrel::CopyAndEncryptDB("k", 1, source.c_str(), database.c_str()); });
        }
        if (op == "folder-import") {
            struct Importer : Kovrel::CDirFileImportImplHelper {
                using CDirFileImportImplHelper::ImportDirFile2x;
            } importer;
            QString error;
            const bool ok = importer.ImportDirFile2x(error, QString::fromStdString(source),
                                                     QString::fromStdString(sub));
            return ok ? "true" : "false " + error.toStdString();
        }
        if (op == "import") {
            struct Importer : Kovrel::CDBImportImplHelper {
                using CDBImportImplHelper::ImportSingleDB2x;
            } importer;
            QString error;
            const bool ok = importer.ImportSingleDB2x(error, QString::fromStdString(source),
                                                      QString::fromStdString(name));
            return ok ? "true" : "false " + error.toStdString();
        }
        CheckImpl impl(name, "s3cret");
        impl.sourceKey = PlainHeader(database) ? std::string() : "s3cret";
        return impl.CheckDB() ? "true" : "false " + impl.error.toStdString();
    }

    // The finished target has the journal mode the old one had, and nothing beside it says
    // otherwise.
    void ExpectModeKept() {
        if (!keepsMode) return;
        EXPECT_EQ(JournalMode(target, newKey), Wal() ? "wal" : "delete");
        EXPECT_FALSE(QFile::exists(QString::fromStdString(target + ".was-wal")));
    }

    // The rows of the target as they stand ("migrated " taken off), and which content it is:
    // "old" or "new". Fails the test when neither key opens a whole database.
    std::string Standing(std::set<std::string>& rows) {
        std::vector<std::string> found;
        std::string which;
        if (ReadWhole(target, oldKey, found)) {
            which = "old";
        } else if (oldKey != newKey && ReadWhole(target, newKey, found)) {
            which = "new";
        }
        if (which.empty()) {
            ADD_FAILURE() << "the target opens with neither key, or is damaged";
            return which;
        }
        rows.clear();
        for (std::string row : found) {
            if (row.compare(0, 9, "migrated ") == 0) {
                which = "new";
                row = row.substr(9);
            }
            if (row == "imported") which = "new";
            rows.insert(row);
        }
        return which;
    }

    // After a kill: the old content whole with every row committed to it, or the new whole.
    void ExpectWhole(const std::vector<int>& reported, const std::vector<int>& sinceKill) {
        if (FolderImport()) {
            ExpectOldKept(false, reported);
            return;
        }
        std::set<std::string> rows;
        const std::string which = Standing(rows);
        if (which.empty()) return;
        const bool oldStands = which == "old";
        if (oldStands || carries) {
            for (const std::string& row : initial) {
                EXPECT_EQ(rows.count(row), 1u) << "row '" << row << "' of " << which << " is gone";
            }
        } else {
            EXPECT_EQ(rows.count(GetParam().op == std::string("import") ? "imported" : "exported"),
                      1u);
            for (const std::string& row : initial) {
                EXPECT_EQ(rows.count(row), 0u) << "row '" << row << "' of the old file is back";
            }
        }
        for (const int row : oldStands || carries ? reported : sinceKill) {
            EXPECT_EQ(rows.count("peer " + std::to_string(row)), 1u)
                << "row " << row << " was reported committed and is missing";
        }
    }

    void ExpectFinished(const std::vector<int>& reported) {
        const std::string op = GetParam().op;
        if (FolderImport()) {
            ExpectOldKept(true, {});
            return;
        }
        std::vector<std::string> found;
        ASSERT_TRUE(ReadWhole(target, newKey, found));
        if (!carries) {
            EXPECT_EQ(found, std::vector<std::string>{op == "import" ? "imported" : "exported"});
        } else {
            const std::set<std::string> rows(found.begin(), found.end());
            const std::string migrated = op == "check" ? "migrated " : "";
            for (const std::string& row : initial) {
                EXPECT_EQ(rows.count(migrated + row), 1u) << "row '" << row << "' is missing";
            }
            for (const int row : reported) {
                const std::string peerRow = "peer " + std::to_string(row);
                EXPECT_EQ(
                    rows.count(peerRow) + (migrated.empty() ? 0 : rows.count(migrated + peerRow)),
                    1u)
                    << "row " << row << " was reported committed and is missing";
            }
        }
        ExpectModeKept();
        if (op == "check") {
            EXPECT_EQ(Kovrel::CDBParser::GetVersion(database, true, "s3cret").ToString(),
                      "2.0.0.0");
            EXPECT_EQ(Beside(imported), QStringList{"client.db.benchmark"});
        }
        // A target that no known key opens is kept once, as it was, before the new file takes
        // its name.
        if (op == "export" && !GetParam().plainTarget) {
            EXPECT_EQ(Beside(target), QStringList({"client.db", "client.db.damaged"}));
            EXPECT_TRUE(KovrelTest::Opens(target + ".damaged", oldKey));
            QFile::remove(QString::fromStdString(target + ".damaged"));
        } else {
            EXPECT_EQ(Beside(target), QStringList{"client.db"});
        }
    }

    // One kill: arranges the files, kills the operation at the n-th call of kind, then checks
    // the files, the recovery that every next replace starts with, and the next run. The calls
    // the run made.
    std::vector<long> KillOnce(unsigned kind, long n) {
        SCOPED_TRACE(std::string("killed at ") + KovrelTest::KillCallName(kind) + " " +
                     std::to_string(n));
        Arrange();
        std::unique_ptr<Peer> peer;
        if (GetParam().mode == Mode::WalWithPeer) {
            peer.reset(new Peer({target, oldKey.empty() ? "-" : oldKey, "commit", "wal", "0"}));
            for (int i = 0; i < 3; ++i) EXPECT_FALSE(peer->Line().empty());  // rows 0 to 2
        }
        const ChildEnd end = RunKilled(kind, n, [&] { return Run(); });
        // A run that ends reports true, or, while a peer commits, that the file stayed in use.
        if (!end.killed &&
            (GetParam().mode != Mode::WalWithPeer || end.text.find("InUse") == std::string::npos)) {
            EXPECT_EQ(end.text, "true");
        }
        std::vector<int> reported, sinceKill;
        if (peer) {
            // The run's child is reaped: a row the peer began after this moment (its line says
            // when, on the same clock) can only have met what stands after the run, whatever the
            // order in which the peer got to print its lines on a loaded machine.
            const long long ended = std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count();
            const auto take = [&](const std::string& line) {
                reported.push_back(std::stoi(line));
                const size_t space = line.find(' ');
                if (space != std::string::npos && std::stoll(line.substr(space + 1)) > ended) {
                    sinceKill.push_back(reported.back());
                }
            };
            // Some rows begun after the run (none where the peer's key no longer opens the
            // target), then the rest.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            for (const std::string& line : peer->Finish()) take(line);
        }
        // Done as soon as the run reports it, not only after the next run (read once the peer is
        // gone: the read does not wait for its locks).
        if (!end.killed && end.text == "true") ExpectModeKept();
        ExpectWhole(reported, sinceKill);
        Kovrel::DBFile::RemoveStaleTemporaries(target);
        ExpectWhole(reported, sinceKill);
        EXPECT_EQ(Run(true), "true");
        ExpectFinished(carries ? reported : std::vector<int>());
        return end.calls;
    }
};

TEST_P(KillTable, EveryKillLeavesOldOrNewAndTheNextRunFinishes) {
    ScopedStaticKey staticKey("s3cret");
    const std::vector<long> calls = KillOnce(0, 0);
    const bool full = std::getenv("KOVREL_DB_KILL_SWEEP") != nullptr &&
                      std::string(std::getenv("KOVREL_DB_KILL_SWEEP")) == "full";
    // A peer changes how often some calls are made: one more point than counted.
    const long slack = GetParam().mode == Mode::WalWithPeer ? 1 : 0;
    for (int i = 0; i < KovrelTest::kCallKinds; ++i) {
        const unsigned kind = 1u << i;
        const long made = calls[static_cast<size_t>(i)] + slack;
        std::vector<long> points;
        if (kind != KovrelTest::kWriteCall || full) {
            for (long n = 1; n <= made; ++n) points.push_back(n);
        } else {
            // The first and last writes, and six between.
            for (long k = 0; k <= 7 && made > 0; ++k) points.push_back(1 + (made - 1) * k / 7);
        }
        long previous = 0;
        for (const long n : points) {
            if (n == previous) continue;
            previous = n;
            KillOnce(kind, n);
            if (HasFatalFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Replaces, KillTable,
    ::testing::Values(
        Scenario{"re-key", Mode::Rollback}, Scenario{"re-key", Mode::Wal},
        Scenario{"re-key", Mode::WalWithPeer}, Scenario{"re-key", Mode::WalAfterDeath},
        Scenario{"export", Mode::Rollback}, Scenario{"export", Mode::Wal},
        Scenario{"export", Mode::WalWithPeer}, Scenario{"export", Mode::WalAfterDeath},
        Scenario{"import", Mode::Rollback}, Scenario{"import", Mode::Wal},
        Scenario{"import", Mode::WalWithPeer}, Scenario{"import", Mode::WalAfterDeath},
        Scenario{"check", Mode::Rollback}, Scenario{"check", Mode::Wal},
        Scenario{"check", Mode::WalWithPeer}, Scenario{"check", Mode::WalAfterDeath},
        Scenario{"export", Mode::Rollback, true}, Scenario{"export", Mode::Wal, true},
        Scenario{"export", Mode::WalWithPeer, true}, Scenario{"export", Mode::WalAfterDeath, true},
        Scenario{"check", Mode::Rollback, true}, Scenario{"check", Mode::Wal, true},
        Scenario{"check", Mode::WalWithPeer, true}, Scenario{"check", Mode::WalAfterDeath, true},
        Scenario{"check", Mode::Rollback, false, true}, Scenario{"check", Mode::Wal, false, true},
        Scenario{"check", Mode::Rollback, true, true}, Scenario{"check", Mode::Wal, true, true},
        Scenario{"folder-import", Mode::Rollback}, Scenario{"folder-import", Mode::Wal},
        Scenario{"folder-import", Mode::WalWithPeer},
        Scenario{"folder-import", Mode::WalAfterDeath}),
    ScenarioName);

}  // namespace

namespace {

// A kill while a WAL database was out of WAL mode left it in rollback mode with the mark beside
// it. Whichever operation gives the database back next, in place or by a rename, gives it back
// in WAL mode and leaves no mark behind.
TEST_F(DBCheckTest, EveryOperationGivesBackTheWalModeAMarkAsksFor) {
    ScopedStaticKey staticKey("s3cret");
    QuorixGUIToolkit::SetTargetPath(QString::fromStdString(exeDir));
    const std::string source = exeDir + "maintain/" + sub + "/source.db";
    struct Case {
        const char* what;
        bool single;  // the database a single import puts in "maintain/"
        const char* before;
        const char* after;
        const char* benchmark;  // the check's zore copy, or none
    };
    const Case cases[] = {
        {"check that migrates", false, "s3cret", "s3cret", "2.0.0.0"},
        {"check that finds it current", false, "s3cret", "s3cret", "1.0.0.0"},
        {"check that migrates a plain one", false, "", "s3cret", "2.0.0.0"},
        {"re-key", false, "s3cret", "new", nullptr},
        {"export with its own key", false, "k", "k", nullptr},
        {"export that encrypts", false, "", "k", nullptr},
        {"import", true, "", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string target = c.single ? imported : database;
        for (const std::string* path : {&database, &imported}) {
            for (const QString& left : Beside(*path)) {
                QFile::remove(QFileInfo(QString::fromStdString(*path)).dir().filePath(left));
            }
        }
        MakeDatabase(target, c.before, "client", "1.0.0.0");
        MakeDatabase(source, "", "client", "2.0.0.0", "new");
        if (c.benchmark != nullptr) MakeDatabase(benchmark, "", "client", c.benchmark, "benchmark");
        {
            QFile mark(QString::fromStdString(target + ".was-wal"));
            ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
            mark.write("wal\n");
        }
        ASSERT_EQ(JournalMode(target, c.before), "delete");

        std::string result;
        if (c.benchmark != nullptr) {
            CheckImpl impl(name, "s3cret");
            impl.sourceKey = c.before;
            result = impl.CheckDB() ? "true" : impl.error.toStdString();
        } else if (std::string(c.what) == "re-key") {
            result =
                Call([&] { return Kovrel::ChangeDbPasswd(c.before, c.after, target.c_str()); });
        } else if (c.single) {
            struct Importer : Kovrel::CDBImportImplHelper {
                using CDBImportImplHelper::ImportSingleDB2x;
            } importer;
            QString error;
            result = importer.ImportSingleDB2x(error, QString::fromStdString(source),
                                               QString::fromStdString(name))
                         ? "true"
                         : error.toStdString();
        } else {
            result = Call([&] {
                return Kovrel::CopyAndEncryptDB(c.after, 1, source.c_str(), target.c_str());
            });
        }
        EXPECT_EQ(result, "true");
        EXPECT_EQ(JournalMode(target, c.after), "wal");
        EXPECT_EQ(Beside(target), QStringList{"client.db"});
    }
    QuorixGUIToolkit::SetTargetPath(QString());
}

}  // namespace
