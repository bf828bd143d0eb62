#include <Kovrel/JSONStruct/LPC/OskelConnectMessages.h>

namespace protocol {

KOVREL_DEFINE_RECORD(OpenOskelConnectWebData)
KOVREL_DEFINE_RECORD(GetOskelConnectWebRequestState)
KOVREL_DEFINE_RECORD(GetOskelConnectWebResponseState)
KOVREL_DEFINE_RECORD(InitSDKByCorvaneData)
KOVREL_DEFINE_RECORD(InitSDKByOskelLinkData)

}  // namespace protocol
