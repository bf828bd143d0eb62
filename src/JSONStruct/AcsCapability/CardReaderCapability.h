#pragma once

// The card-reader configuration capability document and its forty leaves: for the parameters of
// the card-reader configuration document, the range or the values that the device allows.

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>

namespace protocol {

// clang-format off
struct CardReaderNoCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("cardReaderNo") };
struct OkLedPolarityCap : capability::AttrOption { KOVREL_CAPABILITY_NAME("okLedPolarity") };
struct ErrorLedPolarityCap : capability::AttrOption { KOVREL_CAPABILITY_NAME("errorLedPolarity") };
struct BuzzerPolarityCap : capability::AttrOption { KOVREL_CAPABILITY_NAME("buzzerPolarity") };
struct SwipeIntervalCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("swipeInterval") };
struct PressTimeoutCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("pressTimeout") };
struct MaxReadCardFailNumCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("maxReadCardFailNum") };
struct OfflineCheckTimeCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("offlineCheckTime") };
struct FingerPrintCheckLevelCap : capability::AttrOption { KOVREL_CAPABILITY_NAME("fingerPrintCheckLevel") };
struct LocalControllerIDCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("localControllerID") };
struct LocalControllerReaderIDCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("localControllerReaderID") };
struct CardReaderChannelCap : capability::AttrOption { KOVREL_CAPABILITY_NAME("cardReaderChannel") };
struct FingerPrintImageQualityCap : capability::AttrOption { KOVREL_CAPABILITY_NAME("fingerPrintImageQuality") };
struct FingerPrintContrastTimeOutCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("fingerPrintContrastTimeOut") };
struct FingerPrintRecogizeIntervalCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("fingerPrintRecogizeInterval") };
struct FingerPrintMatchFastModeCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("fingerPrintMatchFastMode") };
struct FingerPrintModuleSensitiveCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("fingerPrintModuleSensitive") };
struct FingerPrintModuleLightConditionCap : capability::AttrOption { KOVREL_CAPABILITY_NAME("fingerPrintModuleLightCondition") };
struct FaceMatchThresholdNCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("faceMatchThresholdN") };
struct FaceQualityCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("faceQuality") };
struct FaceRecogizeTimeOutCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("faceRecogizeTimeOut") };
struct FaceRecogizeIntervalCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("faceRecogizeInterval") };
struct CardReaderFunctionCap : capability::AttrOption { KOVREL_CAPABILITY_NAME("cardReaderFunction") };
struct CardReaderDescriptionCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("cardReaderDescription") };
struct FaceImageSensitometryCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("faceImageSensitometry") };
struct FaceMatchThreshold1Cap : capability::AttrRange { KOVREL_CAPABILITY_NAME("faceMatchThreshold1") };
struct BuzzerTimeCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("buzzerTime") };
struct FaceMatch1SecurityLevelCap : capability::AttrOption { KOVREL_CAPABILITY_NAME("faceMatch1SecurityLevel") };
struct FaceMatchNSecurityLevelCap : capability::AttrOption { KOVREL_CAPABILITY_NAME("faceMatchNSecurityLevel") };
struct EnvirModeCap : capability::AttrOption { KOVREL_CAPABILITY_NAME("envirMode") };
struct LiveDetLevelSetCap : capability::AttrOption { KOVREL_CAPABILITY_NAME("liveDetLevelSet") };
struct LiveDetAntiAttackCntLimitCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("liveDetAntiAttackCntLimit") };
struct FingerPrintCapacityCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("fingerPrintCapacity") };
struct FingerPrintNumCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("fingerPrintNum") };
struct DefaultVerifyModeCap : capability::AttrOption { KOVREL_CAPABILITY_NAME("defaultVerifyMode") };
struct FPAlgorithmVersionCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("FPAlgorithmVersionCap") };
struct CardReaderVersionCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("cardReaderVersion") };
struct FaceRecogizeEnableCap : capability::AttrOption { KOVREL_CAPABILITY_NAME("faceRecogizeEnable") };
struct IndependSwipeIntervalsCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("independSwipeIntervals") };
struct MaskFaceMatchThresholdNCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("maskFaceMatchThresholdN") };
// clang-format on

// Same JSON name as the configuration document CardReaderCfgPer, with nearly the same keys.
struct CardReaderCfgCap : IInboundData {
    CardReaderNoCap cardReaderNo;
    std::string enable;
    OkLedPolarityCap okLedPolarity;
    ErrorLedPolarityCap errorLedPolarity;
    BuzzerPolarityCap buzzerPolarity;
    SwipeIntervalCap swipeInterval;
    PressTimeoutCap pressTimeout;
    std::string enableFailAlarm;
    MaxReadCardFailNumCap maxReadCardFailNum;
    std::string enableTamperCheck;
    OfflineCheckTimeCap offlineCheckTime;
    FingerPrintCheckLevelCap fingerPrintCheckLevel;
    std::string useLocalController;
    LocalControllerIDCap localControllerID;
    LocalControllerReaderIDCap localControllerReaderID;
    CardReaderChannelCap cardReaderChannel;
    FingerPrintImageQualityCap fingerPrintImageQuality;
    FingerPrintContrastTimeOutCap fingerPrintContrastTimeOut;
    FingerPrintRecogizeIntervalCap fingerPrintRecogizeInterval;
    FingerPrintMatchFastModeCap fingerPrintMatchFastMode;
    FingerPrintModuleSensitiveCap fingerPrintModuleSensitive;
    FingerPrintModuleLightConditionCap fingerPrintModuleLightCondition;
    FaceMatchThresholdNCap faceMatchThresholdN;
    FaceQualityCap faceQuality;
    FaceRecogizeTimeOutCap faceRecogizeTimeOut;
    FaceRecogizeIntervalCap faceRecogizeInterval;
    CardReaderFunctionCap cardReaderFunction;
    CardReaderDescriptionCap cardReaderDescription;
    bool isSupportOfflineSendPermission = false;
    FaceImageSensitometryCap faceImageSensitometry;
    std::string livingBodyDetect;
    FaceMatchThreshold1Cap faceMatchThreshold1;
    BuzzerTimeCap buzzerTime;
    FaceMatch1SecurityLevelCap faceMatch1SecurityLevel;
    FaceMatchNSecurityLevelCap faceMatchNSecurityLevel;
    EnvirModeCap envirMode;
    LiveDetLevelSetCap liveDetLevelSet;
    LiveDetAntiAttackCntLimitCap liveDetAntiAttackCntLimit;
    std::string enableLiveDetAntiAttack;
    std::string supportDelFPByID;
    FingerPrintCapacityCap fingerPrintCapacity;
    FingerPrintNumCap fingerPrintNum;
    DefaultVerifyModeCap defaultVerifyMode;
    protocol::FPAlgorithmVersionCap FPAlgorithmVersionCap;
    CardReaderVersionCap cardReaderVersion;
    FaceRecogizeEnableCap faceRecogizeEnable;
    std::string enableReverseCardNo;
    IndependSwipeIntervalsCap independSwipeIntervals;
    MaskFaceMatchThresholdNCap maskFaceMatchThresholdN;

    explicit CardReaderCfgCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CardReaderCfg"; }
    KOVREL_RECORD(CardReaderCfgCap)
    // The offline-permission flag is read only from the text "true" and written as that text
    // when set, as JSON false otherwise.
    template <class V>
    void fields(V& v) {
        v("cardReaderNo", cardReaderNo);
        v("enable", enable);
        v("okLedPolarity", okLedPolarity);
        v("errorLedPolarity", errorLedPolarity);
        v("buzzerPolarity", buzzerPolarity);
        v("swipeInterval", swipeInterval);
        v("pressTimeout", pressTimeout);
        v("enableFailAlarm", enableFailAlarm);
        v("maxReadCardFailNum", maxReadCardFailNum);
        v("enableTamperCheck", enableTamperCheck);
        v("offlineCheckTime", offlineCheckTime);
        v("fingerPrintCheckLevel", fingerPrintCheckLevel);
        v("useLocalController", useLocalController);
        v("localControllerID", localControllerID);
        v("localControllerReaderID", localControllerReaderID);
        v("cardReaderChannel", cardReaderChannel);
        v("fingerPrintImageQuality", fingerPrintImageQuality);
        v("fingerPrintContrastTimeOut", fingerPrintContrastTimeOut);
        v("fingerPrintRecogizeInterval", fingerPrintRecogizeInterval);
        v("fingerPrintMatchFastMode", fingerPrintMatchFastMode);
        v("fingerPrintModuleSensitive", fingerPrintModuleSensitive);
        v("fingerPrintModuleLightCondition", fingerPrintModuleLightCondition);
        v("faceMatchThresholdN", faceMatchThresholdN);
        v("faceQuality", faceQuality);
        v("faceRecogizeTimeOut", faceRecogizeTimeOut);
        v("faceRecogizeInterval", faceRecogizeInterval);
        v("cardReaderFunction", cardReaderFunction);
        v("cardReaderDescription", cardReaderDescription);
        v("isSupportOfflineSendPermission", isSupportOfflineSendPermission,
          json::flagFromText | json::writeTextTrue);
        v("faceImageSensitometry", faceImageSensitometry);
        v("livingBodyDetect", livingBodyDetect);
        v("faceMatchThreshold1", faceMatchThreshold1);
        v("buzzerTime", buzzerTime);
        v("faceMatch1SecurityLevel", faceMatch1SecurityLevel);
        v("faceMatchNSecurityLevel", faceMatchNSecurityLevel);
        v("envirMode", envirMode);
        v("liveDetLevelSet", liveDetLevelSet);
        v("liveDetAntiAttackCntLimit", liveDetAntiAttackCntLimit);
        v("enableLiveDetAntiAttack", enableLiveDetAntiAttack);
        v("supportDelFPByID", supportDelFPByID);
        v("fingerPrintCapacity", fingerPrintCapacity);
        v("fingerPrintNum", fingerPrintNum);
        v("defaultVerifyMode", defaultVerifyMode);
        v("FPAlgorithmVersionCap", FPAlgorithmVersionCap);
        v("cardReaderVersion", cardReaderVersion);
        v("faceRecogizeEnable", faceRecogizeEnable);
        v("enableReverseCardNo", enableReverseCardNo);
        v("independSwipeIntervals", independSwipeIntervals);
        v("maskFaceMatchThresholdN", maskFaceMatchThresholdN);
    }
};

}  // namespace protocol
