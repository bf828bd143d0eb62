#include <Kovrel/JSONStruct/Personnel/BiometricReturn.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(FingerData)
KOVREL_DEFINE_RECORD(FaceReturn)
KOVREL_DEFINE_RECORD(IrisReturn)
KOVREL_DEFINE_RECORD(VoiceprintReturn)
KOVREL_DEFINE_RECORD(PPReturn)
KOVREL_DEFINE_RECORD(FingerDataListData)
KOVREL_DEFINE_RECORD(FaceReturnDataData)
KOVREL_DEFINE_RECORD(IrisReturnDataData)
KOVREL_DEFINE_RECORD(VoiceprintReturnDataData)
KOVREL_DEFINE_RECORD(PPReturnData)
KOVREL_DEFINE_RECORD(FaceGuidData)
KOVREL_DEFINE_RECORD(IrisGuidData)
KOVREL_DEFINE_RECORD(VoiceprintGuidData)
KOVREL_DEFINE_RECORD(PPGuidData)

}  // namespace personnelcommon
}  // namespace protocol
