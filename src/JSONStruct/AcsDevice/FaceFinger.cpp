#include <Kovrel/JSONStruct/AcsDevice/FaceFinger.h>

namespace protocol {

KOVREL_DEFINE_RECORD(CheckPictureCfg)
KOVREL_DEFINE_RECORD(CheckPictureStatus)
KOVREL_DEFINE_RECORD(RemoteCaptureFingerDataCond)
KOVREL_DEFINE_RECORD(RemoteCaptureFaceDataCond)
KOVREL_DEFINE_RECORD(CheckFaceCfg)
KOVREL_DEFINE_RECORD(FingerCfg)
KOVREL_DEFINE_RECORD(FingerPrintConfig)
KOVREL_DEFINE_RECORD(FingerPrintSearch)
KOVREL_DEFINE_RECORD(FaceParamDVR)
KOVREL_DEFINE_RECORD(FaceParamConfig)

}  // namespace protocol
