// What the library's file guard must never do to the process it runs in: hang every database
// call on a file that blocks when opened, drop a lock of the host's where only the mount is
// read-only, or leave a child forked without exec locked out or holding the parent's databases.
// Built per host like the other host tests.

#include <Kovrel/DBOperation/DBFile.h>
#include <Kovrel/DBOperation/DBParser.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "DBOperation/DBCheckSupport.h"
#include "DBOperation/DBHostSupport.h"
#include "DBOperation/DBKillHook.h"
#include "DBOperation/DBLockProbe.h"
#include "DBOperation/DBMountNamespace.h"
#include "Lumstore/SQLCipher.h"
#include "QuorixGUIToolkit/ToolkitUtil.h"
#include "support/BoundedChild.h"
#include "support/FifoGuard.h"

using KovrelTest::CheckImpl;
using KovrelTest::DBCheckTest;
using KovrelTest::LockProbe;
using KovrelTest::MakeDatabase;
using KovrelTest::Rows;
using KovrelTest::RunBounded;
using KovrelTest::Threw;

namespace {

std::string VersionOf(const std::string& path) {
    int code = 0;
    const Kovrel::CDBVersion version = Kovrel::CDBParser::GetVersion(path, false, "", code);
    return version.ToString() + " " + std::to_string(code);
}

std::string Answer(bool ok, const QString& error) {
    return ok ? "true" : "false " + error.toStdString();
}

class Guard : public DBCheckTest {
public:
    void SetUp() override {
        DBCheckTest::SetUp();
        if (KovrelTest::LibraryRefusesEveryDatabase()) {
            GTEST_SKIP() << "this build refuses every database beside the host's SQLite";
        }
        QuorixGUIToolkit::SetTargetPath(QString::fromStdString(exeDir));
    }
    void TearDown() override {
        QuorixGUIToolkit::SetTargetPath(QString());
        DBCheckTest::TearDown();
    }
};

// ---- A FIFO where the library looks for a file of its own ---------------------------------------

// A FIFO blocks an open for reading until a writer comes. Named like a temporary that a killed
// change left beside the database, or as the check's lock, it is opened by the change; the
// change must answer by itself (FifoGuard sets a hung one free after 10 s, failing the case), as
// it would answer for any other file that is not its own; a lock it cannot take stops it.
TEST_F(Guard, AFifoNamedLikeAFileOfTheLibrarysHangsNoChange) {
    const std::string source = exeDir + "maintain/" + sub + "/source.db";
    const std::string temporary = database + ".kovrel-00000000deadbeef";
    struct Importer : Kovrel::CDBImportImplHelper {
        using CDBImportImplHelper::ImportSingleDB2x;
    };
    const struct {
        const char* what;
        std::string fifo;
        const char* key;  // of the database, and its key afterwards
        std::function<std::string()> change;
        const char* answer;
    } cases[] = {
        {"re-key beside a temporary's name", temporary, "one",
         [&] {
             return Threw([&] { return Kovrel::ChangeDbPasswd("one", "two", database.c_str()); });
         },
         "true"},
        {"export beside a temporary's name", temporary, "",
         [&] {
             return Threw([&] {
                 return Kovrel::CopyAndEncryptDB("k", 1, source.c_str(), database.c_str());
             });
         },
         "true"},
        {"check beside a temporary's name", temporary, "",
         [&] {
             CheckImpl impl(name, "");
             return Answer(impl.CheckDB(), impl.error);
         },
         "true"},
        {"check whose lock is a FIFO", benchmark, "",
         [&] {
             CheckImpl impl(name, "");
             return Answer(impl.CheckDB(), impl.error);
         },
         "false FailedToCopyTheBasicDatabase;TheBasicDatabaseIsNotApplicable"},
        {"import whose check's lock is a FIFO", benchmark, "",
         [&] {
             QString error;
             const bool ok = Importer().ImportSingleDB2x(error, QString::fromStdString(source),
                                                         QString::fromStdString(name));
             return Answer(ok, error);
         },
         "false ImportingDatabaseFailed;CantCopyDatabase"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeDatabase(source, "", "client", "2.0.0.0", "source");
        MakeDatabase(database, c.key, "client", "1.0.0.0");
        if (c.fifo != benchmark) MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
        std::remove(c.fifo.c_str());
        ASSERT_EQ(::mkfifo(c.fifo.c_str(), 0644), 0);
        std::string answer;
        EXPECT_TRUE(KovrelTest::ReturnsWithoutAWriter(c.fifo, [&] { answer = c.change(); }))
            << "the change waited for a writer of the FIFO";
        EXPECT_EQ(answer, c.answer);
        std::remove(c.fifo.c_str());
        std::remove(benchmark.c_str());
    }
}

// ---- A read-only mount of a writable file system ------------------------------------------------

// The same file through two mounts of one file system, one of them bound read-only: the library
// reads the database through the read-only one while the host holds a lock on it through the
// other. The library's descriptor cannot be opened for writing there, so no lock of its own can
// prove a close harmless; yet another process can write the file, so the host's lock still keeps
// its reads whole, and the library must not close a descriptor that drops it.
TEST_F(Guard, AReadOnlyMountOfAWritableFileSystemDropsNoLockOfTheHosts) {
#ifdef KOVREL_HOST_SQLCIPHER
    GTEST_SKIP() << "the process's one SQLite closes its descriptors itself, dropping the "
                    "program's process-associated locks as any close does";
#endif
    const std::string writable = exeDir + "maintain/" + sub + "/writable";
    const std::string bound = exeDir + "maintain/" + sub + "/bound";
    ASSERT_EQ(::mkdir(writable.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(bound.c_str(), 0755), 0);
    MakeDatabase(writable + "/client.db", "", "client", "1.0.0.0");
    std::fflush(nullptr);
    const std::string outcome = RunBounded(60, 1LL << 30, [&]() -> std::string {
        if (!KovrelTest::OwnMountNamespace() ||
            ::mount(writable.c_str(), bound.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, bound.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
                0) {
            return "no mount";
        }
        const std::string host = writable + "/client.db";
        const std::string readOnly = bound + "/client.db";
        if (::open(readOnly.c_str(), O_RDWR | O_CLOEXEC) >= 0 || errno != EROFS) {
            return "the bound mount is not read-only";
        }
        const LockProbe probe(host);
        const int own = ::open(host.c_str(), O_RDWR | O_CLOEXEC);
        struct flock lock {};
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 100;
        lock.l_len = 1;
        if (!probe.IsOpen() || own < 0 || ::fcntl(own, F_SETLK, &lock) != 0) return "no lock";
        const int before = KovrelTest::OpenDescriptors();
        for (int i = 0; i < 200; ++i) {
            if (VersionOf(readOnly) != "1.0.0.0 0") return "read " + VersionOf(readOnly);
            if (!probe.HeldByThisProcess(100)) {
                return "the host's lock dropped by read " + std::to_string(i + 1);
            }
        }
        // What is kept for the host's sake is taken back by the next read, not piled up.
        if (KovrelTest::OpenDescriptors() > before + 1) return "descriptors pile up";
        ::close(own);
        return std::string();
    });
    ::rmdir(bound.c_str());
    if (outcome == "no mount") GTEST_SKIP() << "this machine lets no test bind a mount read-only";
    EXPECT_EQ(outcome, "");
}

// ---- A fork without exec ------------------------------------------------------------------------

// The file whose open the guard is held in, and the pipes through which the holding thread says
// it is there and is let go.
const char* g_heldOpen = nullptr;
int g_inside[2];
int g_release[2];

// Holds an open of g_heldOpen, which the guard makes under its lock, until it is let go.
void HoldOpen(int, siginfo_t* info, void* context) {
    greg_t* r = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    if (info->si_syscall == SYS_openat &&
        std::strcmp(reinterpret_cast<const char*>(r[REG_RSI]), g_heldOpen) == 0) {
        char byte = 0;
        if (::write(g_inside[1], &byte, 1) != 1 || ::read(g_release[0], &byte, 1) != 1) _exit(4);
    }
    KovrelTest::detail::PassOn(info, r);
}

// Whether the thread waits on a lock (a futex).
bool WaitsOnALock(pid_t thread) {
    std::ifstream syscall("/proc/self/task/" + std::to_string(thread) + "/syscall");
    long number = -1;
    syscall >> number;
    return number == SYS_futex;
}

// One thread is inside the guard, under its lock, when another forks; the child then reads a
// database. A child forked without exec is to call nothing of the package (SQLite's own mutexes
// may be copied held), but the guard's lock, which every fork handler needs, must not be copied
// held either: the fork waits until the guard is left. The holding
// thread is let go once the child says it runs (the lock was copied held) or the forking thread
// waits on a lock (the fork waits for the guard).
TEST_F(Guard, AChildForkedWhileTheGuardIsBusyReadsADatabase) {
    MakeDatabase(database, "", "client", "1.0.0.0");
    const std::string held = exeDir + "maintain/" + sub + "/held";
    { std::ofstream(held) << "held"; }
    std::fflush(nullptr);
    const std::string outcome = RunBounded(60, 1LL << 30, [&]() -> std::string {
        int forked[2];
        if (::pipe(g_inside) != 0 || ::pipe(g_release) != 0 || ::pipe(forked) != 0) {
            return "no pipe";
        }
        g_heldOpen = held.c_str();
        KovrelTest::detail::TrapCalls({SYS_openat}, HoldOpen);
        std::thread inside(
            [&] { Lumstore::CloseFile(Lumstore::OpenFile(held.c_str(), O_RDONLY)); });
        char byte = 0;
        if (::read(g_inside[0], &byte, 1) != 1) return "the open was not held";
        const pid_t forker = static_cast<pid_t>(::syscall(SYS_gettid));
        std::atomic<bool> forking{false};
        std::thread release([&] {
            while (!forking || !WaitsOnALock(forker)) {
                struct timeval now {
                    0, 1000
                };
                fd_set said;
                FD_ZERO(&said);
                FD_SET(forked[0], &said);
                if (forking && ::select(forked[0] + 1, &said, nullptr, nullptr, &now) > 0) break;
                if (!forking) std::this_thread::yield();
            }
            if (::write(g_release[1], &byte, 1) != 1) _exit(4);
        });
        forking = true;
        const pid_t child = ::fork();
        if (child == 0) {
            if (::write(forked[1], &byte, 1) != 1) _exit(4);
            ::alarm(10);
            // Through the library's SQLite and through a descriptor of the library's own, which
            // a host that links SQLCipher shares the guard with.
            const int own = Lumstore::OpenFile(database.c_str(), O_RDONLY);
            // Straight to the kernel: a thread sanitizer's exit would count the parent's
            // threads, which a fork leaves behind, as this process's leaks.
            ::syscall(SYS_exit_group, VersionOf(database) == "1.0.0.0 0" && own >= 0 ? 0 : 1);
        }
        release.join();
        inside.join();
        int status = 0;
        while (::waitpid(child, &status, 0) < 0) {
        }
        if (WIFSIGNALED(status)) {
            return WTERMSIG(status) == SIGALRM ? "the child's read did not answer within 10 s"
                                               : "the child died of a signal";
        }
        return WEXITSTATUS(status) == 0 ? "" : "the child could not read the database";
    });
    EXPECT_EQ(outcome, "");
}

// A host in a read transaction forks a helper without exec, then dies. Its lock must die with it,
// as a process-associated lock does: the helper lives on, and must not keep every writer of the
// database out.
TEST_F(Guard, AChildForkedWithoutExecKeepsNoLockOfItsParentsOnADatabase) {
    MakeDatabase(database, "", "client", "1.0.0.0");
    // The helper lives until the test closes helperLives; it says through helperRuns that it
    // runs, which is after the fork has done all it does in the child.
    int helperLives[2];
    int helperRuns[2];
    ASSERT_EQ(::pipe(helperLives), 0);
    ASSERT_EQ(::pipe(helperRuns), 0);
    std::fflush(nullptr);
    const pid_t host = ::fork();
    ASSERT_GE(host, 0);
    if (host == 0) {
        ::alarm(30);
        Lumstore::CSQLite3Conn conn;
        conn.Open(database, false, std::string());
        Lumstore::CSQLite3Recordset rows;
        conn.Execute("BEGIN; SELECT count(*) FROM Data;", rows);
        char byte = 0;
        if (::fork() == 0) {
            ::close(helperLives[1]);
            if (::write(helperRuns[1], &byte, 1) != 1) _exit(1);
            while (::read(helperLives[0], &byte, 1) < 0 && errno == EINTR) {
            }
            _exit(0);
        }
        if (::read(helperRuns[0], &byte, 1) != 1) _exit(1);
        // Dies in the middle of its read transaction.
        _exit(LockProbe(database).AnyLock() ? 0 : 1);
    }
    ::close(helperLives[0]);
    ::close(helperRuns[0]);
    ::close(helperRuns[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(host, &status, 0), host);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the host held no lock";
    EXPECT_FALSE(LockProbe(database).AnyLock()) << "the forked helper keeps the host's lock";
    ::close(helperLives[1]);
}

// Children forked while other threads read a database hold no lock on it once the fork has
// returned: a child's copies of the parent's descriptors share the parent's descriptions until the
// child's fork handler has replaced them, and a close that the parent's guard makes meanwhile
// (under its lock over the whole file, just before the close) would leave that lock with the
// child's copy for as long as the child is not scheduled.
TEST_F(Guard, AChildForkedBesideReadsHoldsNoLockOnceTheForkReturns) {
    MakeDatabase(database, "", "client", "1.0.0.0");
    int held = 0;
    const int forks = 200;
    for (int i = 0; i < forks; ++i) {
        std::atomic<bool> stop{false};
        std::vector<std::thread> readers;
        for (int t = 0; t < 3; ++t) {
            readers.emplace_back([&] {
                while (!stop) VersionOf(database);
            });
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + (i * 37) % 900));
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(20);
            ::pause();
            ::syscall(SYS_exit_group, 0);
        }
        ASSERT_GT(child, 0);
        stop = true;
        for (std::thread& reader : readers) reader.join();
        // The parent holds nothing now: a lock found is the child's.
        if (LockProbe(database).AnyLock()) ++held;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    EXPECT_EQ(held, 0) << "of " << forks << " children";
}

}  // namespace
