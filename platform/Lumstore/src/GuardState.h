#pragma once

// What the file guard knows of the process's descriptors, shared by its parts: the descriptors
// held (by the package and by its SQLCipher) and those kept after their owner closed them.

#include <sys/stat.h>
#include <sys/types.h>

#include <map>
#include <mutex>
#include <utility>

namespace Lumstore {
namespace guard {

using FileId = std::pair<dev_t, ino_t>;

enum class Owner { SQLite, Package };

// An open file description as the guard tells them apart: an open(2) makes one, and a dup of a
// descriptor shares it, with its locks.
using Description = unsigned long;

struct Held {
    FileId file;
    Owner owner;
    int access;  // of the open file description: O_RDONLY, O_WRONLY or O_RDWR
    Description description;
};

// A descriptor its owner closed while another holder had a lock on its file (KeptDescriptors.h).
struct Kept {
    FileId file;
    int access;
    Description description;
};

// Every guarded open and close runs under this lock, so that a descriptor is listed from the
// moment it exists: no other guarded call can take it for another holder's. Nothing under it may
// block: every database call of the process waits for it.
extern std::mutex g_mutex;
// The open descriptors of regular files of the package and of its SQLCipher.
extern std::map<int, Held> g_held;
extern std::map<int, Kept> g_kept;
extern Description g_lastDescription;

// Whether a descriptor that its owner still holds shares the description.
bool Live(Description description);

// open(2) as the guard makes it under g_mutex: never waiting, for a FIFO's other end, a lease's
// break or a device, so that no file can hang every database call of the process. Refuses
// (ENXIO) what is not a regular file or a folder, or (devices) a character device, which SQLite
// reads its randomness from. The descriptor blocks as flags asked; got is what it refers to.
int OpenWithoutBlocking(const char* path, int flags, int mode, bool devices, struct stat& got);

}  // namespace guard
}  // namespace Lumstore
