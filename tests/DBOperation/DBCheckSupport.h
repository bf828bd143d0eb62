#pragma once

// A caller's database check and a fixture that gives each test its own client folder beside the
// executable, with the matching "maintain/" folder.

#include <Kovrel/DBOperation/DBImplHelper.h>
#include <Kovrel/DBOperation/DBZoreOperation.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DBOperation/DBTestSupport.h"
#include "Fundra/Error.h"
#include "Fundra/FileUtil.h"

namespace KovrelTest {

// A caller's check: one database, with a migration that carries the Data rows of the old
// database into the fresh copy.
class CheckImpl : public Kovrel::CZoreDBCheckImpl, public Kovrel::CDBCheckImplHelper {
public:
    CheckImpl(std::string name, std::string key) : m_name(std::move(name)), m_key(std::move(key)) {}

    bool CheckDB() override {
        const bool ok = CheckSingleDBExisted(error, m_name, m_key);
        if (!ok) Fundra::Error::SetLastError({7, 42});
        return ok;
    }

    bool MigrateDBData(QString& migrationError, const std::string& database,
                       const std::string& freshCopy) const override {
        migrations.push_back({database, freshCopy});
        workCopySeen = QFile::exists(QString::fromStdString(freshCopy));
        if (!migrate) {
            migrationError = QStringLiteral("MigrationRefused");
            return false;
        }
        std::string staticKey;
        Lumstore::CSQLite3Conn::GetStaticKey(staticKey);
        // A migration that cannot read or write fails as a caller's would: with its reason.
        try {
            // Every row is carried, so that a row another process committed is seen to arrive.
            // The database is read as any reader reads it, waiting for another one's writes.
            Lumstore::CSQLite3Conn copy;
            copy.Open(freshCopy, !staticKey.empty(), staticKey);
            copy.Execute("PRAGMA busy_timeout = 5000; ATTACH DATABASE '" + database +
                         "' AS old KEY '" + sourceKey +
                         "'; DELETE FROM Data; INSERT INTO Data SELECT 'migrated ' || Value FROM "
                         "old.Data ORDER BY rowid; DETACH DATABASE old;");
        } catch (const Lumstore::CSQlite3Error& failure) {
            migrationError = QString::fromUtf8(failure.what());
            return false;
        }
        if (pause) pause();
        return true;
    }

    QString error;
    bool migrate = true;
    std::string sourceKey;        // the key that opens the old database during migration
    std::function<void()> pause;  // runs once the migration has read the old database
    mutable std::vector<std::pair<std::string, std::string>> migrations;
    mutable bool workCopySeen = false;

private:
    std::string m_name;
    std::string m_key;
};

// The check works relative to the executable's folder: each test gets a folder of its own there,
// and one beside it under "maintain/".
class DBCheckTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        sub = QFileInfo(folder.path()).fileName().toStdString();
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(exeDir + "maintain/" + sub)));
        name = sub + "/client.db";
        database = exeDir + name;
        benchmark = exeDir + "maintain/" + name + ".benchmark";
        workCopy = exeDir + "maintain/" + name + ".migrating";
        finishedCopy = exeDir + "maintain/" + name + ".migrated";
        imported = exeDir + "maintain/" + name;
    }
    void TearDown() override {
        QDir(QString::fromStdString(exeDir + "maintain/" + sub)).removeRecursively();
    }

    bool check(CheckImpl& impl) { return impl.CheckDB(); }
    static bool exists(const std::string& path) {
        return QFile::exists(QString::fromStdString(path));
    }

    const std::string exeDir = Fundra::FileUtil::GetCurExeDirUtf8();
    QTemporaryDir folder{QString::fromStdString(exeDir) + "dbcheck-XXXXXX"};
    // imported: where a single import of the database puts it.
    std::string sub, name, database, benchmark, workCopy, finishedCopy, imported;
};

}  // namespace KovrelTest
