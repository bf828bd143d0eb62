#include <Kovrel/JSONStruct/AcsDevice/UserInfo.h>

namespace protocol {

KOVREL_DEFINE_RECORD(ValidRange)
KOVREL_DEFINE_RECORD(Right)
KOVREL_DEFINE_RECORD(UserInfoCfg)
KOVREL_DEFINE_RECORD(UserInfoSearch)
KOVREL_DEFINE_RECORD(AcsCardCfg)
KOVREL_DEFINE_RECORD(ConsumeCardInfo)
KOVREL_DEFINE_RECORD(ConsumeFaceInfo)

}  // namespace protocol
