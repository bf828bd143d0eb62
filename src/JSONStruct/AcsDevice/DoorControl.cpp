#include <Kovrel/JSONStruct/AcsDevice/DoorControl.h>

namespace protocol {

KOVREL_DEFINE_RECORD(RemoteControlDoor)
KOVREL_DEFINE_RECORD(VpCaptureTaskCond)
KOVREL_DEFINE_RECORD(VpCaptureProgressCond)

}  // namespace protocol
