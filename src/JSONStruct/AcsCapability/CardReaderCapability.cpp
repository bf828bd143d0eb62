#include <Kovrel/JSONStruct/AcsCapability/CardReaderCapability.h>

namespace protocol {

KOVREL_DEFINE_RECORD(CardReaderCfgCap)

}  // namespace protocol
