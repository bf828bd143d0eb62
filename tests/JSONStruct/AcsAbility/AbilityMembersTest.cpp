// The member records of the ability documents: their keys and write orders, and the few that
// read in a way of their own.

#include <gtest/gtest.h>

#include <functional>

#include "AbilityTestUtil.h"
#include <Kovrel/JSONStruct/AcsAbility/AuthGroupAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/BlackListAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/CardAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/ExternalDevAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/HostAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/LaneGateAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/PersonChannelAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/PersonGroupAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/UserFingerPrintAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/WorkStatusAbility.h>

using namespace protocol;
using acs_test::kOpt;
using acs_test::kRange;
using acs_test::kText;
using acs_test::obj;
using acs_test::objOf;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

namespace {

template <class R>
std::string defaultText() {
    return compact(R());
}

// What each record writes when nothing was read: every key, spelled and ordered as the device
// documents have them.
TEST(AbilityMembers, DefaultDocuments) {
    struct Case {
        const char* name;
        std::function<std::string()> written;
        std::string expected;
    };
    const Case cases[] = {
        {"IDBlackListParam", defaultText<IDBlackListParam>,
         obj({{"IDBlackListCond", obj({{"blackListNum", kRange}})},
              {"blackListValid", kOpt},
              {"IDBlackListStatus", obj({{"IDNum", kRange}, {"status", kOpt}})}})},
        {"VerificationCode", defaultText<VerificationCode>,
         obj({{"verificationCodeType", R"({"opt":"","text":""})"},
              {"verificationCodeModify", kText}})},
        {"UploadRightControllerAudio", defaultText<UploadRightControllerAudio>,
         obj({{"audioID", kRange}})},
        {"IsSupportDeployType", defaultText<IsSupportDeployType>, kRange},
        {"GateTimeCfg", defaultText<GateTimeCfg>,
         objOf({"holdOnALarmTime", "holdOnGateOpenTime", "postponeIntrusionAlarmTime",
                "noLaneAccessTimeLimitTime", "safetyZoneStayTime", "IRTriggerTimeoutTime"},
               kRange)},
        {"ScreenDisplayCfg", defaultText<ScreenDisplayCfg>,
         obj({{"FontSize", kRange},
              {"rowSpacing", kRange},
              {"columnSpacing", kRange},
              {"firstRowPosition", kOpt},
              {"degree", kOpt},
              {"screenType", kOpt}})},
        {"PersonStatisticsCfg", defaultText<PersonStatisticsCfg>,
         objOf({"enableStatistics", "enableOfflineStatistics", "countSignalStatisticalStandard"},
               kOpt)},
        {"PlatformVerifyCfg", defaultText<PlatformVerifyCfg>,
         obj({{"doorNo", kRange}, {"resultType", kOpt}, {"screenDisplay", kRange}})},
        {"PersonnelChannelCfg", defaultText<PersonnelChannelCfg>,
         R"({"ModeCfgList":{"ModeCfg":[]}})"},
        {"Mod", defaultText<Mod>, R"({"workMode":"","InOuntModeList":{"InOuntMode":[]}})"},
        {"InOunt", defaultText<InOunt>, R"({"inMode":"","outMode":{"opt":""}})"},
        {"AcsHostCfg", defaultText<AcsHostCfg>,
         objOf({"enableRS485Backup", "showCapPic", "showCardNo", "showUserInfo", "overlayUserInfo",
                "voicePrompt", "uploadCapPic", "saveCapPic", "inputCardNo", "wifiDetect",
                "enable3G4G", "protocol", "QRCodeEnabled"},
               kOpt)},
        {"MultiHostAntiSneak", defaultText<MultiHostAntiSneak>,
         obj({{"startAntiSnealHost", kOpt},
              {"antiSnealHostNum", kRange},
              {"ReadersCfg", obj({{"oneRouteReadersNum", kRange}})}})},
        {"AcsUpgrade", defaultText<AcsUpgrade>,
         objOf({"hostUpgrade", "cardReaderUpgrade", "localControllerUpgrade",
                "channelControllerUpgrade", "extensionModuleUpgrade", "smartLockUpgrade",
                "cardReaderFPAlgorithmUpgrade"},
               kText)},
        {"ExternalDevCfg", defaultText<ExternalDevCfg>,
         obj({{"IDCardUpMode", kOpt},
              {"cardVerifyMode", kOpt},
              {"ACSDevType", kOpt},
              {"doorMode", kOpt},
              {"DevDetailType", objOf({"IDCardReaderType", "screenType"}, kOpt)}})},
        {"PictureCfg", defaultText<PictureCfg>,
         obj({{"enableUp", kOpt},
              {"enableDel", kOpt},
              {"useType", kRange},
              {"sequence", kRange},
              {"BasemapCfg", objOf({"sourWidth", "sourHeight"}, kRange)}})},
        {"DelFingerPrint", defaultText<DelFingerPrint>,
         obj({{"delFingerPrintMode", kOpt},
              {"FingerPrintStatus", objOf({"cardReaderNo", "status"}, kRange)},
              {"employeeNo", kRange}})},
        {"RealteUserInfo", defaultText<RealteUserInfo>,
         obj({{"enabled", kOpt}, {"userNameLen", kRange}})},
        {"AcsWorkStatusCap", defaultText<AcsWorkStatusCap>,
         obj({{"doorLogicalStatus", kText},
              {"doorStatus", kOpt},
              {"magneticStatus", kText},
              {"relayStatus", kText},
              {"caseSensorStatus", kText},
              {"BatteryVoltage", kText},
              {"BatteryLowVoltage", kText},
              {"PowerSupplyStatus", kText},
              {"multiDoorInterlockStatus", kText},
              {"antiSneakStatus", kText},
              {"hostAntiDismantleStatus", kText},
              {"indicatorLightStatus", kText},
              {"cardReaderOnlineStatus", kText},
              {"netReaderOnlineStatus", kText},
              {"cardReaderAntiDismantleStatus", kText},
              {"cardReaderVerifyMode", kOpt},
              {"setupAlarmStatus", kText},
              {"alarmInStatus", kText},
              {"alarmOutStatus", kText},
              {"cardNum", kText},
              {"fireAlarmStatus", kOpt},
              {"batteryChargeStatus", kOpt},
              {"masterChannelControllerStatus", kText},
              {"slaveChannelControllerStatus", kText},
              {"antiSneakServerStatus", kOpt},
              {"whiteFaceNum", kText},
              {"blackFaceNum", kText}})},
        {"CaseSensor", defaultText<CaseSensor>,
         objOf({"triggerHostBuzzer", "triggerCardReaderBuzzer", "triggerAlarmOut",
                "triggerDoorOpen", "triggerDoorClose", "triggerAlarmOutClose",
                "triggerAlarmInSetup", "triggerAlarmInClose"},
               kText)},
        {"MultiDoorInterlock", defaultText<MultiDoorInterlock>,
         objOf(
             {"maxMultiDoorInterlockGroup", "maxInterlockDoorNum", "minDelayTime", "maxDelayTime"},
             "0")},
        {"AntiSneak", defaultText<AntiSneak>, R"({"startCardReaderNo":""})"},
        {"Card", defaultText<Card>,
         obj({{"cardNo", kRange},         {"modifyParamType", kOpt},
              {"cardValid", kText},       {"timeRangeBegin", kText},
              {"timeRangeEnd", kText},    {"cardValidUnit", kOpt},
              {"cardType", kOpt},         {"doorRight", kText},
              {"leaderCard", kText},      {"swipeNum", kRange},
              {"maxBelongGroup", kText},  {"cardPassword", kRange},
              {"swipeTime", kText},       {"onlyPasswdOpen", kOpt},
              {"employeeNo", kRange},     {"name", kRange},
              {"departmentNo", kRange},   {"schedulePlanNo", kRange},
              {"schedulePlanType", kOpt}, {"isSupportCardModify", "false"}})},
        {"MultiCard", defaultText<MultiCard>,
         obj({{"swipeIntervalTimeout", kRange},
              {"remoteOpenDoor", kText},
              {"maxMultiCardGroupNum", kText},
              {"maxGroupCombinationNum", kText},
              {"offlineVerifyMode", kText},
              {"maxGroupMember", kText}})},
        {"PersonGroup", defaultText<PersonGroup>,
         obj({{"ValidCfg",
               obj({{"TimeAccuracy",
                     objOf({"year", "month", "day", "hour", "minute", "second"}, kText)},
                    {"timeType", R"({"@opt":""})"}})},
              {"groupName", kRange}})},
        {"GateOpenDirectionNum", defaultText<GateOpenDirectionNum>, kOpt},
        {"SupportedFunc", defaultText<SupportedFunc>, R"({"SupportedFuncList":[]})"},
        {"ValidPeriodCfg", defaultText<ValidPeriodCfg>,
         R"({"enable":false,"beginTime":"","endTime":""})"},
        {"GroupCombination", defaultText<GroupCombination>,
         R"({"enable":false,"memberNum":0,"sequenceNo":0,"groupNo":0})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.written(), c.expected);
    }
}

TEST(AbilityMembers, NamesAreTheKeysTheirHoldersUse) {
    EXPECT_STREQ(IDBlackListParam().GetName(), "IDBlackListParam");
    EXPECT_STREQ(AcsWorkStatusCap().GetName(), "AcsWorkStatus");
    EXPECT_STREQ(PersonGroup().GetName(), "Group");
    EXPECT_STREQ(DateTimeAccuracy().GetName(), "TimeAccuracy");
    EXPECT_STREQ(CardReaderList().GetName(), "listCardReaderNo");
    EXPECT_STREQ(StatusRange().GetName(), "status");
    EXPECT_STREQ(AuthGroupCfg().GetName(), "GroupCfg");
    EXPECT_STREQ(Mod().GetName(), "Mod");
    EXPECT_STREQ(HoldOnALarmTime().GetName(), "holdOnALarmTime");
    EXPECT_STREQ(DoorStatusCap().GetName(), "doorStatus");
}

TEST(AbilityMembers, KeysInOtherCaseAreRecordedAndWrittenAsDeclared) {
    GateTimeCfg gate(parse(R"({"holdonalarmtime": {"MIN": 2, "Max": 5}})").get());
    EXPECT_EQ(gate.holdOnALarmTime.min, 2);
    EXPECT_EQ(gate.holdOnALarmTime.max, 5);
    EXPECT_EQ(gate.presentKeys, KeySet{"holdOnALarmTime"});
    EXPECT_EQ(gate.holdOnALarmTime.presentKeys, (KeySet{"min", "max"}));

    ScreenDisplayCfg screen(parse(R"({"fontSize": {"min": -3}})").get());
    EXPECT_EQ(screen.FontSize.min, -3);
    EXPECT_EQ(screen.presentKeys, KeySet{"FontSize"});
    EXPECT_EQ(compact(screen.FontSize), R"({"min":-3,"max":0})");

    ExternalDevCfg external(parse(R"({"devdetailtype": {"screentype": {"opt": "lcd"}}})").get());
    EXPECT_EQ(external.DevDetailType.screenType.opt, "lcd");
    EXPECT_EQ(external.presentKeys, KeySet{"DevDetailType"});

    DelFingerPrint del(parse(R"({"fingerprintstatus": {"cardreaderno": {"max": 4}}})").get());
    EXPECT_EQ(del.FingerPrintStatus.cardReaderNo.max, 4);
    EXPECT_EQ(del.presentKeys, KeySet{"FingerPrintStatus"});

    AcsWorkStatusCap status(parse(R"({"BATTERYVOLTAGE": "12V", "relayStatus": 1})").get());
    EXPECT_EQ(status.BatteryVoltage, "12V");
    EXPECT_EQ(status.relayStatus, "");
    EXPECT_EQ(status.presentKeys, (KeySet{"BatteryVoltage", "relayStatus"}));
}

TEST(AbilityMembers, WrongTypesCountAsPresentAndKeepMemberRecords) {
    IDBlackListParam param;
    param.blackListValid.opt = "old";
    readText(param, R"({"blackListValid": "new", "IDBlackListCond": [1, 2]})");
    EXPECT_EQ(param.blackListValid.opt, "old");
    EXPECT_EQ(param.presentKeys, (KeySet{"blackListValid", "IDBlackListCond"}));
    EXPECT_TRUE(param.blackListValid.presentKeys.empty());

    readText(param, "{}");
    EXPECT_EQ(param.presentKeys.size(), 2u);  // the set only grows

    PictureCfg picture(parse(R"({"enableUp": {"opt": true}})").get());
    EXPECT_EQ(picture.enableUp.opt, "");
    EXPECT_EQ(picture.presentKeys, KeySet{"enableUp"});
    EXPECT_EQ(picture.enableUp.presentKeys, KeySet{"opt"});

    IsSupportGetRegisterInfo info(parse(R"({"opt": "a", "text": "b"})").get());
    EXPECT_EQ(info.text, "b");
    EXPECT_EQ(info.presentKeys, KeySet{"text"});
    EXPECT_EQ(compact(info), R"({"text":"b"})");
}

TEST(AbilityMembers, HolderFilterDecidesOnlyItsOwnKeys) {
    IDBlackListParam param;
    param.ignoreItems = {"min"};
    EXPECT_EQ(compact(param), defaultText<IDBlackListParam>());
    param.ignoreItems = {"IDBlackListCond"};
    EXPECT_EQ(compact(param),
              obj({{"blackListValid", kOpt},
                   {"IDBlackListStatus", obj({{"IDNum", kRange}, {"status", kOpt}})}}));

    AcsHostCfg host;
    host.ignoreItems = {"protocol"};
    host.QRCodeEnabled.ignoreItems = {"opt"};
    EXPECT_EQ(
        acs_test::writtenKeys(host),
        (std::vector<std::string>{"enableRS485Backup", "showCapPic", "showCardNo", "showUserInfo",
                                  "overlayUserInfo", "voicePrompt", "uploadCapPic", "saveCapPic",
                                  "inputCardNo", "wifiDetect", "enable3G4G", "QRCodeEnabled"}));
    EXPECT_EQ(compact(host.QRCodeEnabled), "{}");

    // Two readers of the same range are two records with filters of their own.
    DelFingerPrint del(parse(R"({"FingerPrintStatus": {"cardReaderNo": {"min": 1}}})").get());
    CardReaderNo direct(parse(R"({"min": 1})").get());
    direct.ignoreItems = {"max"};
    EXPECT_EQ(compact(direct), R"({"min":1})");
    EXPECT_EQ(compact(del.FingerPrintStatus.cardReaderNo), R"({"min":1,"max":0})");
}

TEST(AbilityMembers, HostRecordsTheBackupKeyUnlessItsOptionIsFalse) {
    struct Case {
        const char* json;
        bool recorded;
        const char* opt;
    };
    const Case cases[] = {
        {R"({"enableRS485Backup": {"opt": "false"}})", false, "false"},
        {R"({"enableRS485Backup": {"opt": "False"}})", true, "False"},
        {R"({"enableRS485Backup": {"opt": "true"}})", true, "true"},
        {R"({"enableRS485Backup": {"opt": "false "}})", true, "false "},
        {R"({"enableRS485Backup": {}})", true, ""},
        {R"({"ENABLERS485BACKUP": {"OPT": "true"}})", true, "true"},
        {R"({"showCapPic": {}})", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        AcsHostCfg host(parse(c.json).get());
        EXPECT_EQ(host.presentKeys.count("enableRS485Backup"), c.recorded ? 1u : 0u);
        EXPECT_EQ(host.enableRS485Backup.opt, c.opt);
    }

    AcsHostCfg host(parse(R"({"enableRS485Backup": {"opt": "false"}})").get());
    EXPECT_EQ(host.enableRS485Backup.presentKeys, KeySet{"opt"});
    // Writing has no such test.
    EXPECT_EQ(compact(host).rfind(R"({"enableRS485Backup":{"opt":"false"},"showCapPic":)", 0), 0u);
    // The kept text decides when the new object carries none.
    readText(host, R"({"enableRS485Backup": {}})");
    EXPECT_EQ(host.presentKeys.count("enableRS485Backup"), 0u);
    // The set only grows: once recorded, a later "false" does not take the key out.
    AcsHostCfg grown(parse(R"({"enableRS485Backup": {"opt": "true"}})").get());
    readText(grown, R"({"enableRS485Backup": {"opt": "false"}})");
    EXPECT_EQ(grown.presentKeys.count("enableRS485Backup"), 1u);
}

TEST(AbilityMembers, ModeListsReadNestedElementsInOrder) {
    ModeCfgList list(parse(R"({"ModeCfg": [
        {"workMode": "a", "InOuntModeList": {"InOuntMode": [
            {"inMode": "card", "outMode": {"opt": "face"}}, {"inMode": "pwd"}]}},
        {"workMode": "b"}]})")
                         .get());
    ASSERT_EQ(list.ModeCfg.size(), 2u);
    ASSERT_EQ(list.ModeCfg[0].InOuntModeList.InOuntMode.size(), 2u);
    EXPECT_EQ(list.ModeCfg[0].InOuntModeList.InOuntMode[0].outMode.opt, "face");
    EXPECT_EQ(list.ModeCfg[0].InOuntModeList.InOuntMode[1].inMode, "pwd");
    EXPECT_TRUE(list.ModeCfg[1].InOuntModeList.InOuntMode.empty());
    EXPECT_EQ(compact(list), R"({"ModeCfg":[{"workMode":"a","InOuntModeList":{"InOuntMode":[)"
                             R"({"inMode":"card","outMode":{"opt":"face"}},)"
                             R"({"inMode":"pwd","outMode":{"opt":""}}]}},)"
                             R"({"workMode":"b","InOuntModeList":{"InOuntMode":[]}}]})");

    // A filter on one mode leaves its neighbours whole.
    list.ModeCfg[0].ignoreItems = {"InOuntModeList"};
    EXPECT_EQ(compact(list), R"({"ModeCfg":[{"workMode":"a"},)"
                             R"({"workMode":"b","InOuntModeList":{"InOuntMode":[]}}]})");

    // A second document replaces the elements; one without the key leaves none.
    readText(list, R"({"ModeCfg": [{"workMode": "c"}]})");
    ASSERT_EQ(list.ModeCfg.size(), 1u);
    EXPECT_EQ(list.ModeCfg[0].workMode, "c");
    readText(list, R"({"other": 1})");
    EXPECT_TRUE(list.ModeCfg.empty());
    list.FromJSON(nullptr);
    EXPECT_EQ(list.presentKeys, KeySet{"ModeCfg"});
}

TEST(AbilityMembers, ModeListChildrenOfAnyKind) {
    InOuntModeList pairs(parse(R"({"InOuntMode": [7, {"inMode": "x"}]})").get());
    ASSERT_EQ(pairs.InOuntMode.size(), 2u);
    EXPECT_EQ(compact(pairs.InOuntMode[0]), R"({"inMode":"","outMode":{"opt":""}})");
    EXPECT_EQ(pairs.InOuntMode[1].inMode, "x");

    // An object is read child by child, like an array.
    ModeCfgList modes(parse(R"({"ModeCfg": {"m1": {"workMode": "a"}, "m2": {}}})").get());
    ASSERT_EQ(modes.ModeCfg.size(), 2u);
    EXPECT_EQ(modes.ModeCfg[0].workMode, "a");

    ModeCfgList none(parse(R"({"ModeCfg": "a"})").get());
    EXPECT_TRUE(none.ModeCfg.empty());
    EXPECT_EQ(none.presentKeys, KeySet{"ModeCfg"});
}

TEST(AbilityMembers, CardFlagTravelsAsText) {
    struct Case {
        const char* value;
        bool before;
        bool after;
    };
    const Case cases[] = {
        {R"("true")", false, true}, {R"("TRUE")", false, false}, {"true", false, false},
        {"1", false, false},        {R"("false")", true, true},  {"false", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Card card;
        card.isSupportCardModify = c.before;
        readText(card, std::string(R"({"isSupportCardModify": )") + c.value + "}");
        EXPECT_EQ(card.isSupportCardModify, c.after);
        EXPECT_EQ(card.presentKeys, KeySet{"isSupportCardModify"});
    }
    Card set(parse(R"({"isSupportCardModify": "true"})").get());
    const std::string written = compact(set);
    EXPECT_NE(written.find(R"("isSupportCardModify":"true"})"), std::string::npos) << written;
    EXPECT_TRUE(Card(parse(written).get()).isSupportCardModify);

    Card range(parse(R"({"cardPassword": {"min": 4, "max": 8}})").get());
    EXPECT_EQ(compact(range.cardPassword), R"({"min":4,"max":8})");
    readText(range, R"({"cardPassword": {"min": "6"}})");
    EXPECT_EQ(range.cardPassword.min, 0);
    EXPECT_EQ(range.cardPassword.max, 8);
}

TEST(AbilityMembers, InterlockLimitsTakeNumbersOrNumericTexts) {
    MultiDoorInterlock lock(parse(R"({"maxMultiDoorInterlockGroup": "4", "maxInterlockDoorNum": 8,
                                      "minDelayTime": "abc", "maxDelayTime": " 15s"})")
                                .get());
    EXPECT_EQ(compact(lock),
              R"({"maxMultiDoorInterlockGroup":4,"maxInterlockDoorNum":8,"minDelayTime":0,)"
              R"("maxDelayTime":15})");
    EXPECT_EQ(lock.presentKeys.size(), 4u);
    const std::pair<const char*, int32_t> cases[] = {
        {R"("")", 0}, {"2.9", 2}, {"true", 1}, {R"("-7")", -7}, {"{}", 0}};
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        readText(lock, std::string(R"({"minDelayTime": )") + value + "}");
        EXPECT_EQ(lock.minDelayTime, expected);
    }
}

TEST(AbilityMembers, DateAndTimePartsAreTexts) {
    PersonGroup group(parse(R"({"groupName": {"max": 32}})").get());
    EXPECT_EQ(group.presentKeys, KeySet{"groupName"});
    EXPECT_TRUE(group.ValidCfg.presentKeys.empty());

    DateTimeAccuracy accuracy(parse(R"({"year": 1, "month": "1"})").get());
    EXPECT_EQ(accuracy.year, "");
    EXPECT_EQ(accuracy.month, "1");
    EXPECT_EQ(accuracy.presentKeys, (KeySet{"year", "month"}));

    ValidCfg valid(parse(R"({"timeType": {"opt": "a", "@opt": "b"}})").get());
    EXPECT_EQ(valid.timeType.opt, "b");  // the capability leaf knows only the at-sign key

    Action action(parse(R"({"doorNo": "1", "cardReaderNo": "2"})").get());
    EXPECT_EQ(compact(action), R"({"doorNo":"1","cardReaderNo":"2"})");
}

TEST(AbilityMembers, SupportedFunctionList) {
    SupportedFunc funcs(parse(R"({"SupportedFuncList": ["MultiCard", 5, "AntiSneak"]})").get());
    EXPECT_EQ(funcs.SupportedFuncList, (std::vector<std::string>{"MultiCard", "", "AntiSneak"}));
    EXPECT_EQ(compact(funcs), R"({"SupportedFuncList":["MultiCard","","AntiSneak"]})");
    EXPECT_EQ(funcs.presentKeys, KeySet{"SupportedFuncList"});

    SupportedFunc cleared;
    cleared.SupportedFuncList = {"old"};
    readText(cleared, R"({"other": []})");
    EXPECT_TRUE(cleared.SupportedFuncList.empty());
    EXPECT_TRUE(cleared.presentKeys.empty());
    cleared.SupportedFuncList = {"old"};
    cleared.FromJSON(nullptr);
    EXPECT_EQ(cleared.SupportedFuncList.size(), 1u);
}

TEST(AbilityMembers, AuthGroupLeavesOutANoughtTemplate) {
    AuthGroupCfg group;
    EXPECT_EQ(
        compact(group),
        R"({"id":0,"enable":false,"enableOfflineVerifyMode":false,"GroupCombinationList":[]})");
    group.templateNo = -3;
    EXPECT_EQ(acs_test::writtenKeys(group),
              (std::vector<std::string>{"id", "enable", "enableOfflineVerifyMode", "templateNo",
                                        "GroupCombinationList"}));
    group.ignoreItems = {"templateNo"};
    EXPECT_EQ(acs_test::writtenKeys(group).size(), 4u);

    const std::pair<const char*, bool> flags[] = {
        {"1", true}, {"true", true}, {"2", false}, {R"("true")", false}, {"false", false}};
    for (const auto& [value, expected] : flags) {
        SCOPED_TRACE(value);
        AuthGroupCfg read(parse(std::string(R"({"enable": )") + value + "}").get());
        EXPECT_EQ(read.enable, expected);
    }

    AuthGroupCfg combined(parse(R"({"templateNo": 2, "GroupCombinationList": [
        {"enable": true, "memberNum": 2}, {"groupNo": 9}]})")
                              .get());
    ASSERT_EQ(combined.GroupCombinationList.size(), 2u);
    EXPECT_EQ(combined.GroupCombinationList[0].presentKeys, (KeySet{"enable", "memberNum"}));
    EXPECT_EQ(combined.GroupCombinationList[1].presentKeys, KeySet{"groupNo"});
    AuthGroupCfg copy(combined);
    EXPECT_EQ(compact(copy), compact(combined));
    EXPECT_EQ(compact(AuthGroupCfg(parse(compact(combined)).get())), compact(combined));
}

}  // namespace
