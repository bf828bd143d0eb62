#pragma once

#include <Kovrel/KovrelExport.h>

namespace protocol {
struct LPCRequestData;
}

namespace Kovrel {

// Sends the envelope to the client framework process as a notification. A refusal is logged;
// the caller learns nothing of it.
KOVREL_EXPORT void lpcNotify(const protocol::LPCRequestData& request);

}  // namespace Kovrel
