#pragma once

// Switching relays and reading their status, and switching the wipers of channels, with the
// per-item results.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct RelayControl : IInboundData {
    std::string cmd;
    std::vector<int32_t> noList;

    explicit RelayControl(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "relayControl"; }
    // "open" or "close" for a non-empty list of relay numbers.
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(RelayControl)
    template <class V>
    void fields(V& v) {
        v("cmd", cmd);
        v("noList", noList);
    }
};

struct RelayControlResult : IReturnData {
    int32_t no = 0;
    std::string code;

    explicit RelayControlResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(RelayControlResult)
    template <class V>
    void fields(V& v) {
        v("no", no);
        v("code", code);
    }
};

struct RelayControlRsp : IReturnData {
    std::vector<RelayControlResult> relayControlResultList;

    explicit RelayControlRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(RelayControlRsp)
    template <class V>
    void fields(V& v) {
        v("relayControlResultList", relayControlResultList);
    }
};

struct RelayControlRspData : IReturnData {
    RelayControlRsp relayControlRsp;

    explicit RelayControlRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(RelayControlRspData)
    template <class V>
    void fields(V& v) {
        v("relayControlRsp", relayControlRsp);
    }
};

struct RelayStatusReq : IInboundData {
    std::vector<int32_t> noList;

    explicit RelayStatusReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "relayStatusReq"; }
    KOVREL_RECORD(RelayStatusReq)
    template <class V>
    void fields(V& v) {
        v("noList", noList);
    }
};

struct RelayStatus : IReturnData {
    int32_t no = 0;
    std::string name;
    std::string status;
    std::string linkageStatus;

    explicit RelayStatus(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(RelayStatus)
    template <class V>
    void fields(V& v) {
        v("no", no);
        v("name", name);
        v("status", status);
        v("linkageStatus", linkageStatus);
    }
};

struct RelayStatusRsp : IReturnData {
    std::vector<RelayStatus> relayStatusList;

    explicit RelayStatusRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(RelayStatusRsp)
    template <class V>
    void fields(V& v) {
        v("relayStatusList", relayStatusList);
    }
};

struct RelayStatusRspData : IReturnData {
    RelayStatusRsp relayStatusRsp;

    explicit RelayStatusRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(RelayStatusRspData)
    template <class V>
    void fields(V& v) {
        v("relayStatusRsp", relayStatusRsp);
    }
};

struct ChannlGuid : IInboundData {
    std::string guid;
    std::string deviceGuid;

    explicit ChannlGuid(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "channlGuid"; }
    KOVREL_RECORD(ChannlGuid)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct WiperReq : IInboundData {
    std::vector<ChannlGuid> channlGuidList;
    bool enable = false;

    explicit WiperReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "wiperReq"; }
    KOVREL_RECORD(WiperReq)
    template <class V>
    void fields(V& v) {
        v("channlGuidList", channlGuidList);
        v("enable", enable);
    }
};

struct WiperControlResult : IReturnData {
    std::string guid;
    std::string deviceGuid;
    std::string code;

    explicit WiperControlResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(WiperControlResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("code", code);
    }
};

struct WiperControlResultListData : IReturnData {
    std::vector<WiperControlResult> wiperControlResultList;

    explicit WiperControlResultListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(WiperControlResultListData)
    template <class V>
    void fields(V& v) {
        v("wiperControlResultList", wiperControlResultList);
    }
};

}  // namespace protocol
