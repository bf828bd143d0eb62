#include <Kovrel/JSONStruct/DeviceManagement/AlarmOutputRadarAttr.h>

namespace protocol {

KOVREL_DEFINE_RECORD(AlarmOutputAttr)
KOVREL_DEFINE_RECORD(AlarmOutputAttrData)
KOVREL_DEFINE_RECORD(AlarmOutputStatusRsp)
KOVREL_DEFINE_RECORD(AlarmOutputStatusRspData)
KOVREL_DEFINE_RECORD(RadarAttr)
KOVREL_DEFINE_RECORD(RadarAttrData)

}  // namespace protocol
