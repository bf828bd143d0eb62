// The ability document of a device as one record: its 55 keys and its two flags from text.

#include <gtest/gtest.h>

#include "AbilityTestUtil.h"
#include <Kovrel/JSONStruct/AcsAbility/AcsAbility.h>

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

namespace {

const std::vector<std::string> kKeys = {
    "channelControllerNo",
    "doorNo",
    "simulateDoorNo",
    "cardReaderNo",
    "listCardReaderNo",
    "caseSensorNo",
    "gateOpenDirectionNum",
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
    "PictureCfg",
    "ExternalDevCfg",
    "PersonnelChannelCfg",
    "PlatformVerifyCfg",
    "PersonStatisticsCfg",
    "ScreenDisplayCfg",
    "GateTimeCfg",
    "sequenceNo",
    "VerificationCode",
    "CaptureFingerPrint",
    "LocalControllerStatus",
    "searchLocalController",
    "showDeviceType",
    "FaceParam",
    "CaptureFace",
    "isSupportGetRegisterInfo",
    "isSupportGetDeviceEvent",
    "isSupportDeployType",
    "UploadRightControllerAudio",
    "DownloadRightControllerAudio",
    "BlackListPictureParam",
    "IDBlackListParam",
    "CheckFacePicture",
    "UserRightWeekPlanCfg",
    "isThroughDoorElevator",
    "isDoorSecurityModule",
};

TEST(AcsAbility, EmptyDocumentWritesEveryMemberAsItsDefault) {
    AcsAbility ability(parse("{}").get());
    EXPECT_TRUE(ability.presentKeys.empty());
    EXPECT_EQ(acs_test::writtenKeys(ability), kKeys);

    json::NodePtr node(ability.ToJSON());
    EXPECT_STREQ(cJSON_GetObjectItemCaseSensitive(node.get(), "LocalControllerStatus")->valuestring,
                 "");
    EXPECT_TRUE(
        cJSON_IsFalse(cJSON_GetObjectItemCaseSensitive(node.get(), "isDoorSecurityModule")));
    // Each member is its own default object, written by the member itself.
    EXPECT_EQ(json::PrintUnformatted(cJSON_GetObjectItemCaseSensitive(node.get(), "CardReaderCfg")),
              compact(CardReaderCfg()));
    EXPECT_EQ(json::PrintUnformatted(cJSON_GetObjectItemCaseSensitive(node.get(), "Door")),
              compact(DoorCap()));
    EXPECT_STREQ(ability.GetName(), "AcsAbility");
}

TEST(AcsAbility, EveryKeyIsReadIntoItsMember) {
    // The document that an empty record writes, read back, records every key.
    json::NodePtr written(AcsAbility().ToJSON());
    AcsAbility ability(written.get());
    EXPECT_EQ(ability.presentKeys.size(), kKeys.size());
    for (const auto& key : kKeys) EXPECT_EQ(ability.presentKeys.count(key), 1u) << key;

    AcsAbility read(parse(R"({"gatetimecfg": {"IRTriggerTimeoutTime": {"max": 30}},
                             "localcontrollerstatus": "online", "doorNo": {"max": 4},
                             "PersonnelChannelCfg": {"ModeCfgList": {"ModeCfg": [{}]}}})")
                        .get());
    EXPECT_EQ(read.GateTimeCfg.IRTriggerTimeoutTime.max, 30);
    EXPECT_EQ(read.LocalControllerStatus, "online");
    EXPECT_EQ(read.doorNo.max, 4);
    EXPECT_EQ(read.PersonnelChannelCfg.ModeCfgList.ModeCfg.size(), 1u);
    EXPECT_EQ(read.presentKeys,
              (KeySet{"GateTimeCfg", "LocalControllerStatus", "doorNo", "PersonnelChannelCfg"}));
}

TEST(AcsAbility, FlagsAreTrueOnlyFromTheTextTrue) {
    const std::pair<const char*, bool> cases[] = {
        {R"("true")", true}, {R"("True")", false}, {R"("1")", false}, {"1", false}, {"true", false},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        AcsAbility ability(parse(std::string(R"({"isThroughDoorElevator": )") + value + "}").get());
        EXPECT_EQ(ability.isThroughDoorElevator, expected);
        EXPECT_EQ(ability.presentKeys, KeySet{"isThroughDoorElevator"});
    }
    AcsAbility set(parse(R"({"isThroughDoorElevator": "true"})").get());
    readText(set, R"({"isThroughDoorElevator": "false"})");
    EXPECT_TRUE(set.isThroughDoorElevator);

    // Written as JSON true, which is not the text "true" on the way back.
    AcsAbility security;
    security.isDoorSecurityModule = true;
    json::NodePtr node(security.ToJSON());
    EXPECT_TRUE(cJSON_IsTrue(cJSON_GetObjectItemCaseSensitive(node.get(), "isDoorSecurityModule")));
    EXPECT_FALSE(AcsAbility(node.get()).isDoorSecurityModule);

    // The common record's flag is no key of this one.
    AcsAbility other(parse(R"({"isSupportDoorSecurityModule": true})").get());
    EXPECT_TRUE(other.presentKeys.empty());
    EXPECT_FALSE(other.isDoorSecurityModule);
}

TEST(AcsAbility, WriteOnlyListedKeepsTheMemberWhole) {
    AcsAbility ability;
    ability.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    ability.ignoreItems = {"GateTimeCfg"};
    EXPECT_EQ(compact(ability), R"({"GateTimeCfg":)" + compact(GateTimeCfg()) + "}");

    ability.ignoreMode = SerializationIgnoreItemFeatures::IgnoreListed;
    ability.ignoreItems = {"isThroughDoorElevator", "searchLocalController", "Card"};
    EXPECT_EQ(acs_test::writtenKeys(ability).size(), kKeys.size() - 3);
}

TEST(AcsAbility, CopiesOwnTheirWholeTree) {
    AcsAbility original(parse(R"({"Card": {"isSupportCardModify": "true"},
                                 "SMS": {}, "CardReaderCfg": {"livingBodyDetect": "x"}})")
                            .get());
    AcsAbility copy(original);
    original.Card.isSupportCardModify = false;
    original.CardReaderCfg.livingBodyDetect.opt.clear();
    EXPECT_TRUE(copy.Card.isSupportCardModify);
    EXPECT_EQ(copy.CardReaderCfg.livingBodyDetect.opt, "x");
    EXPECT_EQ(copy.presentKeys, (KeySet{"Card", "SMS", "CardReaderCfg"}));
    AcsAbility moved(std::move(copy));
    EXPECT_EQ(moved.CardReaderCfg.livingBodyDetect.opt, "x");
}

}  // namespace
