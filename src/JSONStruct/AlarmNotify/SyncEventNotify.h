#pragma once

// The event synchronisation notification: the alarm message's shape in a reduced form,
// in record types of its own under keys of its own.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct SyncEventHostRelated : IWebsocketData {
    int32_t cidCode = 0;
    int32_t cidEventType = 0;
    int32_t zoneNo = 0;
    std::string zoneName;
    int32_t subsystemNo = 0;
    std::string subsystemName;
    std::string userName;
    int32_t userType = 0;

    explicit SyncEventHostRelated(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SyncEventHostRelated)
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
    }
};

struct SyncEventIdCard : IWebsocketData {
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

    explicit SyncEventIdCard(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SyncEventIdCard)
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
    }
};

struct SyncAccessControlRelated : IWebsocketData {
    std::string cardNo;
    std::string peopleGuid;
    std::string peopleName;
    std::string orgnizationGuid;
    std::string orgnizationName;
    std::string cardReaderGuid;
    std::string cardReaderName;
    std::string doorGuid;
    std::string doorName;
    int32_t direction = 0;
    int32_t attendanceStatus = 0;
    int32_t statusValue = 0;
    int32_t eventType = 0;
    SyncEventIdCard syncEventIdCard;

    explicit SyncAccessControlRelated(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SyncAccessControlRelated)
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
        v("direction", direction);
        v("attendanceStatus", attendanceStatus);
        v("statusValue", statusValue);
        v("eventType", eventType);
        v("syncEventIdCard", syncEventIdCard);
    }
};

struct SyncEventConfig : IWebsocketData {
    int32_t priority = 0;
    std::vector<std::string> cameraGuidList;

    explicit SyncEventConfig(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SyncEventConfig)
    template <class V>
    void fields(V& v) {
        v("priority", priority);
        v("cameraGuidList", cameraGuidList);
    }
};

struct SyncEventContent : IWebsocketData {
    std::string guid;
    int32_t alarmState = 0;
    int32_t eventType = 0;
    int32_t occurTime = 0;
    int32_t receiveTime = 0;
    std::string detail;
    std::string objectGuid;
    int32_t objectType = 0;
    std::string objectName;
    std::string deviceGuid;
    int32_t deviceCategory = 0;
    std::string deviceName;
    std::string hddName;
    std::vector<std::string> imageGuidList;
    std::string custom;
    std::string custom2;
    SyncEventHostRelated syncEventHostRelated;
    SyncAccessControlRelated syncAccessControlRelated;

    explicit SyncEventContent(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SyncEventContent)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("alarmState", alarmState);
        v("eventType", eventType);
        v("occurTime", occurTime);
        v("receiveTime", receiveTime);
        v("detail", detail);
        v("objectGuid", objectGuid);
        v("objectType", objectType);
        v("objectName", objectName);
        v("deviceGuid", deviceGuid);
        v("deviceCategory", deviceCategory);
        v("deviceName", deviceName);
        v("hddName", hddName);
        v("imageGuidList", imageGuidList);
        v("custom", custom);
        v("custom2", custom2);
        v("syncEventHostRelated", syncEventHostRelated);
        v("syncAccessControlRelated", syncAccessControlRelated);
    }
};

struct SyncEventMessageNotifyData : IWebsocketData {
    SyncEventContent syncEventContent;
    SyncEventConfig syncEventConfig;

    explicit SyncEventMessageNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "syncEventMessage"; }
    KOVREL_RECORD(SyncEventMessageNotifyData)
    template <class V>
    void fields(V& v) {
        v("syncEventContent", syncEventContent);
        v("syncEventConfig", syncEventConfig);
    }
};

}  // namespace protocol
