#include <Kovrel/JSONStruct/LPC/RefreshResourceMessages.h>

namespace protocol {

KOVREL_DEFINE_RECORD(RefreshResourceGuid)
KOVREL_DEFINE_RECORD(RefreshResourceNameRequestData)
KOVREL_DEFINE_RECORD(RefreshResourceResult)
KOVREL_DEFINE_RECORD(RefreshResourceNameResponseData)

}  // namespace protocol
