/*
 * Runs the database jobs and import helpers against real threads, dialogs and temporary folders. A
 * job is given an implementation that sleeps on a worker; while Exec blocks in its modal loop, a
 * timer reads the busy dialog, and afterwards the tests check the result (0 or -1), the error text
 * and the last error. The helper tests copy files below a target path that is shared by the whole
 * process, so the fixture sets it before each test and clears it afterwards.
 */
#include <Kovrel/DBOperation/DBImplHelper.h>
#include <Kovrel/DBOperation/DBZoreOperation.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "DBOperation/DBTestSupport.h"
#include "Fundra/Error.h"
#include "QuorixGUIToolkit/ChaseDialog.h"
#include "QuorixGUIToolkit/ToolkitUtil.h"

namespace {

// An export or import that takes a while on the worker, then succeeds or fails with its own
// text and a last error.
template <class Impl>
class SlowImpl : public Impl {
public:
    SlowImpl(bool succeed, bool* destroyed) : m_succeed(succeed), m_destroyed(destroyed) {}
    ~SlowImpl() override { *m_destroyed = true; }

    QString file;
    // Atomic because the worker writes it while the test's thread reads it.
    std::atomic<bool> ranOffTheCallingThread{false};
    // Taken at construction, so the implementation must be created on the same thread that later
    // calls Exec.
    QThread* caller = QThread::currentThread();

protected:
    bool Work() {
        ranOffTheCallingThread = QThread::currentThread() != caller;
        // Must outlast the 50 ms timer in ModalTextDuring, or the dialog could be gone before its
        // text is read.
        QThread::msleep(200);
        // Set on the worker but read by the failing test on its own thread, so that test also
        // shows that the error reaches the caller.
        if (!m_succeed) Fundra::Error::SetLastError({3, 9});
        return m_succeed;
    }
    bool m_succeed;
    // Written by the destructor, so the flag must outlive the implementation; the tests declare it
    // before the job.
    bool* m_destroyed;
};

class SlowExport : public SlowImpl<Kovrel::CZoreDBExportImpl> {
public:
    using SlowImpl::SlowImpl;
    void SetExportedFile(const QString& f) override { file = f; }
    bool ExportDB() override { return Work(); }
    QString GetLastErrorMsg() override { return QStringLiteral("ExportFailed"); }
};

class SlowImport : public SlowImpl<Kovrel::CZoreDBImportImpl> {
public:
    using SlowImpl::SlowImpl;
    void SetImportedFile(const QString& f) override { file = f; }
    bool ImportDB() override { return Work(); }
    QString GetLastErrorMsg() override { return QStringLiteral("ImportFailed"); }
};

// The text of the modal busy dialog, looked at from inside its own loop.
QString ModalTextDuring(Kovrel::CDBZoreOperation& job, int& result) {
    QString seen;
    // Queued before Exec, because Exec blocks. The lambda writes to a local, so Exec must still be
    // running when the timer fires.
    QTimer::singleShot(50, [&seen] {
        auto* dialog =
            qobject_cast<QuorixGUIToolkit::CChaseDialog*>(QApplication::activeModalWidget());
        // Without a visible busy dialog the text stays empty and the caller's comparison fails.
        if (dialog != nullptr && dialog->isVisible()) seen = dialog->GetText();
    });
    result = job.Exec();
    return seen;
}

TEST(DBJobTest, ExportRunsBehindTheProcessingDialog) {
    bool destroyed = false;
    // The job takes ownership; this pointer is only for looking inside while the job lives, and
    // the inner scope ends the job so that the deletion can be checked.
    auto* impl = new SlowExport(true, &destroyed);
    {
        Kovrel::CDBExportOperation job(impl);
        job.SetExportedFile("out.db");
        EXPECT_EQ(impl->file, "out.db");
        // Neither success (0) nor failure (-1), so a result that was never assigned shows up.
        int result = -2;
        EXPECT_EQ(ModalTextDuring(job, result), "Processing");
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(impl->ranOffTheCallingThread);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_TRUE(destroyed);
}

TEST(DBJobTest, FailedImportReportsItsTextAndLastError) {
    // Clears what an earlier test may have left, so {3, 9} can only come from this run.
    Fundra::Error::SetLastError({0, 0});
    bool destroyed = false;
    Kovrel::CDBImportOperation job(new SlowImport(false, &destroyed));
    job.SetImportedFile("in.db");
    int result = 0;
    EXPECT_EQ(ModalTextDuring(job, result), "Processing");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(job.GetLastErrorMsg(), "ImportFailed");
    EXPECT_EQ(Fundra::Error::GetLastError(), (Fundra::Error::ErrorCode{3, 9}));
}

TEST(DBJobTest, JobsWithoutImplementationFail) {
    Kovrel::CDBExportOperation exportJob(nullptr);
    exportJob.SetExportedFile("ignored");
    EXPECT_EQ(exportJob.Exec(), -1);  // the dialog opens and closes again
    EXPECT_EQ(exportJob.GetLastErrorMsg(), QString());
    Kovrel::CDBImportOperation importJob(nullptr);
    EXPECT_EQ(importJob.Exec(), -1);
    EXPECT_EQ(importJob.GetLastErrorMsg(), QString());
}

// The import helpers copy into the toolkit's target path.
class ImportHelpers : public Kovrel::CDBImportImplHelper,
                      public Kovrel::CDirFileImportImplHelper,
                      public Kovrel::CProfileImportImplHelper {
public:
    using CDBImportImplHelper::ImportSingleDB2x;
    using CDirFileImportImplHelper::ImportDirFile2x;
    using CProfileImportImplHelper::ImportSingleProfile2x;
};

class DBImportHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        QuorixGUIToolkit::SetTargetPath(target.path());
        // Holds the plain text "imported": good enough for a file copy, but not a database, which
        // the rejection checks rely on.
        source = from.filePath("source.db");
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("imported");
    }
    void TearDown() override { QuorixGUIToolkit::SetTargetPath(QString()); }

    static QByteArray contents(const QString& path) {
        QFile file(path);
        // A file that cannot be opened reads as empty, so a missing copy fails the comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir target;
    QTemporaryDir from;
    QString source;
    ImportHelpers helpers;
};

TEST_F(DBImportHelperTest, DatabaseAndProfileReplaceTheirMaintainCopy) {
    ASSERT_TRUE(QDir(target.path()).mkdir("maintain"));
    const std::string database = from.filePath("client.db").toStdString();
    KovrelTest::MakeDatabase(database, "", "client", "2.0.0.0", "imported");
    const std::string old = target.filePath("maintain/client.db").toStdString();
    KovrelTest::MakeDatabase(old, "", "client", "1.0.0.0", "old");
    QString error;
    EXPECT_TRUE(helpers.ImportSingleDB2x(error, QString::fromStdString(database), "client.db"));
    EXPECT_EQ(KovrelTest::ReadData(old, ""), "imported");
    // No profile.db exists yet, so this covers creating a copy, where the import above replaced
    // one.
    EXPECT_TRUE(
        helpers.ImportSingleProfile2x(error, QString::fromStdString(database), "profile.db"));
    EXPECT_EQ(KovrelTest::ReadData(target.filePath("maintain/profile.db").toStdString(), ""),
              "imported");
    // Checked before the failing calls below, which fill the same string.
    EXPECT_TRUE(error.isEmpty());

    // A source that is not there cannot be copied; one that is there but is no database says so.
    EXPECT_FALSE(helpers.ImportSingleDB2x(error, from.filePath("missing.db"), "x.db"));
    EXPECT_EQ(error, "ImportingDatabaseFailed;CantCopyDatabase");
    EXPECT_FALSE(helpers.ImportSingleProfile2x(error, from.filePath("missing.db"), "x.db"));
    EXPECT_EQ(error, "Failed to import database, unable to copy database.");
    EXPECT_FALSE(helpers.ImportSingleDB2x(error, source, "x.db"));
    EXPECT_EQ(error, "ImportingDatabaseFailed;TheFileIsNoDatabaseOrIsDamaged");
    EXPECT_FALSE(helpers.ImportSingleProfile2x(error, source, "x.db"));
    EXPECT_EQ(error, "Failed to import database, the file is no database or is damaged.");
    // All four failed imports aimed at x.db, and none left a file behind.
    EXPECT_FALSE(QFile::exists(target.filePath("maintain/x.db")));
}

TEST_F(DBImportHelperTest, DirFileKeepsItsNameInANewFolder) {
    QString error;
    EXPECT_TRUE(helpers.ImportDirFile2x(error, source, "pictures"));
    EXPECT_EQ(contents(target.filePath("pictures/source.db")), "imported");

    // Backslashes do not separate: the name after the last "/" is taken whole.
    const QString backslashed = from.filePath("a\\b.db");
    QFile file(backslashed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(helpers.ImportDirFile2x(error, backslashed, "pictures"));
    EXPECT_TRUE(QFile::exists(target.filePath("pictures/a\\b.db")));

    // The single missing folder "pictures" was created above, but here the parents "no" and
    // "no/such" are missing too, and the copy fails.
    EXPECT_FALSE(helpers.ImportDirFile2x(error, source, "no/such/parent"));
    EXPECT_EQ(error, "ImportingDatabaseFailed;CantCopyDatabase");
}

}  // namespace
