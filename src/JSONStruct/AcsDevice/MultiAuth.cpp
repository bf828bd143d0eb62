#include <Kovrel/JSONStruct/AcsDevice/MultiAuth.h>

namespace protocol {

KOVREL_DEFINE_RECORD(MultiAuthGroupCfg)
KOVREL_DEFINE_RECORD(MultiCardCfg)
KOVREL_DEFINE_RECORD(CallLadder)
KOVREL_DEFINE_RECORD(KeyControl)
KOVREL_DEFINE_RECORD(AutoKey)
KOVREL_DEFINE_RECORD(LadderControlRelay)

}  // namespace protocol
