#pragma once

#include <sqlcipher/sqlite3.h>

namespace Lumstore {

// Puts the guard of Lumstore/SQLCipher.h between the unix file layer of an SQLCipher that the
// package loaded itself (before it opens any file) and the system. False when the layer offers no
// way to replace its system calls.
bool GuardFiles(sqlite3_vfs* unixLayer);

}  // namespace Lumstore
