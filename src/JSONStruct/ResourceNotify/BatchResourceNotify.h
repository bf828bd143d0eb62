#pragma once

// Notifications about audio compliance and abnormal logins of devices, analyze channels, the
// storage server of a channel, and many resources of one device at once.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct DeviceAudioComplianceNotifyData : IWebsocketData {
    std::string guid;
    bool Authorized = true;

    explicit DeviceAudioComplianceNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceAudioCompliance"; }
    KOVREL_RECORD(DeviceAudioComplianceNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("Authorized", Authorized);
    }
};

struct DeviceLoginAbnormalInfoNotifyData : IWebsocketData {
    std::string guid;
    bool loginAbnormalEnable = false;
    std::string loginTime;
    std::string ipAddress;
    int32_t failTimes = -1;

    explicit DeviceLoginAbnormalInfoNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceLoginAbnormalInfo"; }
    KOVREL_RECORD(DeviceLoginAbnormalInfoNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("loginAbnormalEnable", loginAbnormalEnable);
        v("loginTime", loginTime);
        v("ipAddress", ipAddress);
        v("failTimes", failTimes);
    }
};

struct AnalyzeChannelAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    std::string taskGuid;
    std::string name;
    int32_t channelNo = 0;
    int32_t type = 0;
    std::string componentID;

    explicit AnalyzeChannelAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "analyzeChannelAdded"; }
    KOVREL_RECORD(AnalyzeChannelAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("taskGuid", taskGuid);
        v("name", name);
        v("channelNo", channelNo);
        v("type", type);
        v("componentID", componentID);
    }
};

struct AnalyzeChannelRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    std::string taskGuid;

    explicit AnalyzeChannelRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "analyzeChannelRemoved"; }
    KOVREL_RECORD(AnalyzeChannelRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("taskGuid", taskGuid);
    }
};

struct ChannelStorageServerNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    std::string relateServer;

    explicit ChannelStorageServerNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "channelStorageServer"; }
    KOVREL_RECORD(ChannelStorageServerNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("relateServer", relateServer);
    }
};

struct ResourceBatchOnlineStateNotifyData : IWebsocketData {
    std::set<std::string> guids;
    std::string deviceGuid;
    bool online = false;

    explicit ResourceBatchOnlineStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "resourceBatchOnlineState"; }
    KOVREL_RECORD(ResourceBatchOnlineStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("guids", guids);
        v("deviceGuid", deviceGuid);
        v("online", online);
    }
};

struct ResourceBatchEnableStateNotifyData : IWebsocketData {
    std::set<std::string> guids;
    std::string deviceGuid;
    bool enable = false;
    int32_t resourceType = 0;

    explicit ResourceBatchEnableStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "resourceBatchEnableState"; }
    KOVREL_RECORD(ResourceBatchEnableStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("guids", guids);
        v("deviceGuid", deviceGuid);
        v("enable", enable);
        v("resourceType", resourceType);
    }
};

struct ResourceBatchRemovedNotifyData : IWebsocketData {
    std::set<std::string> guids;
    std::string deviceGuid;
    int32_t resourceType = 0;

    explicit ResourceBatchRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "resourceBatchRemoved"; }
    KOVREL_RECORD(ResourceBatchRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guids", guids);
        v("deviceGuid", deviceGuid);
        v("resourceType", resourceType);
    }
};

}  // namespace protocol
