#include <Kovrel/JSONStruct/DeviceManagement/DeviceModification.h>

namespace protocol {

KOVREL_DEFINE_RECORD(DeviceBasicInfo)
KOVREL_DEFINE_RECORD(DeviceExtInfo)
KOVREL_DEFINE_RECORD(DeviceModificationReq)
KOVREL_DEFINE_RECORD(DeviceResponseData)

}  // namespace protocol
