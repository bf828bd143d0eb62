#pragma once

// Notifications about the channels of a device, and about resources added to or removed from
// under a parent.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct ChannelAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit ChannelAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "channelAdded"; }
    KOVREL_RECORD(ChannelAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct ChannelRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit ChannelRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "channelRemoved"; }
    KOVREL_RECORD(ChannelRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct ChannelNameChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    std::string name;
    std::string nameWithDevice;
    std::string oldNameWithDevice;

    explicit ChannelNameChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "channelNameChanged"; }
    KOVREL_RECORD(ChannelNameChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("name", name);
        v("nameWithDevice", nameWithDevice);
        v("oldNameWithDevice", oldNameWithDevice);
    }
};

struct ChannelOnlineStateNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    bool online = false;

    explicit ChannelOnlineStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "channelOnlineState"; }
    KOVREL_RECORD(ChannelOnlineStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("online", online);
    }
};

// 101 until a body gives a level: no level reported yet.
struct ChannelBatteryNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    int32_t battery = 101;

    explicit ChannelBatteryNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "channelBatteryChanged"; }
    KOVREL_RECORD(ChannelBatteryNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("battery", battery);
    }
};

struct ChannelCapNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    bool supportTextSearch = false;

    explicit ChannelCapNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "channelCapChanged"; }
    KOVREL_RECORD(ChannelCapNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("supportTextSearch", supportTextSearch);
    }
};

// The service spells the device key with a trailing blank, so "deviceGuid" alone matches nothing.
struct ChannelEnableStateNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    bool enable = false;

    explicit ChannelEnableStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "channelEnableState"; }
    KOVREL_RECORD(ChannelEnableStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid ", deviceGuid);
        v("enable", enable);
    }
};

struct ChannelNoChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    int32_t no = 0;

    explicit ChannelNoChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "channelNoChanged"; }
    KOVREL_RECORD(ChannelNoChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("no", no);
    }
};

struct ResourceFWAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string parentGuid;
    std::string deviceGuid;
    int32_t resourceType = 0;
    std::string componentId;
    std::string resourceInfo;

    explicit ResourceFWAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "resourceFWAdded"; }
    KOVREL_RECORD(ResourceFWAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("parentGuid", parentGuid);
        v("deviceGuid", deviceGuid);
        v("resourceType", resourceType);
        v("componentId", componentId);
        v("resourceInfo", resourceInfo);
    }
};

struct ResourceFWRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string parentGuid;
    std::string deviceGuid;
    int32_t resourceType = 0;

    explicit ResourceFWRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "resourceFWRemoved"; }
    KOVREL_RECORD(ResourceFWRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("parentGuid", parentGuid);
        v("deviceGuid", deviceGuid);
        v("resourceType", resourceType);
    }
};

}  // namespace protocol
