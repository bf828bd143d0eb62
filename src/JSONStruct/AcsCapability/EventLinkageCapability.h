#pragma once

// The event-linkage capability: which linkage actions a device ties to its events, its card
// readers' capture and alarm-output capabilities, and its events.

#include <vector>

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>

namespace protocol {

// The "isSupport…" leaves are option texts listing the allowed values, not flags.
// clang-format off
struct SupportMode : capability::Option { KOVREL_CAPABILITY_NAME("supportMode") };
struct IsSupportMainDevBuzzer : capability::Option { KOVREL_CAPABILITY_NAME("isSupportMainDevBuzzer") };
struct IsSupportReaderBuzzer : capability::Option { KOVREL_CAPABILITY_NAME("isSupportReaderBuzzer") };
struct IsSupportCapture : capability::Option { KOVREL_CAPABILITY_NAME("isSupportCapture") };
struct IsSupportAlarmOut : capability::Option { KOVREL_CAPABILITY_NAME("isSupportAlarmOut") };
struct IsSupportDoor : capability::Option { KOVREL_CAPABILITY_NAME("isSupportDoor") };
struct IsSupportRecordVideo : capability::Option { KOVREL_CAPABILITY_NAME("isSupportRecordVideo") };
struct IsSupportAlarmOutClose : capability::Option { KOVREL_CAPABILITY_NAME("isSupportAlarmOutClose") };
struct IsSupportAlarmInSetup : capability::Option { KOVREL_CAPABILITY_NAME("isSupportAlarmInSetup") };
struct IsSupportAlarmInClose : capability::Option { KOVREL_CAPABILITY_NAME("isSupportAlarmInClose") };
struct IsSupportMainDevStopBuzzer : capability::Option { KOVREL_CAPABILITY_NAME("isSupportMainDevStopBuzzer") };
struct IsSupportReaderStopBuzzer : capability::Option { KOVREL_CAPABILITY_NAME("isSupportReaderStopBuzzer") };
struct AudioDisplayMode : capability::Option { KOVREL_CAPABILITY_NAME("audioDisplayMode") };
struct AudioDisplayID : capability::Range { KOVREL_CAPABILITY_NAME("audioDisplayID") };
struct ReaderCapturePic : capability::Option { KOVREL_CAPABILITY_NAME("readerCapturePicOpt") };
struct ReaderAlarmOutIDCap : capability::Range { KOVREL_CAPABILITY_NAME("readerAlarmout") };
struct AlarmOutCapJson : capability::Range { KOVREL_CAPABILITY_NAME("alarmOut") };
struct AlarmOutCloseCapJson : capability::Range { KOVREL_CAPABILITY_NAME("alarmOutClose") };
// clang-format on

// Counted range leaf: a count beside the bounds, each key read on its own.
struct ReaderCapturePicCapJson : IInboundData {
    int32_t size = 0;
    int32_t min = 0;
    int32_t max = 0;

    explicit ReaderCapturePicCapJson(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "readerCapturePic"; }
    KOVREL_RECORD(ReaderCapturePicCapJson)
    template <class V>
    void fields(V& v) {
        v("size", size);
        v("min", min);
        v("max", max);
    }
};

// The alarm-output capability of one card reader, an element of "ReaderAlarmoutList".
struct ReaderAlarmOutCapJson : IInboundData {
    std::string readerID;
    AlarmOutCapJson alarmOut;
    AlarmOutCloseCapJson alarmOutClose;

    explicit ReaderAlarmOutCapJson(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ReaderAlarmout"; }
    KOVREL_RECORD(ReaderAlarmOutCapJson)
    template <class V>
    void fields(V& v) {
        v("readerID", readerID);
        v("alarmOut", alarmOut);
        v("alarmOutClose", alarmOutClose);
    }
};

// One event that linkage can be attached to, an element of "EventList".
struct Event : IInboundData {
    std::string Index;
    std::string mainEventName;
    std::vector<std::string> SubEventNameList;

    explicit Event(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "Event"; }
    KOVREL_RECORD(Event)
    template <class V>
    void fields(V& v) {
        v("Index", Index);
        v("mainEventName", mainEventName);
        v("SubEventNameList", SubEventNameList);
    }
};

struct EventLinkage : IInboundData {
    std::string maxEventNum;
    SupportMode supportMode;
    IsSupportMainDevBuzzer isSupportMainDevBuzzer;
    IsSupportReaderBuzzer isSupportReaderBuzzer;
    IsSupportCapture isSupportCapture;
    IsSupportAlarmOut isSupportAlarmOut;
    IsSupportDoor isSupportDoor;
    IsSupportRecordVideo isSupportRecordVideo;
    IsSupportAlarmOutClose isSupportAlarmOutClose;
    IsSupportAlarmInSetup isSupportAlarmInSetup;
    IsSupportAlarmInClose isSupportAlarmInClose;
    IsSupportMainDevStopBuzzer isSupportMainDevStopBuzzer;
    IsSupportReaderStopBuzzer isSupportReaderStopBuzzer;
    AudioDisplayMode audioDisplayMode;
    AudioDisplayID audioDisplayID;
    std::string isNotSupportOpenDoor;
    std::string isNotSupportCloseDoor;
    std::string isNotSupportNormalOpen;
    std::string isNotSupportNormalClose;
    std::string isNotSupportAlarmout;
    std::string isNotSupportCapturePic;
    std::string isNotSupportMainDevBuzzer;
    std::string isNotSupportReaderBuzzer;
    std::string purePwdVerifyEnable;
    std::vector<Event> EventList;
    ReaderCapturePicCapJson readerCapturePic;
    ReaderCapturePic readerCapturePicOpt;
    ReaderAlarmOutIDCap readerAlarmout;
    std::vector<ReaderAlarmOutCapJson> ReaderAlarmoutList;

    explicit EventLinkage(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "EventLinkage"; }
    KOVREL_RECORD(EventLinkage)
    // Both ways "EventList" comes last; reading also takes "isSupportRecordVideo" third.
    template <class V>
    void fields(V& v) {
        head(v);
        buzzerToDoor(v);
        v("isSupportRecordVideo", isSupportRecordVideo);
        rest(v);
    }
    template <class V>
    void readFields(V& v) {
        head(v);
        v("isSupportRecordVideo", isSupportRecordVideo);
        buzzerToDoor(v);
        rest(v);
    }
    template <class V>
    void head(V& v) {
        v("maxEventNum", maxEventNum);
        v("supportMode", supportMode);
    }
    template <class V>
    void buzzerToDoor(V& v) {
        v("isSupportMainDevBuzzer", isSupportMainDevBuzzer);
        v("isSupportReaderBuzzer", isSupportReaderBuzzer);
        v("isSupportCapture", isSupportCapture);
        v("isSupportAlarmOut", isSupportAlarmOut);
        v("isSupportDoor", isSupportDoor);
    }
    template <class V>
    void rest(V& v) {
        v("isSupportAlarmOutClose", isSupportAlarmOutClose);
        v("isSupportAlarmInSetup", isSupportAlarmInSetup);
        v("isSupportAlarmInClose", isSupportAlarmInClose);
        v("isSupportMainDevStopBuzzer", isSupportMainDevStopBuzzer);
        v("isSupportReaderStopBuzzer", isSupportReaderStopBuzzer);
        v("audioDisplayMode", audioDisplayMode);
        v("audioDisplayID", audioDisplayID);
        v("isNotSupportOpenDoor", isNotSupportOpenDoor);
        v("isNotSupportCloseDoor", isNotSupportCloseDoor);
        v("isNotSupportNormalOpen", isNotSupportNormalOpen);
        v("isNotSupportNormalClose", isNotSupportNormalClose);
        v("isNotSupportAlarmout", isNotSupportAlarmout);
        v("isNotSupportCapturePic", isNotSupportCapturePic);
        v("isNotSupportMainDevBuzzer", isNotSupportMainDevBuzzer);
        v("isNotSupportReaderBuzzer", isNotSupportReaderBuzzer);
        v("purePwdVerifyEnable", purePwdVerifyEnable);
        v("readerCapturePic", readerCapturePic);
        v("readerCapturePicOpt", readerCapturePicOpt);
        v("readerAlarmout", readerAlarmout);
        v("ReaderAlarmoutList", ReaderAlarmoutList);
        v("EventList", EventList);
    }
};

}  // namespace protocol
