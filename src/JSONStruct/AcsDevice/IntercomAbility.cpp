#include <Kovrel/JSONStruct/AcsDevice/IntercomAbility.h>

namespace protocol {

KOVREL_DEFINE_RECORD(SendCardCap)
KOVREL_DEFINE_RECORD(CommonIntercomAbility)

}  // namespace protocol
