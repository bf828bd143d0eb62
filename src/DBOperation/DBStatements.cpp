// The statements the database tools run on connections of the library's SQLite, and the failure
// a change noted last.

#include <Kovrel/DBOperation/DBFile.h>
#include <sqlcipher/sqlite3.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "DBFileParts.h"
#include "Lumstore/SQLCipher.h"

namespace Kovrel {
namespace DBFile {

bool ExecSql(sqlite3* db, const std::string& sql) {
    return Lumstore::SQLCipher().exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool IsBusyCode(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

std::string TextValue(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string value;
    if (Lumstore::SQLCipher().prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        Lumstore::SQLCipher().step(statement) == SQLITE_ROW) {
        const unsigned char* text = Lumstore::SQLCipher().column_text(statement, 0);
        if (text != nullptr) value = reinterpret_cast<const char*>(text);
    }
    Lumstore::SQLCipher().finalize(statement);
    return value;
}

// The rows of a query, each as its columns' texts.
bool Rows(sqlite3* db, const char* sql, std::vector<std::vector<std::string>>& rows) {
    rows.clear();
    sqlite3_stmt* statement = nullptr;
    if (Lumstore::SQLCipher().prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        return false;
    }
    int step;
    while ((step = Lumstore::SQLCipher().step(statement)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int column = 0; column < Lumstore::SQLCipher().column_count(statement); ++column) {
            const unsigned char* text = Lumstore::SQLCipher().column_text(statement, column);
            row.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(std::move(row));
    }
    Lumstore::SQLCipher().finalize(statement);
    return step == SQLITE_DONE;
}

// Whether db's main database passes SQLite's check of its structure: every page in exactly one
// tree or on the free list once.
bool PassesQuickCheck(sqlite3* db) {
    return TextValue(db, "PRAGMA main.quick_check(1);") == "ok";
}

namespace {

thread_local int t_failureCode = SQLITE_OK;

thread_local std::string t_failureMessage;

}  // namespace

void NoteFailure(int code, const std::string& message) {
    t_failureCode = code;
    t_failureMessage = message;
}

void NoteFailure(sqlite3* db) {
    NoteFailure(Lumstore::SQLCipher().errcode(db), Lumstore::SQLCipher().errmsg(db));
}

long long IntValue(sqlite3* db, const std::string& sql) {
    std::vector<std::vector<std::string>> rows;
    return Rows(db, sql.c_str(), rows) && !rows.empty() && !rows[0].empty()
               ? std::atoll(rows[0][0].c_str())
               : -1;
}

int FailureCode() {
    return t_failureCode;
}

std::string FailureMessage() {
    return t_failureMessage;
}

}  // namespace DBFile
}  // namespace Kovrel
