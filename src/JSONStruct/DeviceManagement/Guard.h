#pragma once

// Guarding devices: each device's guard state, the request that sets the guard of a list of
// devices, and the outcome per device.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct DeviceGuardState : IReturnData {
    std::string guid;
    std::string name;
    int32_t deviceCategory = 0;
    bool autoGuard = false;
    bool guard = false;
    std::string code;

    explicit DeviceGuardState(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceGuardState)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("deviceCategory", deviceCategory);
        v("autoGuard", autoGuard);
        v("guard", guard);
        v("code", code);
    }
};

struct DeviceGuardStateListData : IReturnData {
    std::vector<DeviceGuardState> deviceGuardStateList;

    explicit DeviceGuardStateListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceGuardStateListData)
    template <class V>
    void fields(V& v) {
        v("deviceGuardStateList", deviceGuardStateList);
    }
};

struct Guard : IInboundData {
    std::string deviceGuid;
    bool autoGuard = false;

    explicit Guard(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "guard"; }
    KOVREL_RECORD(Guard)
    template <class V>
    void fields(V& v) {
        v("deviceGuid", deviceGuid);
        v("autoGuard", autoGuard);
    }
};

struct DeviceGuard : IInboundData {
    std::vector<Guard> guardList;

    explicit DeviceGuard(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceGuard"; }
    KOVREL_RECORD(DeviceGuard)
    template <class V>
    void fields(V& v) {
        v("guardList", guardList);
    }
};

struct GuardResult : IReturnData {
    std::string deviceGuid;
    bool guard = false;
    std::string errorCode;

    explicit GuardResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(GuardResult)
    template <class V>
    void fields(V& v) {
        v("deviceGuid", deviceGuid);
        v("guard", guard);
        v("errorCode", errorCode);
    }
};

struct GuardResultListData : IReturnData {
    std::vector<GuardResult> guardResultList;

    explicit GuardResultListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(GuardResultListData)
    template <class V>
    void fields(V& v) {
        v("guardResultList", guardResultList);
    }
};

}  // namespace protocol
