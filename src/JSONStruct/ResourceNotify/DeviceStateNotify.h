#pragma once

// Notifications about a device's mode, its upgrades, detection results, disk space,
// synchronisation, and devices that verify by password alone.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct DeviceModeChangedNotifyData : IWebsocketData {
    std::string guid;
    int32_t deviceMode = 0;

    explicit DeviceModeChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceModeChanged"; }
    KOVREL_RECORD(DeviceModeChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceMode", deviceMode);
    }
};

struct DeviceUpgradeStateNotifyData : IWebsocketData {
    std::string guid;
    int32_t state = 0;
    int32_t progress = 0;
    std::string code;
    std::string version;
    std::string newVersion;
    std::string upgradeContent;

    explicit DeviceUpgradeStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceUpgradeState"; }
    KOVREL_RECORD(DeviceUpgradeStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("state", state);
        v("progress", progress);
        v("code", code);
        v("version", version);
        v("newVersion", newVersion);
        v("upgradeContent", upgradeContent);
    }
};

struct DetectResultNotifyData : IWebsocketData {
    std::vector<std::string> guidList;

    explicit DetectResultNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "detectResult"; }
    KOVREL_RECORD(DetectResultNotifyData)
    template <class V>
    void fields(V& v) {
        v("guidList", guidList);
    }
};

struct DiskStateNotifyData : IWebsocketData {
    std::string disk;
    int32_t total = 0;
    int32_t free = 0;

    explicit DiskStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "diskState"; }
    KOVREL_RECORD(DiskStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("disk", disk);
        v("total", total);
        v("free", free);
    }
};

// One device's upgrade result, an element of "upgradeResultList".
struct UpgradeResult : IWebsocketData {
    std::string guid;
    std::string name;
    bool success = false;
    std::string code;

    explicit UpgradeResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(UpgradeResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("success", success);
        v("code", code);
    }
};

struct DeviceUpgradeResultNotifyData : IWebsocketData {
    std::vector<UpgradeResult> upgradeResultList;

    explicit DeviceUpgradeResultNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceUpgradeResult"; }
    KOVREL_RECORD(DeviceUpgradeResultNotifyData)
    template <class V>
    void fields(V& v) {
        v("upgradeResultList", upgradeResultList);
    }
};

// One device's part in a synchronisation, an element of "deviceSynchronousList".
struct DeviceSynchronous : IWebsocketData {
    int32_t state = 0;
    std::string deviceGuid;
    int32_t error = 0;

    explicit DeviceSynchronous(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceSynchronous)
    template <class V>
    void fields(V& v) {
        v("state", state);
        v("deviceGuid", deviceGuid);
        v("error", error);
    }
};

struct SynchronousDeviceEventNotifyData : IWebsocketData {
    std::string strMsgGuid;
    std::string startTime;
    std::string endTime;
    int32_t syncState = 0;
    std::vector<DeviceSynchronous> deviceSynchronousList;

    explicit SynchronousDeviceEventNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "SynchronousDeviceEvent"; }
    KOVREL_RECORD(SynchronousDeviceEventNotifyData)
    template <class V>
    void fields(V& v) {
        v("strMsgGuid", strMsgGuid);
        v("startTime", startTime);
        v("endTime", endTime);
        v("syncState", syncState);
        v("deviceSynchronousList", deviceSynchronousList);
    }
};

struct PurePwdVerifyEnableDeviceNotifyData : IWebsocketData {
    std::string deviceName;
    std::string deviceAddress;

    explicit PurePwdVerifyEnableDeviceNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "purePwdVerifyEnableDevice"; }
    KOVREL_RECORD(PurePwdVerifyEnableDeviceNotifyData)
    template <class V>
    void fields(V& v) {
        v("deviceName", deviceName);
        v("deviceAddress", deviceAddress);
    }
};

}  // namespace protocol
