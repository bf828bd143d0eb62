// Connections of a host opened before, during and after each operation that changes a database:
// of the host's own SQLite in this process (the system's, Qt's QSQLITE driver or the SQLCipher the
// library shares, as the program is built) and of another process (db_peer), in rollback and in
// WAL mode, with a third connection that then opens the result in WAL mode. A host built with no
// SQLite of its own (KOVREL_HOST_NO_SQLITE) has only the other process's connections, and holds
// the files with plain descriptors. Whatever the timing, every commit a connection was told
// succeeded is in the database afterwards (or finished before an import or export that rightly
// replaced it), the database passes the quick check, and an operation that reports success has
// done its work while one that fails has changed nothing.

#include <Kovrel/DBOperation/DBFile.h>
#include <Kovrel/DBOperation/DBParser.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DBOperation/DBCheckSupport.h"
#include "DBOperation/DBHostSupport.h"
#include "DBOperation/DBPeerSupport.h"
#include "QuorixGUIToolkit/ToolkitUtil.h"

using KovrelTest::CheckImpl;
using KovrelTest::DBCheckTest;
using KovrelTest::HostConnection;
using KovrelTest::MakeDatabase;
using KovrelTest::Peer;
using KovrelTest::ScopedStaticKey;
using KovrelTest::Threw;

namespace {

long long Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One commit a connection attempted: the row, and when the attempt began and ended (steady
// clock, ms). Only attempts that were told they succeeded are kept.
struct Commit {
    std::string row;
    long long began;
    long long ended;
};

// The quick check's verdict on the database that key opens: "ok", its first complaint, or the
// error that kept it from running.
std::string QuickCheck(const std::string& path, const std::string& key) {
    try {
        Lumstore::CSQLite3Conn conn;
        conn.Open(path, !key.empty(), key);
        Lumstore::CSQLite3Recordset check;
        conn.Execute("PRAGMA quick_check;", check);
        return check.IsEOF() ? std::string("no verdict") : check.GetString(0);
    } catch (const Lumstore::CSQlite3Error& error) {
        return std::string("threw ") + error.what();
    }
}

std::set<std::string> RowsOf(const std::string& path, const std::string& key) {
    try {
        const std::vector<std::string> rows = KovrelTest::Rows(path, key);
        return std::set<std::string>(rows.begin(), rows.end());
    } catch (const Lumstore::CSQlite3Error&) {
        return {};
    }
}

// What the host's own SQLite can open: SQLCipher opens keyed databases too.
#ifdef KOVREL_HOST_SQLCIPHER
constexpr bool kHostHasKeys = true;
#else
constexpr bool kHostHasKeys = false;
#endif

// Whether the host's own SQLite can open the databases these keys open: with none, nothing.
bool HostOpens(std::initializer_list<const char*> keys) {
    if (!KovrelTest::kHostHasSQLite) return false;
    for (const char* key : keys) {
        if (*key != '\0' && !kHostHasKeys) return false;
    }
    return true;
}

// A writer of the host: a thread that, until stopped, opens the database with the first of keys
// that reads it, sets the journal mode, inserts one row and closes it, with a short pause of a
// generated length between rounds.
class HostWriter {
public:
    HostWriter(const std::string& path, std::vector<std::string> keys, bool wal, unsigned seed) {
        m_thread = std::thread([this, path, keys, wal, seed] {
            std::minstd_rand pauses(seed);
            for (int row = 0; !m_stop; ++row) {
                const long long began = Now();
                for (const std::string& key : keys) {
                    HostConnection host(path, key, 200);
                    if (!host.IsOpen() || !host.Exec("SELECT count(*) FROM sqlite_master")) {
                        continue;
                    }
                    host.Exec(wal ? "PRAGMA journal_mode = WAL" : "PRAGMA journal_mode = DELETE");
                    const std::string value = "host " + std::to_string(row);
                    if (host.Exec("INSERT INTO Data VALUES('" + value + "')")) {
                        m_commits.push_back({value, began, Now()});
                    }
                    break;
                }
                ++m_rounds;
                std::this_thread::sleep_for(std::chrono::microseconds(pauses() % 4000));
            }
        });
        // A few rounds first, so that the operation meets a writer in full swing.
        for (int wait = 0; m_rounds < 3 && wait < 2000; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~HostWriter() { Stop(); }
    std::vector<Commit> Stop() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        return m_commits;
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_rounds{0};
    std::vector<Commit> m_commits;
    std::thread m_thread;
};

// The same writer in another process.
class PeerWriter {
public:
    PeerWriter(const std::string& path, const std::vector<std::string>& keys, bool wal)
        : m_peer({path, Joined(keys), "commit", wal ? "wal" : "delete", "0"}) {
        for (int i = 0; i < 3; ++i) Take(m_peer.Line());
    }
    std::vector<Commit> Stop() {
        for (const std::string& line : m_peer.Finish()) Take(line);
        return m_commits;
    }

private:
    static std::string Joined(const std::vector<std::string>& keys) {
        std::string joined;
        for (const std::string& key : keys) {
            joined += (joined.empty() ? "" : ",") + (key.empty() ? std::string("-") : key);
        }
        return joined;
    }
    // "ROW MS": the row, and when its round began; it ended before the line was read.
    void Take(const std::string& line) {
        if (line.empty()) return;
        const size_t space = line.find(' ');
        m_commits.push_back(
            {"peer " + line.substr(0, space), std::stoll(line.substr(space + 1)), Now()});
    }

    Peer m_peer;
    std::vector<Commit> m_commits;
};

struct Operation {
    const char* name;
    const char* oldKey;  // that opens the target before
    const char* newKey;  // that opens it after a success
    bool carries;        // keeps the target's rows (else replaces them with the source's)
};

const Operation kOperations[] = {
    {"import", "", "", false}, {"folder import", "", "", false}, {"export", "", "k", false},
    {"check", "", "", true},   {"re-key", "old", "new", true},
};

// The keys that open the target while the operation runs: before it, and after a success.
std::vector<std::string> KeysOf(const Operation& op) {
    return op.oldKey == std::string(op.newKey) ? std::vector<std::string>{op.oldKey}
                                               : std::vector<std::string>{op.oldKey, op.newKey};
}

struct Importer : Kovrel::CDBImportImplHelper, Kovrel::CDirFileImportImplHelper {
    using CDBImportImplHelper::ImportSingleDB2x;
    using CDirFileImportImplHelper::ImportDirFile2x;
};

class HostTiming : public DBCheckTest {
public:
    void SetUp() override {
        DBCheckTest::SetUp();
        // A host built with no SQLite has none in this process, not even one a library brought.
        if (!KovrelTest::kHostHasSQLite) {
            ASSERT_EQ(dlsym(RTLD_DEFAULT, "sqlite3_libversion"), nullptr)
                << "an SQLite is in the process's global scope";
        }
        if (KovrelTest::LibraryRefusesEveryDatabase()) {
            GTEST_SKIP() << "this build refuses every database beside the host's SQLite";
        }
        // A peer that ends early must not end the test with it.
        ::signal(SIGPIPE, SIG_IGN);
        Kovrel::DBFile::SetInUseWaitMs(300);
        QuorixGUIToolkit::SetTargetPath(QString::fromStdString(exeDir));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(exeDir + "maintain/" + sub + "/in")));
    }
    void TearDown() override {
        Kovrel::DBFile::SetInUseWaitMs(5000);
        QuorixGUIToolkit::SetTargetPath(QString());
        DBCheckTest::TearDown();
    }

    // The host's own SQLite reads plain databases only: the check and the imports keep them so.
    ScopedStaticKey plain{""};

    // The file the operation changes, and the one it reads from.
    std::string Target(const Operation& op) const {
        return std::string(op.name) == "import" ? imported : database;
    }
    std::string Source(const Operation& op) const {
        return exeDir + "maintain/" + sub +
               (std::string(op.name) == "folder import" ? "/in/client.db" : "/source.db");
    }

    // A target of version 1.0.0.0 with rows "row 1" to "row N" in the journal mode asked for, and
    // the operation's source (with extra rows, to make it slow to copy) or zore copy.
    void Arrange(const Operation& op, bool wal, int extraSourceRows = 0, int targetRows = 9) {
        try {
            ArrangeFiles(op, wal, extraSourceRows, targetRows);
        } catch (const Lumstore::CSQlite3Error& error) {
            FAIL() << "the files cannot be arranged: " << error.what();
        }
    }
    void ArrangeFiles(const Operation& op, bool wal, int extraSourceRows, int targetRows) {
        const QDir dir(QFileInfo(QString::fromStdString(Target(op))).dir());
        for (const QString& left : KovrelTest::Beside(Target(op)))
            QFile::remove(dir.filePath(left));
        const std::string target = Target(op);
        MakeDatabase(target, op.oldKey, "client", "1.0.0.0");
        {
            Lumstore::CSQLite3Conn conn;
            conn.Open(target, *op.oldKey != '\0', op.oldKey);
            conn.Execute("BEGIN;");
            for (int i = 1; i <= targetRows; ++i) {
                conn.Execute("INSERT INTO Data VALUES('row " + std::to_string(i) + "');");
            }
            conn.Execute("COMMIT;");
            if (wal) conn.Execute("PRAGMA journal_mode = WAL;");
        }
        if (std::string(op.name) == "check") {
            MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
            return;
        }
        const std::string source = Source(op);
        if (extraSourceRows == 0) {
            MakeDatabase(source, "", "client", "2.0.0.0", "imported");
            return;
        }
        // A large source is made once and copied.
        const std::string large =
            exeDir + "maintain/" + sub + "/large-" + std::to_string(extraSourceRows) + ".db";
        if (!exists(large)) {
            MakeDatabase(large, "", "client", "2.0.0.0", "imported");
            Lumstore::CSQLite3Conn conn;
            conn.Open(large, false, "");
            conn.Execute("BEGIN;");
            for (int i = 0; i < extraSourceRows; ++i) {
                conn.Execute("INSERT INTO Data VALUES('bulk " + std::to_string(i) + " " +
                             std::string(200, 'b') + "');");
            }
            conn.Execute("COMMIT;");
        }
        QFile::remove(QString::fromStdString(source));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(large), QString::fromStdString(source)));
    }

    // The operation, as its caller sees it: "true", or "false" and why.
    std::string Run(const Operation& op) {
        const std::string name = op.name;
        Importer importer;
        QString error;
        bool ok = false;
        if (name == "import") {
            ok = importer.ImportSingleDB2x(error, QString::fromStdString(Source(op)),
                                           QString::fromStdString(this->name));
        } else if (name == "folder import") {
            ok = importer.ImportDirFile2x(error, QString::fromStdString(Source(op)),
                                          QString::fromStdString(sub));
        } else if (name == "export") {
            const std::string source = Source(op);
            return Threw(
                [&] { return Kovrel::CopyAndEncryptDB("k", 1, source.c_str(), database.c_str()); });
        } else if (name == "re-key") {
            return Threw([&] { return Kovrel::ChangeDbPasswd("old", "new", database.c_str()); });
        } else {
            CheckImpl impl(this->name, "");
            ok = impl.CheckDB();
            error = impl.error;
        }
        return ok ? "true" : "false " + error.toStdString();
    }

    // A third connection, of another process, opens the result in WAL mode and commits a row;
    // it stays open until the peer is let go.
    std::unique_ptr<Peer> ThirdOpensInWal(const std::string& target, const std::string& key) {
        std::unique_ptr<Peer> third(new Peer({target, key.empty() ? "-" : key, "stale", "wal"}));
        EXPECT_EQ(third->Line(), "ready") << "the result does not open in WAL mode";
        third->Send("insert 999999");
        EXPECT_EQ(third->Line(), "ok 999999");
        return third;
    }

    // After an operation that ended at end and answered result while commits were made: the
    // truth of the answer, the commits, the third connection's row (its commit made here unless
    // the caller made it), the quick check.
    void Expect(const Operation& op, const std::string& result, long long end,
                const std::vector<Commit>& commits, bool openThird = true) {
        SCOPED_TRACE(op.name + (" answered " + result));
        const bool done = result == "true";
        const std::string target = Target(op);
        const std::string key = done ? op.newKey : op.oldKey;
        if (openThird) ThirdOpensInWal(target, key);
        EXPECT_EQ(QuickCheck(target, key), "ok") << "the database is damaged";
        const std::set<std::string> rows = RowsOf(target, key);
        const auto has = [&rows](const std::string& row) {
            return rows.count(row) + rows.count("migrated " + row) == 1;
        };
        const std::string name = op.name;
        if (name == "check") {
            EXPECT_EQ(Kovrel::CDBParser::GetVersion(target, false, "").ToString(),
                      done ? "2.0.0.0" : "1.0.0.0");
            EXPECT_EQ(rows.count(done ? "migrated row 1" : "row 1"), 1u);
        } else if (op.carries) {
            EXPECT_EQ(rows.count("row 1"), 1u) << "the rows are gone, or the key does not open it";
        } else {
            EXPECT_EQ(rows.count(done ? "imported" : "row 1"), 1u)
                << (done ? "reported done, not done" : "reported failed, yet changed");
            EXPECT_EQ(rows.count(done ? "row 1" : "imported"), 0u);
        }
        EXPECT_EQ(rows.count("peer 999999"), 1u) << "the third connection's row is lost";
        for (const Commit& commit : commits) {
            // An import or export that was done rightly drops what was committed before it; what
            // began after it had ended is kept.
            if (done && !op.carries && commit.began <= end) continue;
            EXPECT_TRUE(has(commit.row)) << commit.row << " was reported committed and is lost";
        }
    }
};

// ---- A connection opened before the operation, that commits after it ----------------------

// The connection, of this process's host or of another process: opened, in the journal mode,
// reading the database before the operation; it commits a row after it.
class StaleConnection {
public:
    virtual ~StaleConnection() = default;
    // Whether the commit was reported to succeed.
    virtual bool Insert(const std::string& row) = 0;
};

class HostStale : public StaleConnection {
public:
    HostStale(const std::string& path, const std::string& key, bool wal) : m_host(path, key, 200) {
        m_host.Exec(wal ? "PRAGMA journal_mode = WAL" : "PRAGMA journal_mode = DELETE");
        m_host.Number("SELECT count(*) FROM Data");
    }
    bool Insert(const std::string& row) override {
        return m_host.Exec("INSERT INTO Data VALUES('" + row + "')");
    }

private:
    HostConnection m_host;
};

class PeerStale : public StaleConnection {
public:
    PeerStale(const std::string& path, const std::string& key, bool wal)
        : m_peer({path, key.empty() ? "-" : key, "stale", wal ? "wal" : "delete"}) {
        EXPECT_EQ(m_peer.Line(), "ready");
    }
    bool Insert(const std::string& row) override {
        // Rows of the peer are "peer N".
        const std::string number = row.substr(row.find(' ') + 1);
        m_peer.Send("insert " + number);
        const std::string answer = m_peer.Line();
        return answer == "ok " + number;
    }

private:
    Peer m_peer;
};

TEST_F(HostTiming, AConnectionOpenedBeforeAnOperationLosesNoCommitAfterIt) {
    SCOPED_TRACE(HostConnection::Kind());
    for (const Operation& op : kOperations) {
        for (const bool inThisProcess : {true, false}) {
            if (inThisProcess && !HostOpens({op.oldKey})) continue;
            for (const bool wal : {false, true}) {
                for (const bool thirdFirst : {true, false}) {
                    SCOPED_TRACE(std::string(inThisProcess ? "the host's connection"
                                                           : "another process's connection") +
                                 (wal ? ", WAL mode" : ", rollback mode") +
                                 (thirdFirst ? ", the third opens first" : ", it commits first"));
                    // Rows enough for pages that the new content lays out otherwise.
                    Arrange(op, wal, 0, 6000);
                    ASSERT_FALSE(HasFatalFailure());
                    const std::string target = Target(op);
                    std::unique_ptr<StaleConnection> stale;
                    if (inThisProcess) {
                        stale.reset(new HostStale(target, op.oldKey, wal));
                    } else {
                        stale.reset(new PeerStale(target, op.oldKey, wal));
                    }
                    std::string result;
                    std::thread([&] { result = Run(op); }).join();
                    const long long end = Now();
                    const std::string key = result == "true" ? op.newKey : op.oldKey;
                    std::unique_ptr<Peer> third;
                    if (thirdFirst) third = ThirdOpensInWal(target, key);
                    const std::string row = inThisProcess ? "host 1" : "peer 1";
                    std::vector<Commit> commits;
                    if (stale->Insert(row)) commits.push_back({row, Now(), Now()});
                    if (!thirdFirst) third = ThirdOpensInWal(target, key);
                    stale.reset();
                    third.reset();
                    Expect(op, result, end, commits, false);
                    if (HasFatalFailure()) return;
                }
            }
        }
    }
}

// ---- Writers that open, commit and close in a loop, at generated times -------------------------

TEST_F(HostTiming, WritersInALoopLoseNoCommitWhateverTheTiming) {
    SCOPED_TRACE(HostConnection::Kind());
    std::minstd_rand timings(20261228);
    for (const Operation& op : kOperations) {
        for (const bool inThisProcess : {true, false}) {
            if (inThisProcess && !HostOpens({op.oldKey, op.newKey})) continue;
            for (const bool wal : {false, true}) {
                for (int round = 0; round < 4; ++round) {
                    const unsigned seed = static_cast<unsigned>(timings());
                    const int delay = static_cast<int>(seed % 40);
                    SCOPED_TRACE(std::string(inThisProcess ? "a host thread" : "another process") +
                                 (wal ? ", WAL mode" : ", rollback mode") + ", operation after " +
                                 std::to_string(delay) + " ms");
                    Arrange(op, wal);
                    ASSERT_FALSE(HasFatalFailure());
                    const std::string target = Target(op);
                    const std::vector<std::string> keys = KeysOf(op);
                    std::unique_ptr<HostWriter> host;
                    std::unique_ptr<PeerWriter> peer;
                    if (inThisProcess) {
                        host.reset(new HostWriter(target, keys, wal, seed));
                    } else {
                        peer.reset(new PeerWriter(target, keys, wal));
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                    std::string result;
                    std::thread([&] { result = Run(op); }).join();
                    const long long end = Now();
                    // Commits after the operation, then the writer stops.
                    std::this_thread::sleep_for(std::chrono::milliseconds(30));
                    const std::vector<Commit> commits = host ? host->Stop() : peer->Stop();
                    Expect(op, result, end, commits);
                    if (HasFatalFailure()) return;
                }
            }
        }
    }
}

// ---- A host that holds the database for a moment as an operation starts ------------------------

// Set once, by one thread; waited for by another.
class Flag {
public:
    void Set() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_set = true;
        }
        m_changed.notify_all();
    }
    void Wait() {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_set; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
};

#ifndef KOVREL_HOST_NO_SQLITE

// The host's SQLite has the target open for 150 ms as the operation starts; meanwhile another
// connection of the host opens it, at a point spread over the operation's length, waits for the
// lock as long as it must, and commits.
class MomentaryHold {
public:
    static bool Runs(const Operation& op) { return HostOpens({op.oldKey}); }
    // What is held: the database itself (its connection then opens what SQLite keeps beside it).
    static std::vector<std::string> Held(bool) { return {""}; }
    static long long Delay(long long length, int point) { return 20 + length * point / 4; }
    static std::string What(const std::string&, long long delay) {
        return ", the second connection after " + std::to_string(delay) + " ms";
    }

    MomentaryHold(const Operation& op, const std::string& target, const std::string&, bool,
                  long long delay) {
        const std::string key = op.oldKey;
        m_momentary = std::thread([this, target, key] {
            HostConnection host(target, key, 100);
            host.Number("SELECT count(*) FROM Data");
            m_opened.Set();
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        });
        m_opened.Wait();
        m_waiting = std::thread([this, target, key, delay] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            const long long began = Now();
            HostConnection host(target, key, 5000);
            if (host.Exec("INSERT INTO Data VALUES('host 0')")) {
                m_commits.push_back({"host 0", began, Now()});
            }
        });
    }
    ~MomentaryHold() { Join(); }
    // The commits told they succeeded, once the operation has answered at end.
    std::vector<Commit> Finish(long long end) {
        Join();
        // A commit told it succeeded after the operation had answered waited for it.
        for (Commit& commit : m_commits) {
            if (commit.ended > end) commit.began = end + 1;
        }
        return m_commits;
    }

private:
    void Join() {
        if (m_momentary.joinable()) m_momentary.join();
        if (m_waiting.joinable()) m_waiting.join();
    }

    Flag m_opened;
    std::vector<Commit> m_commits;
    std::thread m_momentary;
    std::thread m_waiting;
};

#else

// A host with no SQLite of its own holds the target, or else the -wal or journal beside it, with a
// plain descriptor for 150 ms (a backup tool reading its bytes), at a point spread over the
// operation's length, the first as it starts; meanwhile another process commits again and again.
class MomentaryHold {
public:
    // The other process has the keys.
    static bool Runs(const Operation&) { return true; }
    static std::vector<std::string> Held(bool wal) { return {"", wal ? "-wal" : "-journal"}; }
    static long long Delay(long long length, int point) { return length * point / 4; }
    static std::string What(const std::string& held, long long delay) {
        return ", a plain descriptor of " + (held.empty() ? "the database" : "its " + held) +
               " after " + std::to_string(delay) + " ms";
    }

    MomentaryHold(const Operation& op, const std::string& target, const std::string& held, bool wal,
                  long long delay)
        : m_peer(target, KeysOf(op), wal) {
        m_momentary = std::thread([this, path = target + held, delay] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            // A -wal or journal is there only while a connection uses it: held the first moment
            // it is.
            int fd = -1;
            for (const long long until = Now() + 200; fd < 0 && Now() < until;) {
                fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
                if (fd < 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            char bytes[4096];
            const ssize_t read = fd >= 0 ? ::read(fd, bytes, sizeof(bytes)) : -1;
            static_cast<void>(read);
            m_opened.Set();
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            if (fd >= 0) ::close(fd);
        });
        // The first point is before the operation starts.
        if (delay == 0) m_opened.Wait();
    }
    ~MomentaryHold() {
        if (m_momentary.joinable()) m_momentary.join();
    }
    std::vector<Commit> Finish(long long) {
        if (m_momentary.joinable()) m_momentary.join();
        return m_peer.Stop();
    }

private:
    Flag m_opened;
    PeerWriter m_peer;
    std::thread m_momentary;
};

#endif

TEST_F(HostTiming, AMomentaryHostDescriptorAsAnOperationStartsLosesNothing) {
    SCOPED_TRACE(HostConnection::Kind());
    for (const Operation& op : kOperations) {
        if (!MomentaryHold::Runs(op)) continue;
        for (const bool wal : {true, false}) {
            // How long the operation takes here, alone.
            Arrange(op, wal, 60000);
            ASSERT_FALSE(HasFatalFailure());
            long long length = Now();
            Run(op);
            length = Now() - length;
            for (const std::string& held : MomentaryHold::Held(wal)) {
                for (int point = 0; point <= 4; ++point) {
                    const long long delay = MomentaryHold::Delay(length, point);
                    SCOPED_TRACE(std::string(wal ? "WAL mode" : "rollback mode") +
                                 MomentaryHold::What(held, delay));
                    Arrange(op, wal, 60000);
                    ASSERT_FALSE(HasFatalFailure());
                    MomentaryHold hold(op, Target(op), held, wal, delay);
                    std::string result;
                    std::thread([&] { result = Run(op); }).join();
                    const long long end = Now();
                    Expect(op, result, end, hold.Finish(end));
                    if (HasFatalFailure()) return;
                }
            }
        }
    }
}

}  // namespace
