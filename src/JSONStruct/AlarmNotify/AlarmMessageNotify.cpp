#include <Kovrel/JSONStruct/AlarmNotify/AlarmMessageNotify.h>

namespace protocol {

KOVREL_DEFINE_RECORD(ImageGuidInfo)
KOVREL_DEFINE_RECORD(AlarmHostRelated)
KOVREL_DEFINE_RECORD(IdCard)
KOVREL_DEFINE_RECORD(AccessControlRelated)
KOVREL_DEFINE_RECORD(EventConfig)
KOVREL_DEFINE_RECORD(AlarmContent)
KOVREL_DEFINE_RECORD(AlarmMessageNotifyData)

}  // namespace protocol
