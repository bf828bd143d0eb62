// Keys are stretched with few rounds in the database tests, so that the many opens of keyed files
// stay quick: a setting of the SQLCipher the library uses, its own or the host's.

#include <gtest/gtest.h>

#include "Lumstore/SQLCipher.h"

namespace {

class QuickKeys : public ::testing::Environment {
public:
    void SetUp() override {
        try {
            const Lumstore::SQLCipherApi& sqlcipher = Lumstore::SQLCipher();
            sqlite3* db = nullptr;
            sqlcipher.open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr);
            sqlcipher.exec(db, "PRAGMA cipher_default_kdf_iter = 2;", nullptr, nullptr, nullptr);
            sqlcipher.close(db);
        } catch (const Lumstore::CSQlite3Error&) {
            // No SQLCipher in this process: its tests say so themselves.
        }
    }
};
::testing::Environment* const g_quickKeys = ::testing::AddGlobalTestEnvironment(new QuickKeys);

}  // namespace
