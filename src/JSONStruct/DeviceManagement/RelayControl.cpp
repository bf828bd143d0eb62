#include <Kovrel/JSONStruct/DeviceManagement/RelayControl.h>

#include <Kovrel/JSONStruct/FieldCheck.h>

namespace protocol {

KOVREL_DEFINE_RECORD(RelayControl)
KOVREL_DEFINE_RECORD(RelayControlResult)
KOVREL_DEFINE_RECORD(RelayControlRsp)
KOVREL_DEFINE_RECORD(RelayControlRspData)
KOVREL_DEFINE_RECORD(RelayStatusReq)
KOVREL_DEFINE_RECORD(RelayStatus)
KOVREL_DEFINE_RECORD(RelayStatusRsp)
KOVREL_DEFINE_RECORD(RelayStatusRspData)
KOVREL_DEFINE_RECORD(ChannlGuid)
KOVREL_DEFINE_RECORD(WiperReq)
KOVREL_DEFINE_RECORD(WiperControlResult)
KOVREL_DEFINE_RECORD(WiperControlResultListData)

bool RelayControl::Check(std::string& errorText) const {
    // The relay numbers themselves are not examined.
    return CheckFieldExist(errorText, *this, "cmd", true) && CheckNotEmpty(errorText, "cmd", cmd) &&
           CheckEnum<std::string>(errorText, "cmd", cmd, {"open", "close"}) &&
           CheckFieldExist(errorText, *this, "noList", true) &&
           CheckNotEmpty(errorText, "noList", noList);
}

}  // namespace protocol
