#include <Kovrel/JSONStruct/DeviceManagement/DoorInfo.h>

namespace protocol {

KOVREL_DEFINE_RECORD(DoorInfo)
KOVREL_DEFINE_RECORD(CardReaderInfo)
KOVREL_DEFINE_RECORD(LaneControllerInfo)
KOVREL_DEFINE_RECORD(RelayInfo)
KOVREL_DEFINE_RECORD(DoorInfoData)
KOVREL_DEFINE_RECORD(CardReaderInfoData)
KOVREL_DEFINE_RECORD(LaneControllerInfoData)
KOVREL_DEFINE_RECORD(RelayInfoData)

}  // namespace protocol
