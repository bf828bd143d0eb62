#include <Kovrel/JSONStruct/PersonnelNotify/PersonnelDataChangedNotify.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(BasicInfoNotifyData)
KOVREL_DEFINE_RECORD(CardModifyExtend)
KOVREL_DEFINE_RECORD(FingerModifyExtend)
KOVREL_DEFINE_RECORD(FaceModifyExtend)
KOVREL_DEFINE_RECORD(IrisModifyExtend)
KOVREL_DEFINE_RECORD(VoiceprintModifyExtend)
KOVREL_DEFINE_RECORD(PersonnelDataChangedNotifyData)

}  // namespace personnelcommon
}  // namespace protocol
