#pragma once

// SQLCipher's functions, as the package calls them. They are looked up in SQLCipher itself, never
// by name in the process: a host may link its own SQLite, whose functions have the same names and
// come first in the loader's order, and neither the package's calls nor SQLCipher's calls to its
// own functions may land there. Not installed: only the package's sources call SQLite.

#include <sqlcipher/sqlite3.h>

#include "Lumstore/SQlite3Error.h"

namespace Lumstore {

struct SQLCipherApi {
    decltype(&::sqlite3_open_v2) open_v2;
    decltype(&::sqlite3_key) key;
    decltype(&::sqlite3_close) close;
    decltype(&::sqlite3_close_v2) close_v2;
    decltype(&::sqlite3_exec) exec;
    decltype(&::sqlite3_free) free;
    decltype(&::sqlite3_errcode) errcode;
    decltype(&::sqlite3_errmsg) errmsg;
    decltype(&::sqlite3_errstr) errstr;
    decltype(&::sqlite3_prepare_v2) prepare_v2;
    decltype(&::sqlite3_bind_text) bind_text;
    decltype(&::sqlite3_step) step;
    decltype(&::sqlite3_finalize) finalize;
    decltype(&::sqlite3_column_count) column_count;
    decltype(&::sqlite3_column_name) column_name;
    decltype(&::sqlite3_column_text) column_text;
    decltype(&::sqlite3_column_bytes) column_bytes;
    decltype(&::sqlite3_column_int) column_int;
    decltype(&::sqlite3_libversion) libversion;
    decltype(&::sqlite3_busy_timeout) busy_timeout;
    decltype(&::sqlite3_file_control) file_control;
    decltype(&::sqlite3_vfs_find) vfs_find;
};

// SQLCipher, loaded on the first call in a lookup scope of its own. Throws CSQlite3Error
// (SQLITE_CANTOPEN) when it cannot be loaded; the next call tries again.
LUMSTORE_EXPORT const SQLCipherApi& SQLCipher();

}  // namespace Lumstore
