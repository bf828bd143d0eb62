#pragma once

// The devices on which verification by password alone is enabled.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct PurePwdDevice : IReturnData {
    std::string DeviceName;
    std::string DeviceIP;

    explicit PurePwdDevice(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PurePwdDevice)
    template <class V>
    void fields(V& v) {
        v("DeviceName", DeviceName);
        v("DeviceIP", DeviceIP);
    }
};

struct PurePwdVerityEnableDeviceRsp : IReturnData {
    std::vector<PurePwdDevice> purePwdDeviceList;

    explicit PurePwdVerityEnableDeviceRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PurePwdVerityEnableDeviceRsp)
    template <class V>
    void fields(V& v) {
        v("purePwdDeviceList", purePwdDeviceList);
    }
};

struct PurePwdVerityEnableDeviceRspData : IReturnData {
    PurePwdVerityEnableDeviceRsp purePwdVerityEnableDeviceRsp;

    explicit PurePwdVerityEnableDeviceRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PurePwdVerityEnableDeviceRspData)
    template <class V>
    void fields(V& v) {
        v("purePwdVerityEnableDeviceRsp", purePwdVerityEnableDeviceRsp);
    }
};

}  // namespace protocol
