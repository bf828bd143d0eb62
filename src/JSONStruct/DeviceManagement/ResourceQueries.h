#pragma once

// Device-management queries for one resource of a device, the wrappers of the audio-input and
// broadcast elements, and the device-name record of the channel-list reply.

#include <Kovrel/JSONStruct/DeviceManagement/DeviceResponseElements.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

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
        v("alias", alias);
        v("deviceCategory", deviceCategory);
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
        v("needZeroChennel", needZeroChennel);
        v("channelIdxList", channelIdxList);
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
        v("needDeviceResponse", needDeviceResponse);
        v("type", type);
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
