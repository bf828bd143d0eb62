#include <Kovrel/JSONStruct/AcsCapability/FaceCapability.h>

namespace protocol {

KOVREL_DEFINE_RECORD(FaceParam)
KOVREL_DEFINE_RECORD(CaptureFace)

}  // namespace protocol
