#include <Kovrel/DBOperation/DBFile.h>
#include <Kovrel/DBOperation/DBParser.h>
#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>
#include <Kovrel/JSONStruct/LogText.h>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <tuple>
#include <vector>

#include "Fundra/Log.h"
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
// for within the change's deadline (DBFile::BoundWaits) before the read fails as busy.
void OpenForReading(Lumstore::CSQLite3Conn& conn, const std::string& path, bool encrypted,
                    const std::string& key) {
    conn.Open(path, encrypted, key);
    DBFile::BoundWaits(conn.Handle());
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
    const DBFile::CChangeDeadline deadline;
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
    const DBFile::CChangeDeadline deadline;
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
    const DBFile::CChangeDeadline deadline;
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
// in use when another connection kept a lock it needed for the whole bounded wait.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() {
        if (db != nullptr) SQLCipher().close(db);
    }

    [[noreturn]] void Fail(int code = SQLITE_OK) {
        if (code == SQLITE_OK) code = SQLCipher().errcode(db);
        Lumstore::CSQlite3Error error(code, SQLCipher().errmsg(db));
        SQLCipher().close(db);
        db = nullptr;
        if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED) ThrowInUse();
        throw error;
    }
    void Open(const char* path) {
        if (SQLCipher().open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) Fail();
        // Another connection's lock is waited for within the change's deadline.
        DBFile::BoundWaits(db);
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
    // Writes the whole open database into the attached, empty "target", with its user version.
    void ExportToTarget() {
        Exec("SELECT sqlcipher_export('target');");
        const std::string userVersion =
            "PRAGMA target.user_version = " + std::to_string(IntValue("PRAGMA user_version;")) +
            ";";
        Exec(userVersion.c_str());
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

// Throws why the last replace or re-key of this thread failed, as SQLite said it.
[[noreturn]] void ThrowFailure() {
    const int code = DBFile::FailureCode();
    if (code == SQLITE_OK)
        throw Lumstore::CSQlite3Error(SQLITE_CANTOPEN, "unable to open database file");
    const std::string message = DBFile::FailureMessage();
    throw Lumstore::CSQlite3Error(code,
                                  message.empty() ? SQLCipher().errstr(code) : message.c_str());
}

}  // namespace

bool ChangeDbPasswd(const std::string& oldKey, const std::string& newKey, const char* path) {
    const DBFile::CChangeDeadline deadline;
    if (oldKey.empty() || newKey.empty()) return false;
    RequireExistingFile(path);
    // Through a symbolic link the file it names is re-keyed; the link stays.
    const std::string database = DBFile::Resolved(path);
    RequireExistingFile(database.c_str());
    // What a killed replace of an older version left beside the file goes before anything
    // reads it.
    DBFile::RemoveStaleTemporaries(database);
    Connection conn;
    conn.Open(database.c_str());
    conn.Key(oldKey.data(), static_cast<int>(oldKey.size()));
    // The key is only checked when a page is read: prove it opens the database before anything
    // is written.
    conn.Exec("SELECT count(*) FROM sqlite_master;");
    // SQLCipher's own re-key, in place: every page is written again under the new key in one
    // write transaction, with SQLite's journal (or -wal) and locks, so that every other
    // connection meets an ordinary commit, a kill is rolled back, and every name of the file
    // (hard links included) has the new key.
    const DBFile::Result rekeyed = DBFile::ReKey(conn.db, database, newKey, oldKey);
    SQLCipher().close(conn.db);
    conn.db = nullptr;
    if (rekeyed == DBFile::Result::InUse) ThrowInUse();
    // Failed: the file has the old key still, for the reason the re-key met.
    if (rekeyed != DBFile::Result::Done) ThrowFailure();
    // A replace (of this version or an older one) that a kill stopped while it had the database
    // out of WAL mode left the mark: the database gets its mode back. The re-key is done either
    // way; a mark that stays is honoured by the next operation.
    DBFile::GiveWalBack(database, newKey);
    return true;
}

bool CopyAndEncryptDB(const char* key, unsigned int keyLength, const char* sourcePath,
                      const char* targetPath) {
    const DBFile::CChangeDeadline deadline;
    if (key == nullptr || keyLength == 0) return false;
    RequireExistingFile(sourcePath);
    if (targetPath == nullptr) throw Lumstore::CSQlite3Error(SQLITE_MISUSE, "no target path given");
    const std::string source = DBFile::Resolved(sourcePath);
    const int length = static_cast<int>(std::strlen(key));
    const std::string keyText(key, static_cast<size_t>(length));
    // A target that the key, the static key or no key opens takes the source's content in place,
    // read where it lies, and the key, in one transaction; any other is replaced by a copy
    // written and checked beside it.
    DBFile::Steps steps;
    steps.source = source;
    steps.write = [&source, key, length](const std::string& temp) {
        Connection conn;
        // SQLite looks for a -wal beside the name it is given: a link is followed first.
        conn.Open(source.c_str());
        conn.AttachTarget(temp, key, length);
        conn.ExportToTarget();
        return true;
    };
    steps.verify = [key, length](const std::string& temp) {
        RequireOpensWithKey(temp, key, length);
        return true;
    };
    steps.database = true;
    steps.key = keyText;
    std::string staticKey;
    Lumstore::CSQLite3Conn::GetStaticKey(staticKey);
    // Plain first: it fails at the first page of an encrypted file without deriving a key.
    steps.targetKeys = {std::string(), keyText};
    if (!staticKey.empty() && staticKey != keyText) steps.targetKeys.push_back(staticKey);
    switch (DBFile::Replace(targetPath, steps)) {
        case DBFile::Result::Done:
            return true;
        case DBFile::Result::InUse:
            ThrowInUse();
        case DBFile::Result::Failed:
        case DBFile::Result::Changed:
            break;
    }
    ThrowFailure();
}

void CopyDatabase(const std::string& sourcePath, const std::string& key,
                  const std::string& targetPath) {
    const DBFile::CChangeDeadline deadline;
    RequireExistingFile(sourcePath.c_str());
    Connection conn;
    conn.Open(DBFile::Resolved(sourcePath).c_str());
    if (!key.empty()) conn.Key(key.data(), static_cast<int>(key.size()));
    conn.AttachTarget(targetPath, key.data(), static_cast<int>(key.size()));
    conn.ExportToTarget();
}

}  // namespace Kovrel
