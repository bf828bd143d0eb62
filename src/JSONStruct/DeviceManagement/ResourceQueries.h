#pragma once

// Device-management queries for one resource of a device, and the element records of the
// resource kinds that the device response lists (tasks, audio inputs, broadcasts).

#include "JSONStruct/Record.h"

namespace protocol {

struct Task : IReturnData {
    std::string guid;
    std::string name;
    std::string ID;
    bool online = false;
    bool enable = false;
    std::string monitorPointIndex;
    int32_t channelNo = 0;

    explicit Task(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(Task)
    // Read and written in an order of its own, not the declaration order.
    template <class V>
    void fields(V& v) {
        v("guid", guid)("name", name)("ID", ID)("monitorPointIndex", monitorPointIndex)(
            "channelNo", channelNo)("enable", enable)("online", online);
    }
};

struct AudioInput : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;

    explicit AudioInput(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AudioInput)
    template <class V>
    void fields(V& v) {
        v("guid", guid)("name", name)("no", no)("online", online);
    }
};

struct Broadcast : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;
    std::string childDevID;
    int32_t childDevIndex = 0;

    explicit Broadcast(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(Broadcast)
    template <class V>
    void fields(V& v) {
        v("guid", guid)("name", name)("no", no)("online", online)("childDevID", childDevID)(
            "childDevIndex", childDevIndex);
    }
};

struct AudioInputData : IReturnData {
    AudioInput audioInputInfo;

    explicit AudioInputData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AudioInputData)
    template <class V>
    void fields(V& v) {
        v("audioInputInfo", audioInputInfo);
    }
};

struct BroadcastData : IReturnData {
    Broadcast BroadcastInfo;

    explicit BroadcastData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(BroadcastData)
    template <class V>
    void fields(V& v) {
        v("BroadcastInfo", BroadcastInfo);
    }
};

struct DeviceNameInfo : IReturnData {
    std::string alias;
    int32_t deviceCategory = 0;

    explicit DeviceNameInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceNameInfo)
    template <class V>
    void fields(V& v) {
        v("alias", alias)("deviceCategory", deviceCategory);
    }
};

struct ChannelQueryReq : IInboundData {
    bool needDeviceResponse = false;

    explicit ChannelQueryReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "channelQueryReq"; }
    KOVREL_RECORD(ChannelQueryReq)
    template <class V>
    void fields(V& v) {
        v("needDeviceResponse", needDeviceResponse);
    }
};

struct ChannelParamReq : IInboundData {
    bool needZeroChennel = false;
    std::vector<int32_t> channelIdxList;

    explicit ChannelParamReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "channelParamReq"; }
    KOVREL_RECORD(ChannelParamReq)
    template <class V>
    void fields(V& v) {
        v("needZeroChennel", needZeroChennel)("channelIdxList", channelIdxList);
    }
};

struct TaskQueryReq : IInboundData {
    bool needDeviceResponse = false;

    explicit TaskQueryReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "taskQueryReq"; }
    KOVREL_RECORD(TaskQueryReq)
    template <class V>
    void fields(V& v) {
        v("needDeviceResponse", needDeviceResponse);
    }
};

struct AnalyzeChannelQueryReq : IInboundData {
    std::string subObjectID;

    explicit AnalyzeChannelQueryReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "analyzeChannelQueryReq"; }
    KOVREL_RECORD(AnalyzeChannelQueryReq)
    template <class V>
    void fields(V& v) {
        v("subObjectID", subObjectID);
    }
};

struct AlarmInputQueryReq : IInboundData {
    bool needDeviceResponse = false;
    int32_t type = 0;

    explicit AlarmInputQueryReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmInputQueryReq"; }
    KOVREL_RECORD(AlarmInputQueryReq)
    template <class V>
    void fields(V& v) {
        v("needDeviceResponse", needDeviceResponse)("type", type);
    }
};

struct ZoneQueryReq : IInboundData {
    bool needDeviceResponse = false;

    explicit ZoneQueryReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "zoneQueryReq"; }
    KOVREL_RECORD(ZoneQueryReq)
    template <class V>
    void fields(V& v) {
        v("needDeviceResponse", needDeviceResponse);
    }
};

struct DoorQueryReq : IInboundData {
    bool needDeviceResponse = false;

    explicit DoorQueryReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "doorQueryReq"; }
    KOVREL_RECORD(DoorQueryReq)
    template <class V>
    void fields(V& v) {
        v("needDeviceResponse", needDeviceResponse);
    }
};

struct CardReaderQueryReq : IInboundData {
    bool needDeviceResponse = false;

    explicit CardReaderQueryReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardReaderQueryReq"; }
    KOVREL_RECORD(CardReaderQueryReq)
    template <class V>
    void fields(V& v) {
        v("needDeviceResponse", needDeviceResponse);
    }
};

struct DownloadReq : IInboundData {
    std::string url;

    explicit DownloadReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "downloadReq"; }
    KOVREL_RECORD(DownloadReq)
    template <class V>
    void fields(V& v) {
        v("url", url);
    }
};

}  // namespace protocol
