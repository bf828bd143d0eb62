#include <Kovrel/JSONStruct/DeviceManagement/PurePwdDevices.h>

namespace protocol {

KOVREL_DEFINE_RECORD(PurePwdDevice)
KOVREL_DEFINE_RECORD(PurePwdVerityEnableDeviceRsp)
KOVREL_DEFINE_RECORD(PurePwdVerityEnableDeviceRspData)

}  // namespace protocol
