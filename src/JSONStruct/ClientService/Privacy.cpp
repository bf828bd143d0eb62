#include <Kovrel/JSONStruct/ClientService/Privacy.h>

namespace protocol {

KOVREL_DEFINE_RECORD(EnableGDPR)
KOVREL_DEFINE_RECORD(EnableUpLoadSystemInfo)
KOVREL_DEFINE_RECORD(ExportPersonInforCfg)
KOVREL_DEFINE_RECORD(EsdDetectionCfg)
KOVREL_DEFINE_RECORD(CurrentUserInfor)
KOVREL_DEFINE_RECORD(CurrentUserInforRsp)
KOVREL_DEFINE_RECORD(EnableGDPRData)
KOVREL_DEFINE_RECORD(EnableUpLoadSystemData)
KOVREL_DEFINE_RECORD(ExportPersonInforCfgData)
KOVREL_DEFINE_RECORD(EsdDetectionCfgData)
KOVREL_DEFINE_RECORD(CurrentUserInforRspData)

}  // namespace protocol
