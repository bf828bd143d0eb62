#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include <Kovrel/KovrelExport.h>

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
// never throw and give an empty name, 0.0.0.0 or -1 instead, with the reason kept and logged. A
// database that another SQLite of this process has open is not opened (SQLITE_BUSY, "database is
// in use by another connection").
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

// Re-keys the database at path from oldKey to newKey. False when either key is empty; throws
// Lumstore::CSQlite3Error when the database cannot be opened, oldKey does not open it, the file
// has other hard links (they would keep the old key), another connection keeps the database
// for the whole bounded wait or another SQLite of this process has it open (SQLITE_BUSY,
// "database is in use by another connection"), or the re-key fails. The re-keyed database (WAL
// frames included, in the journal mode it had, with the file's owner and mode) replaces the old
// file whole, or the old file stays as it was. Through a symbolic link the file it names is
// re-keyed.
KOVREL_EXPORT bool ChangeDbPasswd(const std::string& oldKey, const std::string& newKey,
                                  const char* path);

// Writes an encrypted copy of the plain database sourcePath to targetPath, keyed with the
// zero-terminated key. False for a null key or a keyLength of 0; throws Lumstore::CSQlite3Error
// when the source is missing, another connection keeps targetPath for the whole bounded wait
// (another SQLite of this process, as long as it has either file open), or the copy fails. The
// copy replaces targetPath only once it is complete, flushed and opens with key; on failure
// targetPath stays as it was. Nothing that stood beside the old target (-wal, -shm, -journal) is
// left beside the copy.
KOVREL_EXPORT bool CopyAndEncryptDB(const char* key, unsigned int keyLength, const char* sourcePath,
                                    const char* targetPath);

}  // namespace Kovrel
