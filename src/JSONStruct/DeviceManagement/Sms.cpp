#include <Kovrel/JSONStruct/DeviceManagement/Sms.h>

#include <Kovrel/JSONStruct/FieldCheck.h>

namespace protocol {

KOVREL_DEFINE_RECORD(SmsAddInfo)
KOVREL_DEFINE_RECORD(SmsResult)
KOVREL_DEFINE_RECORD(SmsResultListData)
KOVREL_DEFINE_RECORD(SmsResponse)
KOVREL_DEFINE_RECORD(SmsResponseListData)
KOVREL_DEFINE_RECORD(SmsResponseData)
KOVREL_DEFINE_RECORD(SmsModificationReq)
KOVREL_DEFINE_RECORD(SmsGuidList)

bool SmsModificationReq::Check(std::string& errorText) const {
    if (!CheckAnyFieldExist(errorText, *this)) return false;
    // Only the fields that were read are judged; the lengths count the local code page's bytes.
    errorText.clear();
    if (presentKeys.contains("alias") && !CheckFormat(errorText, "alias", alias, "^.{1,32}$")) {
        return false;
    }
    errorText.clear();
    if (presentKeys.contains("ip") && !CheckFormat(errorText, "ip", ip, "^.{1,64}$")) {
        return false;
    }
    return true;
}

bool SmsGuidList::Check(std::string& errorText) const {
    return CheckNotEmpty(errorText, "guidList", guidList);
}

}  // namespace protocol
