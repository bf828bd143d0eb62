#pragma once

// The ability document "AcsAbility" of an access-control device: what its doors, readers, plans,
// groups, cards, credentials, host, lane gate, screen, pictures and work status can do. It shares
// its name and most members with the common ability record, but is a type of its own.

#include <string>

#include "JSONStruct/AcsAbility/BlackListAbility.h"
#include "JSONStruct/AcsAbility/CardAbility.h"
#include "JSONStruct/AcsAbility/CardReaderAbility.h"
#include "JSONStruct/AcsAbility/ExternalDevAbility.h"
#include "JSONStruct/AcsAbility/HostAbility.h"
#include "JSONStruct/AcsAbility/LaneGateAbility.h"
#include "JSONStruct/AcsAbility/PersonChannelAbility.h"
#include "JSONStruct/AcsAbility/PersonGroupAbility.h"
#include "JSONStruct/AcsAbility/UserFingerPrintAbility.h"
#include "JSONStruct/AcsAbility/WorkStatusAbility.h"
#include "JSONStruct/AcsCapability/CaptureEventCapability.h"
#include "JSONStruct/AcsCapability/DoorCapability.h"
#include "JSONStruct/AcsCapability/EventLinkageCapability.h"
#include "JSONStruct/AcsCapability/FaceCapability.h"
#include "JSONStruct/AcsCapability/FingerPrintCapability.h"
#include "JSONStruct/AcsCapability/PlanCapability.h"
#include "JSONStruct/AcsCapability/RightPlanCapability.h"
#include "JSONStruct/AcsCapability/SmsCapability.h"

namespace protocol {

struct AcsAbility : IInboundData {
    ChannelControllerNo channelControllerNo;
    DoorNoCap doorNo;
    SimulateDoorNo simulateDoorNo;
    CardReaderNo cardReaderNo;
    CardReaderList listCardReaderNo;
    CaseSensorNo caseSensorNo;
    GateOpenDirectionNum gateOpenDirectionNum;
    DoorStatusPlan doorStatusPlan;
    CardReaderVerifyTypePlan cardReaderVerifyTypePlan;
    CardRightPlan cardRightPlan;
    DoorCap door;
    PersonGroup group;
    MultiCard multiCard;
    Card card;
    AntiSneak antiSneak;
    MultiDoorInterlock multiDoorInterlock;
    AcsWorkStatusCap acsWorkStatus;
    CaseSensor caseSensor;
    CardReaderCfg cardReaderCfg;
    AcsUpgrade acsUpgrade;
    ClearAcsParam clearAcsParam;
    MultiHostAntiSneak multiHostAntiSneak;
    AcsHostCfg acsHostCfg;
    EventLinkage eventLinkage;
    FingerPrint fingerPrint;
    DelFingerPrint delFingerPrint;
    SMS sms;
    RealteUserInfo realteUserInfo;
    ContinuousShootCfg continuousShootCfg;
    PictureCfg pictureCfg;
    ExternalDevCfg externalDevCfg;
    PersonnelChannelCfg personnelChannelCfg;
    PlatformVerifyCfg platformVerifyCfg;
    PersonStatisticsCfg personStatisticsCfg;
    ScreenDisplayCfg screenDisplayCfg;
    GateTimeCfg gateTimeCfg;
    SequenceNo sequenceNo;
    VerificationCode verificationCode;
    CaptureFingerPrint captureFingerPrint;
    std::string localControllerStatus;
    std::string searchLocalController;
    ShowDeviceType showDeviceType;
    FaceParam faceParam;
    CaptureFace captureFace;
    IsSupportGetRegisterInfo isSupportGetRegisterInfo;
    IsSupportGetDeviceEvent isSupportGetDeviceEvent;
    IsSupportDeployType isSupportDeployType;
    UploadRightControllerAudio uploadRightControllerAudio;
    DownloadRightControllerAudio downloadRightControllerAudio;
    BlackListPictureParam blackListPictureParam;
    IDBlackListParam idBlackListParam;
    CheckFacePictureAbility checkFacePicture;
    UserRightWeekPlanAbility userRightWeekPlanCfg;
    bool isThroughDoorElevator = false;
    bool isDoorSecurityModule = false;

    explicit AcsAbility(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AcsAbility"; }
    KOVREL_RECORD(AcsAbility)
    template <class V>
    void fields(V& v) {
        v("channelControllerNo", channelControllerNo);
        v("doorNo", doorNo);
        v("simulateDoorNo", simulateDoorNo);
        v("cardReaderNo", cardReaderNo);
        v("listCardReaderNo", listCardReaderNo);
        v("caseSensorNo", caseSensorNo);
        v("gateOpenDirectionNum", gateOpenDirectionNum);
        v("DoorStatusPlan", doorStatusPlan);
        v("CardReaderVerifyTypePlan", cardReaderVerifyTypePlan);
        v("CardRightPlan", cardRightPlan);
        v("Door", door);
        v("Group", group);
        v("MultiCard", multiCard);
        v("Card", card);
        v("AntiSneak", antiSneak);
        v("MultiDoorInterlock", multiDoorInterlock);
        v("AcsWorkStatus", acsWorkStatus);
        v("CaseSensor", caseSensor);
        v("CardReaderCfg", cardReaderCfg);
        v("AcsUpgrade", acsUpgrade);
        v("clearAcsParam", clearAcsParam);
        v("MultiHostAntiSneak", multiHostAntiSneak);
        v("AcsHostCfg", acsHostCfg);
        v("EventLinkage", eventLinkage);
        v("FingerPrint", fingerPrint);
        v("DelFingerPrint", delFingerPrint);
        v("SMS", sms);
        v("RealteUserInfo", realteUserInfo);
        v("ContinuousShootCfg", continuousShootCfg);
        v("PictureCfg", pictureCfg);
        v("ExternalDevCfg", externalDevCfg);
        v("PersonnelChannelCfg", personnelChannelCfg);
        v("PlatformVerifyCfg", platformVerifyCfg);
        v("PersonStatisticsCfg", personStatisticsCfg);
        v("ScreenDisplayCfg", screenDisplayCfg);
        v("GateTimeCfg", gateTimeCfg);
        v("sequenceNo", sequenceNo);
        v("VerificationCode", verificationCode);
        v("CaptureFingerPrint", captureFingerPrint);
        v("LocalControllerStatus", localControllerStatus);
        v("searchLocalController", searchLocalController);
        v("showDeviceType", showDeviceType);
        v("FaceParam", faceParam);
        v("CaptureFace", captureFace);
        v("isSupportGetRegisterInfo", isSupportGetRegisterInfo);
        v("isSupportGetDeviceEvent", isSupportGetDeviceEvent);
        v("isSupportDeployType", isSupportDeployType);
        v("UploadRightControllerAudio", uploadRightControllerAudio);
        v("DownloadRightControllerAudio", downloadRightControllerAudio);
        v("BlackListPictureParam", blackListPictureParam);
        v("IDBlackListParam", idBlackListParam);
        v("CheckFacePicture", checkFacePicture);
        v("UserRightWeekPlanCfg", userRightWeekPlanCfg);
        v("isThroughDoorElevator", isThroughDoorElevator, json::flagFromText);
        v("isDoorSecurityModule", isDoorSecurityModule, json::flagFromText);
    }
};

}  // namespace protocol
