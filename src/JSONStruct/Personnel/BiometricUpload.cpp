#include <Kovrel/JSONStruct/Personnel/BiometricUpload.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(FingerprintDataList)
KOVREL_DEFINE_RECORD(FingerDataResp)
KOVREL_DEFINE_RECORD(FingerDataResponseData)
KOVREL_DEFINE_RECORD(IrisDataList)
KOVREL_DEFINE_RECORD(IrisDataResp)
KOVREL_DEFINE_RECORD(IrisDataResponseData)
KOVREL_DEFINE_RECORD(VoiceprintDataList)
KOVREL_DEFINE_RECORD(VoiceprintDataResp)
KOVREL_DEFINE_RECORD(VoiceprintDataResponseData)
KOVREL_DEFINE_RECORD(PPAndPVDataList)
KOVREL_DEFINE_RECORD(PPAndPVDataResp)
KOVREL_DEFINE_RECORD(PPAndPVDataResponseData)
KOVREL_DEFINE_RECORD(IrisGuidLists)
KOVREL_DEFINE_RECORD(VoiceprintGuidLists)
KOVREL_DEFINE_RECORD(PPGuidLists)
KOVREL_DEFINE_RECORD(DeleteFaceInfo)
KOVREL_DEFINE_RECORD(FingerGuidLists)

}  // namespace personnelcommon
}  // namespace protocol
