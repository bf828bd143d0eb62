#include <Kovrel/JSONStruct/DeviceManagement/DoorControl.h>

#include <Kovrel/JSONStruct/FieldCheck.h>

namespace protocol {

KOVREL_DEFINE_RECORD(DoorControl)
KOVREL_DEFINE_RECORD(DoorStatusReq)
KOVREL_DEFINE_RECORD(AlarmOutputControl)
KOVREL_DEFINE_RECORD(AcsManualCaptureParam)
KOVREL_DEFINE_RECORD(DoorControlResult)
KOVREL_DEFINE_RECORD(DoorControlRsp)
KOVREL_DEFINE_RECORD(DoorControlRspData)
KOVREL_DEFINE_RECORD(DoorStatus)
KOVREL_DEFINE_RECORD(DoorStatusRsp)
KOVREL_DEFINE_RECORD(DoorStatusRspData)

bool DoorControl::Check(std::string& errorText) const {
    return CheckFieldExist(errorText, *this, "cmd", true) && CheckNotEmpty(errorText, "cmd", cmd) &&
           CheckEnum<std::string>(errorText, "cmd", cmd,
                                  {"CLOSE", "OPEN", "ALWAYSOPEN", "ALWAYSCLOSE"}) &&
           CheckFieldExist(errorText, *this, "guidList", true) &&
           CheckNotEmpty(errorText, "guidList", guidList);
}

bool DoorStatusReq::Check(std::string& errorText) const {
    return CheckFieldExist(errorText, *this, "guidList", true) &&
           CheckNotEmpty(errorText, "guidList", guidList);
}

bool AlarmOutputControl::Check(std::string& errorText) const {
    return CheckFieldExist(errorText, *this, "enable", true);
}

}  // namespace protocol
