#include <Kovrel/JSONStruct/Personnel/Charge.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(Charge)
KOVREL_DEFINE_RECORD(ChargeParam)
KOVREL_DEFINE_RECORD(ChargeResult)
KOVREL_DEFINE_RECORD(ChargeResponsed)
KOVREL_DEFINE_RECORD(ChargeResponsedData)
KOVREL_DEFINE_RECORD(ConsumptionCheck)
KOVREL_DEFINE_RECORD(ConsumptionCheckResponse)
KOVREL_DEFINE_RECORD(ConsumptionCheckResponseData)

}  // namespace personnelcommon
}  // namespace protocol
