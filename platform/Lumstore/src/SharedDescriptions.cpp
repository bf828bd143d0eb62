#include "SharedDescriptions.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdarg>

#include "KeptDescriptors.h"

namespace Lumstore {
namespace guard {

bool ShareDescription(const FileId& file, int flags, int& fd) {
    for (const auto& held : g_held) {
        if (held.second.owner != Owner::SQLite || held.second.file != file) continue;
        const int wanted = flags & O_ACCMODE;
        if (held.second.access != O_RDWR && held.second.access != wanted) {
            // SQLite then opens the file read-only, which the description allows.
            errno = EACCES;
            fd = -1;
            return true;
        }
        const Held sharing = held.second;
        fd = TakeKept(file, flags, &sharing.description);
        if (fd < 0) {
            fd = ::fcntl(held.first, (flags & O_CLOEXEC) != 0 ? F_DUPFD_CLOEXEC : F_DUPFD, 3);
        }
        if (fd >= 0) g_held[fd] = sharing;
        return true;
    }
    return false;
}

int SQLiteFcntl(int fd, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    const int description = command == F_SETLK    ? F_OFD_SETLK
                            : command == F_SETLKW ? F_OFD_SETLKW
                            : command == F_GETLK  ? F_OFD_GETLK
                                                  : 0;
    if (description == 0) return ::fcntl(fd, command, argument);
    auto* lock = static_cast<struct flock*>(argument);
    struct flock own = *lock;
    own.l_pid = 0;  // required of description locks
    const int result = ::fcntl(fd, description, &own);
    if (result == 0 && command == F_GETLK) *lock = own;
    return result;
}

}  // namespace guard
}  // namespace Lumstore
