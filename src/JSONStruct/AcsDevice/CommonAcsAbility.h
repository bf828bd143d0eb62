#pragma once

// The common ability document "AcsAbility" of an access-control device as one record: what its
// doors, readers, plans, credentials, host and work status can do, and the names of the
// abilities that it supports.

#include <Kovrel/JSONStruct/AcsAbility/AuthGroupAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/BlackListAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/CardAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/CardReaderAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/ExternalDevAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/HostAbility.h>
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
#include <Kovrel/JSONStruct/AcsDevice/DeviceInfo.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// Not the device's own ability document of the same name: the two have members of their own.
struct CommonAcsAbility : IInboundData {
    protocol::ChannelControllerNo channelControllerNo;
    DoorNoCap doorNo;
    protocol::SimulateDoorNo simulateDoorNo;
    protocol::CardReaderNo cardReaderNo;
    CardReaderList listCardReaderNo;
    protocol::CaseSensorNo caseSensorNo;
    int32_t alarmInNum = 0;
    int32_t alarmOutNum = 0;
    protocol::FloorRes FloorRes;
    protocol::Card Card;
    protocol::DoorStatusPlan DoorStatusPlan;
    protocol::CardReaderVerifyTypePlan CardReaderVerifyTypePlan;
    protocol::CardRightPlan CardRightPlan;
    DoorCap Door;
    PersonGroup Group;
    protocol::MultiCard MultiCard;
    protocol::AntiSneak AntiSneak;
    protocol::MultiDoorInterlock MultiDoorInterlock;
    AcsWorkStatusCap AcsWorkStatus;  // the work-status capability, not the status document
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
    SequenceNo sequenceNo;
    protocol::CaptureFingerPrint CaptureFingerPrint;
    ShowDeviceType showDeviceType;
    protocol::FaceParam FaceParam;
    protocol::CaptureFace CaptureFace;
    IsSupportGetRegisterInfo isSupportGetRegisterInfo;
    IsSupportGetDeviceEvent isSupportGetDeviceEvent;
    protocol::BlackListPictureParam BlackListPictureParam;
    protocol::SupportedFunc SupportedFunc;  // the ability names that the device supports
    CheckFacePictureAbility CheckFacePicture;
    protocol::ExternalDevCfg ExternalDevCfg;
    UserRightWeekPlanAbility UserRightWeekPlanCfg;
    bool isSupportUserInfo = false;
    bool isSupportChannelControllerCfg = false;
    bool isSupportCustomPersonnelType = false;
    bool isSupportDoorSecurityModule = false;

    explicit CommonAcsAbility(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AcsAbility"; }
    KOVREL_RECORD(CommonAcsAbility)
    // The first flag is read and recorded as "IsSupportUserInfo".
    template <class V>
    void fields(V& v) {
        v("channelControllerNo", channelControllerNo);
        v("doorNo", doorNo);
        v("simulateDoorNo", simulateDoorNo);
        v("cardReaderNo", cardReaderNo);
        v("listCardReaderNo", listCardReaderNo);
        v("caseSensorNo", caseSensorNo);
        v("alarmInNum", alarmInNum);
        v("alarmOutNum", alarmOutNum);
        v("FloorRes", FloorRes);
        v("Card", Card);
        plans(v);
        v("MultiCard", MultiCard);
        rest(v);
        v("UserRightWeekPlanCfg", UserRightWeekPlanCfg);
        v("IsSupportUserInfo", isSupportUserInfo);
        flagsAfterTheFirst(v);
    }
    // Written with the floor resources before the two numbers, the card after the multi-card
    // rules, and the flags, the first as "isSupportUserInfo", before the week plan.
    template <class V>
    void writeFields(V& v) {
        v("channelControllerNo", channelControllerNo);
        v("doorNo", doorNo);
        v("simulateDoorNo", simulateDoorNo);
        v("cardReaderNo", cardReaderNo);
        v("listCardReaderNo", listCardReaderNo);
        v("caseSensorNo", caseSensorNo);
        v("FloorRes", FloorRes);
        v("alarmInNum", alarmInNum);
        v("alarmOutNum", alarmOutNum);
        plans(v);
        v("MultiCard", MultiCard);
        v("Card", Card);
        rest(v);
        v("isSupportUserInfo", isSupportUserInfo);
        flagsAfterTheFirst(v);
        v("UserRightWeekPlanCfg", UserRightWeekPlanCfg);
    }

private:
    template <class V>
    void plans(V& v) {
        v("DoorStatusPlan", DoorStatusPlan);
        v("CardReaderVerifyTypePlan", CardReaderVerifyTypePlan);
        v("CardRightPlan", CardRightPlan);
        v("Door", Door);
        v("Group", Group);
    }
    template <class V>
    void rest(V& v) {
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
        v("sequenceNo", sequenceNo);
        v("CaptureFingerPrint", CaptureFingerPrint);
        v("showDeviceType", showDeviceType);
        v("FaceParam", FaceParam);
        v("CaptureFace", CaptureFace);
        v("isSupportGetRegisterInfo", isSupportGetRegisterInfo);
        v("isSupportGetDeviceEvent", isSupportGetDeviceEvent);
        v("BlackListPictureParam", BlackListPictureParam);
        v("SupportedFunc", SupportedFunc);
        v("CheckFacePicture", CheckFacePicture);
        v("ExternalDevCfg", ExternalDevCfg);
    }
    template <class V>
    void flagsAfterTheFirst(V& v) {
        v("isSupportChannelControllerCfg", isSupportChannelControllerCfg);
        v("isSupportCustomPersonnelType", isSupportCustomPersonnelType);
        v("isSupportDoorSecurityModule", isSupportDoorSecurityModule);
    }
};

}  // namespace protocol
