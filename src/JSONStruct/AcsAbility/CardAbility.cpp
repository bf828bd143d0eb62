#include <Kovrel/JSONStruct/AcsAbility/CardAbility.h>

namespace protocol {

KOVREL_DEFINE_RECORD(Card)
KOVREL_DEFINE_RECORD(MultiCard)

}  // namespace protocol
