#pragma once

// Device-management bodies of a device permission operation, a file upload to a device and the
// automatic refresh setting.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct DevicePermissionData : IInboundData {
    int32_t OperateType = -1;
    int32_t OperateCode = -1;
    std::string DeviceSerial;

    explicit DevicePermissionData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "DevicePermissionData"; }
    KOVREL_RECORD(DevicePermissionData)
    template <class V>
    void fields(V& v) {
        v("OperateType", OperateType);
        v("OperateCode", OperateCode);
        v("DeviceSerial", DeviceSerial);
    }
};

struct DevicePermissionDataReturn : IReturnData {
    int32_t OperateType = -1;
    int32_t OperateCode = -1;
    std::string DeviceSerial;

    explicit DevicePermissionDataReturn(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DevicePermissionDataReturn)
    template <class V>
    void fields(V& v) {
        v("OperateType", OperateType);
        v("OperateCode", OperateCode);
        v("DeviceSerial", DeviceSerial);
    }
};

struct UploadFileToDev : IInboundData {
    std::string path;
    int32_t type = 0;

    explicit UploadFileToDev(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "uploadFileToDev"; }
    KOVREL_RECORD(UploadFileToDev)
    template <class V>
    void fields(V& v) {
        v("path", path);
        v("type", type);
    }
};

struct DeviceAutoRefreshConfig : IInboundData {
    int32_t refreshTime = 3;

    explicit DeviceAutoRefreshConfig(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceAutoRefreshConfig"; }
    KOVREL_RECORD(DeviceAutoRefreshConfig)
    template <class V>
    void fields(V& v) {
        v("refreshTime", refreshTime);
    }
};

struct DeviceAutoRefreshConfigData : IReturnData {
    DeviceAutoRefreshConfig deviceAutoRefreshConfig;

    explicit DeviceAutoRefreshConfigData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceAutoRefreshConfigData)
    template <class V>
    void fields(V& v) {
        v("deviceAutoRefreshConfig", deviceAutoRefreshConfig);
    }
};

}  // namespace protocol
