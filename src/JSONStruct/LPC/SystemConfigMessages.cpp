#include <Kovrel/JSONStruct/LPC/SystemConfigMessages.h>

namespace protocol {

KOVREL_DEFINE_RECORD(SystemConfigPageChangedRequestData)
KOVREL_DEFINE_RECORD(SystemConfigPageChangedResponseData)
KOVREL_DEFINE_RECORD(SystemConfigPageSaveRequestData)
KOVREL_DEFINE_RECORD(SystemConfigPageSaveResponseData)
KOVREL_DEFINE_RECORD(GetResourceOverviewResponseData)

}  // namespace protocol
