#include "DBOperation/DBImplHelper.h"

#include <QDir>
#include <QFile>
#include <QObject>

#include "DBOperation/DBParser.h"
#include "Fundra/FileUtil.h"
#include "KLT/KLT.h"
#include "Lumstore/SQLite3Conn.h"
#include "QuorixGUIToolkit/ToolkitUtil.h"

namespace Kovrel {

namespace {

// A plain copy when there is no static key, else an encrypted one with it. The target is
// removed first: the encrypted copy is written into whatever file stands there.
bool CopyBenchmark(const std::string& benchmark, const std::string& target,
                   const std::string& staticKey) {
    if (staticKey.empty()) return KLT_CopyFile(benchmark.c_str(), target.c_str(), 0) != -1;
    KLT_DeleteFile(target.c_str());
    try {
        return CopyAndEncryptDB(staticKey.c_str(), static_cast<unsigned int>(staticKey.size()),
                                benchmark.c_str(), target.c_str());
    } catch (const Lumstore::CSQlite3Error&) {
        KLT_DeleteFile(target.c_str());  // no half-written copy is left behind
        return false;
    }
}

std::string StaticKey() {
    std::string key;
    Lumstore::CSQLite3Conn::GetStaticKey(key);
    return key;
}

}  // namespace

CDBCheckImplHelper::~CDBCheckImplHelper() = default;

bool CDBCheckImplHelper::CheckSingleDBExisted(QString& error, const std::string& name,
                                              const std::string& key) const {
    // File names are UTF-8 on this system, so SQLite and the runtime's file functions get the
    // same paths.
    const std::string folder = Fundra::FileUtil::GetCurExeDirUtf8();
    const std::string database = folder + name;
    const std::string benchmark = folder + "maintain/" + name + ".benchmark";
    const std::string workCopy = folder + "maintain/" + name;

    const CDBVersion benchmarkVersion = CDBParser::GetVersion(benchmark, false, std::string());
    if (!benchmarkVersion.IsValid()) {
        KLT_DeleteFile(benchmark.c_str());
        error = QObject::tr("FailedToCopyTheBasicDatabase;TheBasicDatabaseIsNotApplicable");
        return false;
    }

    // A work copy left by an interrupted run holds migrated data: it replaces the database.
    bool restored = false;
    if (KLT_AccessFile(workCopy.c_str(), KLT_ACCESS_EXIST) != -1) {
        if (KLT_CopyFile(workCopy.c_str(), database.c_str(), 0) == -1) {
            error = QObject::tr("FailedToReplaceTheDatabase;TheDatabaseCantBeCopied");
            return false;
        }
        KLT_DeleteFile(workCopy.c_str());
        restored = true;
    }

    bool plain = false;
    CDBVersion databaseVersion;
    if (restored) {
        databaseVersion = CDBParser::GetVersion(database, !key.empty(), key);
    } else if (CDBParser::IsDBEncrypt(database) == 0) {
        plain = true;
        databaseVersion = CDBParser::GetVersion(database, false, std::string());
    } else {
        databaseVersion = CDBParser::GetVersion(database, true, std::string());
    }

    const std::string staticKey = StaticKey();
    if (!databaseVersion.IsValid()) {
        KLT_DeleteFile(database.c_str());
        if (!CopyBenchmark(benchmark, database, staticKey)) {
            error = QObject::tr("FailedToCopyTheBasicDatabase;TheDatabaseCantBeCopied");
            return false;
        }
        return true;
    }

    if (KLT_AccessFile(database.c_str(), KLT_ACCESS_READWRITE) == -1) {
        error = QObject::tr("TheRemoteClientConfigurationFileDoesNotExistOrIsRead-only");
        return false;
    }

    if (databaseVersion > benchmarkVersion) return true;
    if (databaseVersion == benchmarkVersion) {
        if (staticKey == key) return true;
        // Another key is wanted: only a restored database, or a plain one where no key is asked
        // for, is carried into a freshly keyed copy.
        if (!restored && !(key.empty() && plain)) return true;
    }

    if (!CopyBenchmark(benchmark, workCopy, staticKey)) {
        error = QObject::tr("FailedToCopyTheBasicDatabase;TheDatabaseCantBeCopied");
        return false;
    }
    if (!MigrateDBData(error, database, workCopy)) {
        KLT_DeleteFile(workCopy.c_str());
        return false;
    }
    KLT_DeleteFile(database.c_str());
    if (KLT_CopyFile(workCopy.c_str(), database.c_str(), 0) == -1) {
        // The work copy stays: the next check puts it in place first.
        error = QObject::tr("FailedToReplaceTheDatabase;TheDatabaseCantBeCopied");
        return false;
    }
    KLT_DeleteFile(workCopy.c_str());
    return true;
}

namespace {

bool CopyReplacing(const QString& sourceFile, const QString& target) {
    QFile::remove(target);
    return QFile::copy(sourceFile, target);
}

}  // namespace

bool CDBImportImplHelper::ImportSingleDB2x(QString& error, const QString& sourceFile,
                                           const QString& name) const {
    const QString target = QuorixGUIToolkit::GetTargetPath() + QStringLiteral("/maintain/") + name;
    if (CopyReplacing(sourceFile, target)) return true;
    error = QObject::tr("ImportingDatabaseFailed;CantCopyDatabase");
    return false;
}

bool CProfileImportImplHelper::ImportSingleProfile2x(QString& error, const QString& sourceFile,
                                                     const QString& name) const {
    const QString target = QuorixGUIToolkit::GetTargetPath() + QStringLiteral("/maintain/") + name;
    if (CopyReplacing(sourceFile, target)) return true;
    error = QStringLiteral("Failed to import database, unable to copy database.");
    return false;
}

bool CDirFileImportImplHelper::ImportDirFile2x(QString& error, const QString& sourceFile,
                                               const QString& folderName) const {
    const QString folder = QuorixGUIToolkit::GetTargetPath() + QLatin1Char('/') + folderName;
    QDir dir(folder);
    if (!dir.exists() && !dir.mkdir(folder)) {
        error = QObject::tr("ImportingDatabaseFailed;CantCopyDatabase");
        return false;
    }
    // Only "/" separates: a path written with backslashes is taken whole as the file name.
    const QString fileName = sourceFile.section(QLatin1Char('/'), -1);
    if (CopyReplacing(sourceFile, folder + QLatin1Char('/') + fileName)) return true;
    error = QObject::tr("ImportingDatabaseFailed;CantCopyDatabase");
    return false;
}

}  // namespace Kovrel
