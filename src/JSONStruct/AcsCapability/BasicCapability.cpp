#include <Kovrel/JSONStruct/AcsCapability/BasicCapability.h>

namespace protocol {

KOVREL_DEFINE_RECORD(RS485Cap)
KOVREL_DEFINE_RECORD(HardwareCap)
KOVREL_DEFINE_RECORD(NeedRebootCap)
KOVREL_DEFINE_RECORD(SoftwareCap)
KOVREL_DEFINE_RECORD(BasicCap)

}  // namespace protocol
