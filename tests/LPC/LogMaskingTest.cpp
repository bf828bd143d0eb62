// Secrets in every log line that prints a message: the parse failures of both reply envelopes
// and of the local-procedure-call envelope, and a refused notification's whole body.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Fundra/Log.h"
#include "JSONStruct/HTTP/RJReturnData.h"
#include "JSONStruct/HTTP/ReturnData.h"
#include "JSONStruct/LPC/LPCEnvelope.h"
#include "JSONStruct/Record.h"
#include "LPC/LPCNotify.h"
#include "LPC/RecordingLPCHandler.h"

using namespace protocol;
using Fundra::details::ScopedLogCapture;

namespace {

// A message record that writes whatever members a test gives it.
struct FixtureRecord : ILPCData {
    explicit FixtureRecord(std::string members) : json("{" + std::move(members) + "}") {}
    void FromJSON(const cJSON*) override {}
    cJSON* ToJSON() const override { return json::Parse(json); }
    const char* GetName() const override { return "fixture"; }
    std::string json;
};

struct LineKind {
    const char* name;
    // The log lines written for a message whose data holds members.
    std::function<std::vector<std::string>(const std::string& members)> log;
};

std::string brokenReply(const std::string& members) {
    return R"({"code": "3-1002", "data": {)" + members + "}, x}";
}

const LineKind kLineKinds[] = {
    {"reply envelope parse failure",
     [](const std::string& members) {
         ScopedLogCapture log;
         ReturnData reply;
         EXPECT_FALSE(reply.Parse(brokenReply(members)));
         return log.Messages();
     }},
    {"RapidJSON reply envelope parse failure",
     [](const std::string& members) {
         ScopedLogCapture log;
         RJReturnData reply;
         EXPECT_FALSE(reply.parse(brokenReply(members)));
         return log.Messages();
     }},
    {"local-procedure-call envelope parse failure",
     [](const std::string& members) {
         ScopedLogCapture log;
         LPCRequestData request(nullptr);
         EXPECT_FALSE(request.Parse(R"({"method": "fixture", "data": {)" + members + "}, x}"));
         return log.Messages();
     }},
    {"refused notification",
     [](const std::string& members) {
         kovrel_test::ScopedRecordingHandler handler;
         handler->SetNotifyResult(2);
         ScopedLogCapture log;
         Kovrel::lpcNotify(LPCRequestData(std::make_shared<FixtureRecord>(members)));
         return log.Messages();
     }},
};

}  // namespace

TEST(LogMasking, SecretsAreMaskedInEveryLineThatPrintsAMessage) {
    struct Secret {
        const char* member;  // a member of the message's data, holding the secret
        const char* secret;  // what must not reach the log
    };
    const Secret secrets[] = {
        {R"("verificationCode": "S3CR3T")", "S3CR3T"},
        {R"("sessionID": "S3CR3T")", "S3CR3T"},
        {R"("validateCode": "S3CR3T")", "S3CR3T"},
        {R"("verifyCode": 90210)", "90210"},
        {R"("basic": {"email": "S3CR3T@mail", "phone": "S3CR3T"})", "S3CR3T"},
        {R"("addition": {"address": "S3CR3T Street 1"})", "S3CR3T"},
        {R"("password": {"old": "S3CR3T", "new": "S3CR3T"})", "S3CR3T"},
        {R"("token": [{"value": "S3CR3T"}, {"value": "S3CR3T"}])", "S3CR3T"},
        {R"("secret": {"inner": {"deep": "S3CR3T"}})", "S3CR3T"},
        {R"("privateKey": {})", "{}"},
    };
    for (const LineKind& kind : kLineKinds) {
        for (const Secret& s : secrets) {
            const std::vector<std::string> lines =
                kind.log(std::string(s.member) + R"(, "post": "clerk")");
            ASSERT_EQ(lines.size(), 1u) << kind.name << ": " << s.member;
            EXPECT_EQ(lines[0].find(s.secret), std::string::npos) << kind.name << ": " << lines[0];
            EXPECT_NE(lines[0].find("***"), std::string::npos) << kind.name << ": " << lines[0];
            EXPECT_NE(lines[0].find("clerk"), std::string::npos) << kind.name << ": " << lines[0];
        }
    }
}

// Keys that only resemble a secret's, and containers that hold secrets among other members,
// stay readable: only the secret's own value goes.
TEST(LogMasking, WhatIsNotASecretStaysReadable) {
    const char* kept[] = {"verificationCodeType", "ipAddress", "sessionTimeout", "code", "msg"};
    std::string members;
    for (const char* key : kept) members += std::string("\"") + key + "\": \"V-" + key + "\", ";
    members += R"("basic": {"name": "Ann", "email": "ann@mail"}, "data": {"size": 3})";
    for (const LineKind& kind : kLineKinds) {
        const std::vector<std::string> lines = kind.log(members);
        ASSERT_EQ(lines.size(), 1u) << kind.name;
        for (const char* key : kept) {
            EXPECT_NE(lines[0].find(std::string("V-") + key), std::string::npos)
                << kind.name << ": " << lines[0];
        }
        EXPECT_NE(lines[0].find("Ann"), std::string::npos) << kind.name << ": " << lines[0];
        EXPECT_EQ(lines[0].find("ann@mail"), std::string::npos) << kind.name << ": " << lines[0];
        EXPECT_NE(lines[0].find("\"size\""), std::string::npos) << kind.name << ": " << lines[0];
    }
}
