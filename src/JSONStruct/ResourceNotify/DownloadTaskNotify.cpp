#include <Kovrel/JSONStruct/ResourceNotify/DownloadTaskNotify.h>

namespace protocol {

KOVREL_DEFINE_RECORD(DownloadTaskAddNotifyData)
KOVREL_DEFINE_RECORD(DownloadTaskRemoveNotifyData)
KOVREL_DEFINE_RECORD(DownloadTaskUpdateNotifyData)

}  // namespace protocol
