#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>

namespace protocol {

KOVREL_DEFINE_RECORD(capability::AttrRange)
KOVREL_DEFINE_RECORD(capability::Range)
KOVREL_DEFINE_RECORD(capability::AttrOption)
KOVREL_DEFINE_RECORD(capability::Option)

}  // namespace protocol
