#pragma once

// The ability document "AcsAbility" of an access-control device: what its doors, readers, plans,
// groups, cards, credentials, host, lane gate, screen, pictures and work status can do. It shares
// its name and most members with the common ability record, but is a type of its own.

#include <string>

#include <Kovrel/JSONStruct/AcsAbility/BlackListAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/CardAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/CardReaderAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/ExternalDevAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/HostAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/LaneGateAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/PersonChannelAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/PersonGroupAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/UserFingerPrintAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/WorkStatusAbility.h>
#include <Kovrel/JSONStruct/AcsCapability/CaptureEventCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/DoorCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/EventLinkageCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/FaceCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/FingerPrintCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/PlanCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/RightPlanCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/SmsCapability.h>

namespace protocol {

struct AcsAbility : IInboundData {
    ChannelControllerNo channelControllerNo;
    DoorNoCap doorNo;
    SimulateDoorNo simulateDoorNo;
    CardReaderNo cardReaderNo;
    CardReaderList listCardReaderNo;
    CaseSensorNo caseSensorNo;
    GateOpenDirectionNum gateOpenDirectionNum;
    protocol::DoorStatusPlan DoorStatusPlan;
    protocol::CardReaderVerifyTypePlan CardReaderVerifyTypePlan;
    protocol::CardRightPlan CardRightPlan;
    DoorCap Door;
    PersonGroup Group;
    protocol::MultiCard MultiCard;
    protocol::Card Card;
    protocol::AntiSneak AntiSneak;
    protocol::MultiDoorInterlock MultiDoorInterlock;
    AcsWorkStatusCap AcsWorkStatus;
    protocol::CaseSensor CaseSensor;
    protocol::CardReaderCfg CardReaderCfg;
    protocol::AcsUpgrade AcsUpgrade;
    ClearAcsParam clearAcsParam;
    protocol::MultiHostAntiSneak MultiHostAntiSneak;
    protocol::AcsHostCfg AcsHostCfg;
    protocol::EventLinkage EventLinkage;
    protocol::FingerPrint FingerPrint;
    protocol::DelFingerPrint DelFingerPrint;
    protocol::SMS SMS;
    protocol::RealteUserInfo RealteUserInfo;
    protocol::ContinuousShootCfg ContinuousShootCfg;
    protocol::PictureCfg PictureCfg;
    protocol::ExternalDevCfg ExternalDevCfg;
    protocol::PersonnelChannelCfg PersonnelChannelCfg;
    protocol::PlatformVerifyCfg PlatformVerifyCfg;
    protocol::PersonStatisticsCfg PersonStatisticsCfg;
    protocol::ScreenDisplayCfg ScreenDisplayCfg;
    protocol::GateTimeCfg GateTimeCfg;
    SequenceNo sequenceNo;
    protocol::VerificationCode VerificationCode;
    protocol::CaptureFingerPrint CaptureFingerPrint;
    std::string LocalControllerStatus;
    std::string searchLocalController;
    ShowDeviceType showDeviceType;
    protocol::FaceParam FaceParam;
    protocol::CaptureFace CaptureFace;
    IsSupportGetRegisterInfo isSupportGetRegisterInfo;
    IsSupportGetDeviceEvent isSupportGetDeviceEvent;
    IsSupportDeployType isSupportDeployType;
    protocol::UploadRightControllerAudio UploadRightControllerAudio;
    protocol::DownloadRightControllerAudio DownloadRightControllerAudio;
    protocol::BlackListPictureParam BlackListPictureParam;
    protocol::IDBlackListParam IDBlackListParam;
    CheckFacePictureAbility CheckFacePicture;
    UserRightWeekPlanAbility UserRightWeekPlanCfg;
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
        v("DoorStatusPlan", DoorStatusPlan);
        v("CardReaderVerifyTypePlan", CardReaderVerifyTypePlan);
        v("CardRightPlan", CardRightPlan);
        v("Door", Door);
        v("Group", Group);
        v("MultiCard", MultiCard);
        v("Card", Card);
        v("AntiSneak", AntiSneak);
        v("MultiDoorInterlock", MultiDoorInterlock);
        v("AcsWorkStatus", AcsWorkStatus);
        v("CaseSensor", CaseSensor);
        v("CardReaderCfg", CardReaderCfg);
        v("AcsUpgrade", AcsUpgrade);
        v("clearAcsParam", clearAcsParam);
        v("MultiHostAntiSneak", MultiHostAntiSneak);
        v("AcsHostCfg", AcsHostCfg);
        v("EventLinkage", EventLinkage);
        v("FingerPrint", FingerPrint);
        v("DelFingerPrint", DelFingerPrint);
        v("SMS", SMS);
        v("RealteUserInfo", RealteUserInfo);
        v("ContinuousShootCfg", ContinuousShootCfg);
        v("PictureCfg", PictureCfg);
        v("ExternalDevCfg", ExternalDevCfg);
        v("PersonnelChannelCfg", PersonnelChannelCfg);
        v("PlatformVerifyCfg", PlatformVerifyCfg);
        v("PersonStatisticsCfg", PersonStatisticsCfg);
        v("ScreenDisplayCfg", ScreenDisplayCfg);
        v("GateTimeCfg", GateTimeCfg);
        v("sequenceNo", sequenceNo);
        v("VerificationCode", VerificationCode);
        v("CaptureFingerPrint", CaptureFingerPrint);
        v("LocalControllerStatus", LocalControllerStatus);
        v("searchLocalController", searchLocalController);
        v("showDeviceType", showDeviceType);
        v("FaceParam", FaceParam);
        v("CaptureFace", CaptureFace);
        v("isSupportGetRegisterInfo", isSupportGetRegisterInfo);
        v("isSupportGetDeviceEvent", isSupportGetDeviceEvent);
        v("isSupportDeployType", isSupportDeployType);
        v("UploadRightControllerAudio", UploadRightControllerAudio);
        v("DownloadRightControllerAudio", DownloadRightControllerAudio);
        v("BlackListPictureParam", BlackListPictureParam);
        v("IDBlackListParam", IDBlackListParam);
        v("CheckFacePicture", CheckFacePicture);
        v("UserRightWeekPlanCfg", UserRightWeekPlanCfg);
        v("isThroughDoorElevator", isThroughDoorElevator, json::flagFromText);
        v("isDoorSecurityModule", isDoorSecurityModule, json::flagFromText);
    }
};

}  // namespace protocol
