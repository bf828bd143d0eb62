#include <Kovrel/JSONStruct/AcsDevice/ConsumeSearch.h>

namespace protocol {

KOVREL_DEFINE_RECORD(CardInfoList)
KOVREL_DEFINE_RECORD(FaceInfoList)
KOVREL_DEFINE_RECORD(UserInfoConsumeCfg)
KOVREL_DEFINE_RECORD(UserInfoConsumeSearch)
KOVREL_DEFINE_RECORD(CardInfoCfg)
KOVREL_DEFINE_RECORD(CardInfoSearch)
KOVREL_DEFINE_RECORD(CommonCardInfoSearchCond)

}  // namespace protocol
