#pragma once

// Real database files for the tests: plain or SQLCipher-encrypted, with the Unit table that
// client databases carry.

#include <dirent.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Lumstore/SQLite3Conn.h"

namespace KovrelTest {

// How many descriptors the process has open.
inline int OpenDescriptors() {
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (const dirent* entry = ::readdir(dir)) count += entry->d_name[0] != '.';
        ::closedir(dir);
    }
    return count;
}

// Creates (or replaces) a database at path with a Unit table holding the given name and
// version (no row for an empty text) and one data row in table Data. An empty key makes it plain.
inline void MakeDatabase(const std::string& path, const std::string& key, const std::string& name,
                         const std::string& version, const std::string& data = "original") {
    std::remove(path.c_str());
    Lumstore::CSQLite3Conn conn;
    conn.Create(path, !key.empty(), key);
    conn.Execute("CREATE TABLE Unit(Key TEXT, Value TEXT); CREATE TABLE Data(Value TEXT);");
    if (!name.empty()) conn.Execute("INSERT INTO Unit VALUES('name', '" + name + "');");
    if (!version.empty()) conn.Execute("INSERT INTO Unit VALUES('version', '" + version + "');");
    conn.Execute("INSERT INTO Data VALUES('" + data + "');");
}

// Writes a file that is no database yet may be one of an unknown key: 8192 bytes of noise, a whole
// number of pages without SQLite's header. False when it cannot be written.
inline bool WriteNoDatabase(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes(8192, '\0');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919) ^ (i >> 3));
    return file.write(bytes) == bytes.size();
}

// The Data row of a database opened with key (plain when empty); throws CSQlite3Error when the
// key does not open it.
inline std::string ReadData(const std::string& path, const std::string& key) {
    Lumstore::CSQLite3Conn conn;
    conn.Open(path, !key.empty(), key);
    Lumstore::CSQLite3Recordset rows;
    conn.Execute("SELECT Value FROM Data;", rows);
    return rows.IsEOF() ? std::string() : rows.GetString(0);
}

// Every row of table Data, in order.
inline std::vector<std::string> Rows(const std::string& path, const std::string& key) {
    Lumstore::CSQLite3Conn conn;
    conn.Open(path, !key.empty(), key);
    Lumstore::CSQLite3Recordset rows;
    conn.Execute("SELECT Value FROM Data ORDER BY rowid;", rows);
    std::vector<std::string> values;
    for (; !rows.IsEOF(); rows.MoveNext()) values.push_back(rows.GetString(0));
    return values;
}

// The rows of a database that key opens and that passes the quick check; false otherwise.
inline bool ReadWhole(const std::string& path, const std::string& key,
                      std::vector<std::string>& rows) {
    try {
        Lumstore::CSQLite3Conn conn;
        conn.Open(path, !key.empty(), key);
        Lumstore::CSQLite3Recordset check;
        conn.Execute("PRAGMA quick_check;", check);
        if (check.IsEOF() || check.GetString(0) != "ok") return false;
        conn.Close();
        rows = Rows(path, key);
        return true;
    } catch (const Lumstore::CSQlite3Error&) {
        return false;
    }
}

// Whether the key (plain when empty) opens the database.
inline bool Opens(const std::string& path, const std::string& key) {
    try {
        ReadData(path, key);
        return true;
    } catch (const Lumstore::CSQlite3Error&) {
        return false;
    }
}

// The SHA-256 of a file's bytes (empty when it cannot be read): proof that a file is untouched.
inline QByteArray FileHash(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

// What stands beside path in its folder under a name that begins with its own: files, folders
// and anything else, hidden or not. Only path itself and what a test expects may remain.
inline QStringList Beside(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    return info.dir().entryList({info.fileName() + "*"}, QDir::Files | QDir::Dirs | QDir::System |
                                                             QDir::Hidden | QDir::NoDotAndDotDot);
}

// How a call ended: "true", "false", or the text of the error it threw.
inline std::string Threw(const std::function<bool()>& operation) {
    try {
        return operation() ? "true" : "false";
    } catch (const Lumstore::CSQlite3Error& error) {
        return error.what();
    }
}

// The same, with "threw " before the text of an error.
inline std::string Call(const std::function<bool()>& operation) {
    try {
        return operation() ? "true" : "false";
    } catch (const Lumstore::CSQlite3Error& error) {
        return std::string("threw ") + error.what();
    }
}

// Puts the wrapper's static key back when a test is done.
class ScopedStaticKey {
public:
    explicit ScopedStaticKey(const std::string& key) {
        Lumstore::CSQLite3Conn::GetStaticKey(m_previous);
        Lumstore::CSQLite3Conn::SetStaticKey(key);
    }
    ~ScopedStaticKey() { Lumstore::CSQLite3Conn::SetStaticKey(m_previous); }
    ScopedStaticKey(const ScopedStaticKey&) = delete;
    ScopedStaticKey& operator=(const ScopedStaticKey&) = delete;

private:
    std::string m_previous;
};

}  // namespace KovrelTest
