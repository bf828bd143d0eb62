#pragma once

// Notifications about media groups and the media elements (files) that belong to them.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct MediaGroupAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string name;
    int32_t sequence = 0;

    explicit MediaGroupAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "mediaGroupAdded"; }
    KOVREL_RECORD(MediaGroupAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("sequence", sequence);
    }
};

struct MediaGroupRemovedNotifyData : IWebsocketData {
    std::string guid;

    explicit MediaGroupRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "mediaGroupRemoved"; }
    KOVREL_RECORD(MediaGroupRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
    }
};

struct MediaGroupNameChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string name;

    explicit MediaGroupNameChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "mediaGroupNameChanged"; }
    KOVREL_RECORD(MediaGroupNameChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
    }
};

struct MediaElementAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;
    std::string name;
    int32_t sequence = 0;
    int32_t type = 0;
    std::string filePath;
    int32_t fileSize = 0;
    int32_t duration = 0;

    explicit MediaElementAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "mediaElementAdded"; }
    KOVREL_RECORD(MediaElementAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
        v("name", name);
        v("sequence", sequence);
        v("type", type);
        v("filePath", filePath);
        v("fileSize", fileSize);
        v("duration", duration);
    }
};

struct MediaElementNameChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;
    std::string name;
    int32_t type = 0;

    explicit MediaElementNameChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "mediaElementNameChanged"; }
    KOVREL_RECORD(MediaElementNameChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
        v("name", name);
        v("type", type);
    }
};

struct MediaElementRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string groupGuid;
    int32_t type = 0;

    explicit MediaElementRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "mediaElementRemoved"; }
    KOVREL_RECORD(MediaElementRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("groupGuid", groupGuid);
        v("type", type);
    }
};

}  // namespace protocol
