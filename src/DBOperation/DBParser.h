#pragma once

#include <Kovrel/KovrelExport.h>

#include <cstdint>
#include <mutex>
#include <string>

namespace Lumstore {
class CSQLite3Conn;
}

namespace Kovrel {

// A database schema version: four numbers, most significant first. 0.0.0.0 is invalid.
class KOVREL_EXPORT CDBVersion {
public:
    CDBVersion();
    // Four dot-separated numbers (empty pieces are dropped); any other text gives 0.0.0.0.
    explicit CDBVersion(const std::string& text);
    CDBVersion(const CDBVersion&) = default;
    CDBVersion(CDBVersion&&) = default;
    CDBVersion& operator=(const CDBVersion&) = default;
    CDBVersion& operator=(CDBVersion&&) = default;

    unsigned short GetMajorNo() const { return m_major; }
    unsigned short GetMinorNo() const { return m_minor; }
    unsigned short GetThirdNo() const { return m_third; }
    unsigned short GetFourthNo() const { return m_fourth; }
    bool IsValid() const;
    std::string ToString() const;

private:
    unsigned short m_major = 0;
    unsigned short m_minor = 0;
    unsigned short m_third = 0;
    unsigned short m_fourth = 0;
};

KOVREL_EXPORT bool operator==(const CDBVersion& a, const CDBVersion& b);
KOVREL_EXPORT bool operator<(const CDBVersion& a, const CDBVersion& b);
KOVREL_EXPORT bool operator<=(const CDBVersion& a, const CDBVersion& b);
KOVREL_EXPORT bool operator>(const CDBVersion& a, const CDBVersion& b);
KOVREL_EXPORT bool operator>=(const CDBVersion& a, const CDBVersion& b);

// Reads what a client database says of itself in its table Unit (Key, Value): its 'name' and
// its 'version'. The connection overloads throw Lumstore::CSQlite3Error; the path overloads
// never throw and give an empty name, 0.0.0.0 or -1 instead, with the reason kept and logged. They
// read beside any other connection, in this process or another, waiting the bounded time for a
// writer's lock.
class KOVREL_EXPORT CDBParser {
public:
    static std::string GetDBName(Lumstore::CSQLite3Conn& conn);
    static CDBVersion GetVersion(Lumstore::CSQLite3Conn& conn);
    // Opened as encrypted with the wrapper's static key.
    static std::string GetDBName(const std::string& path);
    static CDBVersion GetVersion(const std::string& path, bool encrypted, const std::string& key);
    // The same, giving also why no version was read: the SQLite result code of the failure,
    // SQLITE_NOTFOUND when the database holds no valid version, SQLITE_OK with a version.
    static CDBVersion GetVersion(const std::string& path, bool encrypted, const std::string& key,
                                 int& resultCode);
    // 0 readable without a key, 1 encrypted (or no database at all), -1 any other failure.
    static int IsDBEncrypt(const std::string& path);

    // The text of the last failure of any parser function, from any thread.
    static std::string GetLastErrorMsg();

private:
    static void SetLastErrorMsg(const std::string& message);

    // Several database threads fail at once: the text is written under its lock.
    static std::mutex s_lastErrorMutex;
    static std::string m_strLastErrorMsg;
};

// Re-keys the database at path from oldKey to newKey, in place: SQLCipher's re-key, one write
// transaction under SQLite's locks and journal, so that the file keeps its journal mode, owner,
// mode and every name (links, hard links), and a kill leaves the old key. True once the file has
// the new key, whatever another connection does after it; false when either key is empty; throws
// Lumstore::CSQlite3Error when the database cannot be opened, oldKey does not open it, another
// connection keeps its lock for the whole bounded wait (SQLITE_BUSY, "database is in use by
// another connection"), or the re-key cannot be written (SQLite's cause: SQLITE_FULL on a full
// disk), and the file then has the old key still.
KOVREL_EXPORT bool ChangeDbPasswd(const std::string& oldKey, const std::string& newKey,
                                  const char* path);

// Writes an encrypted copy of the plain database sourcePath to targetPath, keyed with the
// zero-terminated key. False for a null key or a keyLength of 0; throws Lumstore::CSQlite3Error
// when the source is missing, another connection keeps targetPath's lock for the whole bounded
// wait (SQLITE_BUSY, "database is in use by another connection"), or the copy fails (with
// SQLite's cause). A database there that key, the static key or no key opens takes the source's
// content, read where it lies, and the key in one write transaction; any other file (or one too
// damaged to take it) is replaced by a copy written and checked beside it. On failure targetPath
// stays as it was.
KOVREL_EXPORT bool CopyAndEncryptDB(const char* key, unsigned int keyLength, const char* sourcePath,
                                    const char* targetPath);

}  // namespace Kovrel
