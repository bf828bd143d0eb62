#include <Kovrel/JSONStruct/AcsCapability/PersonCardCapability.h>

namespace protocol {

namespace capability {
template struct EmployeeNoListWrapper<EmployeeNoCap>;
template struct CardNoListWrapper<CardNo>;
template struct PairedListWrapper<DoorNoCapPer, PlanTemplateNoCapPer>;
}  // namespace capability

KOVREL_DEFINE_RECORD(UserInfoDetail)

}  // namespace protocol
