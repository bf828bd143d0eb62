#include <Kovrel/JSONStruct/AcsCapability/RightPlanCapability.h>

namespace protocol {

namespace capability {
template struct PairedListWrapper<DoorNoCap, PlanTemplateNo>;
}  // namespace capability

KOVREL_DEFINE_RECORD(Valid)
KOVREL_DEFINE_RECORD(CheckFacePictureAbility)
KOVREL_DEFINE_RECORD(TimeSegmentCap)
KOVREL_DEFINE_RECORD(UserRightWeekPlanAbility)
KOVREL_DEFINE_RECORD(ChanCtrlEventLinkAbility)
KOVREL_DEFINE_RECORD(BlackListPictureCond)
KOVREL_DEFINE_RECORD(BlackListPictureParam)

}  // namespace protocol
