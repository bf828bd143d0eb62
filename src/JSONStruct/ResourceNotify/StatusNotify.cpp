#include <Kovrel/JSONStruct/ResourceNotify/StatusNotify.h>

namespace protocol {

KOVREL_DEFINE_RECORD(CenterStatus)
KOVREL_DEFINE_RECORD(RunningStatusNotifyData)
KOVREL_DEFINE_RECORD(AnalogInfoList)
KOVREL_DEFINE_RECORD(DetectorStatusNotifyData)
KOVREL_DEFINE_RECORD(OskelConnectLoginNotifyData)
KOVREL_DEFINE_RECORD(OskelConnectLogoutNotifyData)

}  // namespace protocol
