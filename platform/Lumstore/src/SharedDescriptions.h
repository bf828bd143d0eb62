#pragma once

// SQLite shares the locks of a file between its connections in the process, as process-associated
// locks are. The guard gives SQLCipher open-file-description locks instead, so its descriptors of
// one file share one description, which owns the locks. Under g_mutex.

#include "GuardState.h"

namespace Lumstore {
namespace guard {

// SQLite's open, with flags, of file, which SQLite already holds: a descriptor of the description
// SQLite holds it by (or -1 with errno EACCES where that description does not allow the access),
// and true. False where SQLite does not hold the file.
bool ShareDescription(const FileId& file, int flags, int& fd);

// fcntl(2) for SQLCipher: record locks become open-file-description locks, the same ranges and
// types, owned by the description rather than by the process.
int SQLiteFcntl(int fd, int command, ...);

}  // namespace guard
}  // namespace Lumstore
