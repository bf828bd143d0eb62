#include <Kovrel/JSONStruct/AcsAbility/UserFingerPrintAbility.h>

namespace protocol {

KOVREL_DEFINE_RECORD(RealteUserInfo)
KOVREL_DEFINE_RECORD(FingerPrintStatus)
KOVREL_DEFINE_RECORD(DelFingerPrint)

}  // namespace protocol
