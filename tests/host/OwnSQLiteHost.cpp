// A host with its own SQLite (the system's, not the library's SQLCipher): it compiles against its
// own sqlite3.h and runs the SQLite it linked, whatever the package's flags bring, while the
// library's encrypted databases keep working on SQLCipher in the same process, and the library
// reads a database the host keeps open as another process would, leaving its rows and locks.
#include <Kovrel/DBOperation/DBParser.h>
#include <sqlite3.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

int failures = 0;

void expect(bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    if (!ok) ++failures;
}

// A plain client database written with the host's SQLite.
bool writePlainDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return false;
    const int rc = sqlite3_exec(db,
                                "CREATE TABLE Unit(Key TEXT, Value TEXT);"
                                "INSERT INTO Unit VALUES('name', 'host');"
                                "INSERT INTO Unit VALUES('version', '1.2.3.4');",
                                nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int rowsOf(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    int rows = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM Unit;", -1, &statement, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        rows = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// Whether the SQLite this process calls knows SQLCipher's pragma.
bool hostSQLiteIsSQLCipher() {
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    bool rows = false;
    sqlite3_exec(
        db, "PRAGMA cipher_version;",
        [](void* seen, int, char**, char**) {
            *static_cast<bool*>(seen) = true;
            return 0;
        },
        &rows, nullptr);
    sqlite3_close(db);
    return rows;
}

}  // namespace

int main() {
    std::printf("host SQLite %s (header %s)\n", sqlite3_libversion(), SQLITE_VERSION);
    expect(std::strcmp(sqlite3_libversion(), SQLITE_VERSION) == 0,
           "the host runs the SQLite whose header it compiled against");
    expect(sqlite3_libversion_number() == SQLITE_VERSION_NUMBER, "and its version number");
    expect(!hostSQLiteIsSQLCipher(), "the host's SQLite is not the library's SQLCipher");

    QTemporaryDir dir;
    const std::string plain = dir.filePath("plain.db").toStdString();
    const std::string encrypted = dir.filePath("encrypted.db").toStdString();
    expect(writePlainDatabase(plain), "the host writes a database with its own SQLite");
    expect(Kovrel::CDBParser::GetVersion(plain, false, "") == Kovrel::CDBVersion("1.2.3.4"),
           "the library reads the host's plain database");
    // The library's own SQLite work stays on SQLCipher beside the host's SQLite.
    const char key[] = "host-key";
    bool copied = false;
    try {
        copied = Kovrel::CopyAndEncryptDB(key, sizeof key - 1, plain.c_str(), encrypted.c_str());
    } catch (const std::exception& error) {
        std::printf("CopyAndEncryptDB: %s\n", error.what());
    }
    expect(copied, "the library writes an encrypted copy");
    expect(Kovrel::CDBParser::IsDBEncrypt(encrypted) == 1, "the copy reads as encrypted");
    expect(Kovrel::CDBParser::GetVersion(encrypted, true, key) == Kovrel::CDBVersion("1.2.3.4"),
           "the library reads the copy with its key");
    expect(std::strcmp(sqlite3_libversion(), SQLITE_VERSION) == 0,
           "the host still runs its own SQLite afterwards");

    // The host keeps its database open in WAL mode, with a row only in its -wal.
    sqlite3* held = nullptr;
    expect(sqlite3_open(plain.c_str(), &held) == SQLITE_OK &&
               exec(held, "PRAGMA journal_mode = WAL;") &&
               exec(held, "PRAGMA wal_autocheckpoint = 0;") &&
               exec(held, "INSERT INTO Unit VALUES('host', 'row 1');"),
           "the host holds its database in WAL mode");
    // The library's SQLite meets the host's connection as another process's: it reads beside
    // it, the row in the -wal included.
    int code = 0;
    expect(Kovrel::CDBParser::GetVersion(plain, false, "", code) == Kovrel::CDBVersion("1.2.3.4") &&
               code == SQLITE_OK,
           "the library reads the host's open database");
    expect(QFileInfo(QString::fromStdString(plain + "-wal")).size() > 0,
           "the host's -wal is still there");
    expect(exec(held, "INSERT INTO Unit VALUES('host', 'row 2');"), "the host commits on");
    sqlite3_close(held);
    expect(rowsOf(plain) == 4, "and keeps every row it committed");
    expect(Kovrel::CDBParser::GetVersion(plain, false, "") == Kovrel::CDBVersion("1.2.3.4"),
           "and the library reads it after the host has closed it");
    return failures == 0 ? 0 : 1;
}
