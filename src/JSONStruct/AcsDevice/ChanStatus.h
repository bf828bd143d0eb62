#pragma once

// The state of a device's channels, and the call signal of an intercom call.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct ChanStatus : IInboundData {
    int32_t chanNo = 0;
    std::string name;
    int32_t enable = -1;  // a number, not a flag; -1 until a document sets it
    bool online = false;
    bool record = false;
    int32_t recordStatus = 0;
    bool signal = false;
    int32_t linkNum = 0;
    int32_t bitRate = 0;

    explicit ChanStatus(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ChanStatus"; }
    KOVREL_RECORD(ChanStatus)
    template <class V>
    void fields(V& v) {
        v("chanNo", chanNo);
        v("name", name);
        v("enable", enable);
        v("online", online);
        v("record", record);
        v("recordStatus", recordStatus);
        v("signal", signal);
        v("linkNum", linkNum);
        v("bitRate", bitRate);
    }
};

struct ChanStatusList : IInboundData {
    std::vector<protocol::ChanStatus> ChanStatus;

    explicit ChanStatusList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ChanStatusList"; }
    KOVREL_RECORD(ChanStatusList)
    template <class V>
    void fields(V& v) {
        v("ChanStatus", ChanStatus);
    }
};

// A unit of an intercom call; the calling and the called unit differ only by name.
struct Src : IInboundData {
    int32_t periodNumber = 0;
    int32_t buildingNumber = 0;
    int32_t unitNumber = 0;
    int32_t floorNumber = 0;
    int32_t roomNumber = 0;
    int32_t devIndex = 0;
    int32_t unitType = 0;

    explicit Src(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "src"; }
    KOVREL_RECORD(Src)
    template <class V>
    void fields(V& v) {
        v("periodNumber", periodNumber);
        v("buildingNumber", buildingNumber);
        v("unitNumber", unitNumber);
        v("floorNumber", floorNumber);
        v("roomNumber", roomNumber);
        v("devIndex", devIndex);
        v("unitType", unitType);
    }
};

struct Target : IInboundData {
    int32_t periodNumber = 0;
    int32_t buildingNumber = 0;
    int32_t unitNumber = 0;
    int32_t floorNumber = 0;
    int32_t roomNumber = 0;
    int32_t devIndex = 0;
    int32_t unitType = 0;

    explicit Target(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "target"; }
    KOVREL_RECORD(Target)
    template <class V>
    void fields(V& v) {
        v("periodNumber", periodNumber);
        v("buildingNumber", buildingNumber);
        v("unitNumber", unitNumber);
        v("floorNumber", floorNumber);
        v("roomNumber", roomNumber);
        v("devIndex", devIndex);
        v("unitType", unitType);
    }
};

struct CallSignal : IInboundData {
    std::string cmdType;
    Src src;
    Target target;
    int32_t sessionId = 0;
    std::string sessionStringID;

    explicit CallSignal(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CallSignal"; }
    KOVREL_RECORD(CallSignal)
    template <class V>
    void fields(V& v) {
        v("cmdType", cmdType);
        v("src", src);
        v("target", target);
        v("sessionId", sessionId);
        v("sessionStringID", sessionStringID);
    }
};

}  // namespace protocol
