#pragma once

// Notifications about device authentication, terminal screenshots, app downloads, and the
// audio inputs and broadcast resources of devices.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct DeviceAuthenticatingNotifyData : IWebsocketData {
    std::string guid;

    explicit DeviceAuthenticatingNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceAuthenticating"; }
    KOVREL_RECORD(DeviceAuthenticatingNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
    }
};

// "state" is declared first but read and written last.
struct TerminalScreenshotFinishedNotifyData : IWebsocketData {
    int32_t state = 0;
    std::string guid;
    std::string filePath;

    explicit TerminalScreenshotFinishedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "terminalScreenshotFinished"; }
    KOVREL_RECORD(TerminalScreenshotFinishedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("filePath", filePath);
        v("state", state);
    }
};

struct AppDownloadNotifyData : IWebsocketData {
    bool isDownloadSuccess = false;
    int32_t errorCode = 0;
    int32_t uploadState = 0;
    std::string deviceGUID;

    explicit AppDownloadNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "appDownloadNotify"; }
    KOVREL_RECORD(AppDownloadNotifyData)
    template <class V>
    void fields(V& v) {
        v("isDownloadSuccess", isDownloadSuccess);
        v("errorCode", errorCode);
        v("uploadState", uploadState);
        v("deviceGUID", deviceGUID);
    }
};

struct AudioInputAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit AudioInputAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "audioInputAdded"; }
    KOVREL_RECORD(AudioInputAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct AudioInputRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit AudioInputRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "audioInputRemoved"; }
    KOVREL_RECORD(AudioInputRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct AudioInputOnlineStateNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    bool online = false;

    explicit AudioInputOnlineStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "audioInputOnlineState"; }
    KOVREL_RECORD(AudioInputOnlineStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("online", online);
    }
};

struct AudioInputNameChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    std::string name;

    explicit AudioInputNameChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "audioInputNameChanged"; }
    KOVREL_RECORD(AudioInputNameChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("name", name);
    }
};

struct BroadcastAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit BroadcastAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "broadcastAdded"; }
    KOVREL_RECORD(BroadcastAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct BroadcastRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit BroadcastRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "broadcastRemoved"; }
    KOVREL_RECORD(BroadcastRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct BroadcastOnlineStateNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    bool online = false;

    explicit BroadcastOnlineStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "broadcastOnlineState"; }
    KOVREL_RECORD(BroadcastOnlineStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("online", online);
    }
};

struct BroadcastNameChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    std::string name;

    explicit BroadcastNameChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "broadcastNameChanged"; }
    KOVREL_RECORD(BroadcastNameChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("name", name);
    }
};

}  // namespace protocol
