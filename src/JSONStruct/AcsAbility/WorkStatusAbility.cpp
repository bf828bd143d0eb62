#include <Kovrel/JSONStruct/AcsAbility/WorkStatusAbility.h>

namespace protocol {

KOVREL_DEFINE_RECORD(AcsWorkStatusCap)
KOVREL_DEFINE_RECORD(CaseSensor)
KOVREL_DEFINE_RECORD(MultiDoorInterlock)
KOVREL_DEFINE_RECORD(AntiSneak)

}  // namespace protocol
