#pragma once

// The state of a device: disks, channels and detectors of a video device; links, signal, traffic,
// sirens and zones of a security control panel. Also the users logged in to a device and its
// network bonding parameters.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct ChannelStatus : IReturnData {
    std::string name;
    bool isRecording = false;
    int32_t signalStatus = 0;
    int32_t hardwareStatus = 0;
    int32_t connectionStatus = 0;
    int32_t ipcConnectionStatus = 0;
    int32_t brokenRecordStatus = 0;
    int32_t batteryPercentage = 101;

    explicit ChannelStatus(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ChannelStatus)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("isRecording", isRecording);
        v("signalStatus", signalStatus);
        v("hardwareStatus", hardwareStatus);
        v("connectionStatus", connectionStatus);
        v("ipcConnectionStatus", ipcConnectionStatus);
        v("brokenRecordStatus", brokenRecordStatus);
        v("batteryPercentage", batteryPercentage);
    }
};

struct DetectorStatus : IReturnData {
    int32_t zoneID = -1;
    int32_t gasDetectorStates = 0;
    int32_t temperatureDetectorStates = 0;
    int32_t mazeDetectorStates = 0;
    int32_t shelterDetectorStates = 0;
    int32_t motionDetectorStates = 0;
    int32_t tamperDetectorStates = 0;

    explicit DetectorStatus(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DetectorStatus)
    template <class V>
    void fields(V& v) {
        v("zoneID", zoneID);
        v("gasDetectorStates", gasDetectorStates);
        v("temperatureDetectorStates", temperatureDetectorStates);
        v("mazeDetectorStates", mazeDetectorStates);
        v("shelterDetectorStates", shelterDetectorStates);
        v("motionDetectorStates", motionDetectorStates);
        v("tamperDetectorStates", tamperDetectorStates);
    }
};

struct VideoDeviceStatus : IReturnData {
    std::string alias;
    std::string deviceGuid;
    bool hdIsNormal = false;
    int32_t hdFreeSpace = 0;
    int32_t hdAllSpace = 0;
    bool isCVR = false;
    bool isSupportDetectorCameraStates = false;
    std::vector<ChannelStatus> channelStatusList;
    std::vector<DetectorStatus> detectorStatusList;

    explicit VideoDeviceStatus(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(VideoDeviceStatus)
    template <class V>
    void fields(V& v) {
        v("alias", alias);
        v("deviceGuid", deviceGuid);
        v("hdIsNormal", hdIsNormal);
        v("hdFreeSpace", hdFreeSpace);
        v("hdAllSpace", hdAllSpace);
        v("isCVR", isCVR);
        v("isSupportDetectorCameraStates", isSupportDetectorCameraStates);
        v("channelStatusList", channelStatusList);
        v("detectorStatusList", detectorStatusList);
    }
};

struct Siren : IReturnData {
    std::string name;
    std::string status;
    std::string tamperEvident;
    std::string charge;

    explicit Siren(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(Siren)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("status", status);
        v("tamperEvident", tamperEvident);
        v("charge", charge);
    }
};

struct SecurityCPZoneStatus : IReturnData {
    int32_t id = 0;
    std::string name;
    std::string status;
    bool isAlarming = false;
    // The alarm flag as the text "true" or "false", set whenever reading finds the flag.
    std::string isAlarmingText;

    explicit SecurityCPZoneStatus(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SecurityCPZoneStatus)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("name", name);
        v("status", status);
        v("isAlarming", isAlarming);
    }
    template <class V>
    void readFields(V& v) {
        fields(v);
        describeAlarming(v);
    }
    void describeAlarming(const json::Reader& v);
};

struct SecurityCPStatus : IReturnData {
    std::string wired;
    std::string wifi;
    int32_t wifiSignal = 0;
    std::string mobile;
    int32_t mobileSignal = 0;
    double flow = 0.0;
    int32_t monFlowLimit = 0;
    std::string cloud;
    std::vector<Siren> sirenList;
    std::string wired2;
    std::string tamperEvident;
    std::string ACConnect;
    std::vector<SecurityCPZoneStatus> ZoneList;

    explicit SecurityCPStatus(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SecurityCPStatus)
    // Read and written with the second wired link next to the first.
    template <class V>
    void fields(V& v) {
        v("wired", wired);
        v("wired2", wired2);
        v("wifi", wifi);
        v("wifiSignal", wifiSignal);
        v("mobile", mobile);
        v("mobileSignal", mobileSignal);
        v("flow", flow);
        v("monFlowLimit", monFlowLimit);
        v("cloud", cloud);
        v("sirenList", sirenList);
        v("tamperEvident", tamperEvident);
        v("ACConnect", ACConnect);
        v("ZoneList", ZoneList);
    }
};

struct DeviceStatus : IReturnData {
    VideoDeviceStatus videoDeviceStatus;
    SecurityCPStatus securityCPStatus;

    explicit DeviceStatus(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceStatus)
    template <class V>
    void fields(V& v) {
        v("videoDeviceStatus", videoDeviceStatus);
        v("securityCPStatus", securityCPStatus);
    }
};

struct DeviceStatusData : IReturnData {
    DeviceStatus deviceStatus;

    explicit DeviceStatusData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceStatusData)
    template <class V>
    void fields(V& v) {
        v("deviceStatus", deviceStatus);
    }
};

struct OnlineUser : IReturnData {
    int32_t id = 0;
    std::string username;
    int32_t userType = 0;
    std::string ip;
    std::string loginTime;

    explicit OnlineUser(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(OnlineUser)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("username", username);
        v("userType", userType);
        v("ip", ip);
        v("loginTime", loginTime);
    }
};

struct OnlineUserListData : IReturnData {
    std::vector<OnlineUser> onlineUserList;

    explicit OnlineUserListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(OnlineUserListData)
    template <class V>
    void fields(V& v) {
        v("onlineUserList", onlineUserList);
    }
};

struct NetworkParam : IReturnData {
    bool bondingEnable = false;
    int32_t flow1SendSize = 0;
    int32_t flow1RecvSize = 0;
    int32_t flow2SendSize = 0;
    int32_t flow2RecvSize = 0;

    explicit NetworkParam(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(NetworkParam)
    template <class V>
    void fields(V& v) {
        v("bondingEnable", bondingEnable);
        v("flow1SendSize", flow1SendSize);
        v("flow1RecvSize", flow1RecvSize);
        v("flow2SendSize", flow2SendSize);
        v("flow2RecvSize", flow2RecvSize);
    }
};

struct NetworkParamData : IReturnData {
    NetworkParam networkParam;

    explicit NetworkParamData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(NetworkParamData)
    template <class V>
    void fields(V& v) {
        v("networkParam", networkParam);
    }
};

}  // namespace protocol
