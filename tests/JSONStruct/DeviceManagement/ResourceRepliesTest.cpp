// Replies that carry one resource (or a channel list) with the owning device: keys of their own,
// a wrapper that finds nothing, and the outer filter that never reaches nested records.

#include <Kovrel/JSONStruct/DeviceManagement/ResourceReplies.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

TEST(ResourceReplies, ChannelListIsRebuiltAndDeviceNameKept) {
    ChannelsAndDeviceInfoRsp rsp(parse(R"({"channelList": [{"no": 1}, 5],
        "deviceNameInfo": {"alias": "lobby", "deviceCategory": 3}})")
                                     .get());
    ASSERT_EQ(rsp.channelList.size(), 2u);
    EXPECT_EQ(rsp.channelList[0].no, 1);
    readText(rsp, R"({"other": 1})");
    EXPECT_TRUE(rsp.channelList.empty());
    EXPECT_EQ(rsp.deviceNameInfo.alias, "lobby");
    EXPECT_EQ(compact(rsp),
              R"({"channelList":[],"deviceNameInfo":{"alias":"lobby","deviceCategory":3}})");
}

TEST(ResourceReplies, KeysOfTheirOwn) {
    BroadcastAndDeviceInfoRspData data(
        parse(R"({"broadcastAndDeviceInfoRsp": {"broadcast": {"no": 4}}})").get());
    EXPECT_EQ(data.BroadcastAndDeviceInfoRsp.Broadcast.no, 4);
    const std::string text = compact(data);
    EXPECT_EQ(
        text.rfind(R"({"BroadcastAndDeviceInfoRsp":{"Broadcast":{"guid":"","name":"","no":4,)", 0),
        0u)
        << text;
    EXPECT_NE(text.find(R"(,"deviceResponse":{)"), std::string::npos);

    AudioInAndDeviceInfoRsp audio(
        parse(R"({"audioIn": {"no": 2}, "audioInput": {"no": 3}})").get());
    EXPECT_EQ(audio.audioIn.no, 2);
    EXPECT_EQ(audio.presentKeys, KeySet{"audioIn"});
}

TEST(ResourceReplies, WrapperReadFromEmptyObjectKeepsItsReply) {
    TaskAndDeviceInfoRspData data;
    data.taskAndDeviceInfoRsp.task.name = "patrol";
    readText(data, "{}");
    EXPECT_EQ(data.taskAndDeviceInfoRsp.task.name, "patrol");
    EXPECT_TRUE(data.presentKeys.empty());
}

TEST(ResourceReplies, OuterFilterLeavesNestedKeysAlone) {
    ZoneAndDeviceInfoRsp rsp(parse(R"({"zone": {"guid": "z"}, "deviceResponse": {}})").get());
    rsp.ignoreItems = {"deviceResponse"};
    EXPECT_EQ(compact(rsp), R"({"zone":{"guid":"z","name":"","no":0,"online":false,)"
                            R"("partitionNo":0,"detectorType":""}})");
    rsp.ignoreItems = {"guid"};
    const std::string text = compact(rsp);
    EXPECT_NE(text.find(R"({"zone":{"guid":"z")"), std::string::npos);
    EXPECT_NE(text.find(R"("deviceResponse":{)"), std::string::npos);
}
