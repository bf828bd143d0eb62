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
    decltype(&::sqlite3_rekey) rekey;
    decltype(&::sqlite3_close) close;
    decltype(&::sqlite3_close_v2) close_v2;
    decltype(&::sqlite3_exec) exec;
    decltype(&::sqlite3_free) free;
    decltype(&::sqlite3_errcode) errcode;
    decltype(&::sqlite3_errmsg) errmsg;
    decltype(&::sqlite3_errstr) errstr;
    decltype(&::sqlite3_prepare_v2) prepare_v2;
    decltype(&::sqlite3_bind_text) bind_text;
    decltype(&::sqlite3_bind_value) bind_value;
    decltype(&::sqlite3_step) step;
    decltype(&::sqlite3_reset) reset;
    decltype(&::sqlite3_finalize) finalize;
    decltype(&::sqlite3_column_count) column_count;
    decltype(&::sqlite3_column_name) column_name;
    decltype(&::sqlite3_column_text) column_text;
    decltype(&::sqlite3_column_bytes) column_bytes;
    decltype(&::sqlite3_column_int) column_int;
    decltype(&::sqlite3_column_int64) column_int64;
    decltype(&::sqlite3_column_value) column_value;
    decltype(&::sqlite3_libversion) libversion;
    decltype(&::sqlite3_busy_timeout) busy_timeout;
    decltype(&::sqlite3_busy_handler) busy_handler;
    decltype(&::sqlite3_file_control) file_control;
    decltype(&::sqlite3_vfs_find) vfs_find;
};

// SQLCipher, found or loaded on the first call. When the process's SQLite already is SQLCipher
// (the host linked or loaded it), that one is used, so that the process holds one SQLite.
// Otherwise SQLCipher is loaded in a lookup scope of its own and its files are guarded (below).
// Throws CSQlite3Error (SQLITE_CANTOPEN) when it cannot be loaded, or in a build with sanitizers
// (which cannot give it a lookup scope of its own) when the process's global scope has another
// SQLite; the next call tries again.
LUMSTORE_EXPORT const SQLCipherApi& SQLCipher();

// ---- One SQLite per database file ---------------------------------------------------------------
//
// SQLite's locks are POSIX record locks: they belong to the process, and closing any descriptor of
// a file drops every one the process holds on it. A second SQLite in the process (a host's own,
// Qt's driver) therefore neither sees the package's locks nor keeps its own when the package
// closes a descriptor of the same file. The SQLCipher that the package loads itself is guarded:
//  - its locks are open-file-description locks, which conflict with the other SQLite's locks as
//    another process's do: each SQLite waits for the other's locks, and neither commits under the
//    other. The descriptors it holds of one file share one description, so that its connections
//    share their locks as SQLite expects of one process;
//  - it closes a descriptor only under a write lock of its own over the whole file, taken
//    non-blocking just before the close: granted, it proves that nobody holds a lock there, and
//    nobody can take one until the close is done, so the close drops no lock of the other
//    SQLite's (which may open and lock the file at any moment, however closely the process's
//    descriptors were looked at just before). Refused, the descriptor lets go of its own locks
//    and is kept; the next open of the file takes it back, and every guarded open and close
//    tries again to close it, so that after the other SQLite lets go it closes too.
// It opens any file, also one the other SQLite has open: the package changes a database only
// through SQLite, in place, so the other SQLite meets an ordinary commit.
// The package's own descriptors (OpenFile, CloseFile) follow the same rules and are, besides,
// never opened on a file that another holder has open: what the package reads through them
// byte for byte (a file imported as it is) could be read half-written.
// Nothing the guard does under its lock waits: it opens without blocking, and refuses what is no
// regular file or folder (SQLCipher may also read a character device).
// A fork: a child forked without exec calls nothing of the package (nor of SQLite) before it
// execs. That is POSIX's rule for a child of a process with threads, which may call only what is
// safe in a signal handler: SQLite's and SQLCipher's own mutexes (and those of the allocator and
// the crypto library beneath) are copied as they were, held by a thread the child does not have,
// and the child's first open may wait on one for good. What the package does promise: the child
// holds no lock of its parent's. A fork waits for a guarded call that runs, and in the child each
// descriptor the guard knows is one by path only, which reads, writes and locks nothing, so the
// parent's locks end with the parent and what it closes, however long the child lives.

// What an operation refused because another connection holds its database says.
LUMSTORE_EXPORT extern const char kInUseMessage[];

// open(2) and close(2) for the descriptors of files that the package uses beside SQLite (byte
// copies, flushes, advisory locks). OpenFile fails with EBUSY, counted as a refusal, on a file
// (or one whose -wal, -journal or -shm is open) that a descriptor the package does not hold
// refers to, and with ENXIO on what is no regular file or folder (a FIFO, a device); it never
// waits for the file (a FIFO's writer, a lease's break: EWOULDBLOCK). CloseFile answers close(2)'s
// error when it closed the descriptor at once, and 0 when the descriptor is kept as above.
LUMSTORE_EXPORT int OpenFile(const char* path, int flags, unsigned mode = 0);
LUMSTORE_EXPORT int CloseFile(int fd);

// Throws what a call throws when another connection holds its database: SQLITE_BUSY with
// kInUseMessage.
[[noreturn]] LUMSTORE_EXPORT void ThrowInUse();

// Whether an open on this thread was refused by OpenFile since construction.
class LUMSTORE_EXPORT CInUseWatch {
public:
    CInUseWatch();
    bool Refused() const;

private:
    unsigned long m_start;
};

}  // namespace Lumstore
