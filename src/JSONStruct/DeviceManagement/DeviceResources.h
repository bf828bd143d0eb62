#pragma once

// One resource of a device each, as the device-management service describes it: the elements of
// the device response's resource lists.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct Channel : IReturnData {
    int32_t type = 0;
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool enable = false;
    bool online = false;
    bool enablePicture = false;

    explicit Channel(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(Channel)
    template <class V>
    void fields(V& v) {
        v("type", type);
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("enable", enable);
        v("online", online);
        v("enablePicture", enablePicture);
    }
};

struct AlarmInput : IReturnData {
    int32_t type = 0;
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;

    explicit AlarmInput(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AlarmInput)
    template <class V>
    void fields(V& v) {
        v("type", type);
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("online", online);
    }
};

struct AlarmOutput : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;

    explicit AlarmOutput(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AlarmOutput)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("online", online);
    }
};

struct Radar : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;

    explicit Radar(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(Radar)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("online", online);
    }
};

struct SwitchPort : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    int32_t type = 0;

    explicit SwitchPort(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SwitchPort)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("type", type);
    }
};

struct Door : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;
    std::string location;

    explicit Door(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(Door)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("online", online);
        v("location", location);
    }
};

struct CardReader : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;
    int32_t doorNo = 0;

    explicit CardReader(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CardReader)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("online", online);
        v("doorNo", doorNo);
    }
};

struct LaneController : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;

    explicit LaneController(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(LaneController)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("online", online);
    }
};

struct Relay : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    int32_t type = 0;
    bool online = false;
    int32_t distractNo = 0;

    explicit Relay(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(Relay)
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

struct Partition : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;

    explicit Partition(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(Partition)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("online", online);
    }
};

struct Zone : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;
    int32_t partitionNo = 0;
    std::string detectorType;

    explicit Zone(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(Zone)
    // The detector type comes as a number and is kept and written as its decimal text.
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("online", online);
        v("partitionNo", partitionNo);
        v("detectorType", detectorType, json::textFromInt32);
    }
};

struct PortListData : IReturnData {
    std::vector<SwitchPort> portList;

    explicit PortListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PortListData)
    template <class V>
    void fields(V& v) {
        v("portList", portList);
    }
};

struct RelativeChannel : IReturnData {
    std::vector<int32_t> RelativeChannelStatus;

    explicit RelativeChannel(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(RelativeChannel)
    template <class V>
    void fields(V& v) {
        v("RelativeChannelStatus", RelativeChannelStatus);
    }
};

}  // namespace protocol
