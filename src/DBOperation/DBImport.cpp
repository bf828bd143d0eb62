// The imports of a database, a profile or a file into the client's folders: a database read
// through SQLite and checked, any other file copied byte for byte, never over a sound database.

#include <Kovrel/DBOperation/DBFile.h>
#include <Kovrel/DBOperation/DBImplHelper.h>
#include <Kovrel/DBOperation/DBParser.h>
#include <Kovrel/JSONStruct/LogText.h>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "DBImplParts.h"
#include "Fundra/FileUtil.h"
#include "Fundra/Log.h"
#include "KLT/KLT.h"
#include "Lumstore/SQLCipher.h"
#include "Lumstore/SQLite3Conn.h"
#include "QuorixGUIToolkit/ToolkitUtil.h"

namespace Kovrel {

using namespace DBImpl;

namespace {

// InPlaceUnflushed: the target holds the import, but the folder that names it could not be flushed.
enum class Imported { Done, NoDatabase, InUse, Failed, NoLibrary, InPlaceUnflushed };

// The key (plain when empty) with which the database at path opens and passes the quick check:
// one of OwnKeys, in their order. False when none does. The try whose key opens the file reads it
// whole.
bool FindSoundKey(const std::string& path, std::string& key) {
    for (const std::string& tried : OwnKeys(StaticKey())) {
        if (IsSound(path, tried)) {
            key = tried;
            return true;
        }
    }
    key.clear();
    return false;
}

// Replaces target as an import's steps say, and tells how it ended: any failure is Failed, but
// for content that went in place and could not be flushed.
Imported ReplaceForImport(const std::string& target, const DBFile::Steps& steps) {
    try {
        switch (DBFile::Replace(target, steps)) {
            case DBFile::Result::Done:
                return Imported::Done;
            case DBFile::Result::InUse:
                return Imported::InUse;
            case DBFile::Result::Failed:
                if (InPlaceUnflushed()) return Imported::InPlaceUnflushed;
                break;
            case DBFile::Result::Changed:
                break;
        }
    } catch (const Lumstore::CSQlite3Error&) {
    }
    return Imported::Failed;
}

// Imports the sound database source, which key opens, as the database target: read through
// SQLite, so that what a WAL holds comes along, and written with the key it had. checkLock: the
// lock of the check of this database, which waits for the import or makes it wait.
Imported CopySoundDatabase(const std::string& source, const std::string& key,
                           const std::string& target, const std::string& checkLock) {
    // The wait for the check's lock and every wait of the replace share one deadline.
    const DBFile::CChangeDeadline deadline;
    const DBFile::CFileLock serial(checkLock);
    if (serial.IsRefused()) {
        LogLockRefused(checkLock, serial);
        return serial.Error() == EBUSY ? Imported::InUse : Imported::Failed;
    }
    DBFile::Steps steps;
    steps.write = [&](const std::string& temp) {
        CopyDatabase(source, key, temp);
        return true;
    };
    steps.verify = [&key](const std::string& temp) { return IsSound(temp, key); };
    // Any of the library's keys serves for an imported database: a target that opens with one
    // keeps it and takes the content in place.
    steps.database = true;
    steps.key = key;
    // In place the source itself is read, where it lies.
    steps.source = source;
    steps.sourceKey = key;
    steps.keepTargetKey = true;
    steps.targetKeys = OwnKeys(StaticKey());
    return ReplaceForImport(target, steps);
}

// Imports named as the database target. The source must open (with the static key, or plain)
// and pass the quick check.
Imported ImportDatabase(const std::string& named, const std::string& target,
                        const std::string& checkLock) {
    if (!DatabaseLibraryLoads()) return Imported::NoLibrary;
    // A source that is not there, or cannot be read, cannot be copied; one that can be read is
    // looked at as a database, through SQLite, beside any other connection that has it open.
    if (!CanBeRead(named)) return Imported::Failed;
    // SQLite looks for a -wal beside the name it is given: a link is followed first.
    const std::string source = DBFile::Resolved(named);
    std::string key;
    if (!FindSoundKey(source, key)) return Imported::NoDatabase;
    return CopySoundDatabase(source, key, target, checkLock);
}

// Whether the file at path may be a database that the library cannot open: a plain database's
// header, or a whole number of pages (ciphertext of an unknown key looks like random bytes).
bool MayBeDatabase(const std::string& path) {
    if (DBFile::KindOf(path) != DBFile::Kind::File) return false;
    const DBFile::CReadOnlyFile file(path);
    if (!file.IsOpen()) return true;
    return WholePages(file.Size()) || HasPlainHeader(file);
}

// Imports the readable file source into a folder as target. A database is imported as one (read
// through SQLite, checked); any other file is copied byte for byte, but never over a sound
// database, and a file there that may be a database of another key is first kept aside.
Imported ImportIntoFolder(const std::string& source, const std::string& target,
                          const std::string& checkLock) {
    const std::string key = StaticKey();
    std::string foundKey;
    if (FindSoundKey(source, foundKey)) {
        return CopySoundDatabase(source, foundKey, target, checkLock);
    }
    const std::string replaced = DBFile::Resolved(target);
    if (FindSoundKey(replaced, foundKey)) return Imported::NoDatabase;
    // Any other file is read byte for byte, which the package never does while another holder
    // of the process has it open (it could be half-written): that is in use.
    const Lumstore::CInUseWatch watch;
    // Imported before: there is nothing to do, and nothing to keep aside (the copy kept by the
    // first import stays).
    if (DBFile::SameContents(source, replaced)) return Imported::Done;
    DBFile::Steps steps;
    steps.write = [&source](const std::string& temp) { return DBFile::CopyContents(source, temp); };
    // One copy of what was there, replacing what an earlier import kept.
    if (MayBeDatabase(replaced)) steps.keepOldAs = DBFile::AsideName(replaced, "replaced");
    steps.targetKeys = OwnKeys(key);
    const Imported imported = ReplaceForImport(target, steps);
    if (imported == Imported::Done && !steps.keepOldAs.empty()) {
        FUNDRA_LOG_WARN("%s may have been a database: it is kept as %s",
                        protocol::json::TextForLog(replaced).c_str(),
                        protocol::json::TextForLog(steps.keepOldAs).c_str());
    }
    if (imported == Imported::Failed && watch.Refused()) return Imported::InUse;
    return imported;
}

std::string Utf8Path(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The lock of the check of the database name in the target path's folder.
std::string CheckLockOf(const QString& name) {
    return Utf8Path(QuorixGUIToolkit::GetTargetPath() + QStringLiteral("/maintain/") + name +
                    QStringLiteral(".benchmark"));
}

// How an import ended, as the imports into "maintain/" and into a folder report it.
bool Reported(Imported imported, QString& error) {
    switch (imported) {
        case Imported::Done:
            return true;
        case Imported::NoDatabase:
            error = QObject::tr("ImportingDatabaseFailed;TheFileIsNoDatabaseOrIsDamaged");
            return false;
        case Imported::InUse:
            error = QObject::tr("ImportingDatabaseFailed;TheDatabaseIsInUse");
            return false;
        case Imported::NoLibrary:
            error = QObject::tr("ImportingDatabaseFailed;TheDatabaseLibraryCantBeLoaded");
            return false;
        case Imported::InPlaceUnflushed:
            error =
                QObject::tr("ImportingDatabaseFailed;TheImportIsInPlaceButItsFolderCantBeFlushed");
            return false;
        case Imported::Failed:
            break;
    }
    error = QObject::tr("ImportingDatabaseFailed;CantCopyDatabase");
    return false;
}

}  // namespace

bool CDBImportImplHelper::ImportSingleDB2x(QString& error, const QString& sourceFile,
                                           const QString& name) const {
    const QString target = QuorixGUIToolkit::GetTargetPath() + QStringLiteral("/maintain/") + name;
    return Reported(ImportDatabase(Utf8Path(sourceFile), Utf8Path(target), CheckLockOf(name)),
                    error);
}

bool CProfileImportImplHelper::ImportSingleProfile2x(QString& error, const QString& sourceFile,
                                                     const QString& name) const {
    const QString target = QuorixGUIToolkit::GetTargetPath() + QStringLiteral("/maintain/") + name;
    switch (ImportDatabase(Utf8Path(sourceFile), Utf8Path(target), CheckLockOf(name))) {
        case Imported::Done:
            return true;
        case Imported::NoDatabase:
            error =
                QStringLiteral("Failed to import database, the file is no database or is damaged.");
            return false;
        case Imported::InUse:
            error = QStringLiteral("Failed to import database, it is in use.");
            return false;
        case Imported::NoLibrary:
            error = QStringLiteral(
                "Failed to import database, the database library can't be "
                "loaded.");
            return false;
        case Imported::InPlaceUnflushed:
            error = QStringLiteral(
                "The database is imported, but its folder could not be flushed to disk.");
            return false;
        case Imported::Failed:
            break;
    }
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
    const std::string source = DBFile::Resolved(Utf8Path(sourceFile));
    const std::string target = Utf8Path(folder + QLatin1Char('/') + fileName);
    Imported imported = Imported::Failed;
    const Lumstore::CInUseWatch watch;
    if (!DatabaseLibraryLoads()) {
        // Without SQLCipher no file can be told for a database: nothing is replaced.
        imported = Imported::NoLibrary;
    } else if (CanBeRead(source)) {
        imported =
            ImportIntoFolder(source, target, CheckLockOf(folderName + QLatin1Char('/') + fileName));
    } else if (watch.Refused()) {
        imported = Imported::InUse;
    }
    return Reported(imported, error);
}

}  // namespace Kovrel
