#include <Kovrel/JSONStruct/AcsAbility/BlackListAbility.h>

namespace protocol {

KOVREL_DEFINE_RECORD(VerificationCodeType)
KOVREL_DEFINE_RECORD(IsSupportGetRegisterInfo)
KOVREL_DEFINE_RECORD(IDBlackListCond)
KOVREL_DEFINE_RECORD(IDBlackListStatus)
KOVREL_DEFINE_RECORD(IDBlackListParam)
KOVREL_DEFINE_RECORD(DownloadRightControllerAudio)
KOVREL_DEFINE_RECORD(UploadRightControllerAudio)
KOVREL_DEFINE_RECORD(VerificationCode)

}  // namespace protocol
