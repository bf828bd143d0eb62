#include <Kovrel/JSONStruct/AcsCapability/CaptureEventCapability.h>

namespace protocol {

KOVREL_DEFINE_RECORD(ResolutionE)
KOVREL_DEFINE_RECORD(ManualCapture)
KOVREL_DEFINE_RECORD(JpegCaptureAbility)
KOVREL_DEFINE_RECORD(JpegParam)
KOVREL_DEFINE_RECORD(IntervalTimeList)
KOVREL_DEFINE_RECORD(ContinuousShootCfg)
KOVREL_DEFINE_RECORD(AcsEventCondCap)
KOVREL_DEFINE_RECORD(AcsEvent)

}  // namespace protocol
