#include <Kovrel/JSONStruct/DeviceManagement/CloudIntercom.h>

namespace protocol {

KOVREL_DEFINE_RECORD(CloudP2PConfigs)
KOVREL_DEFINE_RECORD(CloudP2PConfigsData)
KOVREL_DEFINE_RECORD(CloudP2PAccountInfo)
KOVREL_DEFINE_RECORD(CloudP2PAccountResult)
KOVREL_DEFINE_RECORD(CloudP2PAccountResultData)
KOVREL_DEFINE_RECORD(CloudP2PCapabilities)
KOVREL_DEFINE_RECORD(CloudP2PCapabilitiesData)
KOVREL_DEFINE_RECORD(RoomNo)
KOVREL_DEFINE_RECORD(IntercomControl)
KOVREL_DEFINE_RECORD(IntercomStatusRsp)
KOVREL_DEFINE_RECORD(IntercomStatusRspData)

}  // namespace protocol
