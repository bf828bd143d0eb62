#pragma once

// The package's own descriptors (OpenFile) are never opened on a file that another holder in the
// process has open: what the package reads through them byte for byte could be read half-written.
// Every function but CountRefusal runs under g_mutex.

#include <set>
#include <string>

#include "GuardState.h"

namespace Lumstore {
namespace guard {

// The regular files that the process's other descriptors (other than own, not listed by the
// guard) refer to. Without /proc nothing can be seen, and the guard refuses nothing.
std::set<FileId> OthersFiles(int own = -1);

// Whether the package's open of path, which is file, is refused because another holder has the
// file open, or the files SQLite keeps beside it under its name (others: OthersFiles()).
// repeated: the file was the last one refused, so that a caller who waits for it is logged once.
bool RefuseOwnOpen(const std::string& path, const FileId& file, const std::set<FileId>& others,
                   bool& repeated);

// Counts a refusal for CInUseWatch and logs it, unless repeated. Outside g_mutex: it logs.
void CountRefusal(const char* path, bool repeated);

}  // namespace guard
}  // namespace Lumstore
