#pragma once

// Device-management replies that return one resource, or a device's channel list, together with
// information about the device that owns it; each with its one-member wrapper. The broadcast
// reply's keys begin with a capital letter.

#include <Kovrel/JSONStruct/DeviceManagement/DeviceResources.h>
#include <Kovrel/JSONStruct/DeviceManagement/DeviceResponse.h>
#include <Kovrel/JSONStruct/DeviceManagement/DeviceResponseElements.h>
#include <Kovrel/JSONStruct/DeviceManagement/ResourceQueries.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct ChannelAndDeviceInfoRsp : IReturnData {
    Channel channel;
    DeviceResponse deviceResponse;

    explicit ChannelAndDeviceInfoRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ChannelAndDeviceInfoRsp)
    template <class V>
    void fields(V& v) {
        v("channel", channel);
        v("deviceResponse", deviceResponse);
    }
};

struct ChannelAndDeviceInfoRspData : IReturnData {
    ChannelAndDeviceInfoRsp channelAndDeviceInfoRsp;

    explicit ChannelAndDeviceInfoRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ChannelAndDeviceInfoRspData)
    template <class V>
    void fields(V& v) {
        v("channelAndDeviceInfoRsp", channelAndDeviceInfoRsp);
    }
};

struct TaskAndDeviceInfoRsp : IReturnData {
    Task task;
    DeviceResponse deviceResponse;

    explicit TaskAndDeviceInfoRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(TaskAndDeviceInfoRsp)
    template <class V>
    void fields(V& v) {
        v("task", task);
        v("deviceResponse", deviceResponse);
    }
};

struct TaskAndDeviceInfoRspData : IReturnData {
    TaskAndDeviceInfoRsp taskAndDeviceInfoRsp;

    explicit TaskAndDeviceInfoRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(TaskAndDeviceInfoRspData)
    template <class V>
    void fields(V& v) {
        v("taskAndDeviceInfoRsp", taskAndDeviceInfoRsp);
    }
};

struct AlarmInputAndDeviceInfoRsp : IReturnData {
    AlarmInput alarmInput;
    DeviceResponse deviceResponse;

    explicit AlarmInputAndDeviceInfoRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AlarmInputAndDeviceInfoRsp)
    template <class V>
    void fields(V& v) {
        v("alarmInput", alarmInput);
        v("deviceResponse", deviceResponse);
    }
};

struct AlarmInputAndDeviceInfoRspData : IReturnData {
    AlarmInputAndDeviceInfoRsp alarmInputAndDeviceInfoRsp;

    explicit AlarmInputAndDeviceInfoRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AlarmInputAndDeviceInfoRspData)
    template <class V>
    void fields(V& v) {
        v("alarmInputAndDeviceInfoRsp", alarmInputAndDeviceInfoRsp);
    }
};

struct ZoneAndDeviceInfoRsp : IReturnData {
    Zone zone;
    DeviceResponse deviceResponse;

    explicit ZoneAndDeviceInfoRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ZoneAndDeviceInfoRsp)
    template <class V>
    void fields(V& v) {
        v("zone", zone);
        v("deviceResponse", deviceResponse);
    }
};

struct ZoneAndDeviceInfoRspData : IReturnData {
    ZoneAndDeviceInfoRsp zoneAndDeviceInfoRsp;

    explicit ZoneAndDeviceInfoRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ZoneAndDeviceInfoRspData)
    template <class V>
    void fields(V& v) {
        v("zoneAndDeviceInfoRsp", zoneAndDeviceInfoRsp);
    }
};

struct DoorAndDeviceInfoRsp : IReturnData {
    Door door;
    DeviceResponse deviceResponse;

    explicit DoorAndDeviceInfoRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DoorAndDeviceInfoRsp)
    template <class V>
    void fields(V& v) {
        v("door", door);
        v("deviceResponse", deviceResponse);
    }
};

struct DoorAndDeviceInfoRspData : IReturnData {
    DoorAndDeviceInfoRsp doorAndDeviceInfoRsp;

    explicit DoorAndDeviceInfoRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DoorAndDeviceInfoRspData)
    template <class V>
    void fields(V& v) {
        v("doorAndDeviceInfoRsp", doorAndDeviceInfoRsp);
    }
};

struct CardReaderAndDeviceInfoRsp : IReturnData {
    CardReader cardReader;
    DeviceResponse deviceResponse;

    explicit CardReaderAndDeviceInfoRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CardReaderAndDeviceInfoRsp)
    template <class V>
    void fields(V& v) {
        v("cardReader", cardReader);
        v("deviceResponse", deviceResponse);
    }
};

struct CardReaderAndDeviceInfoRspData : IReturnData {
    CardReaderAndDeviceInfoRsp cardReaderAndDeviceInfoRsp;

    explicit CardReaderAndDeviceInfoRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CardReaderAndDeviceInfoRspData)
    template <class V>
    void fields(V& v) {
        v("cardReaderAndDeviceInfoRsp", cardReaderAndDeviceInfoRsp);
    }
};

struct AudioInAndDeviceInfoRsp : IReturnData {
    AudioInput audioIn;
    DeviceResponse deviceResponse;

    explicit AudioInAndDeviceInfoRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AudioInAndDeviceInfoRsp)
    template <class V>
    void fields(V& v) {
        v("audioIn", audioIn);
        v("deviceResponse", deviceResponse);
    }
};

struct AudioInAndDeviceInfoRspData : IReturnData {
    AudioInAndDeviceInfoRsp audioInAndDeviceInfoRsp;

    explicit AudioInAndDeviceInfoRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AudioInAndDeviceInfoRspData)
    template <class V>
    void fields(V& v) {
        v("audioInAndDeviceInfoRsp", audioInAndDeviceInfoRsp);
    }
};

struct BroadcastAndDeviceInfoRsp : IReturnData {
    protocol::Broadcast Broadcast;
    DeviceResponse deviceResponse;

    explicit BroadcastAndDeviceInfoRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(BroadcastAndDeviceInfoRsp)
    template <class V>
    void fields(V& v) {
        v("Broadcast", Broadcast);
        v("deviceResponse", deviceResponse);
    }
};

struct BroadcastAndDeviceInfoRspData : IReturnData {
    protocol::BroadcastAndDeviceInfoRsp BroadcastAndDeviceInfoRsp;

    explicit BroadcastAndDeviceInfoRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(BroadcastAndDeviceInfoRspData)
    template <class V>
    void fields(V& v) {
        v("BroadcastAndDeviceInfoRsp", BroadcastAndDeviceInfoRsp);
    }
};

struct ChannelsAndDeviceInfoRsp : IReturnData {
    std::vector<Channel> channelList;
    DeviceNameInfo deviceNameInfo;

    explicit ChannelsAndDeviceInfoRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ChannelsAndDeviceInfoRsp)
    template <class V>
    void fields(V& v) {
        v("channelList", channelList);
        v("deviceNameInfo", deviceNameInfo);
    }
};

struct ChannelsAndDeviceInfoRspData : IReturnData {
    ChannelsAndDeviceInfoRsp channelsAndDeviceInfoRsp;

    explicit ChannelsAndDeviceInfoRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ChannelsAndDeviceInfoRspData)
    template <class V>
    void fields(V& v) {
        v("channelsAndDeviceInfoRsp", channelsAndDeviceInfoRsp);
    }
};

}  // namespace protocol
