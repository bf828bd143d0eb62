/*
 * Expands KOVREL_DEFINE_RECORD once for each task record whose struct carries a KOVREL_RECORD
 * line.
 */
#include <Kovrel/JSONStruct/DeviceManagement/TaskRules.h>

namespace protocol {

KOVREL_DEFINE_RECORD(TaskInfoReq)
KOVREL_DEFINE_RECORD(TaskRuleInfo)
KOVREL_DEFINE_RECORD(TaskChannelInfo)
KOVREL_DEFINE_RECORD(TaskInfo)
KOVREL_DEFINE_RECORD(TaskInfoData)
KOVREL_DEFINE_RECORD(TaskRuleInfoData)

}  // namespace protocol
