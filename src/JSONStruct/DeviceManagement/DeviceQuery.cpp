#include <Kovrel/JSONStruct/DeviceManagement/DeviceQuery.h>

namespace protocol {

KOVREL_DEFINE_RECORD(DeviceResult)
KOVREL_DEFINE_RECORD(DeviceResultListData)
KOVREL_DEFINE_RECORD(DeviceList)
KOVREL_DEFINE_RECORD(DeviceQueryCondition)

}  // namespace protocol
