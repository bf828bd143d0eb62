#include <Kovrel/JSONStruct/AlarmNotify/UpgradeMessages.h>

namespace protocol {

KOVREL_DEFINE_RECORD(CheckUpgradeReq)
KOVREL_DEFINE_RECORD(CheckUpgradeResp)
KOVREL_DEFINE_RECORD(StartParam)
KOVREL_DEFINE_RECORD(CheckUpgradeRequestData)
KOVREL_DEFINE_RECORD(CheckUpgradeResponseData)
KOVREL_DEFINE_RECORD(StartframeworkRequestData)

}  // namespace protocol
