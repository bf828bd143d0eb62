#include <Kovrel/JSONStruct/DeviceManagement/DeviceAdd.h>

#include <Kovrel/JSONStruct/FieldCheck.h>

namespace protocol {

KOVREL_DEFINE_RECORD(DeviceAddReq)

namespace {

bool checkPort(std::string& errorText, const char* fieldName, int32_t port) {
    return CheckRange<int32_t>(errorText, fieldName, port, 1, 65535);
}

}  // namespace

bool DeviceAddReq::Check(std::string& errorText) const {
    // Reading must have found the mode; one set in code does not count.
    if (!CheckFieldExist(errorText, *this, "addMode", false)) return false;
    if (!CheckEnum<int32_t>(errorText, "addMode", addMode, {0, 3, 6, 7, 8, 9})) {
        return false;
    }

    const bool batch = addMode == 0 && addressList.size() > 1;
    if (addMode == 7) {
        if (!CheckFormat(errorText, "shortSerialNo", shortSerialNo, "^[a-zA-Z0-9]{1,9}$")) {
            return false;
        }
        if (!CheckEnum<int32_t>(errorText, "upnpMappingMode", upnpMappingMode, {0, 1})) {
            return false;
        }
    } else if (!batch) {
        // Devices added in a batch have no alias of their own; a single device needs one.
        if (!CheckNameLength(errorText, "alias", alias, 32)) return false;
    }

    const bool noCredentials = addMode == 6 || addMode == 9 || (addMode == 7 && !enableDDNS);
    if (!noCredentials) {
        if (!CheckNotEmpty(errorText, "username", username)) return false;
        if (!CheckNotEmpty(errorText, "password", password)) return false;
    }

    if (addMode == 0 || addMode == 3) {
        if (!CheckNotEmpty(errorText, "addressList", addressList)) return false;
        if (addMode == 3 && addressList.size() > 1) {
            errorText.clear();
            return false;
        }
        if (isOffline) {
            if (!CheckRange<int32_t>(errorText, "offlineCameras", offlineCameras, 0, 32)) {
                return false;
            }
            if (!CheckRange<int32_t>(errorText, "offlineAlarmInputs", offlineAlarmInputs, 0, 32)) {
                return false;
            }
        }
    }

    switch (addMode) {
        case 0:
        case 8:
            return checkPort(errorText, "port", port);
        case 3:
            if (port != 80) {
                errorText = "port is not match.";
                return false;
            }
            return CheckFormat(errorText, "deviceInfo", deviceInfo, "^.{1,64}$");
        case 6:
        case 9:
            return CheckFormat(errorText, "deviceInfo", deviceInfo, "^.{1,64}$");
        default:  // 7, whose rule depends on dynamic DNS
            break;
    }

    if (!enableDDNS) return true;
    // A mapped port is reported under the mapping mode's name.
    if (upnpMappingMode == 1 && !checkPort(errorText, "upnpMappingMode", port)) return false;
    if (shortSerialNo == deviceInfo) return true;
    // Otherwise deviceInfo is the dynamic-DNS domain label.
    if (!CheckFormat(errorText, "deviceInfo", deviceInfo, "^[a-z0-9-]{6,32}$")) return false;
    if (deviceInfo.back() == '-') {
        errorText.clear();
        return false;
    }
    return CheckRange<int8_t>(errorText, "deviceInfo", static_cast<int8_t>(deviceInfo.front()), 'a',
                              'z');
}

}  // namespace protocol
