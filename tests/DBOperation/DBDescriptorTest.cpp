// The descriptors a long-lived host keeps of its databases: after any number of the library's
// calls, no more than its open connections need plus a few that a lock of another holder keeps
// from closing, in every kind of host (built per host like the other host tests). The program
// holds a connection of its own where it says so: its SQLite's, or with no SQLite of its own the
// library's.

#include <Kovrel/DBOperation/DBFile.h>
#include <Kovrel/DBOperation/DBParser.h>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DBOperation/DBCheckSupport.h"
#include "DBOperation/DBHostSupport.h"
#include "DBOperation/DBLockProbe.h"
#include "DBOperation/DBMountNamespace.h"
#include "Lumstore/SQLite3Conn.h"
#include "QuorixGUIToolkit/ToolkitUtil.h"

using KovrelTest::CheckImpl;
using KovrelTest::DBCheckTest;
using KovrelTest::LibraryRefusesEveryDatabase;
using KovrelTest::LockProbe;
using KovrelTest::MakeDatabase;
using KovrelTest::OpenDescriptors;
using KovrelTest::OwnMountNamespace;

namespace {

// The program's own connection to a database: its SQLite's, or the library's in a program that
// has none. It is opened without a key and reads nothing unless told to.
class OwnConnection {
public:
    explicit OwnConnection(const std::string& path) {
#ifdef KOVREL_HOST_NO_SQLITE
        m_conn.Open(path, false, std::string());
#else
        m_host.reset(new KovrelTest::HostConnection(path));
#endif
    }
    bool Exec(const std::string& sql) {
#ifdef KOVREL_HOST_NO_SQLITE
        try {
            m_conn.Execute(sql);
            return true;
        } catch (const Lumstore::CSQlite3Error&) {
            return false;
        }
#else
        return m_host->Exec(sql);
#endif
    }

private:
#ifdef KOVREL_HOST_NO_SQLITE
    Lumstore::CSQLite3Conn m_conn;
#else
    std::unique_ptr<KovrelTest::HostConnection> m_host;
#endif
};

std::string Target(const std::string& link) {
    char buffer[4096];
    const ssize_t got = ::readlink(link.c_str(), buffer, sizeof(buffer));
    return got > 0 ? std::string(buffer, static_cast<size_t>(got)) : std::string();
}

// The process's descriptors of the database and of its sidecars, whether still under their names
// or already deleted.
int DescriptorsOf(const std::string& database) {
    int count = 0;
    DIR* dir = ::opendir("/proc/self/fd");
    if (dir == nullptr) return -1;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::string target = Target(std::string("/proc/self/fd/") + entry->d_name);
        const std::string deleted = " (deleted)";
        if (target.size() > deleted.size() &&
            target.compare(target.size() - deleted.size(), deleted.size(), deleted) == 0) {
            target.resize(target.size() - deleted.size());
        }
        for (const char* suffix : {"", "-wal", "-journal", "-shm"}) {
            if (target == database + suffix) ++count;
        }
    }
    ::closedir(dir);
    return count;
}

// The process's descriptors of the file with that identity, whatever its name now.
int DescriptorsOf(dev_t device, ino_t inode) {
    int count = 0;
    DIR* dir = ::opendir("/proc/self/fd");
    if (dir == nullptr) return -1;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        struct stat info {};
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        if (::stat(link.c_str(), &info) == 0 && info.st_dev == device && info.st_ino == inode) {
            ++count;
        }
    }
    ::closedir(dir);
    return count;
}

std::string VersionOf(const std::string& path) {
    int code = 0;
    const Kovrel::CDBVersion version = Kovrel::CDBParser::GetVersion(path, false, "", code);
    return version.ToString() + " " + std::to_string(code);
}

class Descriptors : public DBCheckTest {
public:
    void SetUp() override {
        DBCheckTest::SetUp();
        if (LibraryRefusesEveryDatabase()) {
            GTEST_SKIP() << "this build refuses every database beside the host's SQLite";
        }
        QuorixGUIToolkit::SetTargetPath(QString::fromStdString(exeDir));
    }
    void TearDown() override {
        QuorixGUIToolkit::SetTargetPath(QString());
        DBCheckTest::TearDown();
    }
};

// ---- One database used again and again ----------------------------------------------------------

// A use of the database, which the program's own connection may follow with a statement of its
// own (the check's database is set back to the old version, so that every check migrates).
struct Use {
    const char* what;
    const char* key;   // the database's, when it is encrypted
    bool wal;          // the program's connection reads in WAL mode, keeping its locks
    const char* then;  // what the program's connection runs after each use
};

const Use kUses[] = {
    {"version read", "", false, ""},
    {"version read beside a WAL reader", "", true, "SELECT count(*) FROM Data"},
    {"re-key", "one", false, ""},
    {"migrating check", "", false, "UPDATE Unit SET Value = '1.0.0.0' WHERE Key = 'version'"},
};

class AThousandUses : public Descriptors, public ::testing::WithParamInterface<Use> {};

TEST_P(AThousandUses, OfOneDatabaseBesideAConnectionOfTheProgramsOwnKeepAFewAtMost) {
    SCOPED_TRACE(KovrelTest::HostConnection::Kind());
    const Use& use = GetParam();
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    MakeDatabase(database, use.key, "client", "1.0.0.0");
    {
        OwnConnection own(database);
        if (use.wal) {
            ASSERT_TRUE(own.Exec("PRAGMA journal_mode = WAL"));
        }
        if (*use.then != '\0') {
            ASSERT_TRUE(own.Exec(use.then));
        }
        const int before = DescriptorsOf(database);
        ASSERT_GE(before, 1);
        const std::string keys[] = {"one", "two"};
        for (int i = 0; i < 1000; ++i) {
            if (*use.key != '\0') {
                ASSERT_TRUE(
                    Kovrel::ChangeDbPasswd(keys[i % 2], keys[(i + 1) % 2], database.c_str()))
                    << "at " << i;
            } else if (std::string(use.what) == "migrating check") {
                CheckImpl impl(name, "");
                ASSERT_TRUE(impl.CheckDB()) << "at " << i << ": " << impl.error.toStdString();
            } else {
                ASSERT_EQ(VersionOf(database), "1.0.0.0 0") << "at " << i;
            }
            if (*use.then != '\0') {
                ASSERT_TRUE(own.Exec(use.then)) << "at " << i;
            }
        }
        // The reader's locks keep the library's descriptors of the database and its -shm.
        EXPECT_LE(DescriptorsOf(database), before + 2);
    }
    // Once the program's connection let go, the next call closes what was kept.
    VersionOf(benchmark);
    EXPECT_EQ(DescriptorsOf(database), 0);
}

INSTANTIATE_TEST_SUITE_P(Descriptors, AThousandUses, ::testing::ValuesIn(kUses),
                         [](const ::testing::TestParamInfo<Use>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

// ---- Threads ------------------------------------------------------------------------------------

TEST_F(Descriptors, ThreadsUsingOneDatabaseLeaveNoneOnceTheyAreDone) {
    MakeDatabase(database, "", "client", "1.0.0.0");
    for (const int threads : {8, 64}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        for (int round = 0; round < 3; ++round) {
            std::vector<std::thread> users;
            std::vector<int> failed(static_cast<size_t>(threads), 0);
            for (int t = 0; t < threads; ++t) {
                users.emplace_back([&, t] {
                    for (int i = 0; i < 40; ++i) {
                        if (VersionOf(database) != "1.0.0.0 0") ++failed[static_cast<size_t>(t)];
                    }
                });
            }
            for (std::thread& user : users) user.join();
            for (int t = 0; t < threads; ++t) EXPECT_EQ(failed[static_cast<size_t>(t)], 0);
            EXPECT_EQ(DescriptorsOf(database), 0) << "after round " << round;
        }
    }
}

// ---- Many databases -----------------------------------------------------------------------------

// In a child process under the usual soft limit of 1,024 descriptors: 5,000 databases, one use
// each, must all be read, and leave the process with the descriptors it had.
TEST_F(Descriptors, FiveThousandDatabasesUnderASoftLimitOf1024AllOpen) {
    MakeDatabase(database, "", "client", "1.0.0.0");
    std::vector<std::string> paths;
    for (int i = 0; i < 5000; ++i) {
        paths.push_back(database + "." + std::to_string(i));
        ASSERT_TRUE(
            QFile::copy(QString::fromStdString(database), QString::fromStdString(paths.back())));
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        struct rlimit limit {};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = 1024;
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::_exit(3);
        const int start = OpenDescriptors();
        for (size_t i = 0; i < paths.size(); ++i) {
            if (VersionOf(paths[i]) != "1.0.0.0 0") {
                std::fprintf(stderr, "database %zu of %zu: %s\n", i, paths.size(),
                             VersionOf(paths[i]).c_str());
                ::_exit(1);
            }
        }
        const int end = OpenDescriptors();
        if (end > start + 3) {
            std::fprintf(stderr, "%d descriptors open, %d before\n", end, start);
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// ---- A read-only file system
// ---------------------------------------------------------------------

// A database on a read-only file system (a backup on a stick mounted so) is read, and the file
// system can then be unmounted: no descriptor of it is kept, as no lock there keeps out a writer.
TEST_F(Descriptors, AReadOnlyFileSystemCanBeUnmountedOnceADatabaseOnItWasRead) {
    MakeDatabase(database, "", "client", "1.0.0.0");
    const std::string stick = exeDir + "maintain/" + sub + "/stick";
    ASSERT_EQ(::mkdir(stick.c_str(), 0755), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string copy = stick + "/client.db";
        if (!OwnMountNamespace() ||
            ::mount("kovrel-stick", stick.c_str(), "tmpfs", 0, "size=16m") != 0) {
            ::_exit(77);
        }
        {
            std::ifstream from(database, std::ios::binary);
            std::ofstream to(copy, std::ios::binary);
            to << from.rdbuf();
        }
        if (::mount(nullptr, stick.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            ::_exit(77);
        }
        for (int i = 0; i < 3; ++i) {
            if (VersionOf(copy) != "1.0.0.0 0") {
                std::fprintf(stderr, "read %s\n", VersionOf(copy).c_str());
                ::_exit(1);
            }
        }
        if (DescriptorsOf(copy) != 0) {
            std::fprintf(stderr, "%d descriptors of the database kept\n", DescriptorsOf(copy));
            ::_exit(2);
        }
        if (::umount2(stick.c_str(), 0) != 0) {
            std::perror("unmount");
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::rmdir(stick.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "this machine lets no test mount a file system";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// ---- A kept descriptor's file moved by someone else ---------------------------------------------

// The program holds a process-associated lock on the database, so a call of the library keeps its
// descriptor (closing it would drop the lock). Someone renames the database away or deletes it;
// once the lock is let go, the library's next call of any other database closes what it kept.
TEST_F(Descriptors, AKeptFileRenamedAwayOrDeletedClosesAtTheNextCallOnceTheLockIsGone) {
#ifdef KOVREL_HOST_SQLCIPHER
    GTEST_SKIP() << "the process's one SQLite closes its descriptors itself, dropping the "
                    "program's process-associated locks as any close does";
#endif
    MakeDatabase(benchmark, "", "client", "2.0.0.0");
    const std::string away = database + ".away";
    const std::vector<std::pair<const char*, std::function<int()>>> moves = {
        {"renamed away", [&] { return ::rename(database.c_str(), away.c_str()); }},
        {"deleted", [&] { return ::unlink(database.c_str()); }},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.first);
        MakeDatabase(database, "", "client", "1.0.0.0");
        struct stat info {};
        ASSERT_EQ(::stat(database.c_str(), &info), 0);
        const int own = ::open(database.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(own, 0);
        struct flock lock {};
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 100;
        lock.l_len = 1;
        ASSERT_EQ(::fcntl(own, F_SETLK, &lock), 0);
        std::unique_ptr<LockProbe> probe(new LockProbe(database));
        ASSERT_TRUE(probe->IsOpen());
        EXPECT_EQ(VersionOf(database), "1.0.0.0 0");
        EXPECT_TRUE(probe->HeldByThisProcess(100));
        ASSERT_EQ(move.second(), 0);
        VersionOf(benchmark);
        EXPECT_TRUE(probe->HeldByThisProcess(100));
        lock.l_type = F_UNLCK;
        ASSERT_EQ(::fcntl(own, F_SETLK, &lock), 0);
        probe.reset();
        VersionOf(benchmark);
        EXPECT_EQ(DescriptorsOf(info.st_dev, info.st_ino), 1) << "the program's own only";
        ::close(own);
        std::remove(away.c_str());
    }
}

}  // namespace
