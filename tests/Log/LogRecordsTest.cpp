/*
 * Checks that log records are built from a JSON tree and written back to one, with missing fields
 * and values of the wrong type ending as defaults. The two helpers hold each tree in a
 * json::NodePtr, so a test puts text in and compares fields or text that come out. Written text is
 * compared literally, which makes the order of the fields part of the check.
 */
#include <gtest/gtest.h>

#include <Kovrel/JSONStruct/Log/LogRecords.h>

using namespace protocol;

namespace {
json::NodePtr parse(const char* text) {
    return json::NodePtr(json::Parse(text));
}
std::string compact(const IJSONStruct& r) {
    json::NodePtr node(r.ToJSON());
    return json::PrintUnformatted(node.get());
}
}  // namespace

TEST(LogRecords, QueryCondition) {
    LogCodition c(
        parse(R"({"isQuery": 1, "logFilterCondition": {"pageNo": 2, "mainTypeList": ["1", 0]}})")
            .get());
    EXPECT_TRUE(c.isQuery);
    EXPECT_EQ(c.logFilterCondition.pageNo, 2);
    // The number 0 in a list of strings keeps its place as an empty string: two entries in, two
    // out.
    EXPECT_EQ(c.logFilterCondition.mainTypeList, (std::vector<std::string>{"1", ""}));
    EXPECT_EQ(c.logQueryCondition.logType, 0);
    // 2 reads as false, so the flag is not a plain test for non-zero.
    EXPECT_FALSE(LogCodition(parse(R"({"isQuery": 2})").get()).isQuery);
    EXPECT_EQ(
        compact(LogFilterCondition()),
        R"({"pageSize":0,"pageNo":0,"pageChangeOnly":false,"filterKeyWord":"","sortRole":"",)"
        R"("descending":false,"mainTypeList":[],"logTypeList":[],"operateBeginTime":"",)"
        R"("operateEndTime":"","userNameList":[],"deviceNameList":[],"deviceCategoryList":[],)"
        R"("groupNameList":[],"elementNameList":[],"elementTypeList":[],"detailList":[]})");
}

TEST(LogRecords, ResultPageAndRetention) {
    LogFilterConditionSupportedData page(
        parse(R"({"total": 3, "logDataList": [{"mainType": 1, "time": "t"}]})").get());
    ASSERT_EQ(page.logDataList.size(), 1u);
    EXPECT_EQ(page.logDataList[0].mainType, "");
    EXPECT_EQ(page.logDataList[0].time, "t");
    EXPECT_NE(compact(LogFilterConditionSupportedData())
                  .find(R"("logFilterConditionSupported":{"mainTypeList":[])"),
              std::string::npos);
    EXPECT_EQ(LogConfigResponseData(parse(R"({"logConfigResponse": {"expiredTime": 30}})").get())
                  .logConfigResponse.expiredTime,
              30);
    EXPECT_EQ(LogConfigResponseData(parse("{}").get()).logConfigResponse.expiredTime, 0);
    EXPECT_STREQ(Log().GetName(), "log");
}
