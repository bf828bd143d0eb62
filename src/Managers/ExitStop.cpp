#include "ExitStop.h"

#include <Fundra/Log.h>

#include <cstdlib>

namespace Kovrel {

void StopBeforeExit(void (*stop)()) {
    // Handlers registered with atexit and the destructors of statics run in the reverse order of
    // their registration and construction, so building the logger first puts its destruction,
    // and that of everything it built, after stop.
    (void)Fundra::CSingleton<Fundra::details::CLog>::Instance();
    std::atexit(stop);
}

}  // namespace Kovrel
