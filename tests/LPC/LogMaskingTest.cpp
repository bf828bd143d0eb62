// Secrets in every log line that prints a message: the parse failures of both reply envelopes
// and of the local-procedure-call envelope, and a refused notification's whole body.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Fundra/Log.h"
#include <Kovrel/JSONStruct/HTTP/RJReturnData.h>
#include <Kovrel/JSONStruct/HTTP/ReturnData.h>
#include <Kovrel/JSONStruct/LPC/LPCEnvelope.h>
#include <Kovrel/JSONStruct/LogText.h>
#include <Kovrel/JSONStruct/Record.h>
#include <Kovrel/LPC/LPCNotify.h>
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
        {R"("mailAddress": "S3CR3T@mail")", "S3CR3T"},
        {R"("idCard": {"name": "S3CR3T", "idNum": "S3CR3T"})", "S3CR3T"},
        {R"("authorization": "Basic S3CR3T")", "S3CR3T"},
        {R"("smsCode": "S3CR3T")", "S3CR3T"},
        {R"("userPIN": 90210)", "90210"},
        {R"("homeAddress": "S3CR3T Street 1")", "S3CR3T"},
        {R"("signature": "S3CR3T")", "S3CR3T"},
        {R"("credentials": "admin:S3CR3T")", "S3CR3T"},
        // A secret in JSON that a string carries, one level down and two.
        {R"("outBuffer": "{\"password\":\"S3CR3T\"}")", "S3CR3T"},
        {R"("outer": "{\"inner\": \"{\\\"token\\\":\\\"S3CR3T\\\"}\"}")", "S3CR3T"},
        {R"("note": "user=ann&password=S3CR3T&lang=en")", "S3CR3T"},
        // Keys of the tree's records that hold credentials, and secrets in the shapes that
        // text other than JSON gives them, carried in a string.
        {R"("strSMTPPassowrd": "S3CR3T")", "S3CR3T"},
        {R"("authCode": "S3CR3T")", "S3CR3T"},
        {R"("checkCode": "S3CR3T")", "S3CR3T"},
        {R"("answer1": "S3CR3T")", "S3CR3T"},
        {R"("plaintextList": ["S3CR3T"])", "S3CR3T"},
        {R"("outBuffer": "<password>S3CR3T</password>")", "S3CR3T"},
        {R"("headers": "Authorization: Basic S3CR3T\r\nAccept: */*")", "S3CR3T"},
        {R"("url": "rtsp://admin:S3CR3T@10.0.0.1:554/ch1")", "S3CR3T"},
        // A password that holds what a URL's authority ends at, unescaped.
        {R"("url": "rtsp://admin:S3#CR3T@10.0.0.1:554/ch1")", "CR3T"},
        {R"("url": "rtsp://admin:S3 CR3T@10.0.0.1/ch1")", "CR3T"},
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
    // Codes that identify rather than prove, and keys that only name a credential's kind or
    // state, stay readable too.
    const char* kept[] = {"verificationCodeType",
                          "ipAddress",
                          "sessionTimeout",
                          "code",
                          "msg",
                          "shipping",
                          "hotelName",
                          "mobileSignal",
                          "MACAddr",
                          "macAddress",
                          "deviceName",
                          "userName",
                          "errorCode",
                          "statusCode",
                          "cidCode",
                          "RegionCode",
                          "permissionCode",
                          "credType",
                          "deviceCert",
                          "rtspAuthen",
                          "isSupportAuthCodeInfo",
                          "QRCodeEnabled",
                          "streamEncryption"};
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
    // A string that carries JSON or settings without a secret is printed as it came.
    const std::string carried =
        R"("outBuffer": "{\"enabled\":true,\"port\":80}", "at": "2024-05-01T10:00:00")";
    for (const LineKind& kind : kLineKinds) {
        const std::vector<std::string> lines = kind.log(carried);
        ASSERT_EQ(lines.size(), 1u) << kind.name;
        EXPECT_NE(lines[0].find(R"("{\"enabled\":true,\"port\":80}")"), std::string::npos)
            << kind.name << ": " << lines[0];
        EXPECT_NE(lines[0].find(R"("2024-05-01T10:00:00")"), std::string::npos)
            << kind.name << ": " << lines[0];
    }
}

// What a parser failed on need not be JSON: a key without quotes, in single quotes, or followed
// by an equals sign still names a secret.
TEST(LogMasking, KeysOfTextThatIsNotJsonStillMaskTheirValues) {
    const char* members[] = {
        R"(password: S3CR3T)",
        R"('password': 'S3CR3T')",
        R"("password"="S3CR3T")",
        R"(password=S3CR3T&lang=en)",
        R"('token'=S3CR3T)",
        R"(pin : S3CR3T)",
        R"("note": 'it''s smsCode=S3CR3T')",
        "Authorization: Basic S3CR3T\n",
        "<password>S3CR3T</password>",
        "rtsp://admin:S3CR3T@10.0.0.1/ch1",
        "rtsp://admin:S3CR3T/?@10.0.0.1/ch1",
    };
    for (const LineKind& kind : kLineKinds) {
        if (std::string(kind.name) == "refused notification") continue;  // always JSON
        for (const char* member : members) {
            const std::vector<std::string> lines =
                kind.log(std::string(member) + R"(, "post": "clerk")");
            ASSERT_EQ(lines.size(), 1u) << kind.name << ": " << member;
            EXPECT_EQ(lines[0].find("S3CR3T"), std::string::npos) << kind.name << ": " << lines[0];
            EXPECT_NE(lines[0].find("clerk"), std::string::npos) << kind.name << ": " << lines[0];
        }
    }
}

// Keys are judged by whole words: a short entry masks a key it is a word of, never one that
// merely contains its letters.
TEST(LogMasking, ShortKeysMatchWholeWordsOnly) {
    struct Case {
        const char* key;
        bool masked;
    };
    const Case cases[] = {
        {"pin", true},
        {"PIN", true},
        {"pinCode", true},
        {"user_pin", true},
        {"shipping", false},
        {"pinyin", false},
        {"pinyinName", false},
        {"spinSpeed", false},
        {"tel", true},
        {"homeTel", true},
        {"TEL_NO", true},
        {"hotel", false},
        {"intelligent", false},
        {"telnetEnabled", false},
        {"otp", true},
        {"otpCode", true},
        {"hotplug", false},
        {"addr", true},
        {"address", true},
        {"ipAddress", false},
        {"ipv4Address", false},
        {"MACAddr", false},
        {"homeAddr", true},
        {"mail", true},
        {"mailAddress", true},
        {"mailServer", false},
        {"mobile", true},
        {"mobileSignal", false},
        {"salt", true},
        {"passwordSalt", true},
        {"basalt", false},
        {"signature", true},
        {"signalStrength", false},
        {"authorization", true},
        {"proxyAuthorization", true},
        {"Authorized", false},
        {"idNo", true},
        {"IDNo", true},
        {"guidNo", false},
        {"idCard", true},
        {"IDCardReaderType", false},
        {"SMSCode", true},
        {"sms_code", true},
        {"smsGuid", false},
        {"credentialNo", true},
        {"certificateNo", true},
        {"passportNo", true},
        {"captcha", true},
        {"cookie", true},
        {"setCookie", true},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("{\"") + c.key + R"(": "V", "k2": 1})";
        const std::string logged = json::TextForLog(text);
        EXPECT_EQ(logged, c.masked ? std::string("{\"") + c.key + R"(": "***", "k2": 1})" : text)
            << c.key;
    }
}

// What a peer sent cannot break a parse failure's line or forge one: its line breaks and other
// control characters are written as escapes. A refused notification keeps the layout of the
// JSON the library printed, whose strings are escaped by the printer.
TEST(LogMasking, NoLineCanBeForgedWithTheTextItQuotes) {
    for (const LineKind& kind : kLineKinds) {
        const bool printed = std::string(kind.name) == "refused notification";
        const std::string member = printed ? R"("note": "x\nERROR Forged line\r\u0007")"
                                           : "\"note\": \"x\nERROR Forged line\r\x07\"";
        const std::vector<std::string> lines = kind.log(member + R"(, "post": "clerk")");
        ASSERT_EQ(lines.size(), 1u) << kind.name;
        EXPECT_NE(lines[0].find("x\\nERROR Forged line"), std::string::npos)
            << kind.name << ": " << lines[0];
        EXPECT_EQ(lines[0].find("\nERROR"), std::string::npos) << kind.name << ": " << lines[0];
        for (const char c : lines[0]) {
            const bool layout = printed && (c == '\n' || c == '\t');
            EXPECT_FALSE((static_cast<unsigned char>(c) < 0x20 || c == 0x7f) && !layout)
                << kind.name << ": " << lines[0];
        }
    }
}
