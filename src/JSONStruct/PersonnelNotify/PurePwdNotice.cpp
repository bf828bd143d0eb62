#include <Kovrel/JSONStruct/PersonnelNotify/PurePwdNotice.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(PurePwdVerifyNoticeNotifyData)

}  // namespace personnelcommon

KOVREL_DEFINE_RECORD(PurePwdVerifyLPCNoticeRequestData)

}  // namespace protocol
