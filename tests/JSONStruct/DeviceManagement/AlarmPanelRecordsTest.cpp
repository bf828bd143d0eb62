// Partitions and zones of alarm panels, relays and wipers, and stream media servers.

#include <Kovrel/JSONStruct/DeviceManagement/PartitionControl.h>
#include <Kovrel/JSONStruct/DeviceManagement/RelayControl.h>
#include <Kovrel/JSONStruct/DeviceManagement/Sms.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;

TEST(Partition, InformationAndControlShapes) {
    EXPECT_EQ(compact(PartitionInfoData()),
              R"({"partitionInfo":{"guid":"","name":"","no":0,"online":false}})");
    EXPECT_EQ(compact(ZoneInfoData()),
              R"({"zoneInfo":{"guid":"","name":"","no":0,"online":false,"partitionNo":0}})");
    EXPECT_EQ(
        compact(PartitionStatusRspData(parse(R"({"partitionStatusRsp":)"
                                             R"( {"partitionStatusList": [{"arming": "a"}]}})")
                                           .get())),
        R"({"partitionStatusRsp":{"partitionStatusList":[{"arming":"a","alarm":"",)"
        R"("partitionsGuardStatus":"","partitionsEnableStatus":""}]}})");
    EXPECT_EQ(compact(ZoneStatusRsp()), R"({"zoneStatusList":[]})");
    EXPECT_EQ(compact(PartitionControlRsp()), R"({"partitionControlResultList":[]})");

    PartitionZoneInfoData zones(
        parse(R"({"partitionZoneInfo": {"zoneList": [{"detectorType": 4}, "x"]}})").get());
    ASSERT_EQ(zones.partitionZoneInfo.zoneList.size(), 2u);
    EXPECT_EQ(zones.partitionZoneInfo.zoneList[0].detectorType, "4");

    PartitionControl control(parse(R"({"CMD": "away", "GUIDLIST": ["g"]})").get());
    EXPECT_EQ(compact(control), R"({"cmd":"away","guidList":["g"]})");
    control.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    control.ignoreItems = {"cmd"};
    EXPECT_EQ(compact(control), R"({"cmd":"away"})");
    control.ignoreMode = SerializationIgnoreItemFeatures::IgnoreListed;
    control.ignoreItems = {"guidList"};
    EXPECT_EQ(compact(control), R"({"cmd":"away"})");
    EXPECT_STREQ(control.GetName(), "partitionControl");
    EXPECT_STREQ(ZoneControl().GetName(), "zoneControl");
}

TEST(Relay, NumbersAndWiperShapes) {
    RelayControl control(parse(R"({"cmd": "open", "noList": [1, 2.9, "3", true]})").get());
    EXPECT_EQ(control.noList, (std::vector<int32_t>{1, 2, 0, 1}));
    EXPECT_EQ(compact(control), R"({"cmd":"open","noList":[1,2,0,1]})");
    EXPECT_EQ(compact(RelayStatus()), R"({"no":0,"name":"","status":"","linkageStatus":""})");
    EXPECT_EQ(compact(RelayControlRspData()),
              R"({"relayControlRsp":{"relayControlResultList":[]}})");
    EXPECT_EQ(compact(RelayStatusRspData()), R"({"relayStatusRsp":{"relayStatusList":[]}})");

    EXPECT_EQ(compact(WiperReq()), R"({"channlGuidList":[],"enable":false})");
    WiperReq wiper(parse(R"({"channlGuidList": [{"guid": "c", "deviceGuid": "d"}, "x"]})").get());
    ASSERT_EQ(wiper.channlGuidList.size(), 2u);
    EXPECT_EQ(wiper.channlGuidList[1].guid, "");
    EXPECT_STREQ(wiper.GetName(), "wiperReq");
    EXPECT_STREQ(ChannlGuid().GetName(), "channlGuid");
    EXPECT_STREQ(RelayControl().GetName(), "relayControl");
    EXPECT_STREQ(RelayStatusReq().GetName(), "relayStatusReq");

    const char* results = R"({"wiperControlResultList":[{"guid":"b","deviceGuid":"d","code":"0"},)"
                          R"({"guid":"a","deviceGuid":"d","code":"1"}]})";
    EXPECT_EQ(compact(WiperControlResultListData(parse(results).get())), results);
}

TEST(Sms, ServerShapes) {
    SmsAddInfo add(parse(R"({"alias": "s", "ipList": ["1.2.3.4", 5], "port": "554"})").get());
    EXPECT_EQ(add.ipList, (std::vector<std::string>{"1.2.3.4", ""}));
    EXPECT_EQ(add.port, 0);
    EXPECT_EQ(compact(add), R"({"alias":"s","ipList":["1.2.3.4",""],"port":0})");
    EXPECT_STREQ(add.GetName(), "smsAddInfo");

    SmsResultListData results(parse(R"({"smsResultList": [{"code": "0-0"}, 1]})").get());
    ASSERT_EQ(results.smsResultList.size(), 2u);
    EXPECT_EQ(compact(results), R"({"smsResultList":[{"alias":"","guid":"","code":"0-0"},)"
                                R"({"alias":"","guid":"","code":""}]})");
    EXPECT_EQ(compact(SmsResponseListData(parse(R"({"smsResponseList": [{"port": 9}]})").get())),
              R"({"smsResponseList":[{"guid":"","alias":"","ip":"","port":9}]})");

    SmsResponseData one(parse("{}").get());
    EXPECT_TRUE(one.presentKeys.empty());
    EXPECT_EQ(compact(one), R"({"smsResponse":{"guid":"","alias":"","ip":"","port":0}})");
    EXPECT_STREQ(SmsModificationReq().GetName(), "smsModificationReq");
    EXPECT_STREQ(SmsGuidList().GetName(), "smsGuidList");
}
