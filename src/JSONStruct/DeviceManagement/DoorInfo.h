#pragma once

// The information of one access-control resource of a device (a door, a card reader, a lane
// controller or a relay), each with its reply wrapper.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct DoorInfo : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;
    std::string location;

    explicit DoorInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DoorInfo)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("online", online);
        v("location", location);
    }
};

struct CardReaderInfo : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;
    int32_t doorNo = 0;

    explicit CardReaderInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CardReaderInfo)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("online", online);
        v("doorNo", doorNo);
    }
};

struct LaneControllerInfo : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;

    explicit LaneControllerInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(LaneControllerInfo)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("online", online);
    }
};

struct RelayInfo : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    int32_t type = 0;
    bool online = false;
    int32_t distractNo = 0;

    explicit RelayInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(RelayInfo)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("type", type);
        v("online", online);
        v("distractNo", distractNo);
    }
};

struct DoorInfoData : IReturnData {
    DoorInfo doorInfo;

    explicit DoorInfoData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DoorInfoData)
    template <class V>
    void fields(V& v) {
        v("doorInfo", doorInfo);
    }
};

struct CardReaderInfoData : IReturnData {
    CardReaderInfo cardReaderInfo;

    explicit CardReaderInfoData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CardReaderInfoData)
    template <class V>
    void fields(V& v) {
        v("cardReaderInfo", cardReaderInfo);
    }
};

struct LaneControllerInfoData : IReturnData {
    LaneControllerInfo laneControllerInfo;

    explicit LaneControllerInfoData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(LaneControllerInfoData)
    template <class V>
    void fields(V& v) {
        v("laneControllerInfo", laneControllerInfo);
    }
};

struct RelayInfoData : IReturnData {
    RelayInfo relayInfo;

    explicit RelayInfoData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(RelayInfoData)
    template <class V>
    void fields(V& v) {
        v("relayInfo", relayInfo);
    }
};

}  // namespace protocol
