#include <Kovrel/JSONStruct/AcsDevice/CloudStorage.h>

namespace protocol {

KOVREL_DEFINE_RECORD(CloudStorage)
KOVREL_DEFINE_RECORD(PictureServerInformation)

}  // namespace protocol
