#include <Kovrel/JSONStruct/DeviceManagement/DeviceResponseElements.h>

namespace protocol {

KOVREL_DEFINE_RECORD(Task)
KOVREL_DEFINE_RECORD(AudioInput)
KOVREL_DEFINE_RECORD(Broadcast)

}  // namespace protocol
