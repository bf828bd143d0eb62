#pragma once

// An event search on an access-control device: the conditions, the result with the events
// found, one event, and the wrapper of the device's event-search capability.

#include <Kovrel/JSONStruct/AcsCapability/CaptureEventCapability.h>
#include <Kovrel/JSONStruct/Record.h>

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
        v("searchID", searchID);
        v("searchResultPosition", searchResultPosition);
        v("maxResults", maxResults);
        v("major", major);
        v("minor", minor);
        v("startTime", startTime);
        v("endTime", endTime);
        v("cardNo", cardNo);
        v("name", name);
        v("picEnable", picEnable);
        v("beginSerialNo", beginSerialNo);
        v("endSerialNo", endSerialNo);
        v("employeeNoString", employeeNoString);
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
        v("searchID", searchID);
        v("searchResultPosition", searchResultPosition);
        v("maxResults", maxResults);
        v("startTime", startTime);
        v("endTime", endTime);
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
        v("searchID", searchID);
        v("searchResultPosition", searchResultPosition);
        v("maxResults", maxResults);
        v("startTime", startTime);
        v("endTime", endTime);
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
        v("searchID", searchID);
        v("searchResultPosition", searchResultPosition);
        v("maxResults", maxResults);
        v("majorEventType", majorEventType);
        v("subEventType", subEventType);
        v("startTime", startTime);
        v("endTime", endTime);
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
        v("major", major);
        v("minor", minor);
        v("time", time);
        v("netUser", netUser);
        v("remoteHostAddr", remoteHostAddr);
        v("cardNo", cardNo);
        v("cardType", cardType);
        v("whiteListNo", whiteListNo);
        v("reportChannel", reportChannel);
        v("cardReaderKind", cardReaderKind);
        v("cardReaderNo", cardReaderNo);
        v("doorNo", doorNo);
        v("verifyNo", verifyNo);
        v("alarmInNo", alarmInNo);
        v("alarmOutNo", alarmOutNo);
        v("caseSensorNo", caseSensorNo);
        v("RS485No", RS485No);
        v("multiCardGroupNo", multiCardGroupNo);
        v("accessChannel", accessChannel);
        v("deviceNo", deviceNo);
        v("distractControlNo", distractControlNo);
        v("employeeNoString", employeeNoString);
        v("localControllerID", localControllerID);
        v("InternetAccess", InternetAccess);
        v("type", type);
        v("MACAddr", MACAddr);
        v("swipeCardType", swipeCardType);
        v("serialNo", serialNo);
        v("channelControllerID", channelControllerID);
        v("channelControllerLampID", channelControllerLampID);
        v("channelControllerIRAdaptorID", channelControllerIRAdaptorID);
        v("channelControllerIREmitterID", channelControllerIREmitterID);
        v("userType", userType);
        v("currentVerifyMode", currentVerifyMode);
        v("filename", filename);
        v("picture", picture);
        v("attendanceStatus", attendanceStatus);
        v("statusValue", statusValue);
        v("Mask", Mask);
        v("ThermometryUnit", ThermometryUnit);
        v("IsAbnomalTemperature", IsAbnomalTemperature);
        v("fX", fX);
        v("fY", fY);
        v("FaceTemp", FaceTemp);
        v("PictureQRCodeInfo", PictureQRCodeInfo);
        v("PictureVisibleLightData", PictureVisibleLightData);
        v("PictureThermalData", PictureThermalData);
        v("RecordStartTime", RecordStartTime);
        v("RecordEndTime", RecordEndTime);
        v("RecordStatus", RecordStatus);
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
        v("searchID", searchID);
        v("responseStatusStrg", responseStatusStrg);
        v("numOfMatches", numOfMatches);
        v("totalMatches", totalMatches);
        v("InfoList", InfoList);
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
