#include <Kovrel/JSONStruct/DeviceManagement/DeviceApps.h>

namespace protocol {

KOVREL_DEFINE_RECORD(AppTask)
KOVREL_DEFINE_RECORD(AppInfo)
KOVREL_DEFINE_RECORD(AppList)
KOVREL_DEFINE_RECORD(AppListData)
KOVREL_DEFINE_RECORD(AppManage)

}  // namespace protocol
