#pragma once

// The payloads of the local procedure calls between the client's processes about guarding
// devices, capturing a camera picture, passing a device-SDK call through for an alarm event,
// alarm messages and pictures, and a window's status.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct DevGuard : ILPCData {
    std::string deviceGuid;
    bool autoGuard = false;

    explicit DevGuard(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DevGuard)
    template <class V>
    void fields(V& v) {
        v("deviceGuid", deviceGuid);
        v("autoGuard", autoGuard);
    }
};

struct DeviceGuardRequestData : ILPCData {
    std::vector<DevGuard> devGuardList;

    explicit DeviceGuardRequestData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceGuard"; }
    KOVREL_RECORD(DeviceGuardRequestData)
    template <class V>
    void fields(V& v) {
        v("devGuardList", devGuardList);
    }
};

// "errorCode" is text here, unlike the envelope's number.
struct GuardResp : ILPCData {
    std::string deviceGuid;
    bool onGuard = false;
    std::string errorCode;

    explicit GuardResp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(GuardResp)
    template <class V>
    void fields(V& v) {
        v("deviceGuid", deviceGuid);
        v("onGuard", onGuard);
        v("errorCode", errorCode);
    }
};

struct DeviceGuardResponseData : ILPCData {
    std::vector<GuardResp> guardRespList;

    explicit DeviceGuardResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceGuard"; }
    KOVREL_RECORD(DeviceGuardResponseData)
    template <class V>
    void fields(V& v) {
        v("guardRespList", guardRespList);
    }
};

struct GuardDevice : ILPCData {
    std::string deviceGuid;
    std::string deviceName;
    int32_t deviceCategory = 0;
    bool autoGuard = false;
    bool guard = false;
    std::string errorCode;
    std::string componentId;

    explicit GuardDevice(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(GuardDevice)
    template <class V>
    void fields(V& v) {
        v("deviceGuid", deviceGuid);
        v("deviceName", deviceName);
        v("deviceCategory", deviceCategory);
        v("autoGuard", autoGuard);
        v("guard", guard);
        v("errorCode", errorCode);
        v("componentId", componentId);
    }
};

struct GetGuardDevicesResponseData : ILPCData {
    std::vector<GuardDevice> guardDeviceList;

    explicit GetGuardDevicesResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "getGuardDevices"; }
    KOVREL_RECORD(GetGuardDevicesResponseData)
    template <class V>
    void fields(V& v) {
        v("guardDeviceList", guardDeviceList);
    }
};

struct CameraCaptureRequestData : ILPCData {
    std::string cameraGuid;

    explicit CameraCaptureRequestData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cameraCapture"; }
    KOVREL_RECORD(CameraCaptureRequestData)
    template <class V>
    void fields(V& v) {
        v("cameraGuid", cameraGuid);
    }
};

struct CameraCaptureResponseData : ILPCData {
    std::string pictureUrl;

    explicit CameraCaptureResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cameraCapture"; }
    KOVREL_RECORD(CameraCaptureResponseData)
    template <class V>
    void fields(V& v) {
        v("pictureUrl", pictureUrl);
    }
};

// The buffers travel as their Zore64 text, neither decoded nor checked here. The factory
// also creates this record for "videoParamChanged" and "stopVideoVoiceTalk"; it keeps its own name.
struct AlarmEventSDKPassRequestData : ILPCData {
    std::string func;
    std::string deviceGuid;
    int32_t commandType = 0;
    int32_t channelNo = 0;
    std::string inBufferZore64;

    explicit AlarmEventSDKPassRequestData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmEventSDKPass"; }
    KOVREL_RECORD(AlarmEventSDKPassRequestData)
    template <class V>
    void fields(V& v) {
        v("func", func);
        v("deviceGuid", deviceGuid);
        v("commandType", commandType);
        v("channelNo", channelNo);
        v("inBufferZore64", inBufferZore64);
    }
};

struct AlarmEventSDKPassResponseData : ILPCData {
    std::string outBufferZore64;

    explicit AlarmEventSDKPassResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmEventSDKPass"; }
    KOVREL_RECORD(AlarmEventSDKPassResponseData)
    template <class V>
    void fields(V& v) {
        v("outBufferZore64", outBufferZore64);
    }
};

// The keys of AlarmInfo in another order, with the cameras; not the notification of the
// same name (AlarmMessageNotifyData).
struct AlarmMessageRequestData : ILPCData {
    std::string alarmGuid;
    std::string objectGuid;
    int32_t objectType = 0;
    std::string objectName;
    std::string deviceGuid;
    int32_t deviceCategory = 0;
    std::string deviceName;
    int32_t alarmType = 0;
    int32_t pluseNo = 0;
    int32_t alarmState = 0;
    std::string alarmDetailInfo;
    std::string occurTime;
    std::vector<std::string> cameraGuidList;

    explicit AlarmMessageRequestData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmMessage"; }
    KOVREL_RECORD(AlarmMessageRequestData)
    template <class V>
    void fields(V& v) {
        v("alarmGuid", alarmGuid);
        v("objectGuid", objectGuid);
        v("objectType", objectType);
        v("objectName", objectName);
        v("deviceGuid", deviceGuid);
        v("deviceCategory", deviceCategory);
        v("deviceName", deviceName);
        v("alarmType", alarmType);
        v("pluseNo", pluseNo);
        v("alarmState", alarmState);
        v("alarmDetailInfo", alarmDetailInfo);
        v("occurTime", occurTime);
        v("cameraGuidList", cameraGuidList);
    }
};

struct AlarmPictureRequestData : ILPCData {
    std::string alarmGuid;
    int32_t pulseNo = 0;
    std::string cameraGuid;
    std::vector<std::string> pictureUrlList;

    explicit AlarmPictureRequestData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmPicture"; }
    KOVREL_RECORD(AlarmPictureRequestData)
    template <class V>
    void fields(V& v) {
        v("alarmGuid", alarmGuid);
        v("pulseNo", pulseNo);
        v("cameraGuid", cameraGuid);
        v("pictureUrlList", pictureUrlList);
    }
};

struct FrameWindStatusNotifyRequestData : ILPCData {
    int32_t behaviour = 0;
    std::string windName;
    int32_t windLevel = 0;

    explicit FrameWindStatusNotifyRequestData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "frameWindStatusNotify"; }
    KOVREL_RECORD(FrameWindStatusNotifyRequestData)
    template <class V>
    void fields(V& v) {
        v("behaviour", behaviour);
        v("windName", windName);
        v("windLevel", windLevel);
    }
};

}  // namespace protocol
