// Task information: texts written only when not empty, a channel list that reading appends to,
// and write orders that differ from the declarations.

#include <Kovrel/JSONStruct/DeviceManagement/TaskRules.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

TEST(TaskInfo, StartingValuesAndWrittenKeys) {
    EXPECT_EQ(compact(TaskInfo()), R"({"name":"","ID":"","channelNo":0,"relateChannelNo":0,)"
                                   R"("TaskChannelInfoList":[],"taskType":-1})");
    EXPECT_EQ(compact(TaskChannelInfo()),
              R"({"channelNo":0,"recordID":0,"taskChannelType":0,"ruleInfoList":[]})");
    EXPECT_EQ(compact(TaskRuleInfo()), R"({"guid":"","id":"","name":"","eventType":""})");
    EXPECT_EQ(compact(TaskInfoReq()), R"({"relatedServer":"","relateChannelNo":0})");
}

TEST(TaskInfo, FilledTextsAreWrittenInTheirOwnOrderAndStillFiltered) {
    TaskInfo task(parse(R"({"algorithmType": "a", "guid": "g", "monitorPointIndex": "m",
        "relatedServer": "s", "id": "i", "TaskChannelInfoList": [{"streamID": "st",
        "channelGuid": "cg", "channelName": "cn", "ruleInfoList": [{"ID": "r"}]}]})")
                      .get());
    EXPECT_EQ(task.ID, "i");
    EXPECT_EQ(compact(task),
              R"({"guid":"g","name":"","ID":"i","relatedServer":"s","monitorPointIndex":"m",)"
              R"("channelNo":0,"relateChannelNo":0,"TaskChannelInfoList":[{"channelGuid":"cg",)"
              R"("channelName":"cn","channelNo":0,"recordID":0,"taskChannelType":0,)"
              R"("streamID":"st","ruleInfoList":[{"guid":"","id":"r","name":"","eventType":""}]}],)"
              R"("algorithmType":"a","taskType":-1})");
    task.ignoreItems = {"guid", "algorithmType"};
    const std::string text = compact(task);
    EXPECT_EQ(text.rfind(R"({"name":"","ID":"i","relatedServer")", 0), 0u) << text;
    EXPECT_NE(text.find(R"({"guid":"","id":"r")"), std::string::npos);  // the rule's own filter
    EXPECT_EQ(text.find("algorithmType"), std::string::npos);
}

TEST(TaskInfo, ChannelsAccumulateButRulesAreRebuilt) {
    const char* body = R"({"TaskChannelInfoList": [{"channelNo": 1}, {"channelNo": 2}]})";
    TaskInfo task(parse(body).get());
    readText(task, body);
    readText(task, "{}");
    ASSERT_EQ(task.TaskChannelInfoList.size(), 4u);
    EXPECT_EQ(task.TaskChannelInfoList[3].channelNo, 2);

    TaskChannelInfo channel(parse(R"({"ruleInfoList": [{}, {}]})").get());
    ASSERT_EQ(channel.ruleInfoList.size(), 2u);
    readText(channel, "{}");
    EXPECT_TRUE(channel.ruleInfoList.empty());
}
