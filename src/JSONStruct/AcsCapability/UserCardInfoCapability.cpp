#include <Kovrel/JSONStruct/AcsCapability/UserCardInfoCapability.h>

namespace protocol {

namespace capability {
template struct EmployeeNoListWrapper<EmployeeNoCapPer>;
template struct CardNoListWrapper<CardNoCapPer>;
}  // namespace capability

KOVREL_DEFINE_RECORD(OnlyVerify)
KOVREL_DEFINE_RECORD(UserInfoSearchCondCapPer)
KOVREL_DEFINE_RECORD(UserInfoDelCondCapPer)
KOVREL_DEFINE_RECORD(UserInfoCapPer)
KOVREL_DEFINE_RECORD(CardInfoSearchCondCapPer)
KOVREL_DEFINE_RECORD(CardInfoDelCondCapPer)
KOVREL_DEFINE_RECORD(CardInfoCapPer)

}  // namespace protocol
