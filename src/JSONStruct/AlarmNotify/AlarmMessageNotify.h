#pragma once

// The alarm message notification: one alarm or event with its content (object, device,
// images, alarm-host and access-control details, identity card) and the configuration of
// the event that raised it (cameras, PTZ linkage, broadcasts).

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct ImageGuidInfo : IWebsocketData {
    int32_t imageType = 0;

    explicit ImageGuidInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ImageGuidInfo)
    template <class V>
    void fields(V& v) {
        v("imageType", imageType);
    }
};

// "linkCameraList" is one text, not a list.
struct AlarmHostRelated : IWebsocketData {
    int32_t cidCode = 0;
    int32_t cidEventType = 0;
    int32_t zoneNo = 0;
    std::string zoneName;
    int32_t subsystemNo = 0;
    std::string subsystemName;
    std::string userName;
    int32_t userType = 0;
    std::string linkCameraList;

    explicit AlarmHostRelated(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AlarmHostRelated)
    template <class V>
    void fields(V& v) {
        v("cidCode", cidCode);
        v("cidEventType", cidEventType);
        v("zoneNo", zoneNo);
        v("zoneName", zoneName);
        v("subsystemNo", subsystemNo);
        v("subsystemName", subsystemName);
        v("userName", userName);
        v("userType", userType);
        v("linkCameraList", linkCameraList);
    }
};

struct IdCard : IWebsocketData {
    std::string guid;
    std::string name;
    std::string birth;
    std::string address;
    std::string idNum;
    std::string issuingAuthority;
    std::string startDate;
    std::string endDate;
    int32_t sex = 0;
    int32_t nation = 0;
    int32_t termOfValidity = 0;
    std::string passNo;
    int32_t issueNumber = 0;
    std::string permanentResidenceCardNo;
    std::string nationalityOrAreaCode;
    std::string passportNum;
    std::string englishName;
    std::string pastVersion;

    explicit IdCard(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(IdCard)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("birth", birth);
        v("address", address);
        v("idNum", idNum);
        v("issuingAuthority", issuingAuthority);
        v("startDate", startDate);
        v("endDate", endDate);
        v("sex", sex);
        v("nation", nation);
        v("termOfValidity", termOfValidity);
        v("passNo", passNo);
        v("issueNumber", issueNumber);
        v("permanentResidenceCardNo", permanentResidenceCardNo);
        v("nationalityOrAreaCode", nationalityOrAreaCode);
        v("passportNum", passportNum);
        v("englishName", englishName);
        v("pastVersion", pastVersion);
    }
};

// "Mask" starts at 1. Read and written with "idCard" before "Helmet", although declared
// after it; "orgnization" is the keys' spelling.
struct AccessControlRelated : IWebsocketData {
    std::string cardNo;
    std::string peopleGuid;
    std::string peopleName;
    std::string orgnizationGuid;
    std::string orgnizationName;
    std::string cardReaderGuid;
    std::string cardReaderName;
    std::string doorGuid;
    std::string doorName;
    std::string jobNo;
    std::string temperatureValue;
    int32_t ThermometryUnit = 0;
    int32_t temOver = 0;
    int32_t direction = 0;
    int32_t attendanceStatus = 0;
    int32_t statusValue = 0;
    int32_t eventType = 0;
    int32_t currentVerifyMode = 0;
    int32_t Mask = 1;
    int32_t Helmet = 0;
    IdCard idCard;
    std::string customName;

    explicit AccessControlRelated(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AccessControlRelated)
    template <class V>
    void fields(V& v) {
        v("cardNo", cardNo);
        v("peopleGuid", peopleGuid);
        v("peopleName", peopleName);
        v("orgnizationGuid", orgnizationGuid);
        v("orgnizationName", orgnizationName);
        v("cardReaderGuid", cardReaderGuid);
        v("cardReaderName", cardReaderName);
        v("doorGuid", doorGuid);
        v("doorName", doorName);
        v("jobNo", jobNo);
        v("temperatureValue", temperatureValue);
        v("ThermometryUnit", ThermometryUnit);
        v("temOver", temOver);
        v("direction", direction);
        v("attendanceStatus", attendanceStatus);
        v("statusValue", statusValue);
        v("eventType", eventType);
        v("currentVerifyMode", currentVerifyMode);
        v("Mask", Mask);
        v("idCard", idCard);
        v("Helmet", Helmet);
        v("customName", customName);
    }
};

// Read and written with the preset before the PTZ GUID, although declared after it.
// "RelatedPtzEnableList" is one text, not a list.
struct EventConfig : IWebsocketData {
    int32_t priority = 0;
    std::vector<std::string> cameraGuidList;
    std::string PtzChannel;
    std::string PtzType;
    std::string PtzGuid;
    std::string PtzPreset;
    std::string RelatedPtzEnableList;
    std::vector<std::string> broadcastsGuidList;
    std::vector<std::string> audioFileGuidList;
    int32_t modeBroadcast = 0;
    std::string loopTime;

    explicit EventConfig(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(EventConfig)
    template <class V>
    void fields(V& v) {
        v("priority", priority);
        v("cameraGuidList", cameraGuidList);
        v("PtzChannel", PtzChannel);
        v("PtzType", PtzType);
        v("PtzPreset", PtzPreset);
        v("PtzGuid", PtzGuid);
        v("RelatedPtzEnableList", RelatedPtzEnableList);
        v("broadcastsGuidList", broadcastsGuidList);
        v("audioFileGuidList", audioFileGuidList);
        v("modeBroadcast", modeBroadcast);
        v("loopTime", loopTime);
    }
};

// The times are whole numbers here, not text.
struct AlarmContent : IWebsocketData {
    std::string guid;
    int32_t alarmState = 0;
    int32_t eventType = 0;
    int32_t occurTime = 0;
    int32_t receiveTime = 0;
    int32_t playbackTime = 0;
    std::string detail;
    std::string objectGuid;
    std::string subObjectID;
    int32_t objectType = 0;
    std::string objectName;
    std::string deviceGuid;
    int32_t deviceCategory = 0;
    int32_t deviceType = 0;
    std::string deviceName;
    std::string hddName;
    std::vector<std::string> imageGuidList;
    std::vector<ImageGuidInfo> imageGuidInfoList;
    std::string custom;
    std::string custom2;
    std::string custom3;
    std::string custom4;
    AlarmHostRelated alarmHostRelated;
    AccessControlRelated accessControlRelated;
    std::string BrenikInfo;
    std::string AlarmNickName;
    std::string BrenikMPID;

    explicit AlarmContent(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AlarmContent)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("alarmState", alarmState);
        v("eventType", eventType);
        v("occurTime", occurTime);
        v("receiveTime", receiveTime);
        v("playbackTime", playbackTime);
        v("detail", detail);
        v("objectGuid", objectGuid);
        v("subObjectID", subObjectID);
        v("objectType", objectType);
        v("objectName", objectName);
        v("deviceGuid", deviceGuid);
        v("deviceCategory", deviceCategory);
        v("deviceType", deviceType);
        v("deviceName", deviceName);
        v("hddName", hddName);
        v("imageGuidList", imageGuidList);
        v("imageGuidInfoList", imageGuidInfoList);
        v("custom", custom);
        v("custom2", custom2);
        v("custom3", custom3);
        v("custom4", custom4);
        v("alarmHostRelated", alarmHostRelated);
        v("accessControlRelated", accessControlRelated);
        v("BrenikInfo", BrenikInfo);
        v("AlarmNickName", AlarmNickName);
        v("BrenikMPID", BrenikMPID);
    }
};

// Not the local-procedure-call request of the same name (AlarmMessageRequestData).
struct AlarmMessageNotifyData : IWebsocketData {
    AlarmContent alarmContent;
    EventConfig eventConfig;

    explicit AlarmMessageNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmMessage"; }
    KOVREL_RECORD(AlarmMessageNotifyData)
    template <class V>
    void fields(V& v) {
        v("alarmContent", alarmContent);
        v("eventConfig", eventConfig);
    }
};

}  // namespace protocol
