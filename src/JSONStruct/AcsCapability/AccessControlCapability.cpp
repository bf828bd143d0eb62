#include <Kovrel/JSONStruct/AcsCapability/AccessControlCapability.h>

namespace protocol {

KOVREL_DEFINE_RECORD(AccessControl)

}  // namespace protocol
