// The common access-control ability record: its write order, the key that it reads in one form
// and writes in another, its filter, and the supported-function list that the device tree reads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <Kovrel/JSONStruct/AcsDevice/CommonAcsAbility.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::parse;
using kovrel_test::readText;

namespace {

const std::vector<std::string> kWrittenKeys = {"channelControllerNo",
                                               "doorNo",
                                               "simulateDoorNo",
                                               "cardReaderNo",
                                               "listCardReaderNo",
                                               "caseSensorNo",
                                               "FloorRes",
                                               "alarmInNum",
                                               "alarmOutNum",
                                               "DoorStatusPlan",
                                               "CardReaderVerifyTypePlan",
                                               "CardRightPlan",
                                               "Door",
                                               "Group",
                                               "MultiCard",
                                               "Card",
                                               "AntiSneak",
                                               "MultiDoorInterlock",
                                               "AcsWorkStatus",
                                               "CaseSensor",
                                               "CardReaderCfg",
                                               "AcsUpgrade",
                                               "clearAcsParam",
                                               "MultiHostAntiSneak",
                                               "AcsHostCfg",
                                               "EventLinkage",
                                               "FingerPrint",
                                               "DelFingerPrint",
                                               "SMS",
                                               "RealteUserInfo",
                                               "ContinuousShootCfg",
                                               "sequenceNo",
                                               "CaptureFingerPrint",
                                               "showDeviceType",
                                               "FaceParam",
                                               "CaptureFace",
                                               "isSupportGetRegisterInfo",
                                               "isSupportGetDeviceEvent",
                                               "BlackListPictureParam",
                                               "SupportedFunc",
                                               "CheckFacePicture",
                                               "ExternalDevCfg",
                                               "isSupportUserInfo",
                                               "isSupportChannelControllerCfg",
                                               "isSupportCustomPersonnelType",
                                               "isSupportDoorSecurityModule",
                                               "UserRightWeekPlanCfg"};

std::vector<std::string> keysOf(const cJSON* object) {
    std::vector<std::string> keys;
    for (const cJSON* c = object->child; c != nullptr; c = c->next) keys.emplace_back(c->string);
    return keys;
}

std::string printed(const cJSON* object, const char* key) {
    return json::PrintUnformatted(cJSON_GetObjectItemCaseSensitive(object, key));
}

}  // namespace

TEST(CommonAcsAbility, EmptyDocumentWritesEveryMemberInTableOrder) {
    CommonAcsAbility ability(parse("{}").get());
    EXPECT_TRUE(ability.presentKeys.empty());
    json::NodePtr out(ability.ToJSON());
    ASSERT_EQ(keysOf(out.get()), kWrittenKeys);
    EXPECT_EQ(printed(out.get(), "alarmInNum"), "0");
    EXPECT_EQ(printed(out.get(), "isSupportDoorSecurityModule"), "false");
    // Each member record as its own default object.
    EXPECT_EQ(printed(out.get(), "SupportedFunc"), R"({"SupportedFuncList":[]})");
    EXPECT_EQ(printed(out.get(), "FloorRes"), kovrel_test::compact(FloorRes()));
    EXPECT_EQ(printed(out.get(), "Card"), kovrel_test::compact(Card()));
    EXPECT_EQ(printed(out.get(), "AcsWorkStatus"), kovrel_test::compact(AcsWorkStatusCap()));
}

TEST(CommonAcsAbility, UserInfoFlagIsRecordedWithACapitalAndWrittenWithout) {
    for (const char* document : {R"({"isSupportUserInfo": 1})", R"({"IsSupportUserInfo": true})"}) {
        CommonAcsAbility ability(parse(document).get());
        EXPECT_TRUE(ability.isSupportUserInfo) << document;
        EXPECT_EQ(ability.presentKeys, KeySet{"IsSupportUserInfo"}) << document;
        json::NodePtr out(ability.ToJSON());
        EXPECT_EQ(printed(out.get(), "isSupportUserInfo"), "true");
        EXPECT_EQ(cJSON_GetObjectItemCaseSensitive(out.get(), "IsSupportUserInfo"), nullptr);
    }
    EXPECT_FALSE(CommonAcsAbility(parse(R"({"isSupportUserInfo": 2})").get()).isSupportUserInfo);
    EXPECT_FALSE(CommonAcsAbility(parse(R"({"isSupportDoorSecurityModule": "1"})").get())
                     .isSupportDoorSecurityModule);
}

TEST(CommonAcsAbility, TheFilterReadsTheSupportedFunctions) {
    // What the device tree's access-control filter does: build it empty, have it filled, read
    // the names.
    CommonAcsAbility ability;
    readText(ability, R"({"SupportedFunc": {"SupportedFuncList": ["CardReaderVerifyTypePlan",
                          "MultiCard", 3]}, "alarmOutNum": 4, "Door": 7})");
    EXPECT_EQ(ability.SupportedFunc.SupportedFuncList,
              (std::vector<std::string>{"CardReaderVerifyTypePlan", "MultiCard", ""}));
    EXPECT_EQ(ability.alarmOutNum, 4);
    EXPECT_EQ(ability.presentKeys, (KeySet{"SupportedFunc", "alarmOutNum", "Door"}));

    // A second reading adds its keys to the first's.
    readText(ability, R"({"alarmInNum": 2})");
    EXPECT_EQ(ability.presentKeys, (KeySet{"SupportedFunc", "alarmOutNum", "Door", "alarmInNum"}));
}

TEST(CommonAcsAbility, FilterDecidesOnlyAboutItsOwnKeys) {
    CommonAcsAbility ability(
        parse(R"({"SupportedFunc": {"SupportedFuncList": ["AntiSneak"]}})").get());
    ability.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    ability.ignoreItems = {"SupportedFunc"};
    EXPECT_EQ(kovrel_test::compact(ability),
              R"({"SupportedFunc":{"SupportedFuncList":["AntiSneak"]}})");

    ability.ignoreMode = SerializationIgnoreItemFeatures::IgnoreListed;
    ability.ignoreItems = {"alarmInNum"};
    json::NodePtr out(ability.ToJSON());
    std::vector<std::string> expected = kWrittenKeys;
    expected.erase(expected.begin() + 7);
    EXPECT_EQ(keysOf(out.get()), expected);
}
