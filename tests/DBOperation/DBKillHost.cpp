// The kill table's process as a host that links an SQLite of its own: SQLCipher
// (KOVREL_HOST_SQLCIPHER), which the library then shares, or the system's SQLite, beside which the
// library loads and guards its own SQLCipher. The table is the same; only the process differs.

#include <gtest/gtest.h>

#include "DBOperation/DBHostSupport.h"
#include "Lumstore/SQLCipher.h"

namespace {

// A build with sanitizers refuses every database beside a foreign SQLite: nothing to kill.
class HostEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (KovrelTest::LibraryRefusesEveryDatabase()) {
            GTEST_SKIP() << "this build refuses every database beside the host's SQLite";
        }
    }
};
const ::testing::Environment* const kHost =
    ::testing::AddGlobalTestEnvironment(new HostEnvironment);

// The process is the host it is meant to be, or the table proves nothing about it.
TEST(KillTableHost, TheLibrarySharesOrGuardsAsTheHostRequires) {
    const Lumstore::SQLCipherApi& library = Lumstore::SQLCipher();
#ifdef KOVREL_HOST_SQLCIPHER
    EXPECT_EQ(library.open_v2, &::sqlite3_open_v2) << "the library loaded an SQLCipher of its own";
#else
    EXPECT_TRUE(KovrelTest::ForeignSQLiteIsGlobal());
    EXPECT_NE(library.open_v2, &::sqlite3_open_v2) << "the library calls the host's SQLite";
#endif
}

}  // namespace
