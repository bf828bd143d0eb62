#pragma once

// Notifications about permission downloads, access groups whose devices changed, deleted
// appointments, alarms with their linkage actions, and the pictures of an alarm.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// "accessgroup" is all lower case on the wire.
struct DownloadPermissionNotifyData : IWebsocketData {
    std::string guid;
    std::string accessgroup;
    int32_t result = 0;

    explicit DownloadPermissionNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "downloadPermission"; }
    KOVREL_RECORD(DownloadPermissionNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("accessgroup", accessgroup);
        v("result", result);
    }
};

struct GroupDeviceChangedNotifyData : IWebsocketData {
    std::vector<std::string> accessGroupList;

    explicit GroupDeviceChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "groupDeviceChanged"; }
    KOVREL_RECORD(GroupDeviceChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("accessGroupList", accessGroupList);
    }
};

struct AppointmentDeleteNotifyData : IWebsocketData {
    std::string authCode;

    explicit AppointmentDeleteNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "appointmentDeleted"; }
    KOVREL_RECORD(AppointmentDeleteNotifyData)
    template <class V>
    void fields(V& v) {
        v("authCode", authCode);
    }
};

// The time is text here; "pluseNo" is the key, so spelt, both ways.
struct AlarmInfo : IWebsocketData {
    std::string alarmGuid;
    std::string objectGuid;
    int32_t objectType = 0;
    std::string objectName;
    std::string deviceGuid;
    int32_t deviceCategory = 0;
    std::string deviceName;
    std::string occurTime;
    int32_t alarmType = 0;
    std::string alarmDetailInfo;
    int32_t pluseNo = 0;
    int32_t alarmState = 0;

    explicit AlarmInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AlarmInfo)
    template <class V>
    void fields(V& v) {
        v("alarmGuid", alarmGuid);
        v("objectGuid", objectGuid);
        v("objectType", objectType);
        v("objectName", objectName);
        v("deviceGuid", deviceGuid);
        v("deviceCategory", deviceCategory);
        v("deviceName", deviceName);
        v("occurTime", occurTime);
        v("alarmType", alarmType);
        v("alarmDetailInfo", alarmDetailInfo);
        v("pluseNo", pluseNo);
        v("alarmState", alarmState);
    }
};

struct LinkAction : IWebsocketData {
    bool enable = false;
    bool voice = false;
    int32_t voiceNo = 0;
    bool email = false;
    bool image = false;
    bool emap = false;
    bool wall = false;
    std::vector<std::string> cameraGuidList;

    explicit LinkAction(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(LinkAction)
    template <class V>
    void fields(V& v) {
        v("enable", enable);
        v("voice", voice);
        v("voiceNo", voiceNo);
        v("email", email);
        v("image", image);
        v("emap", emap);
        v("wall", wall);
        v("cameraGuidList", cameraGuidList);
    }
};

struct AlarmMsgNotifyData : IWebsocketData {
    AlarmInfo alarmInfo;
    LinkAction linkAction;

    explicit AlarmMsgNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmMsg"; }
    KOVREL_RECORD(AlarmMsgNotifyData)
    template <class V>
    void fields(V& v) {
        v("alarmInfo", alarmInfo);
        v("linkAction", linkAction);
    }
};

// "pulseNo" here, where AlarmInfo has "pluseNo".
struct AlarmPicUrlNotifyData : IWebsocketData {
    std::string alarmGuid;
    int32_t pulseNo = 0;
    std::string code = "0-0";
    std::string cameraGuid;
    std::vector<std::string> pictureUrlList;

    explicit AlarmPicUrlNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmPicUrl"; }
    KOVREL_RECORD(AlarmPicUrlNotifyData)
    template <class V>
    void fields(V& v) {
        v("alarmGuid", alarmGuid);
        v("pulseNo", pulseNo);
        v("code", code);
        v("cameraGuid", cameraGuid);
        v("pictureUrlList", pictureUrlList);
    }
};

}  // namespace protocol
