#include <Kovrel/JSONStruct/DeviceManagement/DeviceStatus.h>

namespace protocol {

KOVREL_DEFINE_RECORD(ChannelStatus)
KOVREL_DEFINE_RECORD(DetectorStatus)
KOVREL_DEFINE_RECORD(VideoDeviceStatus)
KOVREL_DEFINE_RECORD(Siren)
KOVREL_DEFINE_RECORD(SecurityCPZoneStatus)
KOVREL_DEFINE_RECORD(SecurityCPStatus)
KOVREL_DEFINE_RECORD(DeviceStatus)
KOVREL_DEFINE_RECORD(DeviceStatusData)
KOVREL_DEFINE_RECORD(OnlineUser)
KOVREL_DEFINE_RECORD(OnlineUserListData)
KOVREL_DEFINE_RECORD(NetworkParam)
KOVREL_DEFINE_RECORD(NetworkParamData)

void SecurityCPZoneStatus::describeAlarming(const json::Reader& v) {
    if (v.find("isAlarming") != nullptr) isAlarmingText = isAlarming ? "true" : "false";
}

}  // namespace protocol
