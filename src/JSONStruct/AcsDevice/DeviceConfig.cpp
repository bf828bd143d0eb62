#include <Kovrel/JSONStruct/AcsDevice/DeviceConfig.h>

namespace protocol {

KOVREL_DEFINE_RECORD(DeviceSecurityConfig)
KOVREL_DEFINE_RECORD(DeviceTimeConfig)
KOVREL_DEFINE_RECORD(DeviceLogQueryCondition)
KOVREL_DEFINE_RECORD(DeviceLogQueryResult)
KOVREL_DEFINE_RECORD(DeviceLogQueryResultData)

}  // namespace protocol
