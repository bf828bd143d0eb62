#pragma once

// Notifications about stream media servers, resource names, video intercom events and cloud P2P
// accounts.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct SmsAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string alias;
    std::string address;
    int32_t port = 0;

    explicit SmsAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "smsAdded"; }
    KOVREL_RECORD(SmsAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("alias", alias);
        v("address", address);
        v("port", port);
    }
};

struct SmsModifiedNotifyData : IWebsocketData {
    std::string guid;
    std::string alias;
    std::string address;
    int32_t port = 0;

    explicit SmsModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "smsModified"; }
    KOVREL_RECORD(SmsModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("alias", alias);
        v("address", address);
        v("port", port);
    }
};

struct SmsRemovedNotifyData : IWebsocketData {
    std::string guid;

    explicit SmsRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "smsRemoved"; }
    KOVREL_RECORD(SmsRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
    }
};

struct AlarmOutputOnlineStateNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    bool online = false;

    explicit AlarmOutputOnlineStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmOutputOnlineState"; }
    KOVREL_RECORD(AlarmOutputOnlineStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("online", online);
    }
};

struct AlarmOutputNameChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    std::string name;

    explicit AlarmOutputNameChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmOutputNameChanged"; }
    KOVREL_RECORD(AlarmOutputNameChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("name", name);
    }
};

struct CardReaderNameChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    std::string name;

    explicit CardReaderNameChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardReaderNameChanged"; }
    KOVREL_RECORD(CardReaderNameChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("name", name);
    }
};

struct DoorNameChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    std::string name;

    explicit DoorNameChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "doorNameChanged"; }
    KOVREL_RECORD(DoorNameChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("name", name);
    }
};

struct PartitionNameChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    std::string name;

    explicit PartitionNameChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "partitionNameChanged"; }
    KOVREL_RECORD(PartitionNameChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("name", name);
    }
};

struct VideoIntercomNotifyData : IWebsocketData {
    std::string guid;
    int32_t userID = -1;
    int32_t handle = -1;
    int32_t cmdType = -1;
    int32_t periodNo = 0;
    int32_t buildNo = 0;
    int32_t unitNo = 0;
    int32_t floorNo = 0;
    int32_t roomNo = 0;

    explicit VideoIntercomNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "videoIntercomNotify"; }
    KOVREL_RECORD(VideoIntercomNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("userID", userID);
        v("handle", handle);
        v("cmdType", cmdType);
        v("periodNo", periodNo);
        v("buildNo", buildNo);
        v("unitNo", unitNo);
        v("floorNo", floorNo);
        v("roomNo", roomNo);
    }
};

// The token is carried as the service sent it; nothing here logs it.
struct CloudP2PLoginNotifyData : IWebsocketData {
    std::string name;
    std::string accessToken;
    std::string areaDomain;

    explicit CloudP2PLoginNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CloudP2PLogin"; }
    KOVREL_RECORD(CloudP2PLoginNotifyData)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("accessToken", accessToken);
        v("areaDomain", areaDomain);
    }
};

// No members: it reads nothing and writes an empty object.
struct CloudP2PLogoutNotifyData : IWebsocketData {
    explicit CloudP2PLogoutNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CloudP2PLogout"; }
    KOVREL_RECORD(CloudP2PLogoutNotifyData)
    template <class V>
    void fields(V&) {}
};

}  // namespace protocol
