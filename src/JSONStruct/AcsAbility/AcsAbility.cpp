#include <Kovrel/JSONStruct/AcsAbility/AcsAbility.h>

namespace protocol {

KOVREL_DEFINE_RECORD(AcsAbility)

}  // namespace protocol
