#pragma once

// The card-reader part of a device's ability: for each reader setting, the option text or the
// whole-number range that the device supports. Its leaves take the plain or the at-sign form of
// their keys; two options may also come as a bare string.

#include <string>

#include <Kovrel/JSONStruct/AcsAbility/AbilityLeaf.h>
#include <Kovrel/JSONStruct/AcsCapability/FaceCapability.h>

namespace protocol {

// clang-format off
struct CardReaderType : ability::EitherOption { KOVREL_CAPABILITY_NAME("cardReaderType") };
struct OkLedPolarity : ability::EitherOption { KOVREL_CAPABILITY_NAME("okLedPolarity") };
struct ErrorLedPolarity : ability::EitherOption { KOVREL_CAPABILITY_NAME("errorLedPolarity") };
struct BuzzerLedPolarity : ability::EitherOption { KOVREL_CAPABILITY_NAME("buzzerLedPolarity") };
struct SwipeInterval : ability::EitherRange { KOVREL_CAPABILITY_NAME("swipeInterval") };
struct PressTimeout : ability::EitherRange { KOVREL_CAPABILITY_NAME("pressTimeout") };
struct MaxReadCardFailNum : ability::EitherRange { KOVREL_CAPABILITY_NAME("maxReadCardFailNum") };
struct OfflineCheckTime : ability::EitherRange { KOVREL_CAPABILITY_NAME("offlineCheckTime") };
struct FingerPrintCheckLevel : ability::EitherOption {
    KOVREL_CAPABILITY_NAME("fingerPrintCheckLevel")
};
struct CardReaderChannel : ability::EitherOption { KOVREL_CAPABILITY_NAME("cardReaderChannel") };
struct FingerPrintImageQuality : ability::EitherRange {
    KOVREL_CAPABILITY_NAME("fingerPrintImageQuality")
};
struct FingerPrintContrastTimeOut : ability::EitherRange {
    KOVREL_CAPABILITY_NAME("fingerPrintContrastTimeOut")
};
struct FingerPrintRecogizeInterval : ability::EitherRange {
    KOVREL_CAPABILITY_NAME("fingerPrintRecogizeInterval")
};
struct FingerPrintMatchFastMode : ability::EitherRange {
    KOVREL_CAPABILITY_NAME("fingerPrintMatchFastMode")
};
struct FingerPrintModuleSensitive : ability::EitherRange {
    KOVREL_CAPABILITY_NAME("fingerPrintModuleSensitive")
};
struct FingerPrintModuleLightCondition : ability::EitherOption {
    KOVREL_CAPABILITY_NAME("fingerPrintModuleLightCondition")
};
struct FaceMatchThresholdN : ability::EitherRange {
    KOVREL_CAPABILITY_NAME("faceMatchThresholdN")
};
struct FaceRecogizeTimeOut : ability::EitherRange {
    KOVREL_CAPABILITY_NAME("faceRecogizeTimeOut")
};
struct FaceRecogizeInterval : ability::EitherRange {
    KOVREL_CAPABILITY_NAME("faceRecogizeInterval")
};
struct CardReaderFunction : ability::EitherOption { KOVREL_CAPABILITY_NAME("cardReaderFunction") };
struct EnvirMode : ability::EitherOption { KOVREL_CAPABILITY_NAME("envirMode") };
struct LiveDetLevelSet : ability::EitherOption { KOVREL_CAPABILITY_NAME("liveDetLevelSet") };
struct EnableLiveDetAntiAttack : ability::BareOption {
    KOVREL_CAPABILITY_NAME("enableLiveDetAntiAttack")
};
// A range, not a text.
struct CardReaderDescription : ability::EitherRange {
    KOVREL_CAPABILITY_NAME("cardReaderDescription")
};
struct FaceImageSensitometryl : ability::EitherRange {
    KOVREL_CAPABILITY_NAME("faceImageSensitometryl")
};
struct LivingBodyDetect : ability::BareOption { KOVREL_CAPABILITY_NAME("livingBodyDetect") };
struct FaceMatchThreshold1 : ability::EitherRange {
    KOVREL_CAPABILITY_NAME("faceMatchThreshold1")
};
struct BuzzerTime : ability::EitherRange { KOVREL_CAPABILITY_NAME("buzzerTime") };
struct LiveDetAntiAttackCntLimit : ability::EitherRange {
    KOVREL_CAPABILITY_NAME("liveDetAntiAttackCntLimit")
};
struct FaceMatch1SecurityLevel : ability::EitherOption {
    KOVREL_CAPABILITY_NAME("faceMatch1SecurityLevel")
};
struct FaceMatchNSecurityLevel : ability::EitherOption {
    KOVREL_CAPABILITY_NAME("faceMatchNSecurityLevel")
};
struct SupportDelFPByID : ability::EitherOption { KOVREL_CAPABILITY_NAME("supportDelFPByID") };
struct DefaultVerifyMode : ability::EitherOption { KOVREL_CAPABILITY_NAME("defaultVerifyMode") };
struct FingerPrintCapacity : ability::EitherRange {
    KOVREL_CAPABILITY_NAME("fingerPrintCapacity")
};
struct FingerPrintNum : ability::EitherRange { KOVREL_CAPABILITY_NAME("fingerPrintNum") };
// An option text, not a number.
struct EnableFingerPrintNum : ability::EitherOption {
    KOVREL_CAPABILITY_NAME("enableFingerPrintNum")
};
struct FaceRecogizeEnable : ability::EitherOption { KOVREL_CAPABILITY_NAME("faceRecogizeEnable") };
struct IndependSwipeIntervals : ability::EitherRange {
    KOVREL_CAPABILITY_NAME("independSwipeIntervals")
};
// clang-format on

struct CardReaderCfg : IInboundData {
    CardReaderType cardReaderType;
    OkLedPolarity okLedPolarity;
    ErrorLedPolarity errorLedPolarity;
    BuzzerLedPolarity buzzerLedPolarity;
    SwipeInterval swipeInterval;
    PressTimeout pressTimeout;
    std::string enableFailAlarm;
    MaxReadCardFailNum maxReadCardFailNum;
    std::string enableTamperCheck;
    std::string QRCodeEnabled;
    OfflineCheckTime offlineCheckTime;
    FingerPrintCheckLevel fingerPrintCheckLevel;
    CardReaderChannel cardReaderChannel;
    FingerPrintImageQuality fingerPrintImageQuality;
    FingerPrintContrastTimeOut fingerPrintContrastTimeOut;
    FingerPrintRecogizeInterval fingerPrintRecogizeInterval;
    FingerPrintMatchFastMode fingerPrintMatchFastMode;
    FingerPrintModuleSensitive fingerPrintModuleSensitive;
    FingerPrintModuleLightCondition fingerPrintModuleLightCondition;
    FaceMatchThresholdN faceMatchThresholdN;
    FaceQuality faceQuality;
    FaceRecogizeTimeOut faceRecogizeTimeOut;
    FaceRecogizeInterval faceRecogizeInterval;
    CardReaderFunction cardReaderFunction;
    EnvirMode envirMode;
    LiveDetLevelSet liveDetLevelSet;
    EnableLiveDetAntiAttack enableLiveDetAntiAttack;
    CardReaderDescription cardReaderDescription;
    bool isSupportOfflineSendPermission = false;
    FaceImageSensitometryl faceImageSensitometryl;
    LivingBodyDetect livingBodyDetect;
    FaceMatchThreshold1 faceMatchThreshold1;
    BuzzerTime buzzerTime;
    LiveDetAntiAttackCntLimit liveDetAntiAttackCntLimit;
    FaceMatch1SecurityLevel faceMatch1SecurityLevel;
    FaceMatchNSecurityLevel faceMatchNSecurityLevel;
    SupportDelFPByID supportDelFPByID;
    DefaultVerifyMode defaultVerifyMode;
    FingerPrintCapacity fingerPrintCapacity;
    FingerPrintNum fingerPrintNum;
    EnableFingerPrintNum enableFingerPrintNum;
    FaceRecogizeEnable faceRecogizeEnable;
    IndependSwipeIntervals independSwipeIntervals;

    explicit CardReaderCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CardReaderCfg"; }
    KOVREL_RECORD(CardReaderCfg)
    template <class V>
    void fields(V& v) {
        v("cardReaderType", cardReaderType);
        v("okLedPolarity", okLedPolarity);
        v("errorLedPolarity", errorLedPolarity);
        v("buzzerLedPolarity", buzzerLedPolarity);
        v("swipeInterval", swipeInterval);
        v("pressTimeout", pressTimeout);
        v("enableFailAlarm", enableFailAlarm);
        v("maxReadCardFailNum", maxReadCardFailNum);
        v("enableTamperCheck", enableTamperCheck);
        v("QRCodeEnabled", QRCodeEnabled);
        v("offlineCheckTime", offlineCheckTime);
        v("fingerPrintCheckLevel", fingerPrintCheckLevel);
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
        v("envirMode", envirMode);
        v("liveDetLevelSet", liveDetLevelSet);
        v("enableLiveDetAntiAttack", enableLiveDetAntiAttack);
        v("cardReaderDescription", cardReaderDescription);
        v("isSupportOfflineSendPermission", isSupportOfflineSendPermission,
          json::flagFromText | json::writeTextTrue);
        v("faceImageSensitometryl", faceImageSensitometryl);
        v("livingBodyDetect", livingBodyDetect);
        v("faceMatchThreshold1", faceMatchThreshold1);
        v("buzzerTime", buzzerTime);
        v("liveDetAntiAttackCntLimit", liveDetAntiAttackCntLimit);
        v("faceMatch1SecurityLevel", faceMatch1SecurityLevel);
        v("faceMatchNSecurityLevel", faceMatchNSecurityLevel);
        v("supportDelFPByID", supportDelFPByID);
        v("defaultVerifyMode", defaultVerifyMode);
        v("fingerPrintCapacity", fingerPrintCapacity);
        v("fingerPrintNum", fingerPrintNum);
        v("enableFingerPrintNum", enableFingerPrintNum);
        v("faceRecogizeEnable", faceRecogizeEnable);
        v("independSwipeIntervals", independSwipeIntervals);
    }
};

}  // namespace protocol
