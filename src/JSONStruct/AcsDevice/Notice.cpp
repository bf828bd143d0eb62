#include <Kovrel/JSONStruct/AcsDevice/Notice.h>

namespace protocol {

KOVREL_DEFINE_RECORD(ClearCredInfo)
KOVREL_DEFINE_RECORD(Pic)
KOVREL_DEFINE_RECORD(NoticeInfo)
KOVREL_DEFINE_RECORD(RemoteControlGateway)
KOVREL_DEFINE_RECORD(OutDoorUnitInfo)
KOVREL_DEFINE_RECORD(DevTime)
KOVREL_DEFINE_RECORD(MatchNode)

}  // namespace protocol
