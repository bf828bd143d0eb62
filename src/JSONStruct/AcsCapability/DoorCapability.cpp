#include <Kovrel/JSONStruct/AcsCapability/DoorCapability.h>

namespace protocol {

KOVREL_DEFINE_RECORD(LeaderCap)
KOVREL_DEFINE_RECORD(DoorCap)

}  // namespace protocol
