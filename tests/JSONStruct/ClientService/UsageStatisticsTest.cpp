// Usage-statistics records: the free attribute map written in key order, and the event list.

#include <Kovrel/JSONStruct/ClientService/UsageStatistics.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

TEST(UsageStatistics, AttributesAreWrittenInKeyOrderWithoutEmptyEntries) {
    Attributes attributes;
    EXPECT_EQ(compact(attributes), "{}");
    attributes.values = {{"b", "2"}, {"a", "1"}, {"c", ""}, {"", "x"}, {"B", "3"}};
    EXPECT_EQ(compact(attributes), R"({"B":"3","a":"1","b":"2"})");
    attributes.ignoreItems = {"a"};
    EXPECT_EQ(compact(attributes), R"({"B":"3","b":"2"})");
    EXPECT_STREQ(attributes.GetName(), "attributes");

    // Read back from its own object; other members are not attributes.
    readText(attributes, R"({"z": "26", "n": 5, "o": {"p": "q"}})");
    EXPECT_EQ(attributes.values, (std::map<std::string, std::string>{{"z", "26"}}));
    EXPECT_TRUE(attributes.presentKeys.empty());
}

TEST(UsageStatistics, SystemInfoRoundTrip) {
    UploadSystemInfo empty;
    EXPECT_EQ(compact(empty),
              R"({"appName":"","attributes":{},"dataSourceId":"","eventName":"","eventType":"",)"
              R"("timestamp":0})");

    const std::string text =
        R"({"appName":"client","attributes":{"os":"linux","ver":"1.2"},"dataSourceId":"ds",)"
        R"("eventName":"login","eventType":"user","timestamp":1.5})";
    UploadSystemInfo info(parse(text).get());
    EXPECT_EQ(info.timestamp, 1.5);
    EXPECT_EQ(compact(info), text);
    EXPECT_TRUE(info.presentKeys.count("attributes"));
    readText(info, R"({"timestamp": "7"})");
    EXPECT_EQ(info.timestamp, 0);
    EXPECT_STREQ(info.GetName(), "uploadSystemInfo");
}

TEST(UsageStatistics, EventsAndReplies) {
    PeloraSystemInfo info(
        parse(R"({"projectId": "p", "data": [{"id": "1", "stayTime": "30"}, 7]})").get());
    ASSERT_EQ(info.data.size(), 2u);
    EXPECT_EQ(info.data[0].stayTime, "30");
    EXPECT_EQ(compact(info.data[1]),
              R"({"id":"","projectName":"","createTime":"","mainModule":"","subModule":"",)"
              R"("primaryFunction":"","secondaryFunction":"","action":"","stayTime":""})");
    EXPECT_STREQ(info.GetName(), "PeloraSystemInfo");
    EXPECT_STREQ(info.data[0].GetName(), "data");

    EventDatas moved(std::move(info.data[0]));
    EXPECT_EQ(moved.id, "1");
    EXPECT_EQ(moved.presentKeys, (KeySet{"id", "stayTime"}));
    // NOLINTBEGIN(bugprone-use-after-move): what a move leaves behind is the point here
    EXPECT_TRUE(info.data[0].id.empty());
    EXPECT_EQ(info.data[0].presentKeys, moved.presentKeys);
    // NOLINTEND(bugprone-use-after-move)

    MsgData msg(parse(R"({"code": 0, "data": {"accessToken": "t", "expireTime": 7200.5}})").get());
    EXPECT_EQ(msg.code, "");  // a text here, not a number
    EXPECT_EQ(compact(msg),
              R"({"msg":"","code":"","data":{"accessToken":"t","expireTime":7200.5}})");

    LogstoreMetaData meta(parse(R"({"meta": {"code": 403}})").get());
    EXPECT_EQ(meta.meta.code, 403);
    EXPECT_EQ(compact(meta), R"({"meta":{"code":403,"message":""}})");
}
