#include <Kovrel/JSONStruct/AcsDevice/DeviceInfo.h>

namespace protocol {

KOVREL_DEFINE_RECORD(DvrDeviceInfo)
KOVREL_DEFINE_RECORD(DvrDeviceCfgInfo)
KOVREL_DEFINE_RECORD(DvrDeviceInfoTotal)
KOVREL_DEFINE_RECORD(AcsWorkStatus)
KOVREL_DEFINE_RECORD(ManualCaptureParam)
KOVREL_DEFINE_RECORD(PictureCondition)
KOVREL_DEFINE_RECORD(FloorRes)
KOVREL_DEFINE_RECORD(ResourceControl)
KOVREL_DEFINE_RECORD(LoginFailedInfo)

}  // namespace protocol
