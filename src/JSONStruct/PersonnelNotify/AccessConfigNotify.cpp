#include <Kovrel/JSONStruct/PersonnelNotify/AccessConfigNotify.h>

namespace protocol {

KOVREL_DEFINE_RECORD(ReturnDetail)
KOVREL_DEFINE_RECORD(AccessPersonRemoved)
KOVREL_DEFINE_RECORD(AccessCardRemoved)
KOVREL_DEFINE_RECORD(AccessParamConfigFinishedNotifyData)
KOVREL_DEFINE_RECORD(AccessPersonRemovedNotifyData)
KOVREL_DEFINE_RECORD(AccessCardRemovedNotifyData)
KOVREL_DEFINE_RECORD(AccessBatchPersonProcNotifyData)

}  // namespace protocol
