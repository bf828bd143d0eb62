#include <Kovrel/JSONStruct/AcsAbility/PersonChannelAbility.h>

namespace protocol {

KOVREL_DEFINE_RECORD(PersonStatisticsCfg)
KOVREL_DEFINE_RECORD(PlatformVerifyCfg)
KOVREL_DEFINE_RECORD(InOunt)
KOVREL_DEFINE_RECORD(InOuntModeList)
KOVREL_DEFINE_RECORD(Mod)
KOVREL_DEFINE_RECORD(ModeCfgList)

}  // namespace protocol
