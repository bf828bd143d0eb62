#pragma once

// An event search on an access-control device: the conditions, the result with the events
// found, one event, and the wrapper of the device's event-search capability.

#include "JSONStruct/AcsCapability/CaptureEventCapability.h"
#include "JSONStruct/Record.h"

namespace protocol {

struct AcsEventCond : IInboundData {
    std::string searchID;
    int32_t searchResultPosition = 0;
    int32_t maxResults = 0;
    int32_t major = 0;
    int32_t minor = 0;
    std::string startTime;
    std::string endTime;
    std::string cardNo;
    std::string name;
    bool picEnable = false;
    int32_t beginSerialNo = 0;
    int32_t endSerialNo = 0;
    std::string employeeNoString;

    explicit AcsEventCond(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AcsEventCond"; }
    KOVREL_RECORD(AcsEventCond)
    template <class V>
    void fields(V& v) {
        v("searchID", searchID)("searchResultPosition", searchResultPosition)(
            "maxResults", maxResults)("major", major)("minor", minor)("startTime", startTime)(
            "endTime", endTime)("cardNo", cardNo)("name", name)("picEnable", picEnable)(
            "beginSerialNo", beginSerialNo)("endSerialNo", endSerialNo)("employeeNoString",
                                                                        employeeNoString);
    }
};

struct FaceTemperatureEventCond : IInboundData {
    std::string searchID;
    int32_t searchResultPosition = 0;
    int32_t maxResults = 0;
    std::string startTime;
    std::string endTime;

    explicit FaceTemperatureEventCond(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FaceTemperatureEventCond"; }
    KOVREL_RECORD(FaceTemperatureEventCond)
    template <class V>
    void fields(V& v) {
        v("searchID", searchID)("searchResultPosition", searchResultPosition)(
            "maxResults", maxResults)("startTime", startTime)("endTime", endTime);
    }
};

struct QRCodeEventCond : IInboundData {
    std::string searchID;
    int32_t searchResultPosition = 0;
    int32_t maxResults = 0;
    std::string startTime;
    std::string endTime;

    explicit QRCodeEventCond(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "QRCodeEventCond"; }
    KOVREL_RECORD(QRCodeEventCond)
    template <class V>
    void fields(V& v) {
        v("searchID", searchID)("searchResultPosition", searchResultPosition)(
            "maxResults", maxResults)("startTime", startTime)("endTime", endTime);
    }
};

struct IDCardInfoEventCond : IInboundData {
    std::string searchID;
    int32_t searchResultPosition = 0;
    int32_t maxResults = 0;
    int32_t majorEventType = 0;
    int32_t subEventType = 0;
    std::string startTime;
    std::string endTime;

    explicit IDCardInfoEventCond(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "IDCardInfoEventCond"; }
    KOVREL_RECORD(IDCardInfoEventCond)
    template <class V>
    void fields(V& v) {
        v("searchID", searchID)("searchResultPosition", searchResultPosition)(
            "maxResults", maxResults)("majorEventType", majorEventType)(
            "subEventType", subEventType)("startTime", startTime)("endTime", endTime);
    }
};

struct Info : IInboundData {
    int32_t major = 0;
    int32_t minor = 0;
    std::string time;
    std::string netUser;
    std::string remoteHostAddr;
    std::string cardNo;
    int32_t cardType = 0;
    int32_t whiteListNo = 0;
    int32_t reportChannel = 0;
    int32_t cardReaderKind = 0;
    int32_t cardReaderNo = 0;
    int32_t doorNo = 0;
    int32_t verifyNo = 0;
    int32_t alarmInNo = 0;
    int32_t alarmOutNo = 0;
    int32_t caseSensorNo = 0;
    int32_t RS485No = 0;
    int32_t multiCardGroupNo = 0;
    int32_t accessChannel = 0;
    int32_t deviceNo = 0;
    int32_t distractControlNo = 0;
    std::string employeeNoString;
    int32_t localControllerID = 0;
    int32_t InternetAccess = 0;
    int32_t type = 0;
    std::string MACAddr;
    int32_t swipeCardType = 0;
    int32_t serialNo = 0;
    int32_t channelControllerID = 0;
    int32_t channelControllerLampID = 0;
    int32_t channelControllerIRAdaptorID = 0;
    int32_t channelControllerIREmitterID = 0;
    std::string userType;
    std::string currentVerifyMode;
    std::string filename;
    std::string picture;
    int32_t attendanceStatus = 0;
    int32_t statusValue = 0;
    int32_t Mask = 0;
    int32_t ThermometryUnit = 0;
    int32_t IsAbnomalTemperature = 0;  // a number, not a flag
    float fX = 0;
    float fY = 0;
    float FaceTemp = 0;
    std::string PictureQRCodeInfo;
    std::string PictureVisibleLightData;
    std::string PictureThermalData;
    std::string RecordStartTime;
    std::string RecordEndTime;
    std::string RecordStatus;

    explicit Info(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "Info"; }
    KOVREL_RECORD(Info)
    template <class V>
    void fields(V& v) {
        v("major", major)("minor", minor)("time", time)("netUser", netUser)(
            "remoteHostAddr", remoteHostAddr)("cardNo", cardNo)("cardType", cardType)(
            "whiteListNo", whiteListNo)("reportChannel", reportChannel)(
            "cardReaderKind", cardReaderKind)("cardReaderNo", cardReaderNo)("doorNo", doorNo)(
            "verifyNo", verifyNo)("alarmInNo", alarmInNo)("alarmOutNo", alarmOutNo)(
            "caseSensorNo", caseSensorNo)("RS485No", RS485No)("multiCardGroupNo", multiCardGroupNo)(
            "accessChannel", accessChannel)("deviceNo", deviceNo)(
            "distractControlNo", distractControlNo)("employeeNoString", employeeNoString)(
            "localControllerID", localControllerID)("InternetAccess", InternetAccess)("type", type)(
            "MACAddr", MACAddr)("swipeCardType", swipeCardType)("serialNo", serialNo)(
            "channelControllerID", channelControllerID)(
            "channelControllerLampID", channelControllerLampID)("channelControllerIRAdaptorID",
                                                                channelControllerIRAdaptorID)(
            "channelControllerIREmitterID", channelControllerIREmitterID)("userType", userType)(
            "currentVerifyMode", currentVerifyMode)("filename", filename)("picture", picture)(
            "attendanceStatus", attendanceStatus)("statusValue", statusValue)("Mask", Mask)(
            "ThermometryUnit", ThermometryUnit)("IsAbnomalTemperature", IsAbnomalTemperature)(
            "fX", fX)("fY", fY)("FaceTemp", FaceTemp)("PictureQRCodeInfo", PictureQRCodeInfo)(
            "PictureVisibleLightData", PictureVisibleLightData)(
            "PictureThermalData", PictureThermalData)("RecordStartTime", RecordStartTime)(
            "RecordEndTime", RecordEndTime)("RecordStatus", RecordStatus);
    }
};

struct AcsEventSearch : IInboundData {
    std::string searchID;
    std::string responseStatusStrg;
    int32_t numOfMatches = 0;
    int32_t totalMatches = 0;
    std::vector<Info> InfoList;

    explicit AcsEventSearch(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AcsEvent"; }
    KOVREL_RECORD(AcsEventSearch)
    template <class V>
    void fields(V& v) {
        v("searchID", searchID)("responseStatusStrg", responseStatusStrg)(
            "numOfMatches", numOfMatches)("totalMatches", totalMatches)("InfoList", InfoList);
    }
};

// Carries the device's event-search capability, which shares its name with the search result.
struct AcsEventData : IInboundData {
    protocol::AcsEvent AcsEvent;

    explicit AcsEventData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AcsEventData"; }
    KOVREL_RECORD(AcsEventData)
    template <class V>
    void fields(V& v) {
        v("AcsEvent", AcsEvent);
    }
};

}  // namespace protocol
