#pragma once

// Small notifications about alarms and devices: an image of an alarm, an alarm being
// processed, a card record and the receipt of a notice.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct ImageInfo : IWebsocketData {
    std::string guid;
    std::string alarmGuid;
    std::string url;
    std::string code;
    int32_t occurTime = 0;

    explicit ImageInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ImageInfo)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("alarmGuid", alarmGuid);
        v("url", url);
        v("code", code);
        v("occurTime", occurTime);
    }
};

struct AlarmImageNotifyData : IWebsocketData {
    ImageInfo imageInfo;

    explicit AlarmImageNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmImage"; }
    KOVREL_RECORD(AlarmImageNotifyData)
    template <class V>
    void fields(V& v) {
        v("imageInfo", imageInfo);
    }
};

struct ProcessingInfo : IWebsocketData {
    std::string alarmGuid;
    std::string username;
    std::string time;
    std::string processedInfo;

    explicit ProcessingInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ProcessingInfo)
    template <class V>
    void fields(V& v) {
        v("alarmGuid", alarmGuid);
        v("username", username);
        v("time", time);
        v("processedInfo", processedInfo);
    }
};

// "prosessingAlarm" is the method's spelling; its member key has a "c".
struct ProsessingAlarmNotifyData : IWebsocketData {
    ProcessingInfo processingInfo;

    explicit ProsessingAlarmNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "prosessingAlarm"; }
    KOVREL_RECORD(ProsessingAlarmNotifyData)
    template <class V>
    void fields(V& v) {
        v("processingInfo", processingInfo);
    }
};

struct CardRecordNotifyData : IWebsocketData {
    std::string deviceGuid;
    std::string controlInfo;

    explicit CardRecordNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardRecord"; }
    KOVREL_RECORD(CardRecordNotifyData)
    template <class V>
    void fields(V& v) {
        v("deviceGuid", deviceGuid);
        v("controlInfo", controlInfo);
    }
};

struct NoticeReceiptNotifyData : IWebsocketData {
    std::string deviceGuid;
    std::string noticeId;

    explicit NoticeReceiptNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "noticeReceipt"; }
    KOVREL_RECORD(NoticeReceiptNotifyData)
    template <class V>
    void fields(V& v) {
        v("deviceGuid", deviceGuid);
        v("noticeId", noticeId);
    }
};

}  // namespace protocol
