#include <Kovrel/DBOperation/DBFile.h>
#include <Kovrel/DBOperation/DBParser.h>
#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <tuple>
#include <vector>

#include "Fundra/Log.h"
#include <Kovrel/JSONStruct/LogText.h>
#include "Lumstore/SQLCipher.h"
#include "Lumstore/SQLite3Conn.h"

namespace Kovrel {

// ---- CDBVersion -------------------------------------------------------------------------------

CDBVersion::CDBVersion() = default;

CDBVersion::CDBVersion(const std::string& text) {
    std::vector<std::string> pieces;
    protocol::SplitString(pieces, text, '.');
    if (pieces.size() != 4) return;
    unsigned short* parts[] = {&m_major, &m_minor, &m_third, &m_fourth};
    for (size_t i = 0; i < 4; ++i) {
        // Stream extraction: leading blanks skipped, digits up to the first other character,
        // 0 without a number and 65535 for anything larger.
        std::istringstream stream(pieces[i]);
        unsigned short value = 0;
        stream >> value;
        *parts[i] = value;
    }
}

bool CDBVersion::IsValid() const {
    return m_major != 0 || m_minor != 0 || m_third != 0 || m_fourth != 0;
}

std::string CDBVersion::ToString() const {
    return std::to_string(m_major) + "." + std::to_string(m_minor) + "." + std::to_string(m_third) +
           "." + std::to_string(m_fourth);
}

namespace {
auto Parts(const CDBVersion& v) {
    return std::make_tuple(v.GetMajorNo(), v.GetMinorNo(), v.GetThirdNo(), v.GetFourthNo());
}
}  // namespace

bool operator==(const CDBVersion& a, const CDBVersion& b) {
    return Parts(a) == Parts(b);
}
bool operator<(const CDBVersion& a, const CDBVersion& b) {
    return Parts(a) < Parts(b);
}
bool operator<=(const CDBVersion& a, const CDBVersion& b) {
    return Parts(a) <= Parts(b);
}
bool operator>(const CDBVersion& a, const CDBVersion& b) {
    return Parts(a) > Parts(b);
}
bool operator>=(const CDBVersion& a, const CDBVersion& b) {
    return Parts(a) >= Parts(b);
}

// ---- CDBParser --------------------------------------------------------------------------------

std::mutex CDBParser::s_lastErrorMutex;
std::string CDBParser::m_strLastErrorMsg;

std::string CDBParser::GetLastErrorMsg() {
    std::lock_guard<std::mutex> lock(s_lastErrorMutex);
    return m_strLastErrorMsg;
}

void CDBParser::SetLastErrorMsg(const std::string& message) {
    std::lock_guard<std::mutex> lock(s_lastErrorMutex);
    m_strLastErrorMsg = message;
}

namespace {

// The first column of the first row of a Unit query; false when there is no row.
bool UnitValue(Lumstore::CSQLite3Conn& conn, const char* sql, std::string& value) {
    Lumstore::CSQLite3Recordset recordset;
    conn.Execute(sql, recordset);
    if (recordset.IsEOF()) return false;
    value = recordset.GetString(0);
    return true;
}

// Opens path for one of the reads below. A database that another connection holds is waited
// for as every other step waits (DBFile::InUseWaitMs) before the read fails as busy.
void OpenForReading(Lumstore::CSQLite3Conn& conn, const std::string& path, bool encrypted,
                    const std::string& key) {
    conn.Open(path, encrypted, key);
    Lumstore::SQLCipher().busy_timeout(conn.Handle(), DBFile::InUseWaitMs());
}

}  // namespace

std::string CDBParser::GetDBName(Lumstore::CSQLite3Conn& conn) {
    std::string name;
    if (!UnitValue(conn, "SELECT Value FROM Unit WHERE Key = 'name'", name)) {
        SetLastErrorMsg("no datas in Unit table.");
        FUNDRA_LOG_ERROR("%s", "no datas in Unit table.");
        return std::string();
    }
    return name;
}

CDBVersion CDBParser::GetVersion(Lumstore::CSQLite3Conn& conn) {
    std::string version;
    if (!UnitValue(conn, "SELECT Value FROM Unit WHERE Key = 'version'", version)) {
        SetLastErrorMsg("no datas in Unit table.");
        FUNDRA_LOG_ERROR("%s", "no datas in Unit table.");
        return CDBVersion();
    }
    return CDBVersion(version);
}

std::string CDBParser::GetDBName(const std::string& path) {
    Lumstore::CSQLite3Conn conn;
    try {
        OpenForReading(conn, path, true, std::string());
        std::string name = GetDBName(conn);
        conn.Close();
        return name;
    } catch (const Lumstore::CSQlite3Error& error) {
        conn.Close();
        SetLastErrorMsg(error.what());
        FUNDRA_LOG_ERROR("Failed to open db: %s, errmsg : %s.",
                         protocol::json::TextForLog(path).c_str(),
                         protocol::json::TextForLog(error.what()).c_str());
        return std::string();
    }
}

CDBVersion CDBParser::GetVersion(const std::string& path, bool encrypted, const std::string& key) {
    int resultCode = SQLITE_OK;
    return GetVersion(path, encrypted, key, resultCode);
}

CDBVersion CDBParser::GetVersion(const std::string& path, bool encrypted, const std::string& key,
                                 int& resultCode) {
    resultCode = SQLITE_OK;
    Lumstore::CSQLite3Conn conn;
    try {
        OpenForReading(conn, path, encrypted, key);
        CDBVersion version = GetVersion(conn);
        conn.Close();
        if (!version.IsValid()) resultCode = SQLITE_NOTFOUND;
        return version;
    } catch (const Lumstore::CSQlite3Error& error) {
        conn.Close();
        resultCode = error.GetErrorCode();
        SetLastErrorMsg(error.what());
        FUNDRA_LOG_ERROR("Failed to open db: %s, errmsg : %s.",
                         protocol::json::TextForLog(path).c_str(),
                         protocol::json::TextForLog(error.what()).c_str());
        return CDBVersion();
    }
}

int CDBParser::IsDBEncrypt(const std::string& path) {
    Lumstore::CSQLite3Conn conn;
    try {
        OpenForReading(conn, path, false, std::string());
        conn.Execute("SELECT * FROM sqlite_master;");
        conn.Close();
        return 0;
    } catch (const Lumstore::CSQlite3Error& error) {
        conn.Close();
        const std::string message = error.what();
        SetLastErrorMsg(message);
        return message == "file is encrypted or is not a database" ? 1 : -1;
    }
}

// ---- Re-key and encrypted copy ----------------------------------------------------------------

namespace {

using Lumstore::SQLCipher;

using Lumstore::ThrowInUse;

// Closes the connection on every way out; Fail throws its current error, or the database's being
// in use when another SQLite of this process had a file it needed open.
struct Connection {
    sqlite3* db = nullptr;
    const Lumstore::CInUseWatch watch;
    ~Connection() {
        if (db != nullptr) SQLCipher().close(db);
    }

    [[noreturn]] void Fail() {
        Lumstore::CSQlite3Error error(SQLCipher().errcode(db), SQLCipher().errmsg(db));
        SQLCipher().close(db);
        db = nullptr;
        watch.ThrowIfRefused();
        throw error;
    }
    void Open(const char* path) {
        if (SQLCipher().open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) Fail();
    }
    void Key(const char* key, int length) {
        if (SQLCipher().key(db, key, length) != SQLITE_OK) Fail();
    }
    void Exec(const char* sql) {
        if (SQLCipher().exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
    }
    int IntValue(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (SQLCipher().prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
        const int step = SQLCipher().step(statement);
        const int value = step == SQLITE_ROW ? SQLCipher().column_int(statement, 0) : 0;
        SQLCipher().finalize(statement);
        if (step != SQLITE_ROW && step != SQLITE_DONE) Fail();
        return value;
    }
    // Attaches path as the schema "target", keyed with key. The path and the key are bound, not
    // written into the statement.
    void AttachTarget(const std::string& path, const char* key, int keyLength) {
        sqlite3_stmt* attach = nullptr;
        if (SQLCipher().prepare_v2(db, "ATTACH DATABASE ?1 AS target KEY ?2;", -1, &attach,
                                   nullptr) != SQLITE_OK) {
            Fail();
        }
        SQLCipher().bind_text(attach, 1, path.c_str(), -1, SQLITE_TRANSIENT);
        SQLCipher().bind_text(attach, 2, key, keyLength, SQLITE_TRANSIENT);
        const int result = SQLCipher().step(attach);
        SQLCipher().finalize(attach);
        if (result != SQLITE_DONE) Fail();
    }
    // Writes the whole open database into the attached "target", with its user version, and
    // in WAL mode when wal is set.
    void ExportToTarget(bool wal = false) {
        Exec("SELECT sqlcipher_export('target');");
        const std::string userVersion =
            "PRAGMA target.user_version = " + std::to_string(IntValue("PRAGMA user_version;")) +
            ";";
        Exec(userVersion.c_str());
        if (wal) Exec("PRAGMA target.journal_mode = WAL;");
        Exec("DETACH DATABASE target;");
    }
};

// sqlite3_open would create a missing database, and working on that empty file would pass for a
// success.
void RequireExistingFile(const char* path) {
    if (path == nullptr) throw Lumstore::CSQlite3Error(SQLITE_MISUSE, "no path given");
    switch (DBFile::KindOf(DBFile::Resolved(path))) {
        case DBFile::Kind::Missing:
            throw Lumstore::CSQlite3Error(SQLITE_CANTOPEN, "file not found");
        case DBFile::Kind::Other:
            throw Lumstore::CSQlite3Error(SQLITE_CANTOPEN, "unable to open database file");
        default:
            break;
    }
}

// A finished copy must open with its key before it may stand in for the target.
void RequireOpensWithKey(const std::string& path, const char* key, int keyLength) {
    Connection check;
    check.Open(path.c_str());
    check.Key(key, keyLength);
    check.IntValue("SELECT count(*) FROM sqlite_master;");
}

// Runs write on a temporary file beside target and renames it over target once it is flushed
// and opens with key. Errors of write and of the check are rethrown after the temporary file
// is gone; a failure of the file system throws "unable to open database file" like SQLite.
// holder: the connection that already holds target, null to have it held here. walMark: where a
// holder in WAL mode marks that it takes target out of it (see ChangeDbPasswd).
void ReplaceEncrypted(const std::string& target, const char* key, int keyLength,
                      const std::function<void(const std::string& temp)>& write,
                      Connection* holder = nullptr, const std::string& walMark = std::string()) {
    DBFile::Steps steps;
    steps.write = [&write](const std::string& temp) {
        write(temp);
        return true;
    };
    steps.verify = [key, keyLength](const std::string& temp) {
        RequireOpensWithKey(temp, key, keyLength);
        return true;
    };
    bool wasWal = false;
    if (holder != nullptr) {
        steps.targetHeld = true;
        // Last before the rename the old file gives up WAL mode: every frame is then in its main
        // file and no -wal is left, and a connection that opened it before the rename and waits
        // for the lock finds a rollback-mode file that has moved, whose writes SQLite refuses,
        // so it never writes a -wal (which would be taken for the new file's). The mark is on
        // disk before the mode changes: a re-key killed before its rename still gives the
        // database back in WAL mode.
        steps.beforeRename = [holder, &wasWal, &walMark] {
            if (!walMark.empty() && DBFile::IsWal(holder->db) &&
                !DBFile::WriteSmallFile(walMark, "wal\n")) {
                return false;
            }
            return DBFile::LeaveWal(holder->db, wasWal);
        };
    } else {
        // A target that opens with the new key is held through a connection, as above.
        steps.targetKeys = {std::string(key, static_cast<size_t>(keyLength))};
    }
    const DBFile::Result result = DBFile::Replace(target, steps);
    if (result == DBFile::Result::Done) {
        if (!walMark.empty()) ::unlink(walMark.c_str());
        return;
    }
    // A failure after the old file left WAL mode puts it back.
    if (wasWal) {
        Lumstore::SQLCipher().exec(holder->db, "PRAGMA main.journal_mode = WAL;", nullptr, nullptr,
                                   nullptr);
        ::unlink(walMark.c_str());
    }
    if (result == DBFile::Result::InUse) ThrowInUse();
    throw Lumstore::CSQlite3Error(SQLITE_CANTOPEN, "unable to open database file");
}

}  // namespace

bool ChangeDbPasswd(const std::string& oldKey, const std::string& newKey, const char* path) {
    if (oldKey.empty() || newKey.empty()) return false;
    RequireExistingFile(path);
    // Through a symbolic link the file it names is re-keyed; the link stays.
    const std::string database = DBFile::Resolved(path);
    RequireExistingFile(database.c_str());
    // The new content goes to one name only: other names of the file would keep the old key.
    struct stat info {};
    if (::stat(database.c_str(), &info) == 0 && info.st_nlink > 1) {
        throw Lumstore::CSQlite3Error(SQLITE_CANTOPEN,
                                      "database has other hard links; re-keying would split them");
    }
    // What a killed re-key left beside the file goes before anything reads it.
    DBFile::RemoveStaleTemporaries(database);
    // There while a re-key (or a check's migration) has taken the database out of WAL mode and
    // not yet put its replacement in place: the re-key keeps the journal mode the database had,
    // also after a kill. It says only which mode to give back, and giving WAL mode back loses no
    // commit, so it needs no stamp.
    const std::string walMark = DBFile::WalMarkOf(database);
    Connection conn;
    conn.Open(database.c_str());
    conn.Key(oldKey.data(), static_cast<int>(oldKey.size()));
    // The re-keyed database is written beside the old one and renamed over it, so a failure or a
    // crash leaves the old database whole. From the first read to the rename this connection
    // holds the old file exclusively: no other connection writes into it meanwhile, and in WAL
    // mode none has it open, so none can commit into it after the rename.
    switch (DBFile::HoldExclusively(conn.db)) {
        case DBFile::Result::Done:
            break;
        case DBFile::Result::InUse:
            ThrowInUse();
        case DBFile::Result::Failed:
        case DBFile::Result::Changed:
            conn.Fail();
    }
    // The key is only checked when a page is read: prove it opens the database before anything
    // is written.
    conn.Exec("SELECT count(*) FROM sqlite_master;");
    const bool wal = DBFile::IsWal(conn.db) || DBFile::KindOf(walMark) != DBFile::Kind::Missing;
    ReplaceEncrypted(
        database, newKey.data(), static_cast<int>(newKey.size()),
        [&conn, &newKey, wal](const std::string& temp) {
            conn.AttachTarget(temp, newKey.data(), static_cast<int>(newKey.size()));
            // The export reads through SQLite, WAL frames included; the copy keeps the mode.
            conn.ExportToTarget(wal);
        },
        &conn, walMark);
    return true;
}

bool CopyAndEncryptDB(const char* key, unsigned int keyLength, const char* sourcePath,
                      const char* targetPath) {
    if (key == nullptr || keyLength == 0) return false;
    RequireExistingFile(sourcePath);
    if (targetPath == nullptr) throw Lumstore::CSQlite3Error(SQLITE_MISUSE, "no target path given");
    Connection conn;
    // SQLite looks for a -wal beside the name it is given: a link is followed first.
    conn.Open(DBFile::Resolved(sourcePath).c_str());
    const int length = static_cast<int>(std::strlen(key));
    ReplaceEncrypted(targetPath, key, length, [&conn, key, length](const std::string& temp) {
        conn.AttachTarget(temp, key, length);
        conn.ExportToTarget();
    });
    return true;
}

void CopyDatabase(const std::string& sourcePath, const std::string& key,
                  const std::string& targetPath) {
    RequireExistingFile(sourcePath.c_str());
    Connection conn;
    conn.Open(DBFile::Resolved(sourcePath).c_str());
    if (!key.empty()) conn.Key(key.data(), static_cast<int>(key.size()));
    conn.AttachTarget(targetPath, key.data(), static_cast<int>(key.size()));
    conn.ExportToTarget();
}

}  // namespace Kovrel
