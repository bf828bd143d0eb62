#include <Kovrel/JSONStruct/DeviceManagement/AlarmOutputInfo.h>

namespace protocol {

KOVREL_DEFINE_RECORD(AlarmOutputParam)
KOVREL_DEFINE_RECORD(AlarmOutputInfo)
KOVREL_DEFINE_RECORD(AlarmOutputInfoData)
KOVREL_DEFINE_RECORD(AlarmInputInfo)
KOVREL_DEFINE_RECORD(AlarmInputInfoData)

}  // namespace protocol
