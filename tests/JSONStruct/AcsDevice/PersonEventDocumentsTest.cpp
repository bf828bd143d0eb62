// Device documents about the device itself, its events, persons, cards, faces and fingerprints:
// the behaviour of their own beyond the generic reading and writing.

#include <gtest/gtest.h>

#include <Kovrel/JSONStruct/AcsDevice/AcsEventSearch.h>
#include <Kovrel/JSONStruct/AcsDevice/ConsumeSearch.h>
#include <Kovrel/JSONStruct/AcsDevice/DeviceInfo.h>
#include <Kovrel/JSONStruct/AcsDevice/FaceFinger.h>
#include <Kovrel/JSONStruct/AcsDevice/UserInfo.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

TEST(AcsDeviceInfo, DefaultDocuments) {
    EXPECT_EQ(compact(DvrDeviceInfoTotal()),
              R"({"dvrDeviceInfo":{"charEncodeType":0,"alarmInPortNum":0,"alarmOutPortNum":0,)"
              R"("chanNum":0,"startChan":0,"digitalChannelNumber":0,"zeroChanNum":0,)"
              R"("voiceInChanNum":0,"startDChan":0,"startDTalkChan":0,"iMultiStreamProto":0,)"
              R"("support":0,"support1":0,"support2":0,"support3":0,"support4":0,"support5":0,)"
              R"("support6":0,"support7":0,"loginMode":0,"passwordLevel":0},)"
              R"("dvrDeviceCfgInfo":{"deviceType":0,"deviceClass":0,"startIPAlarmInNo":0,)"
              R"("serialNumber":"","deviceSoftwareVersion":""}})");
    EXPECT_EQ(compact(AcsWorkStatus()),
              R"({"doorLockStatus":[],"doorStatus":[],"magneticStatus":[],"caseStatus":[],)"
              R"("batteryVoltage":false,"batteryLowVoltage":false,"powerSupplyStatus":"",)"
              R"("multiDoorInterlockStatus":"","antiSneakStatus":"",)"
              R"("hostAntiDismantleStatus":"","indicatorLightStatus":"",)"
              R"("cardReaderOnlineStatus":[],"cardReaderAntiDismantleStatus":[],)"
              R"("cardReaderVerifyMode":[],"setupAlarmStatus":[],"alarmInStatus":[],)"
              R"("alarmOutStatus":[],"cardNum":0,"fireAlarmStatus":"","batteryChargeStatus":"",)"
              R"("masterChannelControllerStatus":"","slaveChannelControllerStatus":"",)"
              R"("antiSneakServerStatus":""})");
    EXPECT_EQ(compact(FloorRes()), R"({"floorNum":0,"distractControllerNum":0,"relayNum":0,)"
                                   R"("isThroughDoorElevator":false})");
}

TEST(AcsDeviceInfo, WorkStatusFlagIsAFlagAndListsAreRebuilt) {
    AcsWorkStatus status;
    readText(status, R"({"doorStatus": [1, 0, 2], "batteryVoltage": 12})");
    EXPECT_EQ(status.doorStatus, (std::vector<int32_t>{1, 0, 2}));
    EXPECT_FALSE(status.batteryVoltage);
    readText(status, R"({"batteryVoltage": "1"})");
    EXPECT_FALSE(status.batteryVoltage);
    EXPECT_TRUE(status.doorStatus.empty());
    EXPECT_TRUE(status.presentKeys.contains("doorStatus"));
}

TEST(AcsDeviceInfo, LoginFailedInfoTakesThreeNumbers) {
    LoginFailedInfo info(parse(R"({"supportLock": 1, "retryLoginTime": 3})").get());
    EXPECT_EQ(compact(info), R"({"supportLock":1,"retryLoginTime":3,"surplusLockTime":0})");
    // Its found keys are recorded like every other record's.
    EXPECT_EQ(info.presentKeys, (KeySet{"supportLock", "retryLoginTime"}));
}

TEST(AcsEventSearch, EventTemperaturesAreSinglePrecision) {
    Info event;
    readText(event, R"({"FaceTemp": 36.6, "fX": 36.5, "fY": "1"})");
    EXPECT_FLOAT_EQ(event.FaceTemp, 36.6f);
    // Written widened from single precision: 36.6 comes back as 36.599998474121094.
    json::NodePtr node(event.ToJSON());
    EXPECT_EQ(cJSON_GetObjectItem(node.get(), "FaceTemp")->valuedouble, static_cast<double>(36.6f));
    const std::string text = json::PrintUnformatted(node.get());
    EXPECT_NE(text.find(R"("IsAbnomalTemperature":0,"fX":36.5,"fY":0,"FaceTemp":36.59)"),
              std::string::npos)
        << text;
    EXPECT_LT(text.find(R"("FaceTemp")"), text.find(R"("PictureQRCodeInfo")"));
}

TEST(AcsEventSearch, SecondSearchResultReplacesTheEvents) {
    AcsEventSearch search;
    readText(search, R"({"searchID": "s", "InfoList": [{"major": 1}, {"major": 2}, 7]})");
    ASSERT_EQ(search.InfoList.size(), 3u);
    EXPECT_EQ(search.InfoList[1].major, 2);
    EXPECT_EQ(search.InfoList[2].major, 0);  // not an object: an event with its defaults
    readText(search, R"({"InfoList": {"a": {"major": 5}}})");
    ASSERT_EQ(search.InfoList.size(), 1u);
    EXPECT_EQ(search.InfoList[0].major, 5);
    readText(search, "{}");
    EXPECT_TRUE(search.InfoList.empty());
    EXPECT_EQ(search.searchID, "s");
    EXPECT_EQ(compact(search),
              R"({"searchID":"s","responseStatusStrg":"","numOfMatches":0,"totalMatches":0,)"
              R"("InfoList":[]})");
}

TEST(AcsPersonDocuments, FloorNumbersAreWrittenOnlyBesideCallNumbers) {
    struct Case {
        const char* document;
        const char* written;  // what stands between "checkUser" and "gender"
    };
    const Case cases[] = {
        {R"({"floorNumbers": [3, 5], "callNumbers": ["101"]})",
         R"("checkUser":false,"floorNumbers":[3,5],"callNumbers":["101"],"gender")"},
        {R"({"floorNumbers": [3, 5]})", R"("checkUser":false,"gender")"},
        {R"({"floorNumbers": [], "callNumbers": ["101"]})",
         R"("checkUser":false,"callNumbers":["101"],"gender")"},
        {R"({"floorNumbers": [3, "x"], "callNumbers": ["101", 7]})",
         R"("checkUser":false,"floorNumbers":[3,0],"callNumbers":["101",""],"gender")"},
    };
    for (const Case& c : cases) {
        UserInfoCfg person(parse(c.document).get());
        EXPECT_NE(compact(person).find(c.written), std::string::npos) << c.document;
    }
    UserInfoCfg person(parse(cases[0].document).get());
    person.ignoreItems = {"callNumbers"};
    EXPECT_NE(compact(person).find(R"("floorNumbers":[3,5],"gender")"), std::string::npos);
}

TEST(AcsPersonDocuments, DefaultPersonWritesEighteenKeys) {
    EXPECT_EQ(compact(UserInfoCfg()),
              R"({"employeeNo":"","name":"","userType":"","closeDelayEnabled":false,)"
              R"("Valid":{"enable":false,"beginTime":"","endTime":"","timeType":""},)"
              R"("belongGroup":"","password":"","doorRight":"","RightPlan":[],)"
              R"("maxOpenDoorTime":0,"openDoorTime":0,"roomNumber":0,"floorNumber":0,)"
              R"("doubleLockRight":false,"localUIRight":false,"userVerifyMode":"",)"
              R"("checkUser":false,"gender":""})");
}

TEST(AcsPersonDocuments, SecondDocumentRebuildsListsButKeepsTheValidity) {
    UserInfoCfg person;
    readText(person, R"({"Valid": {"enable": 1, "beginTime": "b"}, "RightPlan": [{"doorNo": 1}],
                         "floorNumbers": [1], "callNumbers": ["9"]})");
    readText(person, R"({"RightPlan": [{"doorNo": 2, "planTemplateNo": "3"}]})");
    EXPECT_TRUE(person.Valid.enable);
    EXPECT_EQ(person.Valid.beginTime, "b");
    ASSERT_EQ(person.RightPlan.size(), 1u);
    EXPECT_EQ(person.RightPlan[0].doorNo, 2);
    EXPECT_TRUE(person.floorNumbers.empty());
    EXPECT_TRUE(person.callNumbers.empty());
}

TEST(AcsPersonDocuments, UserTypeIsANumberOnTheCardAndATextOnThePerson) {
    EXPECT_EQ(AcsCardCfg(parse(R"({"userType": "1"})").get()).userType, 0);
    EXPECT_EQ(UserInfoCfg(parse(R"({"userType": "1"})").get()).userType, "1");
}

TEST(AcsConsumeDocuments, DefaultConsumptionPerson) {
    EXPECT_EQ(compact(UserInfoConsumeCfg()),
              R"({"employeeNo":"","name":"","userType":"",)"
              R"("Valid":{"enable":false,"beginTime":"","endTime":"","timeType":""},)"
              R"("password":"","doorRight":"","RightPlan":[],"localUIRight":false,)"
              R"("userVerifyMode":"","CardInfoList":{"CardInfo":[]},)"
              R"("FaceInfoList":{"FaceInfo":[]}})");
}

TEST(AcsConsumeDocuments, CardListSurvivesAMissingKeyButNotAWrongValue) {
    UserInfoConsumeCfg person;
    readText(person, R"({"CardInfoList": {"CardInfo": [{"cardNo": "1"}, {"cardNo": "2"}]},
                         "RightPlan": [{}]})");
    ASSERT_EQ(person.CardInfoList.CardInfo.size(), 2u);
    readText(person, R"({"name": "n"})");
    EXPECT_EQ(person.CardInfoList.CardInfo.size(), 2u);
    EXPECT_TRUE(person.RightPlan.empty());
    // A value that is not an object still reaches the member, which empties its list.
    readText(person, R"({"CardInfoList": 5})");
    EXPECT_TRUE(person.CardInfoList.CardInfo.empty());
    EXPECT_TRUE(person.presentKeys.contains("CardInfoList"));
}

TEST(AcsConsumeDocuments, OnlyTheListedMemberIsWritten) {
    UserInfoConsumeCfg person(
        parse(R"({"CardInfoList": {"CardInfo": [{"cardNo": "1", "cardType": "m"}]}})").get());
    person.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    person.ignoreItems = {"CardInfoList"};
    EXPECT_EQ(compact(person), R"({"CardInfoList":{"CardInfo":[{"cardNo":"1","cardType":"m"}]}})");
}

TEST(AcsFaceFingerDocuments, FingerprintTextsAreTexts) {
    FingerCfg finger(parse(R"({"enableCardReader": true, "leaderFP": 1,
                               "readerRecognition": true})")
                         .get());
    EXPECT_EQ(compact(finger),
              R"({"cardNo":"","fingerPrintId":0,"fingerType":0,"fingerData":"","employeeNo":"",)"
              R"("leaderFP":"","enableCardReader":"","readerRecognition":true})");
}

TEST(AcsFaceFingerDocuments, EachElementAppliesOnlyItsOwnFilter) {
    FingerPrintSearch search;
    readText(search, R"({"FingerPrintList": [{"fingerData": "a"}, {"fingerData": "b"}]})");
    search.ignoreItems = {"fingerData"};
    search.FingerPrintList[1].ignoreItems = {"fingerData"};
    const std::string text = compact(search);
    EXPECT_NE(text.find(R"("fingerData":"a")"), std::string::npos);
    EXPECT_EQ(text.find(R"("fingerData":"b")"), std::string::npos);

    // Without its key the list empties; without its key the wrapped fingerprint stays.
    readText(search, "{}");
    EXPECT_TRUE(search.FingerPrintList.empty());
    FingerPrintConfig config(parse(R"({"FingerCfg": {"fingerPrintId": 4}})").get());
    readText(config, "{}");
    EXPECT_EQ(config.FingerCfg.fingerPrintId, 4);
}

TEST(AcsEventSearch, CapabilityWrapperWritesItsMemberAlways) {
    AcsEventData data(parse(R"({"other": 1})").get());
    EXPECT_TRUE(data.presentKeys.empty());
    const std::string text = compact(data);
    EXPECT_EQ(text.rfind(R"({"AcsEvent":{"AcsEventCond":{)", 0), 0u) << text;
    readText(data, R"({"acsevent": 3})");
    EXPECT_EQ(data.presentKeys, KeySet{"AcsEvent"});
}

TEST(AcsConsumeDocuments, CardSearchConditionLists) {
    CommonCardInfoSearchCond cond(parse(R"({"EmployeeNoList": [{"employeeNo": "7"}],
        "CardNoList": [{"min": 1, "max": 9}, {"@min": 2}]})")
                                      .get());
    EXPECT_EQ(compact(cond), R"({"EmployeeNoList":[{"employeeNo":"7"}],)"
                             R"("CardNoList":[{"min":1,"max":9},{"min":0,"max":0}]})");
}
