#pragma once

// Notifications about the alarm inputs, alarm outputs, radars and doors of a device.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct AlarmInputAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit AlarmInputAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmInputAdded"; }
    KOVREL_RECORD(AlarmInputAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct AlarmInputRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit AlarmInputRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmInputRemoved"; }
    KOVREL_RECORD(AlarmInputRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct AlarmInputOnlineStateNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    bool online = false;

    explicit AlarmInputOnlineStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmInputOnlineState"; }
    KOVREL_RECORD(AlarmInputOnlineStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("online", online);
    }
};

struct AlarmInputNameChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    std::string name;
    std::string nameWithDevice;
    std::string oldNameWithDevice;

    explicit AlarmInputNameChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmInputNameChanged"; }
    KOVREL_RECORD(AlarmInputNameChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("name", name);
        v("nameWithDevice", nameWithDevice);
        v("oldNameWithDevice", oldNameWithDevice);
    }
};

struct AlarmInputNoChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    int32_t alarmInputNo = 0;

    explicit AlarmInputNoChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmInputNoChanged"; }
    KOVREL_RECORD(AlarmInputNoChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("alarmInputNo", alarmInputNo);
    }
};

struct AlarmOutputAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit AlarmOutputAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmOutputAdded"; }
    KOVREL_RECORD(AlarmOutputAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct AlarmOutputRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit AlarmOutputRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmOutputRemoved"; }
    KOVREL_RECORD(AlarmOutputRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct RadarAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit RadarAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "radarAdded"; }
    KOVREL_RECORD(RadarAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct RadarRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit RadarRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "radarRemoved"; }
    KOVREL_RECORD(RadarRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct RadarOnlineStateNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    bool online = false;

    explicit RadarOnlineStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "radarOnlineState"; }
    KOVREL_RECORD(RadarOnlineStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("online", online);
    }
};

struct RadarNameChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    std::string name;

    explicit RadarNameChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "radarNameChanged"; }
    KOVREL_RECORD(RadarNameChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("name", name);
    }
};

struct DoorAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit DoorAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "doorAdded"; }
    KOVREL_RECORD(DoorAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct DoorRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit DoorRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "doorRemoved"; }
    KOVREL_RECORD(DoorRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct DoorOnlineStateNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    bool online = false;

    explicit DoorOnlineStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "doorOnlineState"; }
    KOVREL_RECORD(DoorOnlineStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("online", online);
    }
};

}  // namespace protocol
