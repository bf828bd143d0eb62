// Device results and queries, the resource records, guard, alarm-output and access-resource
// records: their defaults, odd keys and orders, and the records with behaviour of their own.

#include <Kovrel/JSONStruct/DeviceManagement/AlarmOutputInfo.h>
#include <Kovrel/JSONStruct/DeviceManagement/DeviceQuery.h>
#include <Kovrel/JSONStruct/DeviceManagement/DeviceResources.h>
#include <Kovrel/JSONStruct/DeviceManagement/DoorInfo.h>
#include <Kovrel/JSONStruct/DeviceManagement/Guard.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

TEST(DeviceQuery, ResultCategoryStartsAtMinusOne) {
    EXPECT_EQ(compact(DeviceResult()), R"({"alias":"","guid":"","deviceCategory":-1,"code":""})");
    DeviceResultListData list(
        parse(R"({"deviceResultList": [{"guid": "g"}, 7, {"deviceCategory": 2}]})").get());
    ASSERT_EQ(list.deviceResultList.size(), 3u);
    EXPECT_EQ(list.deviceResultList[0].deviceCategory, -1);
    EXPECT_EQ(list.deviceResultList[1].deviceCategory, -1);
    EXPECT_EQ(list.deviceResultList[2].deviceCategory, 2);
    readText(list, "{}");
    EXPECT_TRUE(list.deviceResultList.empty());
}

TEST(DeviceQuery, DeviceListRecordsThePasswordCapitalisedAndWritesItInLowerCase) {
    DeviceList request(parse(R"({"PASSWORD": "p", "guidList": ["a", 5], "filepath": "f"})").get());
    EXPECT_EQ(request.password, "p");
    EXPECT_EQ(request.guidList, (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(request.presentKeys.contains("Password"));
    EXPECT_FALSE(request.presentKeys.contains("password"));
    EXPECT_EQ(compact(request), R"({"guidList":["a",""],"password":"p","filepath":"f"})");
    request.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    request.ignoreItems = {"guidList"};
    EXPECT_EQ(compact(request), R"({"guidList":["a",""]})");
    EXPECT_STREQ(request.GetName(), "deviceList");

    EXPECT_EQ(compact(DeviceQueryCondition()),
              R"({"queryType":0,"deviceCategoryFilterList":[],"deviceFieldFilterList":[],)"
              R"("resourceFieldFilterList":[]})");
    EXPECT_STREQ(DeviceQueryCondition().GetName(), "deviceQueryCondition");
}

TEST(DeviceResources, KeyOrdersDifferPerResource) {
    EXPECT_EQ(compact(Channel()),
              R"({"type":0,"guid":"","name":"","no":0,"enable":false,"online":false,)"
              R"("enablePicture":false})");
    EXPECT_EQ(compact(AlarmInput()), R"({"type":0,"guid":"","name":"","no":0,"online":false})");
    EXPECT_EQ(compact(SwitchPort()), R"({"guid":"","name":"","no":0,"type":0})");
    EXPECT_EQ(compact(Relay()),
              R"({"guid":"","name":"","no":0,"type":0,"online":false,"distractNo":0})");
    EXPECT_EQ(compact(Door()), R"({"guid":"","name":"","no":0,"online":false,"location":""})");
    EXPECT_EQ(compact(CardReader()), R"({"guid":"","name":"","no":0,"online":false,"doorNo":0})");
    EXPECT_EQ(compact(PortListData()), R"({"portList":[]})");
}

TEST(DeviceResources, ZoneDetectorTypeIsReadAsANumberAndKeptAsText) {
    Zone zone;
    EXPECT_EQ(compact(zone),
              R"({"guid":"","name":"","no":0,"online":false,"partitionNo":0,"detectorType":""})");
    readText(zone, R"({"detectorType": -2})");
    EXPECT_EQ(zone.detectorType, "-2");
    EXPECT_NE(compact(zone).find(R"("detectorType":"-2")"), std::string::npos);
    readText(zone, R"({"detectorType": "7"})");
    EXPECT_EQ(zone.detectorType, "0");
}

TEST(DeviceResources, RelativeChannelStatusIsFoundInAnyCase) {
    RelativeChannel relative(parse(R"({"relativechannelstatus": [3, 1, 2]})").get());
    EXPECT_EQ(relative.RelativeChannelStatus, (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(relative.presentKeys, KeySet{"RelativeChannelStatus"});
    EXPECT_EQ(compact(relative), R"({"RelativeChannelStatus":[3,1,2]})");
}

TEST(Guard, EntriesKeepTheirOwnKeys) {
    DeviceGuard request(parse(R"({"guardList": [{"deviceGuid": "a", "autoGuard": true},)"
                              R"( {"deviceGuid": "b"}]})")
                            .get());
    ASSERT_EQ(request.guardList.size(), 2u);
    EXPECT_TRUE(request.guardList[0].autoGuard);
    EXPECT_FALSE(request.guardList[1].autoGuard);
    EXPECT_EQ(request.guardList[1].presentKeys, KeySet{"deviceGuid"});
    readText(request, R"({"guardList": []})");
    EXPECT_EQ(compact(request), R"({"guardList":[]})");
    EXPECT_STREQ(request.GetName(), "deviceGuard");
    EXPECT_STREQ(Guard().GetName(), "guard");

    EXPECT_EQ(compact(DeviceGuardState()),
              R"({"guid":"","name":"","deviceCategory":0,"autoGuard":false,"guard":false,)"
              R"("code":""})");
    GuardResultListData results(
        parse(R"({"guardResultList": [{"guard": 1}, {"guard": 2}]})").get());
    EXPECT_TRUE(results.guardResultList[0].guard);
    EXPECT_FALSE(results.guardResultList[1].guard);
    GuardResult result;
    result.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    result.ignoreItems = {"deviceGuid"};
    EXPECT_EQ(compact(result), R"({"deviceGuid":""})");
}

TEST(AlarmOutputInfo, ElementsApplyTheirOwnFilters) {
    EXPECT_EQ(compact(AlarmOutputInfoData()), R"({"alarmOutputInfo":{"alarmOutputParamList":[]}})");
    AlarmOutputInfo info(parse(R"({"alarmOutputParamList": [{"id": 1, "state": true},)"
                               R"( {"id": 2, "state": "1"}, 3]})")
                             .get());
    ASSERT_EQ(info.alarmOutputParamList.size(), 3u);
    EXPECT_TRUE(info.alarmOutputParamList[0].state);
    EXPECT_FALSE(info.alarmOutputParamList[1].state);
    info.alarmOutputParamList[0].ignoreItems = {"deviceIp"};
    EXPECT_EQ(compact(info),
              R"({"alarmOutputParamList":[)"
              R"({"id":1,"guid":"","name":"","state":true,"deviceGuid":""},)"
              R"({"id":2,"guid":"","name":"","state":false,"deviceGuid":"","deviceIp":""},)"
              R"({"id":0,"guid":"","name":"","state":false,"deviceGuid":"","deviceIp":""}]})");
    EXPECT_EQ(compact(AlarmInputInfoData()),
              R"({"alarmInputInfo":{"type":0,"name":"","no":0,"online":false}})");
}

TEST(DoorInfo, RelayTypeStandsBeforeOnline) {
    EXPECT_EQ(compact(RelayInfoData()),
              R"({"relayInfo":{"guid":"","name":"","no":0,"type":0,"online":false,)"
              R"("distractNo":0}})");
    EXPECT_EQ(compact(DoorInfoData()),
              R"({"doorInfo":{"guid":"","name":"","no":0,"online":false,"location":""}})");
    EXPECT_EQ(compact(LaneControllerInfoData()),
              R"({"laneControllerInfo":{"guid":"","name":"","no":0,"online":false}})");
    CardReaderInfoData reader(parse(R"({"cardReaderInfo": {"no": "3", "doorNo": 4}})").get());
    EXPECT_EQ(reader.cardReaderInfo.no, 0);
    reader.cardReaderInfo.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    reader.cardReaderInfo.ignoreItems = {"guid", "online"};
    EXPECT_EQ(compact(reader), R"({"cardReaderInfo":{"guid":"","online":false}})");
}
