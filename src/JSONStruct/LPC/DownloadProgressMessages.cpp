#include <Kovrel/JSONStruct/LPC/DownloadProgressMessages.h>

namespace protocol {

KOVREL_DEFINE_RECORD(ProgressD)
KOVREL_DEFINE_RECORD(ShowDownloadProgressRequestData)
KOVREL_DEFINE_RECORD(Operation)
KOVREL_DEFINE_RECORD(OperateDownloadRequestData)

}  // namespace protocol
