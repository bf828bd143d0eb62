#include <Kovrel/JSONStruct/AcsCapability/CardReaderCfg.h>

namespace protocol {

KOVREL_DEFINE_RECORD(CardReaderCfgPer)

}  // namespace protocol
