#pragma once

// A host's own SQLite in the library's process, chosen when the test program is built: the
// system's SQLite linked and called directly, Qt's QSQLITE driver (KOVREL_HOST_QSQLITE), or
// SQLCipher linked (KOVREL_HOST_SQLCIPHER), which the library then shares; or none at all
// (KOVREL_HOST_NO_SQLITE), beside which the library loads its own SQLCipher.

#include <dlfcn.h>

#include <atomic>
#include <set>
#include <string>

#if defined(KOVREL_HOST_NO_SQLITE)
#include <gtest/gtest.h>
#elif defined(KOVREL_HOST_QSQLITE)
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#else
#include <sqlite3.h>
#endif

namespace KovrelTest {

// ---- The host's SQLite --------------------------------------------------------------------------

// Whether the host has an SQLite of its own in this process, to open connections with.
#ifdef KOVREL_HOST_NO_SQLITE
constexpr bool kHostHasSQLite = false;
#else
constexpr bool kHostHasSQLite = true;
#endif

#if defined(KOVREL_HOST_NO_SQLITE)

// A host with no SQLite has no connection to open: the tests leave out what needs one
// (kHostHasSQLite), and this stands in only so that their code stays one. Made all the same, it
// fails the test rather than let a case pass with nothing done.
class HostConnection {
public:
    explicit HostConnection(const std::string& path, const std::string& = std::string(),
                            int = 100) {
        ADD_FAILURE() << "a host with no SQLite cannot open " << path;
    }
    bool IsOpen() const { return false; }
    bool Exec(const std::string&) { return false; }
    long long Number(const std::string&) { return -1; }
    std::set<std::string> Texts(const std::string&) { return {}; }
    const std::string& Error() const { return m_error; }
    static const char* Kind() { return "no SQLite of the host's own"; }

private:
    std::string m_error = "the host has no SQLite";
};

#elif defined(KOVREL_HOST_QSQLITE)

// One connection through Qt's driver, used on the thread that made it.
class HostConnection {
public:
    // Qt's driver knows no key: key must be empty.
    explicit HostConnection(const std::string& path, const std::string& key = std::string(),
                            int busyMs = 100)
        : m_name(QStringLiteral("host-%1").arg(s_next.fetch_add(1))) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(QString::fromStdString(path));
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs));
        m_open = key.empty() && db.open();
        if (!m_open) m_error = db.lastError().text().toStdString();
    }
    ~HostConnection() {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool IsOpen() const { return m_open; }
    // One statement.
    bool Exec(const std::string& sql) {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        if (query.exec(QString::fromStdString(sql))) {
            while (query.next()) {
            }
            return true;
        }
        m_error = query.lastError().text().toStdString();
        return false;
    }
    long long Number(const std::string& sql) {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        if (!query.exec(QString::fromStdString(sql)) || !query.next()) {
            m_error = query.lastError().text().toStdString();
            return -1;
        }
        return query.value(0).toLongLong();
    }
    // The first column of every row.
    std::set<std::string> Texts(const std::string& sql) {
        std::set<std::string> texts;
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        if (!query.exec(QString::fromStdString(sql)))
            m_error = query.lastError().text().toStdString();
        while (query.next()) texts.insert(query.value(0).toString().toStdString());
        return texts;
    }
    const std::string& Error() const { return m_error; }
    static const char* Kind() { return "QSQLITE"; }

private:
    static inline std::atomic<int> s_next{0};
    QString m_name;
    bool m_open = false;
    std::string m_error;
};

#else

#ifdef KOVREL_HOST_SQLCIPHER
constexpr char kLinked[] = "SQLCipher";
#else
constexpr char kLinked[] = "system SQLite";
#endif

// One connection of the SQLite the host linked, called directly.
class HostConnection {
public:
    // A key is SQLCipher's: with the system's SQLite it must be empty.
    explicit HostConnection(const std::string& path, const std::string& key = std::string(),
                            int busyMs = 100) {
        m_open = sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr) == SQLITE_OK;
        if (!m_open) m_error = sqlite3_errmsg(m_db);
        sqlite3_busy_timeout(m_db, busyMs);
#ifdef KOVREL_HOST_SQLCIPHER
        if (m_open && !key.empty()) sqlite3_key(m_db, key.data(), static_cast<int>(key.size()));
#else
        if (!key.empty()) m_open = false, m_error = "no key in the system's SQLite";
#endif
    }
    ~HostConnection() {
        sqlite3_close(m_db);
    }
    bool IsOpen() const {
        return m_open;
    }
    bool Exec(const std::string& sql) {
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
        m_error = sqlite3_errmsg(m_db);
        return false;
    }
    long long Number(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        long long value = -1;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_int64(statement, 0);
        } else {
            m_error = sqlite3_errmsg(m_db);
        }
        sqlite3_finalize(statement);
        return value;
    }
    std::set<std::string> Texts(const std::string& sql) {
        std::set<std::string> texts;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            m_error = sqlite3_errmsg(m_db);
        }
        while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
            texts.insert(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
        return texts;
    }
    const std::string& Error() const {
        return m_error;
    }
    static const char* Kind() {
        return kLinked;
    }

private:
    sqlite3* m_db = nullptr;
    bool m_open = false;
    std::string m_error;
};

#endif

// Every row of table Data, read by a fresh connection of the host's SQLite.
inline std::set<std::string> HostRows(const std::string& path,
                                      const std::string& key = std::string()) {
    HostConnection host(path, key);
    return host.Texts("SELECT Value FROM Data");
}

// Whether the process's global lookup scope holds an SQLite that is not SQLCipher: the host
// linked one or had one preloaded.
inline bool ForeignSQLiteIsGlobal() {
    return dlsym(RTLD_DEFAULT, "sqlite3_libversion") != nullptr &&
           dlsym(RTLD_DEFAULT, "sqlite3_key") == nullptr;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// A build with sanitizers cannot keep its SQLCipher apart from an SQLite in the global scope.
inline bool LibraryRefusesEveryDatabase() {
    return kSanitized && ForeignSQLiteIsGlobal();
}

}  // namespace KovrelTest
