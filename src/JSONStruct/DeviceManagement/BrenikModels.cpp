#include <Kovrel/JSONStruct/DeviceManagement/BrenikModels.h>

namespace protocol {

KOVREL_DEFINE_RECORD(BrenikDescriptionLabel)
KOVREL_DEFINE_RECORD(BrenikDescriptionChildLabel)
KOVREL_DEFINE_RECORD(BrenikDescription)
KOVREL_DEFINE_RECORD(SingleBrenikDescription)
KOVREL_DEFINE_RECORD(BrenikModelParam)
KOVREL_DEFINE_RECORD(BrenikCoordinationModelParam)
KOVREL_DEFINE_RECORD(DeviceBrenikModelData)
KOVREL_DEFINE_RECORD(ModelIDReq)
KOVREL_DEFINE_RECORD(ModelIDDescReq)

}  // namespace protocol
