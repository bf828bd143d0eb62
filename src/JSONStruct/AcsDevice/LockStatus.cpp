#include <Kovrel/JSONStruct/AcsDevice/LockStatus.h>

namespace protocol {

KOVREL_DEFINE_RECORD(GetAcsCap)
KOVREL_DEFINE_RECORD(IntercomParamConfig)
KOVREL_DEFINE_RECORD(LockID)
KOVREL_DEFINE_RECORD(LockStatus)
KOVREL_DEFINE_RECORD(Node)
KOVREL_DEFINE_RECORD(LockStatusList)
KOVREL_DEFINE_RECORD(WorkStatus)

}  // namespace protocol
