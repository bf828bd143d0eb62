#include <Kovrel/JSONStruct/DeviceManagement/PermissionUploadRefresh.h>

namespace protocol {

KOVREL_DEFINE_RECORD(DevicePermissionData)
KOVREL_DEFINE_RECORD(DevicePermissionDataReturn)
KOVREL_DEFINE_RECORD(UploadFileToDev)
KOVREL_DEFINE_RECORD(DeviceAutoRefreshConfig)
KOVREL_DEFINE_RECORD(DeviceAutoRefreshConfigData)

}  // namespace protocol
