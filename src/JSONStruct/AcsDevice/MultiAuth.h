#pragma once

// Authentication by several credentials in groups, and the elevator-control relays.

#include <Kovrel/JSONStruct/AcsAbility/AuthGroupAbility.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// Shares its name "GroupCfg" with the authentication group of the multi-card settings.
struct MultiAuthGroupCfg : IInboundData {
    bool enable = false;
    protocol::ValidPeriodCfg ValidPeriodCfg;
    std::string groupName;

    explicit MultiAuthGroupCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "GroupCfg"; }
    KOVREL_RECORD(MultiAuthGroupCfg)
    template <class V>
    void fields(V& v) {
        v("enable", enable);
        v("ValidPeriodCfg", ValidPeriodCfg);
        v("groupName", groupName);
    }
};

struct MultiCardCfg : IInboundData {
    bool enable = false;
    int32_t swipeIntervalTimeout = 0;
    std::vector<AuthGroupCfg> GroupCfgList;

    explicit MultiCardCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "MultiCardCfg"; }
    KOVREL_RECORD(MultiCardCfg)
    template <class V>
    void fields(V& v) {
        v("enable", enable);
        v("swipeIntervalTimeout", swipeIntervalTimeout);
        v("GroupCfgList", GroupCfgList);
    }
};

// The controller and relay that serve one elevator function; the three differ only by name.
struct CallLadder : IInboundData {
    int32_t distractControlNo = 0;
    int32_t relayNo = 0;

    explicit CallLadder(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CallLadder"; }
    KOVREL_RECORD(CallLadder)
    template <class V>
    void fields(V& v) {
        v("distractControlNo", distractControlNo);
        v("relayNo", relayNo);
    }
};

struct KeyControl : IInboundData {
    int32_t distractControlNo = 0;
    int32_t relayNo = 0;

    explicit KeyControl(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "KeyControl"; }
    KOVREL_RECORD(KeyControl)
    template <class V>
    void fields(V& v) {
        v("distractControlNo", distractControlNo);
        v("relayNo", relayNo);
    }
};

struct AutoKey : IInboundData {
    int32_t distractControlNo = 0;
    int32_t relayNo = 0;

    explicit AutoKey(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AutoKey"; }
    KOVREL_RECORD(AutoKey)
    template <class V>
    void fields(V& v) {
        v("distractControlNo", distractControlNo);
        v("relayNo", relayNo);
    }
};

struct LadderControlRelay : IInboundData {
    protocol::CallLadder CallLadder;
    protocol::KeyControl KeyControl;
    protocol::AutoKey AutoKey;
    bool nonStopFloorEnabled = false;

    explicit LadderControlRelay(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "LadderControlRelay"; }
    KOVREL_RECORD(LadderControlRelay)
    template <class V>
    void fields(V& v) {
        v("CallLadder", CallLadder);
        v("KeyControl", KeyControl);
        v("AutoKey", AutoKey);
        v("nonStopFloorEnabled", nonStopFloorEnabled);
    }
};

}  // namespace protocol
