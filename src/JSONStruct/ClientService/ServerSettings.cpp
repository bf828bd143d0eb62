#include <Kovrel/JSONStruct/ClientService/ServerSettings.h>

namespace protocol {

KOVREL_DEFINE_RECORD(ServerPort)
KOVREL_DEFINE_RECORD(Reboot)
KOVREL_DEFINE_RECORD(SkinInfo)
KOVREL_DEFINE_RECORD(Setserverlang)
KOVREL_DEFINE_RECORD(CloudP2PRegion)
KOVREL_DEFINE_RECORD(UpgradeDetail)
KOVREL_DEFINE_RECORD(UpgradeDescriptionInfo)
KOVREL_DEFINE_RECORD(Dclog)
KOVREL_DEFINE_RECORD(DclogRsp)
KOVREL_DEFINE_RECORD(DateTimeFormat)
KOVREL_DEFINE_RECORD(ServerPortData)
KOVREL_DEFINE_RECORD(CloudP2PRegionData)
KOVREL_DEFINE_RECORD(DclogRspData)
KOVREL_DEFINE_RECORD(DateTimeFormatData)

}  // namespace protocol
