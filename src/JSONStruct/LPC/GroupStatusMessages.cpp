#include <Kovrel/JSONStruct/LPC/GroupStatusMessages.h>

namespace protocol {

KOVREL_DEFINE_RECORD(AccessGroupStatusDownloadRequestData)
KOVREL_DEFINE_RECORD(ConsumpGroupStatusDownloadRequestData)
KOVREL_DEFINE_RECORD(AccessGroupStatusChangedRequestData)

}  // namespace protocol
