// The bridge to the client framework process: the exact messages it hands to tovik.

#include <gtest/gtest.h>

#include "Fundra/Log.h"
#include <Kovrel/JSONStruct/LPC/DownloadProgressMessages.h>
#include <Kovrel/JSONStruct/LPC/LPCEnvelope.h>
#include <Kovrel/JSONStruct/LPC/UserSettingMessages.h>
#include <Kovrel/LPC/DownloadComm.h>
#include <Kovrel/LPC/LPCNotify.h>
#include <Kovrel/LPC/ModalDialogRAII.h>
#include "LPC/RecordingLPCHandler.h"

using namespace protocol;
using Fundra::details::LogLevel;
using Fundra::details::ScopedLogCapture;
using kovrel_test::ScopedRecordingHandler;

namespace {

ShowDownloadProgressRequestData progress() {
    ShowDownloadProgressRequestData record;
    ProgressD one;
    one.guid = "g1";
    one.fileSize = 5000000000;
    one.progress = 40;
    record.progressDList.push_back(one);
    record.WaitDownloadNum = 3;
    return record;
}

const char* const kProgressBody =
    "{\n\t\"method\":\t\"showDownloadProgress\",\n\t\"data\":\t{\n\t\t\"progressDList\":\t[{\n"
    "\t\t\t\t\"notifyIndex\":\t0,\n\t\t\t\t\"guid\":\t\"g1\",\n\t\t\t\t\"name\":\t\"\",\n"
    "\t\t\t\t\"taskType\":\t\"\",\n\t\t\t\t\"updateType\":\t\"\",\n\t\t\t\t\"progress\":\t40,\n"
    "\t\t\t\t\"fileSize\":\t5000000000,\n\t\t\t\t\"filePath\":\t\"\",\n"
    "\t\t\t\t\"firstErrorCode\":\t0,\n\t\t\t\t\"secondErrorCode\":\t0,\n"
    "\t\t\t\t\"component\":\t\"\"\n\t\t\t}],\n\t\t\"WaitDownloadNum\":\t3\n\t}\n}";

}  // namespace

TEST(ModalDialogRAII, NotifiesShowAndCloseAroundItsLife) {
    ScopedRecordingHandler handler;
    {
        Kovrel::CModalDialogRAII guard;
        ASSERT_EQ(handler->Notifies().size(), 1u);
        Kovrel::CModalDialogRAII other;
        other = guard;  // copies nothing, sends nothing
        EXPECT_EQ(handler->Notifies().size(), 2u);
    }
    const auto sent = handler->Notifies();
    ASSERT_EQ(sent.size(), 4u);
    const char* expected[] = {"showDialog", "showDialog", "closeDialog", "closeDialog"};
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].target, "0");
        EXPECT_TRUE(sent[i].headers.empty());
        EXPECT_EQ(sent[i].body, std::string("{\n\t\"method\":\t\"") + expected[i] + "\"\n}");
    }
    EXPECT_TRUE(handler->Requests().empty());
}

TEST(LpcNotify, RefusalIsLoggedWithTheCodeAndTheWholeBody) {
    ScopedRecordingHandler handler;
    handler->SetNotifyResult(5);
    ScopedLogCapture log;
    { Kovrel::CModalDialogRAII guard; }
    const auto records = log.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].level, LogLevel::Warn);
    EXPECT_EQ(records[0].message,
              "Faild to lpcNotify. [error-5]. [lpc_body-{\n\t\"method\":\t\"showDialog\"\n}]");
    EXPECT_EQ(records[1].message,
              "Faild to lpcNotify. [error-5]. [lpc_body-{\n\t\"method\":\t\"closeDialog\"\n}]");
}

TEST(LpcNotify, WithoutAFrameworkProcessTheGuardStillCompletes) {
    tovik::UninstallHandler();
    ScopedLogCapture log;
    { Kovrel::CModalDialogRAII guard; }
    ASSERT_EQ(log.Messages().size(), 2u);
    EXPECT_EQ(log.Messages()[0].rfind("Faild to lpcNotify. [error-1]. ", 0), 0u);
}

TEST(LpcNotify, RefusedSecretsAreMaskedInTheLog) {
    ScopedRecordingHandler handler;
    handler->SetNotifyResult(2);
    auto record = std::make_shared<CheckPasswordRequestData>();
    record->password = "hunter2";
    ScopedLogCapture log;
    Kovrel::lpcNotify(LPCRequestData(record));
    ASSERT_EQ(handler->Notifies().size(), 1u);
    EXPECT_NE(handler->Notifies()[0].body.find("hunter2"), std::string::npos);
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0],
              "Faild to lpcNotify. [error-2]. [lpc_body-{\n\t\"method\":\t\"checkPassword\",\n"
              "\t\"data\":\t{\n\t\t\"password\":\t\"***\"\n\t}\n}]");
}

TEST(DownloadComm, SendsTheReportAndReadsTheErrorModule) {
    ScopedRecordingHandler handler;
    struct Case {
        const char* reply;
        bool accepted;
    };
    const Case cases[] = {
        {R"({"errorCode": 7, "errorModule": 0, "method": "showDownloadProgress", "data": {}})",
         true},
        {R"({"errorCode": 0, "errorModule": 3})", false},
        {R"({"method": "showDownloadProgress"})", true},
        {"[]", true},
    };
    for (const Case& c : cases) {
        handler->SetReply(c.reply);
        ScopedLogCapture log;
        EXPECT_EQ(Kovrel::DownloadComm::DownloadProgress(progress()), c.accepted) << c.reply;
        EXPECT_TRUE(log.Records().empty()) << c.reply;
    }
    const auto requests = handler->Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].target, "0");
    EXPECT_TRUE(requests[0].headers.empty());
    EXPECT_EQ(requests[0].body, kProgressBody);
}

TEST(DownloadComm, CallersFilterDecidesTheDataAndTheRecordStaysUnchanged) {
    ScopedRecordingHandler handler;
    handler->SetReply(R"({"errorModule": 0})");
    ShowDownloadProgressRequestData record = progress();
    record.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    record.ignoreItems = {"WaitDownloadNum"};
    record.presentKeys.insert("progressDList");
    EXPECT_TRUE(Kovrel::DownloadComm::DownloadProgress(record));
    ASSERT_EQ(handler->Requests().size(), 1u);
    EXPECT_EQ(handler->Requests()[0].body,
              "{\n\t\"method\":\t\"showDownloadProgress\",\n\t\"data\":\t{\n"
              "\t\t\"WaitDownloadNum\":\t3\n\t}\n}");
    EXPECT_EQ(record.ignoreItems, std::vector<std::string>{"WaitDownloadNum"});
    EXPECT_EQ(record.progressDList.size(), 1u);
    EXPECT_EQ(record.WaitDownloadNum, 3);
    EXPECT_EQ(record.presentKeys.size(), 1u);
}

TEST(DownloadComm, FailedSendIsLoggedWithTheCodeAndTheRequest) {
    ScopedRecordingHandler handler;
    handler->SetReply("", tovik::LPC_ERR_REFUSED);
    ScopedLogCapture log;
    EXPECT_FALSE(Kovrel::DownloadComm::DownloadProgress(progress()));
    const auto records = log.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, LogLevel::Warn);
    EXPECT_EQ(records[0].message,
              std::string("Faild to tovik::Send. [error-3]. [lpc_body-") + kProgressBody + "]");
}

TEST(DownloadComm, RepliesThatDoNotParseFail) {
    ScopedRecordingHandler handler;
    handler->SetReply("");
    {
        ScopedLogCapture log;
        EXPECT_FALSE(Kovrel::DownloadComm::DownloadProgress(progress()));
        ASSERT_EQ(log.Records().size(), 1u);
        EXPECT_EQ(log.Records()[0].level, LogLevel::Error);
        EXPECT_EQ(log.Records()[0].message, "Failed to parse LPCResponseData error.");
    }
    handler->SetReply("{\"errorModule\": ");
    {
        ScopedLogCapture log;
        EXPECT_FALSE(Kovrel::DownloadComm::DownloadProgress(progress()));
        const auto messages = log.Messages();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].rfind("Failed to cJSON_Parse( [{\"errorModule\": ] ).", 0), 0u);
        EXPECT_EQ(messages[1], "Failed to parse LPCResponseData error.");
    }
}
