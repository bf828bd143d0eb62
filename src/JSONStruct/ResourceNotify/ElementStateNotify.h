#pragma once

// Notifications about the state of elements: online and enabled, battery, capability, extra
// information, resource number and ID, smart rules and storage server.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct ElementOnlineChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;
    int32_t type = 0;
    bool online = false;

    explicit ElementOnlineChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementOnlineChanged"; }
    KOVREL_RECORD(ElementOnlineChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
        v("type", type);
        v("online", online);
    }
};

struct ElementEnableChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;
    int32_t type = 0;
    bool enable = false;

    explicit ElementEnableChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementEnableChanged"; }
    KOVREL_RECORD(ElementEnableChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
        v("type", type);
        v("enable", enable);
    }
};

struct ElementBatchOnlineChangedNotifyData : IWebsocketData {
    std::set<std::string> guids;
    std::string groupGuid;
    int32_t type = 0;
    bool online = false;

    explicit ElementBatchOnlineChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementBatchOnlineChanged"; }
    KOVREL_RECORD(ElementBatchOnlineChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guids", guids);
        v("groupGuid", groupGuid);
        v("type", type);
        v("online", online);
    }
};

struct ElementBatchEnableChangedNotifyData : IWebsocketData {
    std::set<std::string> guids;
    std::string groupGuid;
    int32_t type = 0;
    bool enable = false;

    explicit ElementBatchEnableChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementBatchEnableChanged"; }
    KOVREL_RECORD(ElementBatchEnableChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guids", guids);
        v("groupGuid", groupGuid);
        v("type", type);
        v("enable", enable);
    }
};

// 101 until a body gives a level: no level reported yet.
struct ElementBatteryChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;
    int32_t battery = 101;

    explicit ElementBatteryChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementBatteryChanged"; }
    KOVREL_RECORD(ElementBatteryChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
        v("battery", battery);
    }
};

struct ElementCapChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;
    bool supportTextSearch = false;

    explicit ElementCapChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementCapChanged"; }
    KOVREL_RECORD(ElementCapChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
        v("supportTextSearch", supportTextSearch);
    }
};

struct ElementExtInfoChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;
    std::string extInfo;

    explicit ElementExtInfoChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementExtInfoChanged"; }
    KOVREL_RECORD(ElementExtInfoChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
        v("extInfo", extInfo);
    }
};

struct ElementResourceNoChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;
    int32_t resourceNo = 0;

    explicit ElementResourceNoChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementResourceNoChanged"; }
    KOVREL_RECORD(ElementResourceNoChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
        v("resourceNo", resourceNo);
    }
};

struct ElementResourceIDChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;
    std::string resourceID;

    explicit ElementResourceIDChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementResourceIDChanged"; }
    KOVREL_RECORD(ElementResourceIDChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
        v("resourceID", resourceID);
    }
};

// "smartRuleEnable" is a number, -1 while unset, not a flag.
struct ElementSmartRuleChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;
    int32_t smartRuleEnable = -1;

    explicit ElementSmartRuleChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementSmartRuleChanged"; }
    KOVREL_RECORD(ElementSmartRuleChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
        v("smartRuleEnable", smartRuleEnable);
    }
};

struct ElementStorageServerChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;

    explicit ElementStorageServerChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementStorageServerChanged"; }
    KOVREL_RECORD(ElementStorageServerChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
    }
};

// "allSmartRuleEnable" is a number, -1 while unset, not a flag.
struct AllElementSmartRuleChangedNotifyData : IWebsocketData {
    int32_t allSmartRuleEnable = -1;

    explicit AllElementSmartRuleChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "allElementSmartRuleChanged"; }
    KOVREL_RECORD(AllElementSmartRuleChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("allSmartRuleEnable", allSmartRuleEnable);
    }
};

}  // namespace protocol
