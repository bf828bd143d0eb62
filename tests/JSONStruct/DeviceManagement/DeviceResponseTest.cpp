// The device response: its own reading and writing orders, read-only members, the software
// version's code page, its member records and resource lists.

#include <Kovrel/JSONStruct/DeviceManagement/DeviceModification.h>
#include <Kovrel/JSONStruct/DeviceManagement/DeviceResponse.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

TEST(DeviceResponse, FreshRecordWritesDefaultsInWritingOrder) {
    EXPECT_EQ(compact(DeviceResponse()),
              R"({"guid":"","alias":"","deviceCategory":0,"deviceType":0,"deviceClass":0,)"
              R"("addMode":0,"address":"","port":0,"deviceInfo":"","username":"","password":"",)"
              R"("serialNo":"","loginMode":0,"enableDDNS":false,"useTls":0,"upnpMappingMode":0,)"
              R"("deviceMode":0,"encrypt":false,"streamKey":"","isOnline":false,"code":"",)"
              R"("loginIp":"","loginPort":0,"httpPort":0,)"
              R"("loginFailParam":{"lock":false,"retryTimes":0,"lockTime":0},)"
              R"("startChanNo":0,"startDChanNo":0,"startTalkDChan":0,"audioChanNum":0,)"
              R"("encodeType":0,"softwareVersion":"","supportWeb":false,"supportWebInsert":false,)"
              R"("showClientRemote":true,"supportClientVCAConfig":false,"securityHasSet":true,)"
              R"("support":0,"support1":0,"support2":0,"support4":0,"multiStreamProto":0,)"
              R"("componentId":"","encryptLevel":0,"sdkLoginMode":0,"supportVEXO":0,)"
              R"("loginAbnormalEnable":false,"loginTime":"","ipAddress":"","failTimes":-1,)"
              R"("deviceUpgrade":{"state":0,"progress":0,"code":"0-0","version":"",)"
              R"("newVersion":"","content":""},"access_key":"","secret_key":"",)"
              R"("channelList":[],"taskList":[],"alarmInputList":[],"alarmOutputList":[],)"
              R"("radarList":[],"doorList":[],"cardReaderList":[],"laneControllerList":[],)"
              R"("relayList":[],"partitionList":[],"zoneList":[],"portList":[],)"
              R"("audioInputList":[],"broadcastList":[],"AudioCompliance":false,)"
              R"("analyzeSupportNewTask":false,"supportTextSearch":false,"textSearchMaxNum":128})");
    EXPECT_STREQ(DeviceUpgrade().GetName(), "deviceUpgrade");
}

TEST(DeviceResponse, RemarkAndAuthenticationAreReadButNotWritten) {
    DeviceResponse device(
        parse(R"({"remark": "r", "isAuthenticationSuccess": true, "alias": "a"})").get());
    EXPECT_EQ(device.remark, "r");
    EXPECT_TRUE(device.isAuthenticationSuccess);
    EXPECT_TRUE(device.presentKeys.contains("remark"));
    const std::string text = compact(device);
    EXPECT_EQ(text.find("remark"), std::string::npos);
    EXPECT_EQ(text.find("isAuthenticationSuccess"), std::string::npos);
    EXPECT_NE(text.find(R"("alias":"a")"), std::string::npos);
}

TEST(DeviceResponse, SoftwareVersionOfEncodingSixIsKeptInTheLocalCodePage) {
    // U+8F6F in UTF-8 is E8 BD AF; in the local code page (GBK) it is C8 ED.
    const std::string utf8 = "V\xE8\xBD\xAF";
    const std::string local = "V\xC8\xED";

    DeviceResponse six(parse(R"({"encodeType": 6, "softwareVersion": "V\u8f6f"})").get());
    EXPECT_EQ(six.softwareVersion, local);
    EXPECT_NE(compact(six).find(R"("softwareVersion":")" + local + "\""), std::string::npos);

    DeviceResponse zero(parse(R"({"encodeType": 0, "softwareVersion": "V\u8f6f"})").get());
    EXPECT_EQ(zero.softwareVersion, utf8);

    // An encoding left from an earlier read counts too.
    DeviceResponse earlier;
    earlier.encodeType = 6;
    readText(earlier, R"({"softwareVersion": "V\u8f6f"})");
    EXPECT_EQ(earlier.softwareVersion, local);
    // A document without the version leaves the stored text alone, not converted again.
    readText(earlier, R"({"alias": "x"})");
    EXPECT_EQ(earlier.softwareVersion, local);
}

TEST(DeviceResponse, ResourceListsAreRebuiltAndElementsKeepTheirOwnRules) {
    DeviceResponse device;
    readText(device, R"({"taskList": [{"ID": "t1"}, 5],)"
                     R"( "zoneList": [{"detectorType": 3}],)"
                     R"( "broadcastList": [{"childDevID": "c", "childDevIndex": 2}]})");
    ASSERT_EQ(device.taskList.size(), 2u);
    EXPECT_EQ(device.taskList[0].ID, "t1");
    EXPECT_TRUE(device.taskList[1].presentKeys.empty());
    ASSERT_EQ(device.zoneList.size(), 1u);
    EXPECT_EQ(device.zoneList[0].detectorType, "3");
    const std::string text = compact(device);
    EXPECT_NE(text.find(R"("zoneList":[{"guid":"","name":"","no":0,"online":false,)"
                        R"("partitionNo":0,"detectorType":"3"}])"),
              std::string::npos);
    EXPECT_NE(text.find(R"("broadcastList":[{"guid":"","name":"","no":0,"online":false,)"
                        R"("childDevID":"c","childDevIndex":2}])"),
              std::string::npos);

    device.FromJSON(nullptr);
    EXPECT_EQ(device.taskList.size(), 2u);
    readText(device, "{}");
    EXPECT_TRUE(device.taskList.empty());
    EXPECT_TRUE(device.zoneList.empty());
}

TEST(DeviceResponse, MemberRecordsReadOnTopAndKeepTheirOwnKeys) {
    DeviceResponse device;
    readText(device, R"({"loginFailParam": {"lock": true, "retryTimes": 3}})");
    readText(device, R"({"loginFailParam": {"lockTime": 9}, "deviceUpgrade": {"progress": 50}})");
    EXPECT_TRUE(device.loginFailParam.lock);
    EXPECT_EQ(device.loginFailParam.retryTimes, 3);
    EXPECT_EQ(device.loginFailParam.lockTime, 9);
    EXPECT_EQ(device.loginFailParam.presentKeys, (KeySet{"lock", "retryTimes", "lockTime"}));
    EXPECT_EQ(device.deviceUpgrade.code, "0-0");
    EXPECT_EQ(device.presentKeys, (KeySet{"loginFailParam", "deviceUpgrade"}));
}

TEST(DeviceResponse, FilterSeesOnlyTheOuterKeys) {
    DeviceResponse device(parse(R"({"channelList": [{"guid": "c"}], "password": "p"})").get());
    device.channelList[0].ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    device.ignoreItems = {"channelList", "password"};
    const std::string text = compact(device);
    EXPECT_EQ(text.find("channelList"), std::string::npos);
    EXPECT_EQ(text.find("password"), std::string::npos);
    EXPECT_NE(text.find(R"("guid":"")"), std::string::npos);
    EXPECT_NE(text.find(R"("taskList":[])"), std::string::npos);
}

TEST(DeviceResponse, ListElementsStartFromTheRecordDefaults) {
    DeviceResponseListData list(parse(R"({"deviceResponseList": [{}, {"failTimes": 2}]})").get());
    ASSERT_EQ(list.deviceResponseList.size(), 2u);
    const DeviceResponse& first = list.deviceResponseList[0];
    EXPECT_TRUE(first.showClientRemote);
    EXPECT_TRUE(first.securityHasSet);
    EXPECT_EQ(first.failTimes, -1);
    EXPECT_EQ(first.textSearchMaxNum, 128);
    EXPECT_EQ(list.deviceResponseList[1].failTimes, 2);

    DeviceResponseData data(parse(R"({"deviceResponse": {"alias": "a"}})").get());
    EXPECT_EQ(data.deviceResponse.alias, "a");
    EXPECT_EQ(data.deviceResponse.failTimes, -1);
}

TEST(DeviceModification, PartsAreWrittenWhetherReadOrNotAndFilterThemselves) {
    DeviceModificationReq request(
        parse(R"({"deviceBasicInfo": {"password": "secret", "access_key": "k", "accessKey": "x"}})")
            .get());
    EXPECT_EQ(request.deviceBasicInfo.access_key, "k");
    std::string error = "stale";
    EXPECT_TRUE(request.Check(error));
    EXPECT_EQ(error, "stale");

    request.ignoreItems = {"password"};  // the outer filter knows only the two parts
    EXPECT_NE(compact(request).find("secret"), std::string::npos);
    request.deviceBasicInfo.ignoreItems = {"password"};
    EXPECT_EQ(compact(request),
              R"({"deviceBasicInfo":{"alias":"","addMode":0,"address":"","port":0,)"
              R"("deviceInfo":"","username":"","enableDDNS":false,"upnpMappingMode":0,)"
              R"("useTls":0,"remark":"","access_key":"k","secret_key":""},)"
              R"("deviceExtInfo":{"streamKey":""}})");
    EXPECT_STREQ(request.GetName(), "deviceModificationReq");
    EXPECT_STREQ(request.deviceBasicInfo.GetName(), "deviceBasicInfo");
    EXPECT_STREQ(request.deviceExtInfo.GetName(), "deviceExtInfo");
}
