#pragma once

// Notifications about download tasks. The factory creates none of them.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// "filesize" keeps sizes beyond 32 bits.
struct DownloadTaskAddNotifyData : IWebsocketData {
    std::string guid;
    std::string component;
    std::string name;
    int32_t taskType = 0;
    int32_t progress = 0;
    int32_t status = 0;
    std::string filepath;
    int64_t filesize = 0;
    int32_t firstErrorCode = 0;
    int32_t secondErrorCode = 0;

    explicit DownloadTaskAddNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "downloadTaskAdded"; }
    KOVREL_RECORD(DownloadTaskAddNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("component", component);
        v("name", name);
        v("taskType", taskType);
        v("progress", progress);
        v("status", status);
        v("filepath", filepath);
        v("filesize", filesize);
        v("firstErrorCode", firstErrorCode);
        v("secondErrorCode", secondErrorCode);
    }
};

struct DownloadTaskRemoveNotifyData : IWebsocketData {
    std::string guid;

    explicit DownloadTaskRemoveNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "downloadTaskRemoved"; }
    KOVREL_RECORD(DownloadTaskRemoveNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
    }
};

struct DownloadTaskUpdateNotifyData : IWebsocketData {
    int32_t notifyIndex = 0;
    std::string guid;
    int32_t progress = 0;
    int32_t status = 0;
    std::string filepath;
    int64_t filesize = 0;
    int32_t firstErrorCode = 0;
    int32_t secondErrorCode = 0;

    explicit DownloadTaskUpdateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "downloadTaskUpdate"; }
    KOVREL_RECORD(DownloadTaskUpdateNotifyData)
    template <class V>
    void fields(V& v) {
        v("notifyIndex", notifyIndex);
        v("guid", guid);
        v("progress", progress);
        v("status", status);
        v("filepath", filepath);
        v("filesize", filesize);
        v("firstErrorCode", firstErrorCode);
        v("secondErrorCode", secondErrorCode);
    }
};

}  // namespace protocol
