#include <Kovrel/JSONStruct/AcsAbility/AuthGroupAbility.h>

namespace protocol {

KOVREL_DEFINE_RECORD(SupportedFunc)
KOVREL_DEFINE_RECORD(ValidPeriodCfg)
KOVREL_DEFINE_RECORD(GroupCombination)
KOVREL_DEFINE_RECORD(AuthGroupCfg)

}  // namespace protocol
