#include <Kovrel/JSONStruct/AlarmNotify/AccessAlarmNotify.h>

namespace protocol {

KOVREL_DEFINE_RECORD(DownloadPermissionNotifyData)
KOVREL_DEFINE_RECORD(GroupDeviceChangedNotifyData)
KOVREL_DEFINE_RECORD(AppointmentDeleteNotifyData)
KOVREL_DEFINE_RECORD(AlarmInfo)
KOVREL_DEFINE_RECORD(LinkAction)
KOVREL_DEFINE_RECORD(AlarmMsgNotifyData)
KOVREL_DEFINE_RECORD(AlarmPicUrlNotifyData)

}  // namespace protocol
