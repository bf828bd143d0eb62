#include <Kovrel/JSONStruct/PersonnelNotify/TopologyNotify.h>

namespace protocol {

KOVREL_DEFINE_RECORD(TopologyChangedNotifyData)
KOVREL_DEFINE_RECORD(DeviceDataChangedNotifyData)
KOVREL_DEFINE_RECORD(LineStateChangedNotifyData)
KOVREL_DEFINE_RECORD(OnlineStateChangedNotifyData)

}  // namespace protocol
