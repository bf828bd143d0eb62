#include "DBOperation/DBImplHelper.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include "DBOperation/DBFile.h"
#include "DBOperation/DBParser.h"
#include "Fundra/FileUtil.h"
#include "KLT/KLT.h"
#include "Lumstore/SQLite3Conn.h"
#include "QuorixGUIToolkit/ToolkitUtil.h"

namespace Kovrel {

namespace {

std::string StaticKey() {
    std::string key;
    Lumstore::CSQLite3Conn::GetStaticKey(key);
    return key;
}

// Whether key (plain when empty) opens the database at path.
bool OpensWith(const std::string& path, const std::string& key) {
    try {
        Lumstore::CSQLite3Conn conn;
        conn.Open(path, !key.empty(), key);
        conn.Execute("SELECT count(*) FROM sqlite_master;");
        return true;
    } catch (const Lumstore::CSQlite3Error&) {
        return false;
    }
}

// Writes target as a copy of the zore copy: plain when there is no static key, else encrypted
// with it. The copy replaces target only when it is complete and opens with that key; with
// keepOldAs the file it replaces is kept under that name.
bool CopyBenchmark(const std::string& benchmark, const std::string& target,
                   const std::string& staticKey, const std::string& keepOldAs = std::string()) {
    try {
        return DBFile::Replace(
            target,
            [&](const std::string& temp) {
                if (staticKey.empty()) return DBFile::CopyContents(benchmark, temp);
                return CopyAndEncryptDB(staticKey.c_str(),
                                        static_cast<unsigned int>(staticKey.size()),
                                        benchmark.c_str(), temp.c_str());
            },
            [&staticKey](const std::string& temp) { return OpensWith(temp, staticKey); },
            keepOldAs);
    } catch (const Lumstore::CSQlite3Error&) {
        return false;
    }
}

// Puts a finished work copy in place of the database: renamed when both share a file system,
// else copied beside the database and renamed. It must open with its key first.
bool PutInPlace(const std::string& finished, const std::string& database,
                const std::string& staticKey) {
    if (!OpensWith(finished, staticKey)) return false;
    if (DBFile::Rename(finished, database)) return true;
    if (!DBFile::Copy(finished, database)) return false;
    DBFile::RemoveDatabase(finished);
    return true;
}

// Why a database gave no version, and so what may be done with it.
enum class Reading {
    Missing,       // nothing there: restore it
    Empty,         // an empty file holds nothing: restore it
    InTheWay,      // a folder or another non-file: restoring fails, it is left alone
    NotADatabase,  // provably no database (too short, odd size, damaged): keep it aside, restore
    Unversioned,   // a readable database without a version: keep it aside, restore
    KeyMismatch,   // may be a database keyed otherwise: left alone
    Unreadable,    // locked, busy, I/O error, no permission: left alone
};

bool WholePages(qint64 size);

// A file of ciphertext and a file of random bytes look the same; only what no database can be
// counts as none: fewer bytes than the smallest page, a size that is no whole number of pages, or
// the plain header on a file that does not read as plain.
bool ProvablyNoDatabase(const std::string& path, bool plainReadFailed) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    if (!WholePages(file.size())) return true;
    return plainReadFailed && file.read(16) == QByteArray("SQLite format 3", 16);
}

bool WholePages(qint64 size) {
    return size >= 512 && size % 512 == 0;
}

// encryptProbe: what CDBParser::IsDBEncrypt said of the file (1: it does not read as plain).
Reading Classify(const std::string& path, int resultCode, int encryptProbe) {
    switch (DBFile::KindOf(path)) {
        case DBFile::Kind::Missing:
            return Reading::Missing;
        case DBFile::Kind::Empty:
            return Reading::Empty;
        case DBFile::Kind::Other:
            return Reading::InTheWay;
        case DBFile::Kind::File:
            break;
    }
    switch (resultCode) {
        case SQLITE_NOTFOUND:
        case SQLITE_ERROR:  // no table Unit
            // SQLite reads a file shorter than a page as an empty database.
            return WholePages(QFileInfo(QString::fromStdString(path)).size())
                       ? Reading::Unversioned
                       : Reading::NotADatabase;
        case SQLITE_CORRUPT:
            return Reading::NotADatabase;
        case SQLITE_NOTADB:
            return ProvablyNoDatabase(path, encryptProbe == 1) ? Reading::NotADatabase
                                                               : Reading::KeyMismatch;
        default:
            return Reading::Unreadable;
    }
}

const char* AsideReason(Reading reading) {
    return reading == Reading::Unversioned ? "unversioned" : "not-a-database";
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
    // The work copy is renamed to this once its migration has finished; a work copy under its
    // own name is unfinished and never stands in for the database.
    const std::string finishedCopy = workCopy + ".migrated";

    // Two checks of one database run one after the other.
    const DBFile::CFileLock lock(benchmark);
    DBFile::RemoveStaleTemporaries(database);
    DBFile::RemoveStaleTemporaries(workCopy);

    int resultCode = 0;
    const CDBVersion benchmarkVersion =
        CDBParser::GetVersion(benchmark, false, std::string(), resultCode);
    if (!benchmarkVersion.IsValid()) {
        // Only a zore copy that is provably useless is set aside; one that could not be read
        // stays for the next check.
        const Reading reading = Classify(benchmark, resultCode, 1);
        if (reading == Reading::NotADatabase || reading == Reading::Unversioned) {
            DBFile::Rename(benchmark, DBFile::AsideName(benchmark, AsideReason(reading)));
        }
        error = QObject::tr("FailedToCopyTheBasicDatabase;TheBasicDatabaseIsNotApplicable");
        return false;
    }

    const std::string staticKey = StaticKey();
    bool restored = false;
    if (DBFile::KindOf(finishedCopy) != DBFile::Kind::Missing) {
        if (!PutInPlace(finishedCopy, database, staticKey)) {
            error = QObject::tr("FailedToReplaceTheDatabase;TheDatabaseCantBeCopied");
            return false;
        }
        restored = true;
    }
    if (DBFile::KindOf(workCopy) != DBFile::Kind::Missing) {
        // An interrupted migration: the database is whole and the migration is redone. Without a
        // database the work copy may be all there is, so it is kept aside.
        if (DBFile::KindOf(database) == DBFile::Kind::Missing) {
            DBFile::Rename(workCopy, DBFile::AsideName(workCopy, "unfinished"));
        } else {
            DBFile::RemoveDatabase(workCopy);
        }
    }

    bool plain = false;
    int encryptProbe = 1;
    CDBVersion databaseVersion;
    if (restored) {
        databaseVersion = CDBParser::GetVersion(database, !key.empty(), key, resultCode);
    } else if ((encryptProbe = CDBParser::IsDBEncrypt(database)) == 0) {
        plain = true;
        databaseVersion = CDBParser::GetVersion(database, false, std::string(), resultCode);
    } else {
        databaseVersion = CDBParser::GetVersion(database, true, std::string(), resultCode);
    }

    if (!databaseVersion.IsValid()) {
        std::string keepOldAs;
        const Reading reading = Classify(database, resultCode, encryptProbe);
        switch (reading) {
            case Reading::Missing:
            case Reading::Empty:
            case Reading::InTheWay:
                break;
            case Reading::NotADatabase:
            case Reading::Unversioned:
                keepOldAs = DBFile::AsideName(database, AsideReason(reading));
                break;
            case Reading::KeyMismatch:
                // The reason stays in the parser's last error.
                error = QObject::tr("FailedToReadTheDatabase;TheDatabaseKeyDoesNotMatch");
                return false;
            case Reading::Unreadable:
                error = QObject::tr("FailedToReadTheDatabase;TheDatabaseIsInUseOrCantBeRead");
                return false;
        }
        if (!CopyBenchmark(benchmark, database, staticKey, keepOldAs)) {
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
        DBFile::RemoveDatabase(workCopy);
        return false;
    }
    if (!DBFile::Sync(workCopy) || !DBFile::Rename(workCopy, finishedCopy)) {
        DBFile::RemoveDatabase(workCopy);
        error = QObject::tr("FailedToReplaceTheDatabase;TheDatabaseCantBeCopied");
        return false;
    }
    if (!PutInPlace(finishedCopy, database, staticKey)) {
        // The finished copy stays: the next check puts it in place first.
        error = QObject::tr("FailedToReplaceTheDatabase;TheDatabaseCantBeCopied");
        return false;
    }
    return true;
}

namespace {

// The target becomes a complete copy of the source or stays as it was.
bool CopyReplacing(const QString& sourceFile, const QString& target) {
    return DBFile::Copy(QFile::encodeName(sourceFile).toStdString(),
                        QFile::encodeName(target).toStdString());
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
