#include <Kovrel/JSONStruct/Personnel/Counts.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(CardInfoCount)
KOVREL_DEFINE_RECORD(UserInfoCount)
KOVREL_DEFINE_RECORD(FingerPrintNumber)
KOVREL_DEFINE_RECORD(IrisInfoCount)
KOVREL_DEFINE_RECORD(VoiceprintInfoCount)
KOVREL_DEFINE_RECORD(PPCount)
KOVREL_DEFINE_RECORD(CardNo)
KOVREL_DEFINE_RECORD(CardNoList)
KOVREL_DEFINE_RECORD(CardNoRes)
KOVREL_DEFINE_RECORD(CardNoResListData)
KOVREL_DEFINE_RECORD(ExportStatus)
KOVREL_DEFINE_RECORD(ExportStatusData)
KOVREL_DEFINE_RECORD(CardInfo)
KOVREL_DEFINE_RECORD(FingerprintInfo)
KOVREL_DEFINE_RECORD(IrisInfo)
KOVREL_DEFINE_RECORD(VoiceprintInfo)
KOVREL_DEFINE_RECORD(PPDataInfo)
KOVREL_DEFINE_RECORD(FaceInfo)

}  // namespace personnelcommon
}  // namespace protocol
