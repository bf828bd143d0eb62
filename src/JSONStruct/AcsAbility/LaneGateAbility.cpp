#include <Kovrel/JSONStruct/AcsAbility/LaneGateAbility.h>

namespace protocol {

KOVREL_DEFINE_RECORD(GateTimeCfg)
KOVREL_DEFINE_RECORD(ScreenDisplayCfg)

}  // namespace protocol
