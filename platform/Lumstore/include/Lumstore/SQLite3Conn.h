#pragma once

#include <string>

#include "Lumstore/SQLite3Recordset.h"
#include "Lumstore/SQlite3Error.h"

struct sqlite3;

namespace Lumstore {

// One connection to an SQLite database, encrypted with SQLCipher or not. Every failure throws
// CSQlite3Error. Keys are never logged or kept beyond the call that hands them to SQLCipher.
class LUMSTORE_EXPORT CSQLite3Conn {
public:
    CSQLite3Conn();
    ~CSQLite3Conn();
    CSQLite3Conn(const CSQLite3Conn&) = delete;
    CSQLite3Conn& operator=(const CSQLite3Conn&) = delete;

    // Opens the existing database at path, closing any open one first; a missing file throws
    // "file not found" and is not created. A file that another SQLite of the process has open
    // throws SQLITE_BUSY, "database is in use by another connection", here or at the statement
    // that needs it. With encrypted set the database is keyed with key, or
    // with the static key when key is empty; an empty result opens it plain. A wrong key shows at
    // the first statement, as SQLite's "file is encrypted or is not a database".
    void Open(const std::string& path, bool encrypted, const std::string& key);
    // Open, but a missing database is created.
    void Create(const std::string& path, bool encrypted, const std::string& key);
    // Runs every statement of sql.
    void Execute(const std::string& sql);
    // Runs sql (one statement, plus any that follow it) and fills recordset with the rows of the
    // first statement.
    void Execute(const std::string& sql, CSQLite3Recordset& recordset);
    // Does nothing when no database is open.
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    sqlite3* Handle() const { return m_db; }

    // The key that an encrypted open with an empty key uses. It is a setting, not a built-in
    // value: taken from the environment variable LUMSTORE_STATIC_KEY on first use (empty when
    // unset, so databases are then plain), and replaced by SetStaticKey.
    static void GetStaticKey(std::string& key);
    static void SetStaticKey(const std::string& key);

private:
    [[noreturn]] void ThrowLastError();
    void OpenWith(const std::string& path, bool encrypted, const std::string& key, int flags);

    sqlite3* m_db = nullptr;
};

}  // namespace Lumstore
