#pragma once

// Notifications about the installation's topology and the state of its devices and lines.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// Carries no data: it reads nothing and writes an empty object.
struct TopologyChangedNotifyData : IWebsocketData {
    const char* GetName() const override { return "topologyChanged"; }
    KOVREL_RECORD(TopologyChangedNotifyData)
    template <class V>
    void fields(V&) {}
};

struct DeviceDataChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string name;
    std::string ip;
    int32_t bridgeWorkType = 0;
    int32_t wifiStrength = 0;

    explicit DeviceDataChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceDataChanged"; }
    KOVREL_RECORD(DeviceDataChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("ip", ip);
        v("bridgeWorkType", bridgeWorkType);
        v("wifiStrength", wifiStrength);
    }
};

struct LineStateChangedNotifyData : IWebsocketData {
    std::string lineGuid;
    int32_t stateLevel = 0;

    explicit LineStateChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "lineStateChanged"; }
    KOVREL_RECORD(LineStateChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("lineGuid", lineGuid);
        v("stateLevel", stateLevel);
    }
};

struct OnlineStateChangedNotifyData : IWebsocketData {
    std::string guid;
    bool online = false;

    explicit OnlineStateChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "onlineStateChanged"; }
    KOVREL_RECORD(OnlineStateChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("online", online);
    }
};

}  // namespace protocol
