#pragma once

// Notifications about the card readers, lane controllers, relays, partitions and zones of a
// device.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct CardReaderAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit CardReaderAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardReaderAdded"; }
    KOVREL_RECORD(CardReaderAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct CardReaderRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit CardReaderRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardReaderRemoved"; }
    KOVREL_RECORD(CardReaderRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct CardReaderOnlineStateNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    bool online = false;

    explicit CardReaderOnlineStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardReaderOnlineState"; }
    KOVREL_RECORD(CardReaderOnlineStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("online", online);
    }
};

struct LaneControllerAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit LaneControllerAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "laneControllerAdded"; }
    KOVREL_RECORD(LaneControllerAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct LaneControllerRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit LaneControllerRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "laneControllerRemoved"; }
    KOVREL_RECORD(LaneControllerRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct LaneControllerOnlineStateNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    bool online = false;

    explicit LaneControllerOnlineStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "laneControllerOnlineState"; }
    KOVREL_RECORD(LaneControllerOnlineStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("online", online);
    }
};

struct RelayAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit RelayAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "relayAdded"; }
    KOVREL_RECORD(RelayAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct RelayRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit RelayRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "relayRemoved"; }
    KOVREL_RECORD(RelayRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct RelayOnlineStateNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    bool online = false;

    explicit RelayOnlineStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "relayOnlineState"; }
    KOVREL_RECORD(RelayOnlineStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("online", online);
    }
};

struct PartitionAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit PartitionAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "partitionAdded"; }
    KOVREL_RECORD(PartitionAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct PartitionRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit PartitionRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "partitionRemoved"; }
    KOVREL_RECORD(PartitionRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct PartitionOnlineStateNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    bool online = false;

    explicit PartitionOnlineStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "partitionOnlineState"; }
    KOVREL_RECORD(PartitionOnlineStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("online", online);
    }
};

struct ZoneAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit ZoneAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "zoneAdded"; }
    KOVREL_RECORD(ZoneAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct ZoneRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit ZoneRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "zoneRemoved"; }
    KOVREL_RECORD(ZoneRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct ZoneOnlineStateNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    bool online = false;

    explicit ZoneOnlineStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "zoneOnlineState"; }
    KOVREL_RECORD(ZoneOnlineStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("online", online);
    }
};

struct ZoneNameChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    std::string name;

    explicit ZoneNameChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "zoneNameChanged"; }
    KOVREL_RECORD(ZoneNameChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("name", name);
    }
};

}  // namespace protocol
