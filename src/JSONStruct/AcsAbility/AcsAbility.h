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
        v("channelControllerNo", channelControllerNo)("doorNo", doorNo)(
            "simulateDoorNo", simulateDoorNo)("cardReaderNo", cardReaderNo)(
            "listCardReaderNo", listCardReaderNo)("caseSensorNo", caseSensorNo)(
            "gateOpenDirectionNum", gateOpenDirectionNum)("DoorStatusPlan", DoorStatusPlan)(
            "CardReaderVerifyTypePlan", CardReaderVerifyTypePlan)("CardRightPlan", CardRightPlan)(
            "Door", Door)("Group", Group)("MultiCard", MultiCard)("Card", Card)(
            "AntiSneak", AntiSneak)("MultiDoorInterlock", MultiDoorInterlock)(
            "AcsWorkStatus", AcsWorkStatus)("CaseSensor", CaseSensor)(
            "CardReaderCfg", CardReaderCfg)("AcsUpgrade", AcsUpgrade)(
            "clearAcsParam", clearAcsParam)("MultiHostAntiSneak", MultiHostAntiSneak)(
            "AcsHostCfg", AcsHostCfg)("EventLinkage", EventLinkage)("FingerPrint", FingerPrint)(
            "DelFingerPrint", DelFingerPrint)("SMS", SMS)("RealteUserInfo", RealteUserInfo)(
            "ContinuousShootCfg", ContinuousShootCfg)("PictureCfg", PictureCfg)(
            "ExternalDevCfg", ExternalDevCfg)("PersonnelChannelCfg", PersonnelChannelCfg)(
            "PlatformVerifyCfg", PlatformVerifyCfg)("PersonStatisticsCfg", PersonStatisticsCfg)(
            "ScreenDisplayCfg", ScreenDisplayCfg)("GateTimeCfg", GateTimeCfg)(
            "sequenceNo", sequenceNo)("VerificationCode", VerificationCode)(
            "CaptureFingerPrint", CaptureFingerPrint)("LocalControllerStatus",
                                                      LocalControllerStatus)(
            "searchLocalController", searchLocalController)("showDeviceType", showDeviceType)(
            "FaceParam", FaceParam)("CaptureFace", CaptureFace)(
            "isSupportGetRegisterInfo", isSupportGetRegisterInfo)("isSupportGetDeviceEvent",
                                                                  isSupportGetDeviceEvent)(
            "isSupportDeployType", isSupportDeployType)("UploadRightControllerAudio",
                                                        UploadRightControllerAudio)(
            "DownloadRightControllerAudio", DownloadRightControllerAudio)(
            "BlackListPictureParam", BlackListPictureParam)("IDBlackListParam", IDBlackListParam)(
            "CheckFacePicture", CheckFacePicture)("UserRightWeekPlanCfg", UserRightWeekPlanCfg)(
            "isThroughDoorElevator", isThroughDoorElevator, json::flagFromText)(
            "isDoorSecurityModule", isDoorSecurityModule, json::flagFromText);
    }
};

}  // namespace protocol
