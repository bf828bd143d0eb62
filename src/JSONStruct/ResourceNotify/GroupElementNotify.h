#pragma once

// Notifications about groups and the elements that belong to them.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct GroupAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string name;
    int32_t sequence = 0;
    bool byDevice = false;

    explicit GroupAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "groupAdded"; }
    KOVREL_RECORD(GroupAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("sequence", sequence);
        v("byDevice", byDevice);
    }
};

struct GroupRemovedNotifyData : IWebsocketData {
    std::string guid;

    explicit GroupRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "groupRemoved"; }
    KOVREL_RECORD(GroupRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
    }
};

struct GroupNameChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string name;

    explicit GroupNameChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "groupNameChanged"; }
    KOVREL_RECORD(GroupNameChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
    }
};

struct GroupOrderChangedNotifyData : IWebsocketData {
    std::string guid;
    int32_t sequence = 0;

    explicit GroupOrderChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "groupOrderChanged"; }
    KOVREL_RECORD(GroupOrderChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("sequence", sequence);
    }
};

struct ElementAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;
    std::string name;
    int32_t sequence = 0;
    int32_t type = 0;
    bool byDevice = false;

    explicit ElementAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementAdded"; }
    KOVREL_RECORD(ElementAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
        v("name", name);
        v("sequence", sequence);
        v("type", type);
        v("byDevice", byDevice);
    }
};

struct ElementFWAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;
    std::string name;
    std::string groupName;
    std::string elementInfo;
    int32_t sequence = 0;
    int32_t type = 0;
    bool byDevice = false;

    explicit ElementFWAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementFWAdded"; }
    KOVREL_RECORD(ElementFWAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
        v("name", name);
        v("groupName", groupName);
        v("elementInfo", elementInfo);
        v("sequence", sequence);
        v("type", type);
        v("byDevice", byDevice);
    }
};

struct ElementNameChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;
    std::string name;
    int32_t type = 0;

    explicit ElementNameChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementNameChanged"; }
    KOVREL_RECORD(ElementNameChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
        v("name", name);
        v("type", type);
    }
};

struct ElementRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;
    int32_t type = 0;

    explicit ElementRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementRemoved"; }
    KOVREL_RECORD(ElementRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
        v("type", type);
    }
};

struct ElementFWRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;
    int32_t type = 0;

    explicit ElementFWRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementFWRemoved"; }
    KOVREL_RECORD(ElementFWRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
        v("type", type);
    }
};

struct ElementOrderChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;
    int32_t sequence = 0;

    explicit ElementOrderChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementOrderChanged"; }
    KOVREL_RECORD(ElementOrderChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
        v("sequence", sequence);
    }
};

struct ElementBatchRemovedNotifyData : IWebsocketData {
    std::set<std::string> guids;
    std::string groupGuid;
    int32_t type = 0;

    explicit ElementBatchRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementBatchRemoved"; }
    KOVREL_RECORD(ElementBatchRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guids", guids);
        v("groupGuid", groupGuid);
        v("type", type);
    }
};

}  // namespace protocol
