// The person, card, plan, capture, face, fingerprint, linkage, SMS and door capabilities: what
// their declarations make particular.

#include <gtest/gtest.h>

#include "CapabilityTestUtil.h"
#include <Kovrel/JSONStruct/AcsCapability/AcsCapability.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::keysOf;
using kovrel_test::readText;
using kovrel_test::writtenKeys;
using Keys = std::set<std::string>;
using Order = std::vector<std::string>;

namespace {

TEST(UserInfoCapability, EmptyDocumentWritesEveryKeyInTableOrder) {
    UserInfoCapPer doc;
    readText(doc, "{}");
    EXPECT_TRUE(doc.presentKeys.empty());
    EXPECT_EQ(writtenKeys(doc),
              (Order{"supportFunction", "UserInfoSearchCond", "UserInfoDelCond", "employeeNo",
                     "name", "userType", "closeDelayEnabled", "Valid", "enable", "beginTime",
                     "endTime", "timeRangeBegin", "timeRangeEnd", "timeType", "userVerifyMode",
                     "maxBelongGroup", "belongGroup", "onlyVerify", "callNumbers"}));
    EXPECT_EQ(compact(doc.UserInfoSearchCond),
              R"({"maxResults":{"@min":0,"@max":0},)"
              R"("EmployeeNoList":{"maxSize":0,"employeeNo":{"@min":0,"@max":0}}})");
    EXPECT_EQ(compact(doc.Valid),
              R"({"enable":"","beginTime":{"@min":0,"@max":0},"endTime":{"@min":0,"@max":0},)"
              R"("timeRangeBegin":"","timeRangeEnd":"","timeType":{"@opt":""}})");
}

TEST(UserInfoCapability, ValidityInsideAndBesideValidNeverMix) {
    UserInfoCapPer doc;
    readText(doc, R"({"Valid": {"enable": "true", "beginTime": {"@min": 0, "@max": 23}},)"
                  R"( "endTime": {"@max": 9}})");
    EXPECT_EQ(doc.enable, "");
    EXPECT_EQ(doc.Valid.enable, "true");
    EXPECT_EQ(doc.Valid.beginTime.max, 23);
    EXPECT_EQ(doc.beginTime.max, 0);
    EXPECT_EQ(doc.endTime.max, 9);
    EXPECT_EQ(doc.Valid.endTime.max, 0);

    readText(doc, R"({"Valid": {"enable": {"@opt": "true"}}})");
    EXPECT_EQ(doc.Valid.enable, "");
}

TEST(UserInfoCapability, CallNumbersIsSetByPresenceAndOnlyVerifyByItsLeaf) {
    UserInfoCapPer doc;
    readText(doc, R"({"maxBelongGroup": "4"})");
    EXPECT_EQ(doc.maxBelongGroup, 0);
    EXPECT_FALSE(doc.callNumbers);
    EXPECT_NE(compact(doc).find(R"("callNumbers":false)"), std::string::npos);

    readText(doc, R"({"callNumbers": false, "onlyVerify": {"@opt": [true, false]}})");
    EXPECT_TRUE(doc.callNumbers);
    EXPECT_NE(compact(doc).find(R"("callNumbers":true)"), std::string::npos);
    EXPECT_EQ(doc.onlyVerify.opt, (std::vector<bool>{true, false}));
    EXPECT_TRUE(doc.onlyVerify.presentKeys.empty());
    EXPECT_EQ(keysOf(doc), (Keys{"maxBelongGroup", "callNumbers", "onlyVerify"}));

    readText(doc, "{}");
    EXPECT_TRUE(doc.callNumbers);  // nothing sets it back
}

TEST(CardInfoCapability, SearchConditionWritesAllThreeMembers) {
    CardInfoCapPer doc;
    readText(doc, R"({"CardInfoSearchCond": {"CardNoList": {"maxSize": 3}}})");
    EXPECT_EQ(compact(doc.CardInfoSearchCond),
              R"({"maxResults":{"@min":0,"@max":0},)"
              R"("EmployeeNoList":{"maxSize":0,"employeeNo":{"@min":0,"@max":0}},)"
              R"("CardNoList":{"maxSize":3,"cardNo":{"@min":0,"@max":0}}})");
    EXPECT_EQ(writtenKeys(doc), (Order{"supportFunction", "CardInfoSearchCond", "CardInfoDelCond",
                                       "cardNo", "employeeNo", "cardType", "leaderCard",
                                       "checkCardNo", "checkEmployeeNo", "addCard"}));
}

TEST(UserInfoDetail, EmployeeNumbersUseThePlainRange) {
    UserInfoDetail doc;
    readText(doc, R"({"mode": {"@opt": "a"}, "EmployeeNoList": {"maxSize": 5,)"
                  R"( "employeeNo": {"@min": 1, "@max": 32}}})");
    EXPECT_EQ(doc.mode.opt, "a");
    EXPECT_EQ(doc.EmployeeNoList.maxSize, 5);
    EXPECT_EQ(compact(doc.EmployeeNoList.employeeNo), R"({"min":0,"max":0})");
    EXPECT_TRUE(doc.EmployeeNoList.employeeNo.presentKeys.empty());
    EXPECT_EQ(keysOf(doc.EmployeeNoList), (Keys{"maxSize", "employeeNo"}));
}

TEST(UserRightWeekPlan, FlagIsSetOnlyByTheExactTextAndNeverRecorded) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {R"({"authenticationTimesEnabled": "true"})", true},
        {R"({"authenticationTimesEnabled": true})", false},
        {R"({"authenticationTimesEnabled": "TRUE"})", false},
        {R"({"authenticationTimesEnabled": "true "})", false},
        {R"({"authenticationTimesEnabled": "false"})", false},
        {R"({"authenticationTimesEnabled": 1})", false},
        {R"({"AUTHENTICATIONTIMESENABLED": "true", "TimeSegment": {}})", true},
    };
    for (const auto& [text, expected] : cases) {
        UserRightWeekPlanAbility plan;
        readText(plan, text);
        EXPECT_EQ(plan.authenticationTimesEnabled, expected) << text;
        EXPECT_FALSE(plan.presentKeys.contains("authenticationTimesEnabled")) << text;
    }

    UserRightWeekPlanAbility set;
    readText(set, R"({"authenticationTimesEnabled": "true"})");
    readText(set, R"({"authenticationTimesEnabled": "false"})");
    EXPECT_TRUE(set.authenticationTimesEnabled);  // reading never clears it
    const std::string written = compact(set);
    EXPECT_EQ(written, R"({"authenticationTimesEnabled":true,)"
                       R"("TimeSegment":{"beginTime":"","endTime":"","validUnit":""}})");
    UserRightWeekPlanAbility back;
    readText(back, written);
    EXPECT_FALSE(back.authenticationTimesEnabled);
    EXPECT_EQ(keysOf(back), Keys{"TimeSegment"});
}

TEST(TimeSegment, BoundsAreTextsHere) {
    TimeSegmentCap segment;
    readText(segment, R"({"beginTime": "08:00", "endTime": {"@min": 0, "@max": 23}})");
    EXPECT_EQ(segment.beginTime, "08:00");
    EXPECT_EQ(segment.endTime, "");
}

TEST(BlackListPicture, NewRecordWritesEveryLeafInOrder) {
    EXPECT_EQ(compact(BlackListPictureParam()),
              R"({"BlackListPictureCond":{"pictureNum":{"min":0,"max":0}},)"
              R"("cardNo":{"min":0,"max":0},"name":{"min":0,"max":0},"sex":{"opt":""},)"
              R"("pictureValid":{"opt":""},"pictureLen":{"min":0,"max":0}})");
}

TEST(JpegCapture, ReadsAndWritesItsResolutionList) {
    JpegCaptureAbility capture;
    readText(
        capture,
        R"({"isSupportSnapshot": true, "channelNO": "1", "ManualCapture": {"ResolutionEntry":)"
        R"( [{"resolutionName": "1", "index": 1}, {"index": 2}], "picQuality": {"opt": "1"}}})");
    EXPECT_TRUE(capture.isSupportSnapshot);
    ASSERT_EQ(capture.ManualCapture.ResolutionEntry.size(), 2u);
    EXPECT_EQ(capture.ManualCapture.ResolutionEntry[1].resolutionName, "");
    EXPECT_EQ(compact(capture),
              R"({"isSupportSnapshot":true,"channelNO":"1","ManualCapture":{"ResolutionEntry":)"
              R"([{"resolutionName":"1","index":1},{"resolutionName":"","index":2}],)"
              R"("picQuality":{"opt":"1"}}})");

    readText(capture, R"({"isSupportSnapshot": 2})");
    EXPECT_FALSE(capture.isSupportSnapshot);
}

TEST(JpegCapture, ResolutionEntryTakesTheChildrenOfAnyNode) {
    const std::vector<std::pair<const char*, size_t>> cases = {
        {R"({"ResolutionEntry": {"a": {"index": 1}, "b": {"index": 2}}})", 2},
        {R"({"ResolutionEntry": "1080p"})", 0},
        {R"({"ResolutionEntry": [1, 2]})", 2},
        {R"({})", 0},
    };
    for (const auto& [text, size] : cases) {
        ManualCapture capture;
        readText(capture, R"({"ResolutionEntry": [{}, {}, {}]})");
        readText(capture, text);
        EXPECT_EQ(capture.ResolutionEntry.size(), size) << text;
    }
    ManualCapture fromObject;
    readText(fromObject, R"({"ResolutionEntry": {"a": {"index": 1}, "b": {"index": 2}}})");
    EXPECT_EQ(fromObject.ResolutionEntry[1].index, 2);
    EXPECT_EQ(compact(ManualCapture()), R"({"ResolutionEntry":[],"picQuality":{"opt":""}})");
}

TEST(ContinuousShoot, NewRecordWritesItsTree) {
    EXPECT_EQ(compact(ContinuousShootCfg()),
              R"({"enabled":{"opt":""},"relatedDriveWay":{"min":0,"max":0},)"
              R"("snapTimes":{"min":0,"max":0},"snapWaitTime":{"min":0,"max":0},)"
              R"("IntervalTimeList":{"size":0,"intervalTime":{"min":0,"max":0}},)"
              R"("JpegParam":{"picSize":{"opt":""},"picQuality":{"opt":""}}})");
    IntervalTimeList list;
    readText(list, R"({"maxSize": 5, "intervalTime": {"min": 100, "max": 1000}})");
    EXPECT_EQ(compact(list), R"({"size":0,"intervalTime":{"min":100,"max":1000}})");
}

TEST(AcsEventCondition, RangesMixTheTwoForms) {
    AcsEventCondCap cond;
    readText(cond, R"({"startTime": {"min": 0, "max": 100}, "endTime": {"min": 0, "max": 100},)"
                   R"( "maxResults": {"min": 1, "max": 30}, "picEnable": {"opt": "true"}})");
    EXPECT_EQ(cond.startTime.max, 100);
    EXPECT_EQ(cond.endTime.max, 0);
    EXPECT_EQ(cond.maxResults.max, 0);
    EXPECT_EQ(cond.picEnable, "");
    readText(cond, R"({"endTime": {"@min": 0, "@max": 100}, "maxResults": {"@max": 30},)"
                   R"( "picEnable": "true"})");
    EXPECT_EQ(cond.endTime.max, 100);
    EXPECT_EQ(cond.maxResults.max, 30);
    EXPECT_EQ(cond.picEnable, "true");

    AcsEvent event;
    readText(event, R"({"AcsEventCond": {}})");
    EXPECT_EQ(keysOf(event), Keys{"AcsEventCond"});
    EXPECT_TRUE(event.AcsEventCond.presentKeys.empty());
    EXPECT_EQ(
        writtenKeys(event.AcsEventCond),
        (Order{"searchID", "searchResultPosition", "maxResults", "startTime", "endTime", "cardNo",
               "name", "picEnable", "beginSerialNo", "endSerialNo", "employeeNoString"}));
}

TEST(FaceCapability, KeysAreFoundInAnyCaseAndWrittenAsDeclared) {
    FaceParam face;
    readText(face, R"({"EnableCardReader": {"min": 1, "max": 4}, "FACELEN": {"max": 9},)"
                   R"( "faceID": {"min": 1, "max": 65535}})");
    EXPECT_EQ(face.enableCardReader.max, 4);
    EXPECT_EQ(face.faceLen.max, 9);
    EXPECT_EQ(keysOf(face), (Keys{"enableCardReader", "faceLen", "faceID"}));
    EXPECT_EQ(writtenKeys(face),
              (Order{"enable", "cardNo", "faceLen", "enableCardReader", "faceID", "faceDataType"}));

    CaptureFace capture;
    readText(capture, R"({"captureProgress": {"opt": "0,100"}})");
    readText(capture, R"({"captureProgress": "50", "isSupportFacePic": {"opt": true}})");
    EXPECT_EQ(capture.captureProgress.opt, "0,100");
    EXPECT_EQ(capture.isSupportFacePic.opt, "");
    EXPECT_EQ(keysOf(capture), (Keys{"captureProgress", "isSupportFacePic"}));
}

TEST(FingerPrintCapability, CardReaderKeyHasACapitalHere) {
    FingerPrint finger;
    readText(finger, R"({"enableCardReader": {"min": 1, "max": 2},)"
                     R"( "isSupportFingerCover": "true", "employeeNo": {"@min": 1}})");
    EXPECT_EQ(finger.EnableCardReader.max, 2);
    EXPECT_EQ(finger.isSupportFingerCover, "true");
    EXPECT_EQ(finger.employeeNo.min, 0);
    EXPECT_EQ(keysOf(finger), (Keys{"EnableCardReader", "isSupportFingerCover", "employeeNo"}));
    EXPECT_EQ(writtenKeys(finger),
              (Order{"enable", "cardNo", "fingerPrintLen", "EnableCardReader", "fingerType",
                     "fingerPrintID", "callbackMode", "recvStatus", "employeeNo", "leaderFP",
                     "isSupportFingerCover"}));
    EXPECT_NE(compact(finger).find(R"("isSupportFingerCover":"true")"), std::string::npos);

    readText(finger, R"({"isSupportFingerCover": true})");
    EXPECT_EQ(finger.isSupportFingerCover, "");
}

TEST(EventLinkage, NewRecordWritesTheListsLast) {
    EXPECT_EQ(compact(EventLinkage()),
              R"({"maxEventNum":"","supportMode":{"opt":""},"isSupportMainDevBuzzer":{"opt":""},)"
              R"("isSupportReaderBuzzer":{"opt":""},"isSupportCapture":{"opt":""},)"
              R"("isSupportAlarmOut":{"opt":""},"isSupportDoor":{"opt":""},)"
              R"("isSupportRecordVideo":{"opt":""},"isSupportAlarmOutClose":{"opt":""},)"
              R"("isSupportAlarmInSetup":{"opt":""},"isSupportAlarmInClose":{"opt":""},)"
              R"("isSupportMainDevStopBuzzer":{"opt":""},"isSupportReaderStopBuzzer":{"opt":""},)"
              R"("audioDisplayMode":{"opt":""},"audioDisplayID":{"min":0,"max":0},)"
              R"("isNotSupportOpenDoor":"","isNotSupportCloseDoor":"",)"
              R"("isNotSupportNormalOpen":"","isNotSupportNormalClose":"",)"
              R"("isNotSupportAlarmout":"","isNotSupportCapturePic":"",)"
              R"("isNotSupportMainDevBuzzer":"","isNotSupportReaderBuzzer":"",)"
              R"("purePwdVerifyEnable":"","readerCapturePic":{"size":0,"min":0,"max":0},)"
              R"("readerCapturePicOpt":{"opt":""},"readerAlarmout":{"min":0,"max":0},)"
              R"("ReaderAlarmoutList":[],"EventList":[]})");
}

TEST(EventLinkage, ListsReadTheirElementsAndTextsStayTexts) {
    EventLinkage linkage;
    readText(linkage,
             R"({"maxEventNum": 32, "isNotSupportOpenDoor": true, "purePwdVerifyEnable": "true",)"
             R"( "eventlist": [{"Index": "1", "mainEventName": "door",)"
             R"( "SubEventNameList": ["a", 5, null, "b"]}, "x"],)"
             R"( "READERALARMOUTLIST": [{"readerID": "2", "alarmOut": {"min": 1, "max": 4}}]})");
    EXPECT_EQ(linkage.maxEventNum, "");
    EXPECT_EQ(linkage.isNotSupportOpenDoor, "");
    EXPECT_EQ(linkage.purePwdVerifyEnable, "true");
    ASSERT_EQ(linkage.EventList.size(), 2u);
    EXPECT_EQ(linkage.EventList[0].SubEventNameList, (Order{"a", "", "", "b"}));
    EXPECT_EQ(compact(linkage.EventList[1]),
              R"({"Index":"","mainEventName":"","SubEventNameList":[]})");
    ASSERT_EQ(linkage.ReaderAlarmoutList.size(), 1u);
    const ReaderAlarmOutCapJson& reader = linkage.ReaderAlarmoutList[0];
    EXPECT_EQ(reader.readerID, "2");
    EXPECT_EQ(reader.alarmOut.max, 4);
    EXPECT_EQ(keysOf(reader), (Keys{"readerID", "alarmOut"}));
    EXPECT_EQ(keysOf(linkage), (Keys{"maxEventNum", "isNotSupportOpenDoor", "purePwdVerifyEnable",
                                     "EventList", "ReaderAlarmoutList"}));

    readText(linkage, R"({"maxEventNum": "32"})");
    EXPECT_EQ(linkage.maxEventNum, "32");
    EXPECT_TRUE(linkage.EventList.empty());
    EXPECT_TRUE(linkage.ReaderAlarmoutList.empty());
}

TEST(SmsCapability, RightsKeepTheirMixedCapitals) {
    SMS sms;
    readText(sms,
             R"({"PhoneLinkageDoor": {"openRight": {"opt": "0,1"}, "disarmright": {"opt": "1"}},)"
             R"( "WHITELISTNUM": {"min": 2.9}})");
    EXPECT_EQ(sms.PhoneLinkageDoor.DisarmRight.opt, "1");
    EXPECT_EQ(sms.whiteListNum.min, 2);
    EXPECT_EQ(compact(sms.PhoneLinkageDoor),
              R"({"openRight":{"opt":"0,1"},"closeRight":{"opt":""},"NormalOpenRight":{"opt":""},)"
              R"("NormalCloseRight":{"opt":""},"armRight":{"opt":""},"DisarmRight":{"opt":"1"}})");

    SMS notObject;
    readText(notObject, R"({"PhoneLinkageDoor": [{"openRight": {"opt": "1"}}]})");
    EXPECT_EQ(notObject.PhoneLinkageDoor.openRight.opt, "");
    EXPECT_EQ(keysOf(notObject), Keys{"PhoneLinkageDoor"});
}

TEST(DoorCapability, LeaderCardModeIsWrittenInItsDeclaredPlace) {
    DoorCap door;
    readText(door, R"({"openDuration": {"min": 1, "max": 255}, "doorLock": "true",)"
                   R"( "leaderCardMode": {"opt": "0,1"}, "LeaderCap": {"effectiveTimeEnabled":)"
                   R"( {"opt": "true"}}, "openButton": true})");
    EXPECT_EQ(door.openDuration.max, 255);
    EXPECT_EQ(door.doorLock, "true");
    EXPECT_EQ(door.leaderCardMode.opt, "0,1");
    EXPECT_EQ(door.leaderCap.effectiveTimeEnabled.opt, "true");
    EXPECT_EQ(door.openButton, "");
    EXPECT_EQ(writtenKeys(door), (Order{"doorName",
                                        "magneticMode",
                                        "openButtonMode",
                                        "openDuration",
                                        "disabledOpenDuration",
                                        "magneticAlarmTimeout",
                                        "doorLock",
                                        "leaderCard",
                                        "leaderCardOpenDuration",
                                        "stressPassword",
                                        "superPassword",
                                        "unlockPassword",
                                        "ladderControlDelayTime",
                                        "leaderCardMode",
                                        "lockInputCheck",
                                        "lockInputType",
                                        "doorTerminalMode",
                                        "openButton",
                                        "leaderCap",
                                        "preCloseDoorEnabled",
                                        "preCloseDoorTime",
                                        "passingDetectEnabled"}));
    EXPECT_EQ(compact(door.leaderCap), R"({"continuousVerificationTimes":{"min":0,"max":0},)"
                                       R"("continuousVerificationDuration":{"min":0,"max":0},)"
                                       R"("effectiveTimeEnabled":{"opt":"true"}})");
}

TEST(PlanCapability, WeekPlanWritesItsPasswordTextBeforeTheAccuracy) {
    CardRightPlan plan;
    readText(plan, R"({"WeekPlan": {"weekPlanNo": {"min": 1, "max": 8}, "maxDaySegment": 8,)"
                   R"( "timeaccuracy": {"hour": "1"}, "purePwdVerifyEnable": "true"}})");
    EXPECT_EQ(plan.WeekPlan.maxDaySegment, "");
    EXPECT_EQ(compact(plan.WeekPlan),
              R"({"weekPlanNo":{"min":1,"max":8},"maxDaySegment":"","status":{"opt":""},)"
              R"("verifyType":{"opt":""},"purePwdVerifyEnable":"true",)"
              R"("TimeAccuracy":{"hour":"1","minute":"","second":""}})");
    EXPECT_EQ(compact(plan.HolidayPlan),
              R"({"holidayPlanNo":{"min":0,"max":0},"maxDaySegment":"","status":{"opt":""},)"
              R"("TimeAccuracy":{"hour":"","minute":"","second":""}})");
    EXPECT_EQ(writtenKeys(plan),
              (Order{"WeekPlan", "HolidayPlan", "HolidayGroup", "PlanTemplate"}));
    EXPECT_EQ(compact(DoorStatusPlan().PlanTemplate),
              R"({"templateNo":{"min":0,"max":0},"templateName":{"min":0,"max":0}})");
}

TEST(EmployeeNoInformation, SupportTextsStayTexts) {
    EmployeeNoInfoCap info;
    readText(info, R"({"isSupportCompress": "true", "employeeNo": "1-32"})");
    EXPECT_EQ(compact(info), R"({"employeeNo":{"min":0,"max":0},"characterType":{"opt":""},)"
                             R"("isSupportCompress":"true"})");
    EXPECT_EQ(keysOf(info), (Keys{"isSupportCompress", "employeeNo"}));

    LocalController local;
    readText(local, R"({"isSupportLocalControllerManage": true,)"
                    R"( "ISSUPPORTLOCALCONTROLLERCONTROL": "true"})");
    EXPECT_EQ(compact(local),
              R"({"isSupportLocalControllerManage":"","isSupportLocalControllerControl":"true"})");
}

}  // namespace
