#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "Lumstore/SQLCipher.h"
#include "Lumstore/SQLite3Conn.h"

namespace Lumstore {

// ---- CSQlite3Error ----------------------------------------------------------------------------

CSQlite3Error::CSQlite3Error(int code, const std::string& message)
    : m_code(code), m_message(message) {}

CSQlite3Error::~CSQlite3Error() = default;

const char* CSQlite3Error::what() const noexcept {
    return m_message.c_str();
}

// ---- CSQLite3Recordset ------------------------------------------------------------------------

CSQLite3Recordset::CSQLite3Recordset() = default;
CSQLite3Recordset::~CSQLite3Recordset() = default;

bool CSQLite3Recordset::IsEOF() const {
    return m_current >= m_rows.size();
}

bool CSQLite3Recordset::MoveNext() {
    if (m_current < m_rows.size()) ++m_current;
    return !IsEOF();
}

int CSQLite3Recordset::GetColumnCount() const {
    return static_cast<int>(m_columns.size());
}

int CSQLite3Recordset::GetRowCount() const {
    return static_cast<int>(m_rows.size());
}

std::string CSQLite3Recordset::GetColumnName(int column) const {
    if (column < 0 || column >= GetColumnCount())
        throw CSQlite3Error(SQLITE_RANGE, "column index out of range");
    return m_columns[static_cast<size_t>(column)];
}

std::string CSQLite3Recordset::GetString(int column) const {
    if (IsEOF()) throw CSQlite3Error(SQLITE_MISUSE, "no current row");
    if (column < 0 || column >= GetColumnCount())
        throw CSQlite3Error(SQLITE_RANGE, "column index out of range");
    return m_rows[m_current][static_cast<size_t>(column)];
}

bool CSQLite3Recordset::IsNull(int column) const {
    if (IsEOF()) throw CSQlite3Error(SQLITE_MISUSE, "no current row");
    if (column < 0 || column >= GetColumnCount())
        throw CSQlite3Error(SQLITE_RANGE, "column index out of range");
    return m_nulls[m_current][static_cast<size_t>(column)];
}

void CSQLite3Recordset::Reset(std::vector<std::string> columns) {
    m_columns = std::move(columns);
    m_rows.clear();
    m_nulls.clear();
    m_current = 0;
}

void CSQLite3Recordset::AppendRow(std::vector<std::string> values, std::vector<bool> nulls) {
    m_rows.push_back(std::move(values));
    m_nulls.push_back(std::move(nulls));
}

// ---- CSQLite3Conn -----------------------------------------------------------------------------

namespace {

std::mutex g_staticKeyMutex;

std::string& StaticKey() {
    static std::string key = [] {
        const char* fromEnvironment = std::getenv("LUMSTORE_STATIC_KEY");
        return std::string(fromEnvironment != nullptr ? fromEnvironment : "");
    }();
    return key;
}

// Finalizes a statement on every way out.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() {
        if (handle != nullptr) SQLCipher().finalize(handle);
    }
};

}  // namespace

CSQLite3Conn::CSQLite3Conn() = default;

CSQLite3Conn::~CSQLite3Conn() {
    Close();
}

void CSQLite3Conn::GetStaticKey(std::string& key) {
    std::lock_guard<std::mutex> lock(g_staticKeyMutex);
    key = StaticKey();
}

void CSQLite3Conn::SetStaticKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(g_staticKeyMutex);
    StaticKey() = key;
}

void CSQLite3Conn::ThrowLastError() {
    const int code = m_db != nullptr ? SQLCipher().errcode(m_db) : SQLITE_MISUSE;
    const std::string message = m_db != nullptr ? SQLCipher().errmsg(m_db) : "no database is open";
    throw CSQlite3Error(code, message);
}

void CSQLite3Conn::Open(const std::string& path, bool encrypted, const std::string& key) {
    // SQLite would create a missing file, and a reader would then take that empty database for
    // the one it asked for.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) {
        Close();
        throw CSQlite3Error(SQLITE_CANTOPEN, "file not found");
    }
    OpenWith(path, encrypted, key, SQLITE_OPEN_READWRITE);
}

void CSQLite3Conn::Create(const std::string& path, bool encrypted, const std::string& key) {
    OpenWith(path, encrypted, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void CSQLite3Conn::OpenWith(const std::string& path, bool encrypted, const std::string& key,
                            int flags) {
    Close();
    sqlite3* db = nullptr;
    const int opened = SQLCipher().open_v2(path.c_str(), &db, flags, nullptr);
    if (opened != SQLITE_OK) {
        const std::string message =
            db != nullptr ? SQLCipher().errmsg(db) : SQLCipher().errstr(opened);
        SQLCipher().close(db);
        throw CSQlite3Error(opened, message);
    }
    m_db = db;
    if (!encrypted) return;
    std::string effective = key;
    if (effective.empty()) GetStaticKey(effective);
    if (effective.empty()) return;
    if (SQLCipher().key(m_db, effective.data(), static_cast<int>(effective.size())) != SQLITE_OK) {
        CSQlite3Error error(SQLCipher().errcode(m_db), SQLCipher().errmsg(m_db));
        Close();
        throw error;
    }
}

void CSQLite3Conn::Execute(const std::string& sql) {
    if (m_db == nullptr) ThrowLastError();
    char* message = nullptr;
    const int result = SQLCipher().exec(m_db, sql.c_str(), nullptr, nullptr, &message);
    if (result != SQLITE_OK) {
        const std::string text = message != nullptr ? message : SQLCipher().errmsg(m_db);
        SQLCipher().free(message);
        throw CSQlite3Error(result, text);
    }
}

void CSQLite3Conn::Execute(const std::string& sql, CSQLite3Recordset& recordset) {
    if (m_db == nullptr) ThrowLastError();
    const char* next = sql.c_str();
    bool first = true;
    while (next != nullptr && *next != '\0') {
        Statement statement;
        const char* tail = nullptr;
        if (SQLCipher().prepare_v2(m_db, next, -1, &statement.handle, &tail) != SQLITE_OK)
            ThrowLastError();
        next = tail;
        if (statement.handle == nullptr) continue;  // blanks or a comment
        const int columns = SQLCipher().column_count(statement.handle);
        if (first) {
            std::vector<std::string> names;
            for (int c = 0; c < columns; ++c) {
                const char* name = SQLCipher().column_name(statement.handle, c);
                names.emplace_back(name != nullptr ? name : "");
            }
            recordset.Reset(std::move(names));
        }
        for (;;) {
            const int step = SQLCipher().step(statement.handle);
            if (step == SQLITE_DONE) break;
            if (step != SQLITE_ROW) ThrowLastError();
            if (!first) continue;
            std::vector<std::string> values;
            std::vector<bool> nulls;
            for (int c = 0; c < columns; ++c) {
                const unsigned char* text = SQLCipher().column_text(statement.handle, c);
                const int bytes = SQLCipher().column_bytes(statement.handle, c);
                nulls.push_back(text == nullptr);
                values.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "",
                                    text != nullptr ? static_cast<size_t>(bytes) : 0u);
            }
            recordset.AppendRow(std::move(values), std::move(nulls));
        }
        first = false;
    }
    if (first) recordset.Reset({});
}

void CSQLite3Conn::Close() {
    if (m_db == nullptr) return;
    SQLCipher().close_v2(m_db);
    m_db = nullptr;
}

}  // namespace Lumstore
