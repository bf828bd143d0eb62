#pragma once

// Descriptors that their owner closed while another holder had a lock on their file. Closing any
// descriptor of a file drops every process-associated lock of the process on it, a host SQLite's
// too, so a descriptor closes only under a lock of the guard's own that proves nobody holds one
// (KeptDescriptors.cpp says how); otherwise it is kept, the next open of the file takes it back,
// and every guarded open and close tries again to close it. All of it runs under g_mutex.

#include "GuardState.h"

namespace Lumstore {
namespace guard {

// Keeps fd, which its owner let go of.
void Keep(int fd, const FileId& file, int access, Description description);

// A kept descriptor of the file, taken back as an open with flags would give it: at the file's
// start, emptied for O_TRUNC, closed on exec for O_CLOEXEC. Only one of the given description
// (whose offset others share, and which is left where it is) when shared is set; otherwise one of
// a description nobody holds, opened for the same access, whose description goes to taken. -1
// when none is.
int TakeKept(const FileId& file, int flags, const Description* shared,
             Description* taken = nullptr);

// Closes the kept descriptors of every file that nobody holds a lock on. Answers close(2)'s
// result for watched when it was closed, otherwise 0.
int CloseEveryKept(int watched = -1);

}  // namespace guard
}  // namespace Lumstore
