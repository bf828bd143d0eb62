#include <Kovrel/JSONStruct/DeviceManagement/Guard.h>

namespace protocol {

KOVREL_DEFINE_RECORD(DeviceGuardState)
KOVREL_DEFINE_RECORD(DeviceGuardStateListData)
KOVREL_DEFINE_RECORD(Guard)
KOVREL_DEFINE_RECORD(DeviceGuard)
KOVREL_DEFINE_RECORD(GuardResult)
KOVREL_DEFINE_RECORD(GuardResultListData)

}  // namespace protocol
