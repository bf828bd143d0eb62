// Device status, channel information and the door replies: defaults other than zero, the zone
// alarm text, odd keys and orders.

#include <Kovrel/JSONStruct/DeviceManagement/ChannelInfo.h>
#include <Kovrel/JSONStruct/DeviceManagement/DeviceStatus.h>
#include <Kovrel/JSONStruct/DeviceManagement/DoorControl.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

TEST(DeviceStatus, FreshRecordWritesBothPartsWithEmptyLists) {
    EXPECT_EQ(compact(DeviceStatusData()),
              R"({"deviceStatus":{"videoDeviceStatus":{"alias":"","deviceGuid":"",)"
              R"("hdIsNormal":false,"hdFreeSpace":0,"hdAllSpace":0,"isCVR":false,)"
              R"("isSupportDetectorCameraStates":false,"channelStatusList":[],)"
              R"("detectorStatusList":[]},"securityCPStatus":{"wired":"","wired2":"","wifi":"",)"
              R"("wifiSignal":0,"mobile":"","mobileSignal":0,"flow":0,"monFlowLimit":0,)"
              R"("cloud":"","sirenList":[],"tamperEvident":"","ACConnect":"","ZoneList":[]}}})");
}

TEST(DeviceStatus, BatteryAndZoneDefaultsSurviveReading) {
    EXPECT_NE(compact(ChannelStatus()).find(R"("batteryPercentage":101)"), std::string::npos);
    VideoDeviceStatus video(parse(R"({"detectorStatusList": [{}, {"zoneID": 4}]})").get());
    ASSERT_EQ(video.detectorStatusList.size(), 2u);
    EXPECT_EQ(video.detectorStatusList[0].zoneID, -1);
    EXPECT_EQ(video.detectorStatusList[1].zoneID, 4);
    EXPECT_TRUE(video.presentKeys.contains("detectorStatusList"));
    EXPECT_FALSE(video.presentKeys.contains("channelStatusList"));
    EXPECT_TRUE(video.channelStatusList.empty());
}

TEST(DeviceStatus, ZoneAlarmIsAlsoKeptAsText) {
    struct {
        const char* body;
        bool flag;
        const char* text;
    } const cases[] = {
        {R"({"isAlarming": true})", true, "true"},
        {R"({"isAlarming": 1})", true, "true"},
        {R"({"isAlarming": "yes"})", false, "false"},
        {R"({"isAlarming": 2})", false, "false"},
        {R"({"id": 1})", false, ""},
    };
    for (const auto& c : cases) {
        SecurityCPZoneStatus zone(parse(c.body).get());
        EXPECT_EQ(zone.isAlarming, c.flag) << c.body;
        EXPECT_EQ(zone.isAlarmingText, c.text) << c.body;
    }
    SecurityCPZoneStatus zone(parse(R"({"isAlarming": true})").get());
    readText(zone, R"({"name": "z"})");
    EXPECT_EQ(zone.isAlarmingText, "true");
    EXPECT_EQ(compact(zone), R"({"id":0,"name":"z","status":"","isAlarming":true})");
}

TEST(DeviceStatus, PanelKeysAndTraffic) {
    SecurityCPStatus panel(parse(R"({"zoneList": [{"id": 3}], "acconnect": "on", "flow": 12.5,)"
                                 R"( "wifiSignal": 12.5, "sirenList": [{}, {}, {}]})")
                               .get());
    ASSERT_EQ(panel.ZoneList.size(), 1u);
    EXPECT_EQ(panel.ACConnect, "on");
    EXPECT_DOUBLE_EQ(panel.flow, 12.5);
    EXPECT_EQ(panel.wifiSignal, 12);
    EXPECT_EQ(panel.presentKeys.count("ZoneList"), 1u);
    const std::string text = compact(panel);
    EXPECT_NE(text.find(R"("flow":12.5)"), std::string::npos);
    EXPECT_NE(text.find(R"("ACConnect":"on")"), std::string::npos);
    EXPECT_NE(text.find(R"("ZoneList":[{"id":3)"), std::string::npos);
    readText(panel, "{}");
    EXPECT_TRUE(panel.sirenList.empty());
}

TEST(DeviceStatus, OnlineUsersAndNetwork) {
    OnlineUserListData users(parse(R"({"onlineUserList": [{"id": 2, "username": "u"}]})").get());
    ASSERT_EQ(users.onlineUserList.size(), 1u);
    EXPECT_EQ(
        compact(users),
        R"({"onlineUserList":[{"id":2,"username":"u","userType":0,"ip":"","loginTime":""}]})");
    EXPECT_EQ(compact(NetworkParamData()),
              R"({"networkParam":{"bondingEnable":false,"flow1SendSize":0,"flow1RecvSize":0,)"
              R"("flow2SendSize":0,"flow2RecvSize":0}})");
}

TEST(ChannelInfo, DefaultsAndCapabilityKeys) {
    EXPECT_EQ(compact(ChannelInfoData()),
              R"({"channelInfo":{"name":"","type":0,"no":0,"enable":false,"online":false,)"
              R"("relatedServer":"","fishEyeType":0,)"
              R"("skelvo":{"type":0,"axisX":"","axisY":"","value":""},)"
              R"("support":0,"support1":0,"support2":0,"support4":0,"multiStreamProto":0,)"
              R"("enablePicture":false,"enableAddInfo":false,"relatedDoorGUID":"",)"
              R"("relatedDoorGroupGUID":"","streamKey":"","batteryPercentage":101}})");
    ChannelInfo info(parse(R"({"support3": 5, "enable": "true", "name": "n"})").get());
    EXPECT_EQ(info.batteryPercentage, 101);
    EXPECT_FALSE(info.enable);
    EXPECT_EQ(compact(info).find("support3"), std::string::npos);
    info.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    info.ignoreItems = {"name"};
    EXPECT_EQ(compact(info), R"({"name":"n"})");

    EXPECT_EQ(compact(ChannelCapData()), R"({"channelCapInfo":{"supportTextSearch":false}})");
    EXPECT_EQ(compact(ChannelExtra()),
              R"({"relatedServer":"","fishEyeType":0,)"
              R"("skelvoInfo":{"type":0,"axisX":"","axisY":"","value":""},)"
              R"("enablePicture":false,"enableAddInfo":false,"relatedDoorGUID":"",)"
              R"("relatedDoorGroupGUID":""})");
    EXPECT_STREQ(ChannelExtra().GetName(), "channelExtra");
    EXPECT_STREQ(SkelvoInfo().GetName(), "skelvoInfo");
}

TEST(DoorControl, RepliesAndRereading) {
    DoorStatusRsp states(parse(R"({"doorStatusList": [{"guid": "g", "status": "s"}, 5]})").get());
    ASSERT_EQ(states.doorStatusList.size(), 2u);
    EXPECT_EQ(states.doorStatusList[1].guid, "");
    DoorControlRsp results;
    EXPECT_EQ(compact(results), R"({"doorControlResultList":[]})");
    results.ignoreItems = {"doorControlResultList"};
    EXPECT_EQ(compact(results), "{}");

    DoorControl door(parse(R"({"cmd": "OPEN", "guidList": ["a"]})").get());
    readText(door, R"({"guidList": ["b", "c"]})");
    EXPECT_EQ(door.cmd, "OPEN");
    EXPECT_EQ(door.guidList, (std::vector<std::string>{"b", "c"}));
    readText(door, "{}");
    EXPECT_TRUE(door.guidList.empty());
    EXPECT_STREQ(door.GetName(), "doorControl");
    EXPECT_STREQ(DoorStatusReq().GetName(), "doorStatusReq");
    EXPECT_STREQ(AlarmOutputControl().GetName(), "alarmOutputControl");
    EXPECT_STREQ(AcsManualCaptureParam().GetName(), "acsManualCaptureParam");
}
