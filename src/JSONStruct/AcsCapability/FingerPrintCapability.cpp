#include <Kovrel/JSONStruct/AcsCapability/FingerPrintCapability.h>

namespace protocol {

KOVREL_DEFINE_RECORD(FingerPrint)
KOVREL_DEFINE_RECORD(CaptureFingerPrint)

}  // namespace protocol
