#pragma once

// The card-reader configuration document: the values of a card reader's parameters.

#include <string>
#include <vector>

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// Same JSON name as the capability document CardReaderCfgCap; several keys that are option
// leaves there ("faceRecogizeEnable", "fingerPrintCheckLevel", ...) are numbers here.
struct CardReaderCfgPer : IInboundData {
    bool enable = false;
    std::string okLedPolarity;
    std::string errorLedPolarity;
    std::string buzzerPolarity;
    int32_t swipeInterval = 0;
    int32_t pressTimeout = 0;
    bool enableFailAlarm = false;
    int32_t maxReadCardFailNum = 0;
    bool enableTamperCheck = false;
    int32_t offlineCheckTime = 0;
    int32_t fingerPrintCheckLevel = 0;
    bool useLocalController = false;
    int32_t localControllerID = 0;
    int32_t localControllerReaderID = 0;
    int32_t cardReaderChannel = 0;
    int32_t fingerPrintImageQuality = 0;
    int32_t fingerPrintContrastTimeOut = 0;
    int32_t fingerPrintRecogizeInterval = 0;
    int32_t fingerPrintMatchFastMode = 0;
    int32_t fingerPrintModuleSensitive = 0;
    std::string fingerPrintModuleLightCondition;
    int32_t faceMatchThresholdN = 0;
    int32_t faceQuality = 0;
    int32_t faceRecogizeTimeOut = 0;
    int32_t faceRecogizeInterval = 0;
    std::vector<std::string> cardReaderFunction;
    std::string cardReaderDescription;
    int32_t faceImageSensitometry = 0;
    bool livingBodyDetect = false;
    int32_t faceMatchThreshold1 = 0;
    int32_t buzzerTime = 0;
    int32_t faceMatch1SecurityLevel = 0;
    int32_t faceMatchNSecurityLevel = 0;
    std::string envirMode;
    std::string liveDetLevelSet;
    int32_t liveDetAntiAttackCntLimit = 0;
    bool enableLiveDetAntiAttack = false;
    bool supportDelFPByID = false;
    int32_t fingerPrintCapacity = 0;
    int32_t fingerPrintNum = 0;
    std::string defaultVerifyMode;
    int32_t faceRecogizeEnable = 0;
    std::string FPAlgorithmVersion;
    std::string cardReaderVersion;
    bool enableReverseCardNo = false;
    int32_t independSwipeIntervals = 0;
    int32_t maskFaceMatchThresholdN = 0;

    explicit CardReaderCfgPer(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CardReaderCfg"; }
    KOVREL_RECORD(CardReaderCfgPer)
    template <class V>
    void fields(V& v) {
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
        v("faceRecogizeEnable", faceRecogizeEnable);
        v("FPAlgorithmVersion", FPAlgorithmVersion);
        v("cardReaderVersion", cardReaderVersion);
        v("enableReverseCardNo", enableReverseCardNo);
        v("independSwipeIntervals", independSwipeIntervals);
        v("maskFaceMatchThresholdN", maskFaceMatchThresholdN);
    }
};

}  // namespace protocol
