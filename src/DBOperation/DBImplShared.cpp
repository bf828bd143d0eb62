// What the check and the imports share: the keys the library's databases may have, whether a
// file opens and is sound, and how a lock that cannot be taken and a flush that failed are told.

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
namespace DBImpl {

// Whether the last replace of this thread failed only at the flush of the folder after its rename:
// the target holds the new content.
bool InPlaceUnflushed() {
    return DBFile::FailureCode() == SQLITE_IOERR_FSYNC;
}

std::string StaticKey() {
    std::string key;
    Lumstore::CSQLite3Conn::GetStaticKey(key);
    return key;
}

// Whether SQLCipher can be loaded: without it no file can be told for a database, and nothing is
// replaced. The loader logs its reason itself.
bool DatabaseLibraryLoads() {
    try {
        Lumstore::SQLCipher();
        return true;
    } catch (const Lumstore::CSQlite3Error&) {
        return false;
    }
}

// Whether the file at path is a regular file that can be read: what an import needs of its
// source. Asked of the file system, not by opening it: a descriptor of the package's own on a
// database that SQLite holds could drop SQLite's locks.
bool CanBeRead(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), R_OK) == 0;
}

// A check and an import of one database are serialised by the lock on its zore copy: one that is
// there but cannot be locked stops the change, which says so here.
void LogLockRefused(const std::string& path, const DBFile::CFileLock& lock) {
    FUNDRA_LOG_WARN("%s cannot be locked (%s): nothing is changed",
                    protocol::json::TextForLog(path).c_str(), std::strerror(lock.Error()));
}

// Whether the file begins with the header of a plain database.
bool HasPlainHeader(const DBFile::CReadOnlyFile& file) {
    char header[16];
    return file.Read(header, sizeof(header), 0) && std::memcmp(header, "SQLite format 3", 16) == 0;
}

// The keys that the library's own databases have: none, or the static key. Plain is tried first:
// a try with a key that does not fit costs SQLCipher's key derivation before the first page fails
// to decrypt, a plain try on an encrypted file fails at the first page at once.
std::vector<std::string> OwnKeys(const std::string& staticKey) {
    if (staticKey.empty()) return {std::string()};
    return {std::string(), staticKey};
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

// Whether the database at path opens with key (plain when empty) and passes SQLite's quick
// check of its structure.
bool IsSound(const std::string& path, const std::string& key) {
    // SQLite takes an empty or very short file for an empty database.
    if (DBFile::KindOf(path) != DBFile::Kind::File ||
        QFileInfo(QString::fromStdString(path)).size() < 512) {
        return false;
    }
    try {
        Lumstore::CSQLite3Conn conn;
        conn.Open(path, !key.empty(), key);
        Lumstore::CSQLite3Recordset result;
        conn.Execute("PRAGMA quick_check;", result);
        return !result.IsEOF() && result.GetString(0) == "ok";
    } catch (const Lumstore::CSQlite3Error&) {
        return false;
    }
}
bool WholePages(qint64 size) {
    return size >= 512 && size % 512 == 0;
}

}  // namespace DBImpl
}  // namespace Kovrel
