#include <Kovrel/JSONStruct/LPC/DeviceInfoMessages.h>

namespace protocol {

KOVREL_DEFINE_RECORD(QueryDeviceInfoCondition)
KOVREL_DEFINE_RECORD(GetDeviceInfoRequestData)
KOVREL_DEFINE_RECORD(DevResource)
KOVREL_DEFINE_RECORD(DeviceInfo)
KOVREL_DEFINE_RECORD(GetDeviceInfoResponseData)

}  // namespace protocol
