// The check of one client database against its zore copy: restored where it is missing or no
// database, migrated into a fresh copy where it is older, one check or import at a time.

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

// What changes whenever another connection commits to the database db has open; -1 when it
// cannot be read.
long long DataVersion(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    long long version = -1;
    if (Lumstore::SQLCipher().prepare_v2(db, "PRAGMA main.data_version;", -1, &statement,
                                         nullptr) == SQLITE_OK &&
        Lumstore::SQLCipher().step(statement) == SQLITE_ROW) {
        version = Lumstore::SQLCipher().column_int64(statement, 0);
    }
    Lumstore::SQLCipher().finalize(statement);
    return version;
}

// Writes target as a copy of the zore copy: plain when there is no static key, else encrypted
// with it, read through SQLite. The copy is checked first (it must open with that key); a target
// that a known key opens then takes its content in place, any other is replaced by it. With
// keepOldAs the file it replaces is kept whole under that name.
DBFile::Result CopyBenchmark(const std::string& benchmark, const std::string& target,
                             const std::string& staticKey,
                             const std::string& keepOldAs = std::string()) {
    DBFile::Steps steps;
    steps.write = [&](const std::string& temp) {
        if (staticKey.empty()) {
            CopyDatabase(benchmark, std::string(), temp);
            return true;
        }
        return CopyAndEncryptDB(staticKey.c_str(), static_cast<unsigned int>(staticKey.size()),
                                benchmark.c_str(), temp.c_str());
    };
    steps.verify = [&staticKey](const std::string& temp) { return OpensWith(temp, staticKey); };
    steps.database = true;
    steps.key = staticKey;
    // In place the zore copy itself is read: nothing is written beside the target first.
    steps.source = benchmark;
    steps.keepOldAs = keepOldAs;
    steps.targetKeys = OwnKeys(staticKey);
    try {
        return DBFile::Replace(target, steps);
    } catch (const Lumstore::CSQlite3Error&) {
        return DBFile::Result::Failed;
    }
}

// Puts a finished copy that an older version left in place of a database that is gone: renamed
// beside it and then over it, so that the last rename stays within the database's folder; copied
// there when the two lie on different file systems. It must open with its key first.
DBFile::Result PutInPlace(const std::string& finished, const std::string& database,
                          const std::string& staticKey) {
    if (!OpensWith(finished, staticKey)) return DBFile::Result::Failed;
    DBFile::Steps steps;
    steps.ready = finished;
    steps.verify = [&staticKey](const std::string& temp) { return OpensWith(temp, staticKey); };
    return DBFile::Replace(database, steps);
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

// A file of ciphertext and a file of random bytes look the same; only what no database can be
// counts as none: fewer bytes than the smallest page, a size that is no whole number of pages, or
// the plain header on a file that does not read as plain.
bool ProvablyNoDatabase(const std::string& path, bool plainReadFailed) {
    const DBFile::CReadOnlyFile file(path);
    if (!file.IsOpen()) return false;
    if (!WholePages(file.Size())) return true;
    return plainReadFailed && HasPlainHeader(file);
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
    // Every test below (kind, key, lock, version) applies to what a symbolic link names, and
    // a replace puts the new file there, keeping the link.
    const std::string database = DBFile::Resolved(folder + name);
    const std::string benchmark = folder + "maintain/" + name + ".benchmark";
    // "maintain/" + name is where a single import puts its database: the check's own copies
    // carry a suffix, so that no check ever takes an imported database for its work. The
    // migration writes the work copy through SQLite, whose journal must fit beside it too; a
    // copy left under the whole name, where only that fits, is an interrupted migration as well.
    const std::string workCopy =
        DBFile::BesideName(folder + "maintain/" + name, ".migrating", sizeof("-journal") - 1);
    const std::string wholeWorkCopy = folder + "maintain/" + name + ".migrating";
    // Older versions renamed a finished migration to this, with the state of the database it was
    // migrated from in a stamp beside it, and put it in place by a rename.
    const std::string finishedCopy = folder + "maintain/" + name + ".migrated";
    const std::string finishedFrom = finishedCopy + "-from";
    // There while a replace (of this version or an older one) that a kill stopped had taken the
    // database out of WAL mode: it gets the mode back. Older checks kept the mark in "maintain/".
    const std::string walMark = DBFile::WalMarkOf(database);
    const std::string oldWalMark = folder + "maintain/" + name + ".was-wal";

    if (!DatabaseLibraryLoads()) {
        error = QObject::tr("FailedToReadTheDatabase;TheDatabaseLibraryCantBeLoaded");
        return false;
    }
    // Every wait for another connection's lock, together, is the bounded wait: what the copies
    // and the migration take of their own comes on top, but no step or try waits anew. The first
    // wait is for the lock below.
    const DBFile::CChangeDeadline deadline;
    // Two checks of one database, or a check and an import of it, run one after the other.
    const DBFile::CFileLock lock(benchmark);
    if (lock.IsRefused()) {
        LogLockRefused(benchmark, lock);
        error = lock.Error() == EBUSY
                    ? QObject::tr("FailedToCopyTheBasicDatabase;TheDatabaseIsInUse")
                    : QObject::tr("FailedToCopyTheBasicDatabase;TheBasicDatabaseIsNotApplicable");
        return false;
    }
    DBFile::RemoveStaleTemporaries(database);
    DBFile::RemoveStaleTemporaries(workCopy);
    if (wholeWorkCopy != workCopy) DBFile::RemoveStaleTemporaries(wholeWorkCopy);
    DBFile::RemoveStaleTemporaries(finishedFrom);
    DBFile::RemoveStaleTemporaries(walMark);
    DBFile::RemoveStaleTemporaries(oldWalMark);
    if (DBFile::KindOf(oldWalMark) != DBFile::Kind::Missing) {
        if (DBFile::KindOf(walMark) == DBFile::Kind::Missing) {
            DBFile::Rename(oldWalMark, walMark);
        } else {
            ::unlink(oldWalMark.c_str());
        }
    }
    const bool markedWal = DBFile::KindOf(walMark) != DBFile::Kind::Missing;

    int resultCode = 0;
    const CDBVersion benchmarkVersion =
        CDBParser::GetVersion(benchmark, false, std::string(), resultCode);
    if (!benchmarkVersion.IsValid()) {
        // Only a zore copy that is provably useless is set aside; one that could not be read
        // stays for the next check.
        const Reading reading = Classify(benchmark, resultCode, 1);
        if (reading == Reading::NotADatabase || reading == Reading::Unversioned) {
            const std::string aside = DBFile::AsideName(benchmark, AsideReason(reading));
            if (!DBFile::Rename(benchmark, aside)) {
                const int why = errno;
                FUNDRA_LOG_WARN("%s cannot be set aside as %s (%s): it stays",
                                protocol::json::TextForLog(benchmark).c_str(),
                                protocol::json::TextForLog(aside).c_str(), std::strerror(why));
            }
        }
        error = QObject::tr("FailedToCopyTheBasicDatabase;TheBasicDatabaseIsNotApplicable");
        return false;
    }

    const std::string staticKey = StaticKey();
    bool restored = false;
    if (DBFile::KindOf(finishedCopy) != DBFile::Kind::Missing) {
        // Such a version replaced the database only by that rename, so the database beside a
        // finished copy is whole: the copy stands in for it only where it is gone; otherwise it
        // is discarded and the migration is done again from the live database, which may have
        // been committed to since.
        if (DBFile::KindOf(database) == DBFile::Kind::Missing) {
            switch (PutInPlace(finishedCopy, database, staticKey)) {
                case DBFile::Result::Done:
                    restored = true;
                    break;
                case DBFile::Result::InUse:
                    error = QObject::tr("FailedToReplaceTheDatabase;TheDatabaseIsInUse");
                    return false;
                case DBFile::Result::Failed:
                case DBFile::Result::Changed:
                    error = QObject::tr("FailedToReplaceTheDatabase;TheDatabaseCantBeCopied");
                    return false;
            }
        } else {
            FUNDRA_LOG_WARN("%s was left by an interrupted migration: migrating %s again",
                            protocol::json::TextForLog(finishedCopy).c_str(),
                            protocol::json::TextForLog(database).c_str());
            DBFile::RemoveDatabase(finishedCopy);
        }
    }
    if (DBFile::KindOf(finishedFrom) != DBFile::Kind::Missing) {
        ::unlink(finishedFrom.c_str());
    }
    for (const std::string& left : {wholeWorkCopy, workCopy}) {
        if (DBFile::KindOf(left) == DBFile::Kind::Missing) continue;
        // An interrupted migration: the database is whole and the migration is redone. Without a
        // database the work copy may be all there is, so it is kept aside.
        if (DBFile::KindOf(database) == DBFile::Kind::Missing) {
            // Not kept, it would stay under the work copy's name, which the next check removes
            // once the database is restored: nothing is restored until it is kept (a rename
            // that the folder's flush may not keep counts as none).
            const std::string unfinished = DBFile::AsideName(workCopy, "unfinished");
            if (!DBFile::Rename(left, unfinished)) {
                const int why = errno;
                FUNDRA_LOG_ERROR("%s cannot be kept as %s (%s): the database is not restored",
                                 protocol::json::TextForLog(left).c_str(),
                                 protocol::json::TextForLog(unfinished).c_str(),
                                 std::strerror(why));
                error = QObject::tr("FailedToReplaceTheDatabase;TheDatabaseCantBeCopied");
                return false;
            }
        } else {
            DBFile::RemoveDatabase(left);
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
        if (markedWal) ::unlink(walMark.c_str());
        const DBFile::Result copied = CopyBenchmark(benchmark, database, staticKey, keepOldAs);
        if (copied != DBFile::Result::Done) {
            error =
                copied == DBFile::Result::InUse
                    ? QObject::tr("FailedToCopyTheBasicDatabase;TheDatabaseIsInUse")
                : InPlaceUnflushed()
                    ? QObject::tr(
                          "FailedToCopyTheBasicDatabase;TheCopyIsInPlaceButItsFolderCantBeFlushed")
                    : QObject::tr("FailedToCopyTheBasicDatabase;TheDatabaseCantBeCopied");
            return false;
        }
        return true;
    }

    if (KLT_AccessFile(database.c_str(), KLT_ACCESS_READWRITE) == -1) {
        error = QObject::tr("TheRemoteClientConfigurationFileDoesNotExistOrIsRead-only");
        return false;
    }

    // A check that does not migrate finds the database that the last migration put in place, or
    // one that a killed operation took out of WAL mode: the mark gives it its mode back, and
    // stays for the next check while that fails.
    const auto current = [&] {
        const std::string readKey = restored ? key : plain ? std::string() : staticKey;
        if (markedWal) DBFile::GiveWalBack(database, readKey);
        return true;
    };
    if (databaseVersion > benchmarkVersion) return current();
    if (databaseVersion == benchmarkVersion) {
        if (staticKey == key) return current();
        // Another key is wanted: only a restored database, or a plain one where no key is asked
        // for, is carried into a freshly keyed copy.
        if (!restored && !(key.empty() && plain)) return current();
    }

    // The migrated copy replaces the database only while no other connection has committed to it
    // since the migration began to read it: this connection's view of the database (its data
    // version) is taken before the migration and compared under the write lock of the
    // transaction that puts the copy in place. The database is not held meanwhile: the
    // migration (a connection of this process or of the host) reads it as any reader would.
    Lumstore::CSQLite3Conn holder;
    const std::string& openKey = restored ? key : std::string();
    const bool encrypted = restored ? !key.empty() : !plain;
    const std::string heldKey = restored ? key : plain ? std::string() : staticKey;
    long long seen = -1;
    try {
        holder.Open(database, encrypted, openKey);
        DBFile::BoundWaits(holder.Handle());
        seen = DataVersion(holder.Handle());
    } catch (const Lumstore::CSQlite3Error& failure) {
        error = (failure.GetErrorCode() & 0xff) == SQLITE_BUSY
                    ? QObject::tr("FailedToReplaceTheDatabase;TheDatabaseIsInUse")
                    : QObject::tr("FailedToReadTheDatabase;TheDatabaseIsInUseOrCantBeRead");
        return false;
    }
    if (seen < 0) {
        error = QObject::tr("FailedToReadTheDatabase;TheDatabaseIsInUseOrCantBeRead");
        return false;
    }

    // Where the copy goes in place, a database that changed under every optimistic migration is
    // migrated once more with other writers kept out from before it is read (a write transaction
    // of this connection on the database alone, which readers share) until the copy, attached
    // before, is committed in that transaction.
    const bool inPlace = heldKey.empty() == staticKey.empty();
    const int kOptimistic = 2;
    for (int attempt = 1;; ++attempt) {
        const bool holdWriters = inPlace && attempt > kOptimistic;
        if (CopyBenchmark(benchmark, workCopy, staticKey) != DBFile::Result::Done) {
            error = QObject::tr("FailedToCopyTheBasicDatabase;TheDatabaseCantBeCopied");
            return false;
        }
        // Whatever ends this attempt early ends the transaction too.
        struct EndTransaction {
            sqlite3* db;
            bool open;
            ~EndTransaction() {
                if (open) DBFile::EndHolding(db);
            }
        } transaction{holder.Handle(), false};
        if (holdWriters) {
            const DBFile::Result holding =
                DBFile::BeginHoldingWriters(holder.Handle(), workCopy, staticKey);
            if (holding != DBFile::Result::Done) {
                DBFile::RemoveDatabase(workCopy);
                error = holding == DBFile::Result::InUse
                            ? QObject::tr("FailedToReplaceTheDatabase;TheDatabaseIsInUse")
                            : QObject::tr("FailedToReplaceTheDatabase;TheDatabaseCantBeCopied");
                return false;
            }
            transaction.open = true;
        }
        // The migration reads the database as any reader does: a wrapper error that escapes
        // it fails the check, and the database stays as it was.
        bool migrated = false;
        try {
            migrated = MigrateDBData(error, database, workCopy);
        } catch (const Lumstore::CSQlite3Error& failure) {
            error = (failure.GetErrorCode() & 0xff) == SQLITE_BUSY
                        ? QObject::tr("FailedToReplaceTheDatabase;TheDatabaseIsInUse")
                        : QObject::tr("FailedToReadTheDatabase;TheDatabaseIsInUseOrCantBeRead");
        }
        if (!migrated) {
            DBFile::RemoveDatabase(workCopy);
            return false;
        }
        DBFile::Steps steps;
        steps.ready = workCopy;
        steps.verify = [&staticKey](const std::string& temp) { return OpensWith(temp, staticKey); };
        steps.database = true;
        steps.key = staticKey;
        steps.connection = holder.Handle();
        steps.connectionKey = heldKey;
        steps.inTransaction = holdWriters;
        if (!holdWriters) {
            steps.unchanged = [seen](sqlite3* db) { return DataVersion(db) == seen; };
        }
        const DBFile::Result put = DBFile::Replace(database, steps);
        transaction.open = false;
        if (put == DBFile::Result::Done) break;
        // The work copy was put back where it was: it goes, and is made again if need be.
        DBFile::RemoveDatabase(workCopy);
        if (put == DBFile::Result::Changed && attempt <= kOptimistic) {
            FUNDRA_LOG_WARN("%s was committed to during its migration: migrating it again",
                            protocol::json::TextForLog(database).c_str());
            seen = DataVersion(holder.Handle());
            continue;
        }
        error =
            put != DBFile::Result::Failed
                ? QObject::tr("FailedToReplaceTheDatabase;TheDatabaseIsInUse")
            : InPlaceUnflushed()
                ? QObject::tr(
                      "FailedToReplaceTheDatabase;TheMigrationIsInPlaceButItsFolderCantBeFlushed")
                : QObject::tr("FailedToReplaceTheDatabase;TheDatabaseCantBeCopied");
        return false;
    }
    // The replace kept the journal mode, and honoured the mark, whether in place or renamed over.
    holder.Close();
    return true;
}
}  // namespace Kovrel
