#include <Kovrel/JSONStruct/AlarmNotify/SyncEventNotify.h>

namespace protocol {

KOVREL_DEFINE_RECORD(SyncEventHostRelated)
KOVREL_DEFINE_RECORD(SyncEventIdCard)
KOVREL_DEFINE_RECORD(SyncAccessControlRelated)
KOVREL_DEFINE_RECORD(SyncEventConfig)
KOVREL_DEFINE_RECORD(SyncEventContent)
KOVREL_DEFINE_RECORD(SyncEventMessageNotifyData)

}  // namespace protocol
