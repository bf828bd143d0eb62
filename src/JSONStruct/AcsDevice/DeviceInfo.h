#pragma once

// What an access-control device reports about itself: its device information, its current work
// status, its floor resources, and a few small device commands.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct DvrDeviceInfo : IInboundData {
    int32_t charEncodeType = 0;
    int32_t alarmInPortNum = 0;
    int32_t alarmOutPortNum = 0;
    int32_t chanNum = 0;
    int32_t startChan = 0;
    int32_t digitalChannelNumber = 0;
    int32_t zeroChanNum = 0;
    int32_t voiceInChanNum = 0;
    int32_t startDChan = 0;
    int32_t startDTalkChan = 0;
    int32_t iMultiStreamProto = 0;
    int32_t support = 0;
    int32_t support1 = 0;
    int32_t support2 = 0;
    int32_t support3 = 0;
    int32_t support4 = 0;
    int32_t support5 = 0;
    int32_t support6 = 0;
    int32_t support7 = 0;
    int32_t loginMode = 0;
    int32_t passwordLevel = 0;

    explicit DvrDeviceInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "dvrDeviceInfo"; }
    KOVREL_RECORD(DvrDeviceInfo)
    template <class V>
    void fields(V& v) {
        v("charEncodeType", charEncodeType);
        v("alarmInPortNum", alarmInPortNum);
        v("alarmOutPortNum", alarmOutPortNum);
        v("chanNum", chanNum);
        v("startChan", startChan);
        v("digitalChannelNumber", digitalChannelNumber);
        v("zeroChanNum", zeroChanNum);
        v("voiceInChanNum", voiceInChanNum);
        v("startDChan", startDChan);
        v("startDTalkChan", startDTalkChan);
        v("iMultiStreamProto", iMultiStreamProto);
        v("support", support);
        v("support1", support1);
        v("support2", support2);
        v("support3", support3);
        v("support4", support4);
        v("support5", support5);
        v("support6", support6);
        v("support7", support7);
        v("loginMode", loginMode);
        v("passwordLevel", passwordLevel);
    }
};

struct DvrDeviceCfgInfo : IInboundData {
    int32_t deviceType = 0;
    int32_t deviceClass = 0;
    int32_t startIPAlarmInNo = 0;
    std::string serialNumber;
    std::string deviceSoftwareVersion;

    explicit DvrDeviceCfgInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "dvrDeviceCfgInfo"; }
    KOVREL_RECORD(DvrDeviceCfgInfo)
    template <class V>
    void fields(V& v) {
        v("deviceType", deviceType);
        v("deviceClass", deviceClass);
        v("startIPAlarmInNo", startIPAlarmInNo);
        v("serialNumber", serialNumber);
        v("deviceSoftwareVersion", deviceSoftwareVersion);
    }
};

struct DvrDeviceInfoTotal : IInboundData {
    DvrDeviceInfo dvrDeviceInfo;
    DvrDeviceCfgInfo dvrDeviceCfgInfo;

    explicit DvrDeviceInfoTotal(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "dvrDeviceInfoTotal"; }
    KOVREL_RECORD(DvrDeviceInfoTotal)
    template <class V>
    void fields(V& v) {
        v("dvrDeviceInfo", dvrDeviceInfo);
        v("dvrDeviceCfgInfo", dvrDeviceCfgInfo);
    }
};

// The status document itself, not the work-status capability that shares its name.
struct AcsWorkStatus : IInboundData {
    std::vector<int32_t> doorLockStatus;
    std::vector<int32_t> doorStatus;
    std::vector<int32_t> magneticStatus;
    std::vector<int32_t> caseStatus;
    bool batteryVoltage = false;
    bool batteryLowVoltage = false;
    std::string powerSupplyStatus;
    std::string multiDoorInterlockStatus;
    std::string antiSneakStatus;
    std::string hostAntiDismantleStatus;
    std::string indicatorLightStatus;
    std::vector<int32_t> cardReaderOnlineStatus;
    std::vector<int32_t> cardReaderAntiDismantleStatus;
    std::vector<int32_t> cardReaderVerifyMode;
    std::vector<int32_t> setupAlarmStatus;
    std::vector<int32_t> alarmInStatus;
    std::vector<int32_t> alarmOutStatus;
    int32_t cardNum = 0;
    std::string fireAlarmStatus;
    std::string batteryChargeStatus;
    std::string masterChannelControllerStatus;
    std::string slaveChannelControllerStatus;
    std::string antiSneakServerStatus;

    explicit AcsWorkStatus(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AcsWorkStatus"; }
    KOVREL_RECORD(AcsWorkStatus)
    template <class V>
    void fields(V& v) {
        v("doorLockStatus", doorLockStatus);
        v("doorStatus", doorStatus);
        v("magneticStatus", magneticStatus);
        v("caseStatus", caseStatus);
        v("batteryVoltage", batteryVoltage);
        v("batteryLowVoltage", batteryLowVoltage);
        v("powerSupplyStatus", powerSupplyStatus);
        v("multiDoorInterlockStatus", multiDoorInterlockStatus);
        v("antiSneakStatus", antiSneakStatus);
        v("hostAntiDismantleStatus", hostAntiDismantleStatus);
        v("indicatorLightStatus", indicatorLightStatus);
        v("cardReaderOnlineStatus", cardReaderOnlineStatus);
        v("cardReaderAntiDismantleStatus", cardReaderAntiDismantleStatus);
        v("cardReaderVerifyMode", cardReaderVerifyMode);
        v("setupAlarmStatus", setupAlarmStatus);
        v("alarmInStatus", alarmInStatus);
        v("alarmOutStatus", alarmOutStatus);
        v("cardNum", cardNum);
        v("fireAlarmStatus", fireAlarmStatus);
        v("batteryChargeStatus", batteryChargeStatus);
        v("masterChannelControllerStatus", masterChannelControllerStatus);
        v("slaveChannelControllerStatus", slaveChannelControllerStatus);
        v("antiSneakServerStatus", antiSneakServerStatus);
    }
};

struct ManualCaptureParam : IInboundData {
    int32_t pictureSize = 0;
    int32_t pictureQuality = 0;

    explicit ManualCaptureParam(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "manualCaptureParam"; }
    KOVREL_RECORD(ManualCaptureParam)
    template <class V>
    void fields(V& v) {
        v("pictureSize", pictureSize);
        v("pictureQuality", pictureQuality);
    }
};

struct PictureCondition : IInboundData {
    int32_t channelNo = 0;
    ManualCaptureParam manualCaptureParam;
    std::string picturePath;

    explicit PictureCondition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "pictureCondition"; }
    KOVREL_RECORD(PictureCondition)
    template <class V>
    void fields(V& v) {
        v("channelNo", channelNo);
        v("manualCaptureParam", manualCaptureParam);
        v("picturePath", picturePath);
    }
};

struct FloorRes : IInboundData {
    int32_t floorNum = 0;
    int32_t distractControllerNum = 0;
    int32_t relayNum = 0;
    bool isThroughDoorElevator = false;

    explicit FloorRes(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FloorRes"; }
    KOVREL_RECORD(FloorRes)
    template <class V>
    void fields(V& v) {
        v("floorNum", floorNum);
        v("distractControllerNum", distractControllerNum);
        v("relayNum", relayNum);
        v("isThroughDoorElevator", isThroughDoorElevator);
    }
};

struct ResourceControl : IInboundData {
    int32_t resourceNo = 0;
    std::string command;
    int32_t recvTimeOut = 0;

    explicit ResourceControl(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ResourceControl"; }
    KOVREL_RECORD(ResourceControl)
    template <class V>
    void fields(V& v) {
        v("resourceNo", resourceNo);
        v("command", command);
        v("recvTimeOut", recvTimeOut);
    }
};

struct LoginFailedInfo : IInboundData {
    int32_t supportLock = 0;  // a number, not a flag
    int32_t retryLoginTime = 0;
    int32_t surplusLockTime = 0;

    explicit LoginFailedInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "LoginFailedInfo"; }
    KOVREL_RECORD(LoginFailedInfo)
    template <class V>
    void fields(V& v) {
        v("supportLock", supportLock);
        v("retryLoginTime", retryLoginTime);
        v("surplusLockTime", surplusLockTime);
    }
};

}  // namespace protocol
