#pragma once

// Threads that the library starts for an object a host may never destroy (a model without
// parent, leaked at exit) or that it lets finish on their own must still end before the process
// takes its statics apart: the logger and what its back end holds, Qt's globals, the pools
// themselves. A thread that runs on into that teardown crashes the exiting process.

namespace Kovrel {

// Calls stop once as the process exits (std::exit, or main returning), before the logger goes
// and before every static built ahead of this call. stop asks its threads to end and waits for
// them; it must not start new work. Register once per kind of thread, after the statics stop
// uses are built. Thread-safe.
void StopBeforeExit(void (*stop)());

}  // namespace Kovrel
