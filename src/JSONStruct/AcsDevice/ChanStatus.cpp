#include <Kovrel/JSONStruct/AcsDevice/ChanStatus.h>

namespace protocol {

KOVREL_DEFINE_RECORD(ChanStatus)
KOVREL_DEFINE_RECORD(ChanStatusList)
KOVREL_DEFINE_RECORD(Src)
KOVREL_DEFINE_RECORD(Target)
KOVREL_DEFINE_RECORD(CallSignal)

}  // namespace protocol
