#pragma once

// Acting on the doors of access-control devices and on alarm outputs: door commands and their
// per-door results, door-state queries and states, alarm-output switching, and the picture
// parameters of a manual capture.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct DoorControl : IInboundData {
    std::string cmd;
    std::vector<std::string> guidList;

    explicit DoorControl(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "doorControl"; }
    // A known command for a non-empty list of doors.
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(DoorControl)
    template <class V>
    void fields(V& v) {
        v("cmd", cmd);
        v("guidList", guidList);
    }
};

struct DoorStatusReq : IInboundData {
    std::vector<std::string> guidList;

    explicit DoorStatusReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "doorStatusReq"; }
    // A non-empty list of doors.
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(DoorStatusReq)
    template <class V>
    void fields(V& v) {
        v("guidList", guidList);
    }
};

struct AlarmOutputControl : IInboundData {
    bool enable = false;
    int32_t alarmOutPort = 0;

    explicit AlarmOutputControl(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmOutputControl"; }
    // The state to set must be given; the port is not examined.
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(AlarmOutputControl)
    template <class V>
    void fields(V& v) {
        v("enable", enable);
        v("alarmOutPort", alarmOutPort);
    }
};

struct AcsManualCaptureParam : IInboundData {
    int32_t pictureSize = 0;
    int32_t pictureQuality = 0;

    explicit AcsManualCaptureParam(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "acsManualCaptureParam"; }
    KOVREL_RECORD(AcsManualCaptureParam)
    template <class V>
    void fields(V& v) {
        v("pictureSize", pictureSize);
        v("pictureQuality", pictureQuality);
    }
};

struct DoorControlResult : IReturnData {
    std::string guid;
    std::string code;

    explicit DoorControlResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DoorControlResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("code", code);
    }
};

struct DoorControlRsp : IReturnData {
    std::vector<DoorControlResult> doorControlResultList;

    explicit DoorControlRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DoorControlRsp)
    template <class V>
    void fields(V& v) {
        v("doorControlResultList", doorControlResultList);
    }
};

struct DoorControlRspData : IReturnData {
    DoorControlRsp doorControlRsp;

    explicit DoorControlRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DoorControlRspData)
    template <class V>
    void fields(V& v) {
        v("doorControlRsp", doorControlRsp);
    }
};

struct DoorStatus : IReturnData {
    std::string guid;
    std::string status;

    explicit DoorStatus(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DoorStatus)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("status", status);
    }
};

struct DoorStatusRsp : IReturnData {
    std::vector<DoorStatus> doorStatusList;

    explicit DoorStatusRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DoorStatusRsp)
    template <class V>
    void fields(V& v) {
        v("doorStatusList", doorStatusList);
    }
};

struct DoorStatusRspData : IReturnData {
    DoorStatusRsp doorStatusRsp;

    explicit DoorStatusRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DoorStatusRspData)
    template <class V>
    void fields(V& v) {
        v("doorStatusRsp", doorStatusRsp);
    }
};

}  // namespace protocol
