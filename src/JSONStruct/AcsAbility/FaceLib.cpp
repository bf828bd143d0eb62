#include <Kovrel/JSONStruct/AcsAbility/FaceLib.h>

namespace protocol {

KOVREL_DEFINE_RECORD(FDLib)
KOVREL_DEFINE_RECORD(InterfaceResult)
KOVREL_DEFINE_RECORD(ReturnRst)

}  // namespace protocol
