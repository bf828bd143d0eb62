#include <Kovrel/JSONStruct/AcsAbility/PersonGroupAbility.h>

namespace protocol {

KOVREL_DEFINE_RECORD(DateTimeAccuracy)
KOVREL_DEFINE_RECORD(ValidCfg)
KOVREL_DEFINE_RECORD(PersonGroup)
KOVREL_DEFINE_RECORD(Action)

}  // namespace protocol
