#include <Kovrel/JSONStruct/Personnel/CredentialParts.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(Card)
KOVREL_DEFINE_RECORD(Fingerprint)
KOVREL_DEFINE_RECORD(Face)
KOVREL_DEFINE_RECORD(Iris)
KOVREL_DEFINE_RECORD(Voiceprint)
KOVREL_DEFINE_RECORD(PPAndPV)
KOVREL_DEFINE_RECORD(FingerprintData)
KOVREL_DEFINE_RECORD(FaceData)
KOVREL_DEFINE_RECORD(IrisData)
KOVREL_DEFINE_RECORD(VoiceprintData)
KOVREL_DEFINE_RECORD(PPAndPVData)

}  // namespace personnelcommon
}  // namespace protocol
