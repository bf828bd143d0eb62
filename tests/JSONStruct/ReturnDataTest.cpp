#include <gtest/gtest.h>

#include "Fundra/Log.h"
#include <Kovrel/JSONStruct/HTTP/HTTPCommon.h>
#include <Kovrel/JSONStruct/HTTP/RJReturnData.h>
#include <Kovrel/JSONStruct/HTTP/ReturnData.h>

using namespace protocol;
using Fundra::Error::ErrorCode;

namespace {

struct Payload : IRJStruct {
    std::string name;
    int reads = 0;
    void FromRapidJSON(const rapidjson::Value& value) override {
        ++reads;
        auto it = value.FindMember("name");
        if (it != value.MemberEnd() && it->value.IsString()) name = it->value.GetString();
    }
    rapidjson::Value ToRapidJSON(rapidjson::Document::AllocatorType& allocator) const override {
        rapidjson::Value v(rapidjson::kObjectType);
        v.AddMember("name", rapidjson::Value(name.c_str(), allocator), allocator);
        return v;
    }
};

}  // namespace

TEST(ReturnData, ParsesEnvelopeWithoutRegardToCase) {
    auto payload = std::make_shared<SdkPassThroughResponseData>();
    ReturnData reply(payload);
    ASSERT_TRUE(reply.Parse(
        R"({"CODE": "3-4", "Msg": "x", "data": {"sdkPassThroughResponse": {"outBufferZore64": "QQ=="}}})"));
    EXPECT_EQ(reply.code, (ErrorCode{3, 4}));
    EXPECT_EQ(reply.msg, "x");
    EXPECT_EQ(payload->sdkPassThroughResponse.outBufferZore64, "QQ==");
}

TEST(ReturnData, ListWrapperTakesTheDataArray) {
    auto apps = std::make_shared<MerithAppListData>();
    ReturnData reply(apps);
    ASSERT_TRUE(
        reply.Parse(R"({"code": "0-0", "data": [{"appName": "a"}, {"appName": "b"}]} trailing)"));
    ASSERT_EQ(apps->appList.size(), 2u);
    EXPECT_EQ(apps->appList[1].appName, "b");
}

TEST(ReturnData, BadTextChangesNothing) {
    ReturnData reply;
    reply.code = {9, 9};
    reply.msg = "kept";
    {
        Fundra::details::ScopedLogCapture capture;
        EXPECT_FALSE(reply.Parse(""));
        EXPECT_TRUE(capture.Records().empty());
    }
    {
        Fundra::details::ScopedLogCapture capture;
        EXPECT_FALSE(reply.Parse(R"({"code": )"));
        ASSERT_EQ(capture.Records().size(), 1u);
        EXPECT_EQ(capture.Records()[0].message,
                  R"(Failed to cJSON_Parse( [{"code": ] ). Error info: [].)");
    }
    EXPECT_TRUE(reply.Parse("[1, 2]"));  // valid JSON but no object: nothing to take
    EXPECT_EQ(reply.code, (ErrorCode{9, 9}));
    EXPECT_EQ(reply.msg, "kept");
}

TEST(ReturnData, NonStringCodeLogsAndResets) {
    ReturnData reply;
    reply.code = {1, 1};
    Fundra::details::ScopedLogCapture capture;
    EXPECT_TRUE(reply.Parse(R"({"code": 5})"));
    EXPECT_EQ(reply.code, (ErrorCode{0, 0}));
    ASSERT_EQ(capture.Records().size(), 1u);
    EXPECT_EQ(capture.Records()[0].message, "Invalid return code. code: [].");
}

TEST(ReturnData, FailedParseLogDoesNotCarrySecrets) {
    ReturnData reply;
    Fundra::details::ScopedLogCapture capture;
    EXPECT_FALSE(reply.Parse(R"({"userName": "u", "password": "hunter2", "appKey": 77, )"));
    ASSERT_EQ(capture.Records().size(), 1u);
    const std::string line = capture.Records()[0].message;
    EXPECT_EQ(line.find("hunter2"), std::string::npos);
    EXPECT_EQ(line.find("77"), std::string::npos);
    EXPECT_NE(line.find(R"("userName": "u")"), std::string::npos);
}

TEST(ReturnData, Serialize) {
    ReturnData empty;
    empty.code = {4294967295u, 5};
    EXPECT_EQ(empty.Serialize(), "{\n\t\"code\":\t\"-1-5\",\n\t\"msg\":\t\"\"\n}");
    auto payload = std::make_shared<CommodityAppIdData>();
    payload->enableFlag = "1";
    ReturnData full(payload);
    EXPECT_EQ(
        full.Serialize(),
        "{\n\t\"code\":\t\"0-0\",\n\t\"msg\":\t\"\",\n\t\"data\":\t{\n\t\t\"commodityAppId\":\t0,"
        "\n\t\t\"enableFlag\":\t\"1\"\n\t}\n}");
}

TEST(RJReturnData, ExactCaseAndObjectDataOnly) {
    auto payload = std::make_shared<Payload>();
    RJReturnData reply(payload);
    ASSERT_TRUE(reply.parse(R"({"CODE": "3-4", "Msg": "x", "data": [1]})"));
    EXPECT_EQ(reply.code, (ErrorCode{0, 0}));
    EXPECT_EQ(reply.msg, "");
    EXPECT_EQ(payload->reads, 0);
    ASSERT_TRUE(reply.parse(R"({"code": "3-4", "msg": 7, "data": {"name": "n"}})"));
    EXPECT_EQ(reply.code, (ErrorCode{3, 4}));
    EXPECT_EQ(reply.msg, "");
    EXPECT_EQ(payload->name, "n");
    EXPECT_EQ(reply.serialize(), R"({"code":"3-4","msg":"","data":{"name":"n"}})");
}

TEST(RJReturnData, ParseErrors) {
    RJReturnData reply;
    reply.msg = "kept";
    EXPECT_FALSE(reply.parse(""));
    {
        Fundra::details::ScopedLogCapture capture;
        EXPECT_FALSE(reply.parse(R"({"code": "1-1"} tail)"));
        ASSERT_EQ(capture.Records().size(), 1u);
        EXPECT_EQ(
            capture.Records()[0].message,
            R"(Parsing JSON fails.[ParseErrorCode=2,ErrorOffset=16,json={"code": "1-1"} tail])");
    }
    EXPECT_FALSE(reply.parse(std::string(200000, '[')));  // no stack overflow
    EXPECT_TRUE(reply.parse("7"));
    EXPECT_EQ(reply.msg, "kept");
}
