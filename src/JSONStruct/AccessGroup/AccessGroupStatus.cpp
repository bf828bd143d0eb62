#include <Kovrel/JSONStruct/AccessGroup/AccessGroupStatus.h>

namespace protocol {

KOVREL_DEFINE_RECORD(AccessParamCheck)
KOVREL_DEFINE_RECORD(AccessParamCheckForCertainGroups)
KOVREL_DEFINE_RECORD(AccessGroupStatusChange)
KOVREL_DEFINE_RECORD(AccessGroupStatusDownload)
KOVREL_DEFINE_RECORD(PersonStateDetail)
KOVREL_DEFINE_RECORD(PersonStateDetailResponse)
KOVREL_DEFINE_RECORD(PersonStateDetailResponseData)

}  // namespace protocol
