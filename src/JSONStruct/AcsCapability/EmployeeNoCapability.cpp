#include <Kovrel/JSONStruct/AcsCapability/EmployeeNoCapability.h>

namespace protocol {

KOVREL_DEFINE_RECORD(EmployeeNoInfoCap)
KOVREL_DEFINE_RECORD(LocalController)

}  // namespace protocol
