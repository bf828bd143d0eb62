#include <Kovrel/JSONStruct/AcsDevice/CommonAcsAbility.h>

namespace protocol {

KOVREL_DEFINE_RECORD(CommonAcsAbility)

}  // namespace protocol
