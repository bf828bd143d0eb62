#include <Kovrel/JSONStruct/AcsCapability/FingerPrintCfgCapability.h>

namespace protocol {

KOVREL_DEFINE_RECORD(StatusList)
KOVREL_DEFINE_RECORD(FingerPrintCfgCap)

}  // namespace protocol
