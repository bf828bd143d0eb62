/*
 * Runs a caller's database check over files laid out in a folder per test and compares what is
 * left on disk. MakeDatabase puts a plain benchmark and, where wanted, a live database in place;
 * the check then copies the benchmark, leaves the database alone, migrates it or refuses. The row
 * in Data tells which: "benchmark", "original" or "migrated original". A static key has to be set
 * before the check runs, since the migration opens its fresh copy with it.
 */
#include <Kovrel/DBOperation/DBFile.h>
#include <Kovrel/DBOperation/DBImplHelper.h>
#include <Kovrel/DBOperation/DBParser.h>
#include <Kovrel/DBOperation/DBZoreOperation.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DBOperation/DBCheckSupport.h"
#include "Fundra/Error.h"
#include "Fundra/FileUtil.h"

using KovrelTest::MakeDatabase;
using KovrelTest::Opens;
using KovrelTest::ReadData;
using KovrelTest::ScopedStaticKey;

using KovrelTest::CheckImpl;
using KovrelTest::DBCheckTest;

namespace {

TEST_F(DBCheckTest, BenchmarkWithoutVersionIsSetAside) {
    MakeDatabase(benchmark, "", "client", "");
    MakeDatabase(database, "", "client", "1.0.0.0");
    CheckImpl impl(name, "");
    // A live database with a version does not save the check: a benchmark without one fails it.
    EXPECT_FALSE(check(impl));
    EXPECT_EQ(impl.error, "FailedToCopyTheBasicDatabase;TheBasicDatabaseIsNotApplicable");
    // It is set aside, not deleted.
    EXPECT_FALSE(exists(benchmark));
    EXPECT_TRUE(exists(benchmark + ".unversioned"));
    EXPECT_EQ(ReadData(database, ""), "original");
}

TEST_F(DBCheckTest, MissingDatabaseIsReplacedByTheBenchmark) {
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    {
        CheckImpl impl(name, "");
        EXPECT_TRUE(check(impl));
        EXPECT_EQ(ReadData(database, ""), "benchmark");
    }
    // Back to the missing state for a second run, which relies on the first having copied the
    // benchmark rather than moved it.
    QFile::remove(QString::fromStdString(database));
    {
        ScopedStaticKey staticKey("s3cret");
        CheckImpl impl(name, "s3cret");
        EXPECT_TRUE(check(impl));
        EXPECT_EQ(ReadData(database, "s3cret"), "benchmark");
        // The benchmark is plain, so the copy was encrypted on the way in and no longer opens
        // without a key.
        EXPECT_FALSE(Opens(database, ""));
        EXPECT_TRUE(impl.migrations.empty());
    }
}

TEST_F(DBCheckTest, CurrentDatabaseWithTheExpectedKeyIsLeftAlone) {
    ScopedStaticKey staticKey("s3cret");
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    MakeDatabase(database, "s3cret", "client", "2.0.0.0");
    CheckImpl impl(name, "s3cret");
    EXPECT_TRUE(check(impl));
    EXPECT_EQ(ReadData(database, "s3cret"), "original");
    EXPECT_TRUE(impl.migrations.empty());
    // A newer database is left alone too.
    MakeDatabase(database, "s3cret", "client", "2.1.0.0");
    EXPECT_TRUE(check(impl));
    EXPECT_EQ(ReadData(database, "s3cret"), "original");
}

TEST_F(DBCheckTest, OlderDatabaseIsMigratedIntoAFreshCopy) {
    ScopedStaticKey staticKey("s3cret");
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    MakeDatabase(database, "s3cret", "client", "1.5.0.0");
    CheckImpl impl(name, "s3cret");
    // The migration attaches the old database with this key, separately from the static key that
    // opens the fresh copy.
    impl.sourceKey = "s3cret";
    EXPECT_TRUE(check(impl));
    ASSERT_EQ(impl.migrations.size(), 1u);
    EXPECT_EQ(impl.migrations[0].first, database);
    EXPECT_EQ(impl.migrations[0].second, workCopy);
    EXPECT_TRUE(impl.workCopySeen);
    EXPECT_FALSE(exists(workCopy));
    EXPECT_EQ(ReadData(database, "s3cret"), "migrated original");
    EXPECT_EQ(Kovrel::CDBParser::GetVersion(database, true, "s3cret").ToString(), "2.0.0.0");
}

TEST_F(DBCheckTest, RefusedMigrationKeepsTheDatabase) {
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    MakeDatabase(database, "", "client", "1.0.0.0");
    CheckImpl impl(name, "");
    impl.migrate = false;
    EXPECT_FALSE(check(impl));
    // The migration's own reason reaches the caller unchanged, and the work copy is removed on
    // this path too.
    EXPECT_EQ(impl.error, "MigrationRefused");
    EXPECT_FALSE(exists(workCopy));
    EXPECT_EQ(ReadData(database, ""), "original");
}

TEST_F(DBCheckTest, PlainDatabaseIsEncryptedWithTheStaticKey) {
    ScopedStaticKey staticKey("s3cret");
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    MakeDatabase(database, "", "client", "2.0.0.0");
    CheckImpl impl(name, "");
    EXPECT_TRUE(check(impl));
    ASSERT_EQ(impl.migrations.size(), 1u);
    EXPECT_EQ(ReadData(database, "s3cret"), "migrated original");
}

TEST_F(DBCheckTest, FinishedCopyOfAnOlderVersionStandsInOnlyForAMissingDatabase) {
    // Older versions put a finished migration in place by a rename, so the database beside one
    // they left is whole and may have been committed to since: the copy (and its stamp) goes and
    // the live database is migrated.
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    MakeDatabase(database, "", "client", "1.0.0.0");
    MakeDatabase(finishedCopy, "", "client", "2.0.0.0", "migrated earlier");
    {
        QFile stamp(QString::fromStdString(finishedCopy + "-from"));
        ASSERT_TRUE(stamp.open(QIODevice::WriteOnly));
        stamp.write("main 1:2 3");
    }
    {
        CheckImpl impl(name, "");
        EXPECT_TRUE(check(impl));
        EXPECT_EQ(impl.migrations.size(), 1u);
    }
    EXPECT_FALSE(exists(finishedCopy));
    EXPECT_FALSE(exists(finishedCopy + "-from"));
    EXPECT_EQ(ReadData(database, ""), "migrated original");
    // With no database left, the finished copy is all there is.
    MakeDatabase(finishedCopy, "", "client", "2.0.0.0", "migrated earlier");
    QFile::remove(QString::fromStdString(database));
    CheckImpl impl(name, "");
    EXPECT_TRUE(check(impl));
    EXPECT_EQ(ReadData(database, ""), "migrated earlier");
}

TEST_F(DBCheckTest, ACommitDuringTheMigrationIsMigratedToo) {
    // The migrated copy goes in only while the database is as the migration read it: a row that
    // another connection commits meanwhile sends the check back to migrating, and it arrives.
    for (const bool wal : {false, true}) {
        SCOPED_TRACE(wal ? "WAL" : "rollback");
        // Made anew in each pass, so the WAL pass does not start from rows the rollback pass has
        // already migrated.
        MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
        MakeDatabase(database, "", "client", "1.0.0.0");
        if (wal) {
            // WAL mode is stored in the database file, so it outlasts this connection and holds
            // for the check and the later commit.
            Lumstore::CSQLite3Conn conn;
            conn.Open(database, false, "");
            conn.Execute("PRAGMA journal_mode = WAL;");
        }
        CheckImpl impl(name, "");
        int commits = 0;
        impl.pause = [&] {
            // Commits once only; a commit after every migration would make each new copy outdated
            // again.
            if (commits++ > 0) return;
            Lumstore::CSQLite3Conn conn;
            conn.Open(database, false, "");
            conn.Execute("INSERT INTO Data VALUES('committed meanwhile');");
        };
        EXPECT_TRUE(check(impl));
        // The first migration carries one row and is dropped because of the commit; the second
        // starts over and carries two. It reads the live database again, not the dropped copy, so
        // each row has a single "migrated " prefix.
        EXPECT_EQ(impl.migrations.size(), 2u);
        EXPECT_EQ(KovrelTest::Rows(database, ""),
                  (std::vector<std::string>{"migrated original", "migrated committed meanwhile"}));
        EXPECT_FALSE(exists(workCopy));
    }
}

TEST_F(DBCheckTest, UnfinishedWorkCopyIsRedoneNotPutInPlace) {
    // A crash before or during the migration leaves the work copy under its own name: it holds
    // the zore copy's rows, not the user's, and must never replace the database.
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    MakeDatabase(database, "", "client", "1.0.0.0");
    // Its version already equals the benchmark's, so the version cannot tell this leftover from a
    // finished migration; its name does.
    MakeDatabase(workCopy, "", "client", "2.0.0.0", "benchmark");
    CheckImpl impl(name, "");
    EXPECT_TRUE(check(impl));
    EXPECT_EQ(impl.migrations.size(), 1u);
    EXPECT_FALSE(exists(workCopy));
    EXPECT_EQ(ReadData(database, ""), "migrated original");
}

TEST_F(DBCheckTest, DatabaseWithAnotherKeyIsKept) {
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    MakeDatabase(database, "someone else's key", "client", "2.0.0.0");
    // The hash shows that the refused database is unchanged to the byte, which reading its row
    // alone would not.
    const QByteArray before = KovrelTest::FileHash(database);
    CheckImpl impl(name, "");
    EXPECT_FALSE(check(impl));
    EXPECT_EQ(impl.error, "FailedToReadTheDatabase;TheDatabaseKeyDoesNotMatch");
    EXPECT_EQ(Kovrel::CDBParser::GetLastErrorMsg(), "file is encrypted or is not a database");
    EXPECT_EQ(KovrelTest::FileHash(database), before);
    EXPECT_EQ(ReadData(database, "someone else's key"), "original");
}

TEST_F(DBCheckTest, DatabaseThatCannotBeReplacedFails) {
    MakeDatabase(benchmark, "", "client", "2.0.0.0", "benchmark");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(database)));  // a folder stands in the way
    CheckImpl impl(name, "");
    EXPECT_FALSE(check(impl));
    EXPECT_EQ(impl.error, "FailedToCopyTheBasicDatabase;TheDatabaseCantBeCopied");
    EXPECT_TRUE(exists(benchmark));
}

TEST_F(DBCheckTest, CheckJobCarriesTheWorkersLastErrorBack) {
    // Cleared first, so that 7 and 42 below can come only from CheckImpl, which sets them when its
    // check fails.
    Fundra::Error::SetLastError({0, 0});
    MakeDatabase(benchmark, "", "client", "", "benchmark");
    Kovrel::CDBCheckOperation failing(new CheckImpl(name, ""));
    EXPECT_EQ(failing.Exec(), -1);
    const Fundra::Error::ErrorCode carried = Fundra::Error::GetLastError();
    EXPECT_EQ(carried.module, 7u);
    EXPECT_EQ(carried.code, 42u);

    // The versionless benchmark above has been set aside, so the passing run needs a new one; with
    // no database present it is copied into place.
    MakeDatabase(benchmark, "", "client", "1.0.0.0", "benchmark");
    Kovrel::CDBCheckOperation passing(new CheckImpl(name, ""));
    EXPECT_EQ(passing.Exec(), 0);
    EXPECT_EQ(ReadData(database, ""), "benchmark");

    // Without a check there is nothing to run, and the job reports failure rather than success.
    Kovrel::CDBCheckOperation empty(nullptr);
    EXPECT_EQ(empty.Exec(), -1);
}

}  // namespace
