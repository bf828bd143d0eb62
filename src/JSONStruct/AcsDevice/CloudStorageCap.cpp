#include <Kovrel/JSONStruct/AcsDevice/CloudStorageCap.h>

namespace protocol {

KOVREL_DEFINE_RECORD(CloudStorageCap)
KOVREL_DEFINE_RECORD(PictureServerInformationCap)

}  // namespace protocol
