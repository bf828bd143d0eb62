// The guard, capture, alarm, upgrade-check and framework-start payloads of local procedure calls,
// inside their envelopes: which methods and directions make a record, the records that serve
// several methods, and orders unlike the declarations.

#include <memory>
#include <string>
#include <vector>

#include <Kovrel/JSONStruct/AlarmNotify/AlarmMessageNotify.h>
#include <Kovrel/JSONStruct/AlarmNotify/GuardAlarmMessages.h>
#include <Kovrel/JSONStruct/AlarmNotify/UpgradeMessages.h>
#include "JSONStruct/JsonTestUtil.h"
#include <Kovrel/JSONStruct/LPC/LPCEnvelope.h>
#include <Kovrel/JSONStruct/LPC/LPCJSONStructFactory.h>

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

TEST(AlarmCalls, EnvelopesMakeThePayloadOfTheirMethodAndDirection) {
    LPCRequestData start;
    ASSERT_TRUE(start.Parse(R"({"method": "startframework",
        "data": {"startParam": {"processId": 42, "runPath": "/opt/c", "ProcessID": 1}}})"));
    auto* framework = dynamic_cast<StartframeworkRequestData*>(start.data.get());
    ASSERT_NE(framework, nullptr);
    EXPECT_EQ(framework->startParam.processId, 42);
    EXPECT_EQ(framework->startParam.runPath, "/opt/c");
    EXPECT_EQ(framework->presentKeys, (KeySet{"startParam"}));
    EXPECT_EQ(framework->startParam.presentKeys, (KeySet{"processId", "runPath"}));

    // The SDK pass-through request also serves two other methods, under its own name.
    LPCResponseData videoParam;
    ASSERT_TRUE(videoParam.Parse(R"({"errorCode": 0, "errorModule": 0,
        "method": "videoParamChanged", "data": {"func": "f", "inBufferZore64": 5}})"));
    auto* pass = dynamic_cast<AlarmEventSDKPassRequestData*>(videoParam.data.get());
    ASSERT_NE(pass, nullptr);
    EXPECT_STREQ(pass->GetName(), "alarmEventSDKPass");
    EXPECT_EQ(pass->inBufferZore64, "");
    EXPECT_EQ(pass->presentKeys, (KeySet{"func", "inBufferZore64"}));

    // One method name, two records told apart by the direction.
    auto& factory = Fundra::CSingleton<LPCJSONStructFactory>::Instance();
    std::unique_ptr<IJSONStruct> request(factory.Create("alarmMessage", 0));
    std::unique_ptr<IJSONStruct> notification(factory.Create("alarmMessage", 2));
    EXPECT_NE(dynamic_cast<AlarmMessageRequestData*>(request.get()), nullptr);
    EXPECT_NE(dynamic_cast<AlarmMessageNotifyData*>(notification.get()), nullptr);

    const std::pair<const char*, int32_t> noPayload[] = {
        {"checkUpgrade", 0},          {"checkUpgrade", 1},       {"startframework", 1},
        {"getGuardDevices", 0},       {"alarmMessage", 1},       {"alarmPicture", 1},
        {"frameWindStatusNotify", 1}, {"stopVideoVoiceTalk", 1},
    };
    for (const auto& [method, direction] : noPayload) {
        const std::string text =
            std::string(R"({"method": ")") + method + R"(", "data": {"checkUpgradeReq": {}}})";
        if (direction == 0) {
            LPCRequestData envelope;
            EXPECT_TRUE(envelope.Parse(text));
            EXPECT_EQ(envelope.data, nullptr) << method;
        } else {
            LPCResponseData envelope;
            EXPECT_TRUE(envelope.Parse(text));
            EXPECT_EQ(envelope.data, nullptr) << method;
        }
    }
}

TEST(AlarmCalls, GuardListsStartEachElementFresh) {
    DeviceGuardRequestData guard(
        parse(R"({"devGuardList": [{"deviceGuid": "a", "autoGuard": true}, {"deviceGuid": "b"}]})")
            .get());
    ASSERT_EQ(guard.devGuardList.size(), 2u);
    EXPECT_FALSE(guard.devGuardList[1].autoGuard);
    readText(guard, "{}");
    EXPECT_TRUE(guard.devGuardList.empty());
    EXPECT_TRUE(guard.presentKeys.count("devGuardList"));
    EXPECT_EQ(compact(guard), R"({"devGuardList":[]})");

    GetGuardDevicesResponseData devices(
        parse(R"({"guardDeviceList": [{"guard": true, "errorCode": 17}]})").get());
    EXPECT_EQ(compact(devices),
              R"({"guardDeviceList":[{"deviceGuid":"","deviceName":"","deviceCategory":0,)"
              R"("autoGuard":false,"guard":true,"errorCode":"","componentId":""}]})");
    EXPECT_EQ(devices.guardDeviceList[0].presentKeys, (KeySet{"guard", "errorCode"}));
}

TEST(AlarmCalls, AlarmMessageAndPictureUseTheirOwnPulseSpelling) {
    AlarmMessageRequestData message(
        parse(R"({"pulseNo": 3, "occurTime": "t", "cameraGuidList": ["c", 1]})").get());
    EXPECT_EQ(message.pluseNo, 0);
    EXPECT_EQ(message.presentKeys.count("pluseNo"), 0u);
    EXPECT_EQ(compact(message),
              R"({"alarmGuid":"","objectGuid":"","objectType":0,"objectName":"","deviceGuid":"",)"
              R"("deviceCategory":0,"deviceName":"","alarmType":0,"pluseNo":0,"alarmState":0,)"
              R"("alarmDetailInfo":"","occurTime":"t","cameraGuidList":["c",""]})");
    AlarmPictureRequestData picture(parse(R"({"pluseNo": 3, "pulseno": 4})").get());
    EXPECT_EQ(picture.pulseNo, 4);
    EXPECT_EQ(compact(FrameWindStatusNotifyRequestData()),
              R"({"behaviour":0,"windName":"","windLevel":0})");
}

TEST(UpgradeMessages, MembersAreReadInPlaceAndWrittenInTheirOrder) {
    CheckUpgradeResponseData response(parse(R"({"checkUpgradeResp": {"clientIcon": "i",
        "languagePackageName": "l", "upgradeType": 2}})")
                                          .get());
    EXPECT_EQ(compact(response),
              R"({"checkUpgradeResp":{"localVersion":"","serverVersion":"","upgradeType":2,)"
              R"("clientName":"","LanguagePackageName":"l","clientIcon":"i"}})");

    CheckUpgradeRequestData request(
        parse(R"({"checkUpgradeReq": {"upgradeTime": 5, "clientType": 1}})").get());
    readText(request, R"({"other": {}})");
    EXPECT_EQ(compact(request), R"({"checkUpgradeReq":{"upgradeTime":5,"clientType":1}})");

    StartframeworkRequestData start;
    EXPECT_EQ(
        compact(start),
        R"({"startParam":{"sleepTimeS":0,"runPath":"","processId":0,"UpgradeIniPath":"",)"
        R"("PackagePath":"","LanguagePackagePath":"","ProductVersion":"","PackageName":"",)"
        R"("LanguagePackageName":"","PackageVersion":"","RegionCode":"","UploadLogUrl":""}})");
    start.startParam.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    start.startParam.ignoreItems = {"processId"};
    EXPECT_EQ(compact(start), R"({"startParam":{"processId":0}})");
    start.ignoreItems = {"startParam"};
    EXPECT_EQ(compact(start), "{}");
}
