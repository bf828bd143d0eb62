#include <Kovrel/JSONStruct/DeviceManagement/SyncExistImport.h>

namespace protocol {

KOVREL_DEFINE_RECORD(SyncDevice)
KOVREL_DEFINE_RECORD(SynchronousReq)
KOVREL_DEFINE_RECORD(DeviceSync)
KOVREL_DEFINE_RECORD(SynchronousRet)
KOVREL_DEFINE_RECORD(SynchronousRetData)
KOVREL_DEFINE_RECORD(DeviceExisted)
KOVREL_DEFINE_RECORD(DeviceExistedResult)
KOVREL_DEFINE_RECORD(DeviceExistedResultData)
KOVREL_DEFINE_RECORD(ImportFiles)

}  // namespace protocol
