#include <Kovrel/JSONStruct/AcsAbility/CardReaderAbility.h>

namespace protocol {

KOVREL_DEFINE_RECORD(CardReaderCfg)

}  // namespace protocol
