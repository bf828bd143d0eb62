#pragma once

// The status document of an access-control host: one list of states per part of the host.
// The keys "lockStauts" and "desmantel" are the devices' own spellings.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct DoorS : IInboundData {
    int32_t index = 0;
    int32_t doorStatus = 0;
    int32_t lockStauts = 0;
    int32_t magnetic = 0;

    explicit DoorS(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "doorS"; }
    KOVREL_RECORD(DoorS)
    template <class V>
    void fields(V& v) {
        v("index", index);
        v("doorStatus", doorStatus);
        v("lockStauts", lockStauts);
        v("magnetic", magnetic);
    }
};

struct HostS : IInboundData {
    std::string name;
    int32_t value = 0;

    explicit HostS(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "hostS"; }
    KOVREL_RECORD(HostS)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("value", value);
    }
};

struct CardReaderS : IInboundData {
    int32_t index = 0;
    int32_t cardNum = 0;
    int32_t onlineStatus = 0;
    int32_t antiDismantleStatus = 0;
    int32_t verifyMode = 0;
    int32_t netReaderOnlineStatus = 0;

    explicit CardReaderS(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardReaderS"; }
    KOVREL_RECORD(CardReaderS)
    template <class V>
    void fields(V& v) {
        v("index", index);
        v("cardNum", cardNum);
        v("onlineStatus", onlineStatus);
        v("antiDismantleStatus", antiDismantleStatus);
        v("verifyMode", verifyMode);
        v("netReaderOnlineStatus", netReaderOnlineStatus);
    }
};

struct AlarmOutputS : IInboundData {
    int32_t index = 0;
    int32_t AlarmOutStatus = 0;

    explicit AlarmOutputS(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmOutputS"; }
    KOVREL_RECORD(AlarmOutputS)
    template <class V>
    void fields(V& v) {
        v("index", index);
        v("AlarmOutStatus", AlarmOutStatus);
    }
};

struct AlarmInputS : IInboundData {
    int32_t index = 0;
    int32_t setUpStatus = 0;
    int32_t alarmIn = 0;

    explicit AlarmInputS(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmInputS"; }
    KOVREL_RECORD(AlarmInputS)
    template <class V>
    void fields(V& v) {
        v("index", index);
        v("setUpStatus", setUpStatus);
        v("alarmIn", alarmIn);
    }
};

struct EventS : IInboundData {
    int32_t index = 0;
    int32_t caseIn = 0;

    explicit EventS(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "eventS"; }
    KOVREL_RECORD(EventS)
    template <class V>
    void fields(V& v) {
        v("index", index);
        v("caseIn", caseIn);
    }
};

struct DoorSafeS : IInboundData {
    int32_t index = 0;
    int32_t online = 0;
    int32_t desmantel = 0;

    explicit DoorSafeS(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "doorSafeS"; }
    KOVREL_RECORD(DoorSafeS)
    template <class V>
    void fields(V& v) {
        v("index", index);
        v("online", online);
        v("desmantel", desmantel);
    }
};

struct DefenceS : IInboundData {
    int32_t index = 0;
    std::string ip;
    int32_t type = 0;

    explicit DefenceS(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "defenceS"; }
    KOVREL_RECORD(DefenceS)
    template <class V>
    void fields(V& v) {
        v("index", index);
        v("ip", ip);
        v("type", type);
    }
};

struct GateHostNumberS : IInboundData {
    std::string name;
    std::string value;

    explicit GateHostNumberS(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "gateHostNumberS"; }
    KOVREL_RECORD(GateHostNumberS)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("value", value);
    }
};

struct GateAllS : IInboundData {
    std::string name;
    std::string value;

    explicit GateAllS(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "gateAllS"; }
    KOVREL_RECORD(GateAllS)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("value", value);
    }
};

struct GateRayS : IInboundData {
    std::string name;
    std::string value;

    explicit GateRayS(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "gateRayS"; }
    KOVREL_RECORD(GateRayS)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("value", value);
    }
};

struct GateDeviceS : IInboundData {
    std::string name;
    std::string value;

    explicit GateDeviceS(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "gateDeviceS"; }
    KOVREL_RECORD(GateDeviceS)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("value", value);
    }
};
struct DeviceStatusResponse : IInboundData {
    std::vector<DoorS> doorState;
    std::vector<HostS> hostState;
    std::vector<CardReaderS> cardReaderState;
    std::vector<AlarmOutputS> alarmOutputState;
    std::vector<AlarmInputS> alarmInputState;
    std::vector<EventS> eventState;
    std::vector<DoorSafeS> doorSafeState;
    std::vector<DefenceS> defenceState;
    std::vector<GateHostNumberS> gateHostNumberState;
    std::vector<GateAllS> gateAllState;
    std::vector<GateRayS> gateRayState;
    std::vector<GateDeviceS> gateDeviceState;
    std::vector<std::string> supportStatus;

    explicit DeviceStatusResponse(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceStatusResponse"; }
    KOVREL_RECORD(DeviceStatusResponse)
    template <class V>
    void fields(V& v) {
        v("doorState", doorState);
        v("hostState", hostState);
        v("cardReaderState", cardReaderState);
        v("alarmOutputState", alarmOutputState);
        v("alarmInputState", alarmInputState);
        v("eventState", eventState);
        v("doorSafeState", doorSafeState);
        v("defenceState", defenceState);
        v("gateHostNumberState", gateHostNumberState);
        v("gateAllState", gateAllState);
        v("gateRayState", gateRayState);
        v("gateDeviceState", gateDeviceState);
        v("supportStatus", supportStatus);
    }
};

}  // namespace protocol
