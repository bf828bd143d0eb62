#include <Kovrel/JSONStruct/AlarmNotify/AlarmImageNotify.h>

namespace protocol {

KOVREL_DEFINE_RECORD(ImageInfo)
KOVREL_DEFINE_RECORD(AlarmImageNotifyData)
KOVREL_DEFINE_RECORD(ProcessingInfo)
KOVREL_DEFINE_RECORD(ProsessingAlarmNotifyData)
KOVREL_DEFINE_RECORD(CardRecordNotifyData)
KOVREL_DEFINE_RECORD(NoticeReceiptNotifyData)

}  // namespace protocol
