#include <Kovrel/JSONStruct/AcsAbility/ExternalDevAbility.h>

namespace protocol {

KOVREL_DEFINE_RECORD(DevDetailType)
KOVREL_DEFINE_RECORD(ExternalDevCfg)
KOVREL_DEFINE_RECORD(BasemapCfg)
KOVREL_DEFINE_RECORD(PictureCfg)
KOVREL_DEFINE_RECORD(PersonnelChannelCfg)

}  // namespace protocol
