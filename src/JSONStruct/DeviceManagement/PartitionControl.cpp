#include <Kovrel/JSONStruct/DeviceManagement/PartitionControl.h>

#include <Kovrel/JSONStruct/FieldCheck.h>

namespace protocol {

KOVREL_DEFINE_RECORD(PartitionInfo)
KOVREL_DEFINE_RECORD(PartitionInfoData)
KOVREL_DEFINE_RECORD(PartitionZoneInfo)
KOVREL_DEFINE_RECORD(PartitionZoneInfoData)
KOVREL_DEFINE_RECORD(PartitionControl)
KOVREL_DEFINE_RECORD(PartitionControlResult)
KOVREL_DEFINE_RECORD(PartitionControlRsp)
KOVREL_DEFINE_RECORD(PartitionControlRspData)
KOVREL_DEFINE_RECORD(PartitionStatus)
KOVREL_DEFINE_RECORD(PartitionStatusRsp)
KOVREL_DEFINE_RECORD(PartitionStatusRspData)
KOVREL_DEFINE_RECORD(ZoneInfo)
KOVREL_DEFINE_RECORD(ZoneInfoData)
KOVREL_DEFINE_RECORD(ZoneControl)
KOVREL_DEFINE_RECORD(ZoneControlResult)
KOVREL_DEFINE_RECORD(ZoneControlRsp)
KOVREL_DEFINE_RECORD(ZoneControlRspData)
KOVREL_DEFINE_RECORD(ZoneStatus)
KOVREL_DEFINE_RECORD(ZoneStatusRsp)
KOVREL_DEFINE_RECORD(ZoneStatusRspData)

bool PartitionControl::Check(std::string& errorText) const {
    return CheckFieldExist(errorText, *this, "cmd", true) && CheckNotEmpty(errorText, "cmd", cmd) &&
           CheckEnum<std::string>(
               errorText, "cmd", cmd,
               {"away", "instant", "stay", "disarm", "clearAlarm", "bypass", "bypassRecover"}) &&
           CheckFieldExist(errorText, *this, "guidList", true) &&
           CheckNotEmpty(errorText, "guidList", guidList);
}

}  // namespace protocol
