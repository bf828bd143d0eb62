#include <Kovrel/JSONStruct/AcsCapability/EventLinkageCapability.h>

namespace protocol {

KOVREL_DEFINE_RECORD(ReaderCapturePicCapJson)
KOVREL_DEFINE_RECORD(ReaderAlarmOutCapJson)
KOVREL_DEFINE_RECORD(Event)
KOVREL_DEFINE_RECORD(EventLinkage)

}  // namespace protocol
