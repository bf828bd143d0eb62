// What a fork does to the guard, and to the locks it lets SQLCipher and the package take.

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>

#include "GuardState.h"

namespace Lumstore {
namespace guard {

namespace {

// A fork copies the guard's lock as it is: held by another thread, it would be held in the child
// for good. The fork waits instead until no guarded call runs, which is soon, as none blocks, so
// that the child's handler below can take the descriptors' list as it is. (That is all: a child
// forked without exec calls nothing of the package, whose SQLite has mutexes of its own.)
//
// The child's copies of the parent's descriptors share the parent's descriptions until its handler
// below has replaced them. A guarded close in the parent meanwhile takes its lock over the whole
// file on such a description just before the close (KeptDescriptors.h): the close then leaves the
// lock with the child's copy, which keeps every writer of the file out until the child's handler
// runs, however late the child is scheduled. So the parent goes on (and lets go of the guard's
// lock) only once the child says its handler has run, or after a bound: the child's handler
// neither waits nor allocates.
int g_childRan[2] = {-1, -1};

void BeforeFork() {
    g_mutex.lock();
    if (::pipe2(g_childRan, O_CLOEXEC) != 0) g_childRan[0] = g_childRan[1] = -1;
}

void InParent() {
    if (g_childRan[0] >= 0) {
        ::close(g_childRan[1]);
        struct pollfd said {};
        said.fd = g_childRan[0];
        said.events = POLLIN;
        // The child's byte, or the end of the pipe (the child is gone); a child that is not
        // scheduled within the bound is let be.
        while (::poll(&said, 1, 1000) < 0 && errno == EINTR) {
        }
        ::close(g_childRan[0]);
        g_childRan[0] = g_childRan[1] = -1;
    }
    g_mutex.unlock();
}

// A descriptor that refers to the file only by its path (O_PATH) in the place of fd.
void ReplaceByPath(int fd) {
    // Without std::to_string: a child of a process with threads calls little more than the system.
    char link[32] = "/proc/self/fd/";
    char digits[12];
    int count = 0;
    for (unsigned rest = static_cast<unsigned>(fd); count == 0 || rest != 0; rest /= 10) {
        digits[count++] = static_cast<char>('0' + rest % 10);
    }
    char* end = link + sizeof("/proc/self/fd/") - 1;
    while (count > 0) *end++ = digits[--count];
    *end = '\0';
    int path = ::open(link, O_PATH | O_CLOEXEC);
    if (path < 0) path = ::open("/", O_PATH | O_CLOEXEC);
    if (path < 0) return;
    const int flags = ::fcntl(fd, F_GETFD);
    ::dup3(path, fd, flags >= 0 && (flags & FD_CLOEXEC) != 0 ? O_CLOEXEC : 0);
    ::close(path);
}

// The child shares every open file description of its parent's, and with them the locks that
// SQLCipher takes (description locks, see SharedDescriptions.h) and the package's flocks: a child
// forked without exec would hold the parent's databases locked for as long as it lives, also after
// the parent let go of them or died, where a process-associated lock dies with its process. So
// each descriptor the guard knows is replaced by one that refers to its file only by path: it
// shares no description of the parent's, reads, writes and locks nothing, and its close drops no
// lock. Its number stays taken, so that a connection the child inherited, which SQLite says a
// child must not use, fails rather than reach a file that the number was given to since. The
// child's guard starts with nothing held.
void InChild() {
    for (const auto& held : g_held) ReplaceByPath(held.first);
    for (const auto& kept : g_kept) ReplaceByPath(kept.first);
    g_held.clear();
    g_kept.clear();
    if (g_childRan[1] >= 0) {
        const char ran = 1;
        while (::write(g_childRan[1], &ran, 1) < 0 && errno == EINTR) {
        }
        ::close(g_childRan[1]);
        ::close(g_childRan[0]);
        g_childRan[0] = g_childRan[1] = -1;
    }
    g_mutex.unlock();
}

[[maybe_unused]] const int g_forkHandlers = ::pthread_atfork(&BeforeFork, &InParent, &InChild);

}  // namespace

}  // namespace guard
}  // namespace Lumstore
