// A host whose own SQLite carries the entry points of a codec (sqlite3_key, sqlite3_rekey), as a
// newer SQLCipher does: the library then takes that SQLite for its own, and meets what a newer
// SQLite has and the library's own SQLCipher lacks. Here the system's SQLite stands for it, with
// a codec that knows no key but the empty one: only plain databases are used.

#include <Kovrel/DBOperation/DBFile.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DBOperation/DBCheckSupport.h"
#include "Lumstore/SQLCipher.h"

// The codec's entry points, exported from the executable, where the library looks for them.
extern "C" {
__attribute__((visibility("default"))) int sqlite3_key(sqlite3*, const void*, int length) {
    return length == 0 ? SQLITE_OK : SQLITE_ERROR;
}
__attribute__((visibility("default"))) int sqlite3_rekey(sqlite3*, const void*, int length) {
    return length == 0 ? SQLITE_OK : SQLITE_ERROR;
}
}

namespace {

using KovrelTest::MakeDatabase;

class CodecHost : public KovrelTest::DBCheckTest {};

// secure_delete set on the caller's connection is as it was after a change through it: FAST,
// which the library's own SQLCipher does not have, too.
TEST_F(CodecHost, AChangeThroughTheCallersConnectionKeepsItsFastSecureDelete) {
    const Lumstore::SQLCipherApi& api = Lumstore::SQLCipher();
    // The library uses the host's SQLite, not a copy of its own.
    ASSERT_EQ(std::string(api.libversion()), std::string(sqlite3_libversion()));
    const std::string source = exeDir + "maintain/" + sub + "/source.db";
    MakeDatabase(source, "", "client", "2.0.0.0", "exported");
    MakeDatabase(database, "", "client", "1.0.0.0");
    sqlite3* db = nullptr;
    ASSERT_EQ(api.open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const auto secureDelete = [&] {
        sqlite3_stmt* statement = nullptr;
        api.prepare_v2(db, "PRAGMA main.secure_delete;", -1, &statement, nullptr);
        const int value = api.step(statement) == SQLITE_ROW ? api.column_int(statement, 0) : -1;
        api.finalize(statement);
        return value;
    };
    for (const char* setting : {"FAST", "ON"}) {
        SCOPED_TRACE(setting);
        api.exec(db, (std::string("PRAGMA main.secure_delete = ") + setting + ";").c_str(), nullptr,
                 nullptr, nullptr);
        const int before = secureDelete();
        ASSERT_EQ(before, std::strcmp(setting, "FAST") == 0 ? 2 : 1);
        Kovrel::DBFile::Steps steps;
        steps.database = true;
        steps.source = source;
        steps.connection = db;
        steps.write = [](const std::string&) { return false; };
        EXPECT_EQ(Kovrel::DBFile::Replace(database, steps), Kovrel::DBFile::Result::Done);
        EXPECT_EQ(secureDelete(), before);
    }
    api.close(db);
    EXPECT_EQ(KovrelTest::ReadData(database, ""), "exported");
}

}  // namespace
