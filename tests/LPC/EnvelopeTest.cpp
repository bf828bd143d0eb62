// The request and response envelopes: message texts in and out, and what bad text does.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Fundra/Log.h"
#include <Kovrel/JSONStruct/LPC/ControlMessages.h>
#include <Kovrel/JSONStruct/LPC/DeviceInfoMessages.h>
#include <Kovrel/JSONStruct/LPC/DownloadProgressMessages.h>
#include <Kovrel/JSONStruct/LPC/LPCEnvelope.h>
#include <Kovrel/JSONStruct/LPC/OskelConnectMessages.h>
#include <Kovrel/JSONStruct/LPC/UserSettingMessages.h>

using namespace protocol;
using Fundra::details::ScopedLogCapture;

namespace {

// Gives several tests an envelope that already holds a record. The count is set to 2 because a new
// record starts at -1, so a test can tell a record left alone from one that was created again.
std::shared_ptr<ILPCData> progressRecord() {
    auto record = std::make_shared<ShowDownloadProgressRequestData>();
    record->WaitDownloadNum = 2;
    return record;
}

}  // namespace

// The texts are compared whole, so key order, tabs and line breaks are all part of what is fixed
// here.
TEST(LPCEnvelope, SerializeWritesTheFormattedEnvelope) {
    EXPECT_EQ(LPCRequestData(progressRecord()).Serialize(),
              "{\n\t\"method\":\t\"showDownloadProgress\",\n\t\"data\":\t{\n"
              "\t\t\"progressDList\":\t[],\n\t\t\"WaitDownloadNum\":\t2\n\t}\n}");

    // Without a record there is no name to take, so the method is set by hand. The data key is
    // then left out altogether instead of being written as null or {}.
    LPCRequestData dialog(nullptr);
    dialog.method = "showDialog";
    EXPECT_EQ(dialog.Serialize(), "{\n\t\"method\":\t\"showDialog\"\n}");

    // Unlike data, the error pair and the method are written even when they are zero or empty.
    EXPECT_EQ(LPCResponseData(nullptr).Serialize(),
              "{\n\t\"errorCode\":\t0,\n\t\"errorModule\":\t0,\n\t\"method\":\t\"\"\n}");

    LPCResponseData response(std::make_shared<GetOskelConnectWebResponseState>());
    // Two different values, one of them negative, would show a swap of the pair or a lost sign.
    response.errorCode = -7;
    response.errorModule = 3;
    EXPECT_EQ(response.Serialize(),
              "{\n\t\"errorCode\":\t-7,\n\t\"errorModule\":\t3,\n\t\"method\":\t"
              "\"getOskelConnectWebState\",\n\t\"data\":\t{\n\t\t\"isOpened\":\tfalse\n\t}\n}");
}

// The name a record gives need not be a key the factory knows: this one gives "SyncTime", and the
// parse cases below expect that method to find no record.
TEST(LPCEnvelope, MethodComesFromTheRecordsName) {
    EXPECT_EQ(LPCRequestData(std::make_shared<SyncTimeRequestData>()).method, "SyncTime");
    // Element records have no name.
    EXPECT_EQ(LPCRequestData(std::make_shared<ProgressD>()).method, "");
    EXPECT_EQ(LPCResponseData(nullptr).method, "");
}

// The text does not say whether it is a request or a response. The envelope's own type decides, so
// "getDeviceInfo" yields two different record types here.
TEST(LPCEnvelope, ParseCreatesTheRecordOfTheMethodAndDirection) {
    LPCResponseData response(nullptr);
    ASSERT_TRUE(response.Parse(R"({"errorCode": 4, "errorModule": 9, "method": "getDeviceInfo",
        "data": {"deviceInfoList": [{"guid": "d1", "devResourceList": [{"no": 3}]}]}})"));
    EXPECT_EQ(response.errorCode, 4);
    EXPECT_EQ(response.errorModule, 9);
    auto* info = dynamic_cast<GetDeviceInfoResponseData*>(response.data.get());
    // The cast gives null when another record type was created, so the test must stop here before
    // it reads the lists.
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->deviceInfoList.size(), 1u);
    EXPECT_EQ(info->deviceInfoList[0].guid, "d1");
    EXPECT_EQ(info->deviceInfoList[0].devResourceList.at(0).no, 3);

    LPCRequestData request(nullptr);
    ASSERT_TRUE(request.Parse(R"({"method": "getDeviceInfo", "data": {}})"));
    EXPECT_NE(dynamic_cast<GetDeviceInfoRequestData*>(request.data.get()), nullptr);
}

// Parse returns true in all these cases, so a caller has to check data for null as well as the
// result.
TEST(LPCEnvelope, ParseWithoutARecordForTheKeyKeepsDataEmpty) {
    struct Case {
        const char* text;
        // Picks the envelope class for the text, and with it the direction of the lookup.
        bool response;
    };
    const Case cases[] = {
        // Registered as a request only.
        {R"({"method": "showDownloadProgress", "errorCode": 0, "errorModule": 0, "data": {}})",
         true},
        // The factory knows it only as "syncTime".
        {R"({"method": "SyncTime", "data": {"SyncTime": true}})", false},
        {R"({"method": "noSuchMethod", "data": {}})", false},
        {R"({"method": "", "data": {}})", false},
        {R"({"method": 12, "data": {}})", false},
        {R"({"method": "getDeviceInfo"})", false},
        // Notifications are looked up as requests.
        {R"({"method": "deviceAdded", "data": {}})", false},
    };
    // Each case gets a new envelope, since one that already holds a record would fill that record
    // and never look up the method.
    for (const Case& c : cases) {
        if (c.response) {
            LPCResponseData envelope(nullptr);
            EXPECT_TRUE(envelope.Parse(c.text)) << c.text;
            EXPECT_EQ(envelope.data, nullptr) << c.text;
        } else {
            LPCRequestData envelope(nullptr);
            EXPECT_TRUE(envelope.Parse(c.text)) << c.text;
            EXPECT_EQ(envelope.data, nullptr) << c.text;
        }
    }
}

// This holds for the envelope's keys and for those of the record inside data. The method's value
// is different: the factory compares it exactly.
TEST(LPCEnvelope, KeysAreFoundInAnyCase) {
    LPCResponseData response(nullptr);
    ASSERT_TRUE(response.Parse(
        R"({"METHOD": "getOskelConnectWebState", "ErrorModule": 5, "ERRORCODE": 6,
            "Data": {"ISOPENED": true}})"));
    EXPECT_EQ(response.method, "getOskelConnectWebState");
    EXPECT_EQ(response.errorModule, 5);
    EXPECT_EQ(response.errorCode, 6);
    auto* state = dynamic_cast<GetOskelConnectWebResponseState*>(response.data.get());
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->isOpened);
}

// Fractions are cut toward zero, so 2.9 gives 2 and -2.9 gives -2. Numbers beyond the range stop
// at its ends, true counts as 1, and the string "5" gives 0, not 5.
TEST(LPCEnvelope, ErrorPairReadsAsInt32Members) {
    struct Case {
        const char* text;
        int32_t code;
        int32_t module;
    };
    const Case cases[] = {
        {R"({"errorCode": "5", "errorModule": true})", 0, 1},
        {R"({"errorCode": 2.9, "errorModule": -2.9})", 2, -2},
        {R"({"errorCode": 1e300, "errorModule": -1e300})", 2147483647, -2147483647 - 1},
        {R"({"errorCode": null, "errorModule": [1]})", 0, 0},
    };
    for (const Case& c : cases) {
        LPCResponseData response(nullptr);
        // Starting from 77 shows that a key with null or an array overwrites the member with 0. An
        // absent key would leave the 77.
        response.errorCode = 77;
        response.errorModule = 77;
        ASSERT_TRUE(response.Parse(c.text)) << c.text;
        EXPECT_EQ(response.errorCode, c.code) << c.text;
        EXPECT_EQ(response.errorModule, c.module) << c.text;
    }
}

// Parse succeeds on any valid JSON value, an object or not. A true result therefore does not mean
// that the envelope took anything from the text.
TEST(LPCEnvelope, ValidJSONWithoutTheEnvelopesKeysChangesNothing) {
    for (const char* text : {"{}", "[1, 2]", "42", "\"method\"", "null", R"({"other": 1})"}) {
        LPCResponseData response(progressRecord());
        response.errorCode = 3;
        // Keeps the pointer, so the check below proves that the same record is still held and not
        // an equal copy.
        const auto before = response.data;
        ScopedLogCapture log;
        EXPECT_TRUE(response.Parse(text)) << text;
        EXPECT_EQ(response.method, "showDownloadProgress") << text;
        EXPECT_EQ(response.errorCode, 3) << text;
        EXPECT_EQ(response.data, before) << text;
        EXPECT_EQ(static_cast<ShowDownloadProgressRequestData&>(*response.data).WaitDownloadNum, 2);
        EXPECT_TRUE(log.Records().empty()) << text;
    }
}

// Parsing stops at the end of the first value, so the stray brace is never reached. The number 1
// also reads as true for a bool member.
TEST(LPCEnvelope, TextAfterTheFirstValueIsIgnored) {
    LPCRequestData request(nullptr);
    EXPECT_TRUE(request.Parse(R"({"method": "syncTime", "data": {"SyncTime": 1}} trailing {)"));
    auto* sync = dynamic_cast<SyncTimeRequestData*>(request.data.get());
    ASSERT_NE(sync, nullptr);
    EXPECT_TRUE(sync->SyncTime);
}

// With a record in hand, Parse takes over the new method but does not ask the factory. Afterwards
// the method and the record's type can disagree, as they do here.
TEST(LPCEnvelope, AHeldRecordIsFilledInPlaceWhateverTheMethod) {
    auto held = std::make_shared<ShowDownloadProgressRequestData>();
    LPCRequestData request(held);
    ASSERT_TRUE(request.Parse(R"({"method": "getDeviceInfo", "data": {"WaitDownloadNum": 8}})"));
    EXPECT_EQ(request.data, held);
    EXPECT_EQ(request.method, "getDeviceInfo");
    EXPECT_EQ(held->WaitDownloadNum, 8);
}

// The second message names a method with a record type of its own, yet the password record of the
// first is kept and refilled. To get the record of each message, start with an envelope whose data
// is null.
TEST(LPCEnvelope, ParsingTwiceRefillsTheFirstRecord) {
    LPCRequestData request(nullptr);
    ASSERT_TRUE(request.Parse(R"({"method": "checkPassword", "data": {"password": "a"}})"));
    const auto first = request.data;
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(request.Parse(R"({"method": "enableGdpr", "data": {"password": "b"}})"));
    EXPECT_EQ(request.data, first);
    EXPECT_EQ(static_cast<CheckPasswordRequestData&>(*first).password, "b");
}

// The presence of the data key is enough to create the record. Since 5 is not an object, nothing
// is read from it: the count stays at -1 and no key is noted as present.
TEST(LPCEnvelope, DataOfAnotherTypeLeavesTheRecordsDefaults) {
    LPCRequestData request(nullptr);
    ASSERT_TRUE(request.Parse(R"({"method": "showDownloadProgress", "data": 5})"));
    auto* progress = dynamic_cast<ShowDownloadProgressRequestData*>(request.data.get());
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->WaitDownloadNum, -1);
    EXPECT_TRUE(progress->presentKeys.empty());
}

// Empty text returns false like broken text, but without the log entry that broken text causes.
TEST(LPCEnvelope, EmptyTextFailsQuietly) {
    LPCRequestData request(progressRecord());
    ScopedLogCapture log;
    EXPECT_FALSE(request.Parse(""));
    EXPECT_FALSE(LPCResponseData(nullptr).Parse(""));
    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(request.method, "showDownloadProgress");
}

// The text has a readable method and errorModule ahead of the bad part. Neither may reach the
// envelope, so a failed Parse leaves no half-filled state.
TEST(LPCEnvelope, TextThatIsNotJSONIsLoggedAndChangesNothing) {
    LPCResponseData response(progressRecord());
    response.errorModule = 4;
    ScopedLogCapture log;
    EXPECT_FALSE(response.Parse(R"({"method": "x", "errorModule": 1, oops})"));
    EXPECT_EQ(response.errorModule, 4);
    EXPECT_EQ(response.method, "showDownloadProgress");
    const auto records = log.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, Fundra::details::LogLevel::Error);
    EXPECT_EQ(records[0].message,
              R"(Failed to cJSON_Parse( [{"method": "x", "errorModule": 1, oops}] ). )"
              R"(Error info: [ops}].)");  // the parser stops one past
}

// The log line quotes the text twice, as a whole and from the point where the parser stopped.
// Secrets must be masked in both places.
TEST(LPCEnvelope, ParseFailureLogsNoSecret) {
    // A password or a key in a message that does not parse, also where the parser stops inside
    // the secret itself.
    const char* texts[] = {
        R"({"method": "checkPassword", "data": {"password": "hunter2"}, )",
        R"({"method": "checkPassword", "data": {"password": "hunt\qer2"}})",
        R"({"method": "initByQuorixAppKey", "data": {"AppKey": "K3Y-S3CR3T"})",
        R"({"method": "initByOskelLinkAppKey", "data": {"appkey": "K3Y-S3CR3T)",
        R"({"data": {"pass\u0077ord": "hunter2"}, x})",
    };
    for (const char* text : texts) {
        ScopedLogCapture log;
        LPCRequestData request(nullptr);
        EXPECT_FALSE(request.Parse(text)) << text;
        const auto messages = log.Messages();
        ASSERT_EQ(messages.size(), 1u) << text;
        EXPECT_EQ(messages[0].find("hunt"), std::string::npos) << messages[0];
        EXPECT_EQ(messages[0].find("qer2"), std::string::npos) << messages[0];
        EXPECT_EQ(messages[0].find("S3CR3T"), std::string::npos) << messages[0];
        // The mask has to be there, so a log line that merely dropped the text would not pass.
        EXPECT_NE(messages[0].find("***"), std::string::npos) << messages[0];
    }
}

// The secret may be a plain value, an element of a list or a member of a nested object, and in one
// text the list is never closed.
TEST(LPCEnvelope, ParseFailureLogsNoCredentialNumberOrBiometricData) {
    // Card, identity-document and passport numbers, lists of card numbers and palm data, in
    // messages that do not parse, also where the parser stops inside the list.
    const char* texts[] = {
        R"({"method": "alarmMessage", "data": {"cardNo": "S3CR3T-1"}, x})",
        R"({"data": {"cardNoList": ["S3CR3T", "S3CR3T"], "personnelGUID": "p"}, x})",
        R"({"data": {"cardNoList": ["S3CR3T", "S3CR3T)",
        R"({"data": {"card": {"no": "S3CR3T"}, "returnDetailList": [{"card": "S3CR3T"}]}, x})",
        R"({"data": {"idCard": {"idNum": "S3CR3T", "passNo": "S3CR3T", "passportNum": 1,
                                "permanentResidenceCardNo": "S3CR3T"}}, x})",
        R"({"data": {"PPAndPV": {"ppData": "S3CR3T", "pvPicData": "S3CR3T"}}, x})",
        R"({"data": {"accesscontrol": {"password": "S3CR3T"}, "credentialsNo": "S3CR3T"}, x})",
    };
    for (const char* text : texts) {
        ScopedLogCapture log;
        LPCRequestData request(nullptr);
        EXPECT_FALSE(request.Parse(text)) << text;
        const auto messages = log.Messages();
        ASSERT_EQ(messages.size(), 1u) << text;
        EXPECT_EQ(messages[0].find("S3CR3T"), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("***"), std::string::npos) << messages[0];
    }
    // What is not a secret stays readable, list and all.
    ScopedLogCapture log;
    LPCRequestData request(nullptr);
    EXPECT_FALSE(request.Parse(R"({"data": {"cardNoList": ["1", "2"], "deviceList": ["d"]}, x})"));
    ASSERT_EQ(log.Messages().size(), 1u);
    // The list of card numbers becomes a single [***], while the device list after it is still
    // printed in full.
    EXPECT_NE(log.Messages()[0].find(R"("cardNoList": [***], "deviceList": ["d"]})"),
              std::string::npos)
        << log.Messages()[0];
}

TEST(LPCEnvelope, HugeAndDeeplyNestedTextFailsOrParsesCleanly) {
    {
        // Deeper than the parser allows: refused, with a bounded log line.
        const std::string deep = std::string(100000, '[') + std::string(100000, ']');
        ScopedLogCapture log;
        LPCRequestData request(nullptr);
        // The text is 200,000 characters long, so the size check below shows that the log line is
        // cut and does not grow with the input.
        EXPECT_FALSE(request.Parse(deep));
        ASSERT_EQ(log.Messages().size(), 1u);
        EXPECT_LT(log.Messages()[0].size(), 4096u);
    }
    {
        // 500 levels are within what the parser accepts. An array is no object for the record to
        // read, but the record is still created.
        const std::string deepData = R"({"method": "getDeviceInfo", "data": )" +
                                     std::string(500, '[') + std::string(500, ']') + "}";
        LPCResponseData response(nullptr);
        EXPECT_TRUE(response.Parse(deepData));
        EXPECT_NE(response.data, nullptr);
    }
    {
        std::string big = R"({"method": "checkPassword", "data": {"password": ")";
        // 8 << 20 is 8,388,608 characters, which must arrive in the member complete.
        big += std::string(8 << 20, 'p');
        big += "\"}}";
        LPCRequestData request(nullptr);
        ASSERT_TRUE(request.Parse(big));
        EXPECT_EQ(static_cast<CheckPasswordRequestData&>(*request.data).password.size(),
                  size_t{8} << 20);
        // Swapping the last brace for a comma leaves the outer object open, so the parser fails
        // only after it has read the whole password.
        big.pop_back();
        big += ",";
        ScopedLogCapture log;
        LPCRequestData broken(nullptr);
        EXPECT_FALSE(broken.Parse(big));
        ASSERT_EQ(log.Messages().size(), 1u);
        EXPECT_LT(log.Messages()[0].size(), 4096u);
    }
}
