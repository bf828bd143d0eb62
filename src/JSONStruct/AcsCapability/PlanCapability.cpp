#include <Kovrel/JSONStruct/AcsCapability/PlanCapability.h>

namespace protocol {

KOVREL_DEFINE_RECORD(TimeAccuracy)
KOVREL_DEFINE_RECORD(WeekPlan)
KOVREL_DEFINE_RECORD(HolidayPlan)
KOVREL_DEFINE_RECORD(HolidayGroup)
KOVREL_DEFINE_RECORD(PlanTemplate)
KOVREL_DEFINE_RECORD(capability::Plan)

}  // namespace protocol
