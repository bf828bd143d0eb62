// Personnel records whose behaviour is their own: texts written only when not empty, write orders
// unlike their declarations, lists kept out of the present-key set, members read but not
// written, and defaults other than empty. The shared reading and writing rules are the
// framework's and are proven with it.

#include <functional>

#include "Fundra/Log.h"
#include <Kovrel/JSONStruct/HTTP/ReturnData.h>
#include "JSONStruct/JsonTestUtil.h"
#include <Kovrel/JSONStruct/Personnel/BiometricReturn.h>
#include <Kovrel/JSONStruct/Personnel/BiometricUpload.h>
#include <Kovrel/JSONStruct/Personnel/Charge.h>
#include <Kovrel/JSONStruct/Personnel/Counts.h>
#include <Kovrel/JSONStruct/Personnel/FaceLibrary.h>
#include <Kovrel/JSONStruct/Personnel/Organization.h>
#include <Kovrel/JSONStruct/Personnel/ParamConfig.h>
#include <Kovrel/JSONStruct/Personnel/PersonPassword.h>
#include <Kovrel/JSONStruct/Personnel/PersonQuery.h>
#include <Kovrel/JSONStruct/Personnel/PersonnelInfo.h>
#include <Kovrel/JSONStruct/Personnel/PrivateProperty.h>
#include <Kovrel/JSONStruct/Personnel/SensitiveFieldCodec.h>
#include <Kovrel/JSONStruct/Personnel/Synchronisation.h>

using namespace protocol;
using namespace protocol::personnelcommon;
using kovrel_test::compact;
using kovrel_test::readText;

namespace {

struct FreshCase {
    const char* record;
    std::function<std::string()> write;
    const char* expected;
};

template <class R>
std::function<std::string()> fresh() {
    return [] { return compact(R()); };
}

}  // namespace

// New records of the ones with defaults or write orders of their own, byte for byte.
TEST(PersonnelRecords, NewRecordsWriteTheirDefaultsInTheirOwnOrder) {
    const FreshCase cases[] = {
        {"Basic", fresh<Basic>(),
         R"({"guid":"","orgGUID":"","name":"","gender":1,"sn":"","effectiveTime":"",)"
         R"("expireTime":"","amount":"0","recharge":"0","remainingTimes":0,"times":0})"},
        {"Resident", fresh<Resident>(),
         R"({"roomNo":"","floorNo":"","bindDevType":0,"bindDevGUID":""})"},
        {"QueryPerson", fresh<QueryPerson>(),
         R"({"queryType":"","sn":"","bindDeviceGuid":"","name":"","sensitive":false,)"
         R"("personnelList":{"guidList":[]}})"},
        {"PPCount", fresh<PPCount>(), R"({"PPAndPVNum":0,"maxPPAndPVNum":0})"},
        {"Charge", fresh<Charge>(),
         R"({"guid":"","employeeNo":"","amount":"","chargeType":0,"times":0,"index":0,)"
         R"("online":false})"},
        {"ChargeResult", fresh<ChargeResult>(),
         R"({"guid":"","name":"","no":"","code":0,"index":0,"SpareAmount":"",)"
         R"("remainingTimes":0})"},
        {"MessageContent", fresh<MessageContent>(),
         R"({"module":0,"errorCode":0,"no":"","index":-1})"},
        {"PersonPasswordStatusChange", fresh<PersonPasswordStatusChange>(), R"({"show":true})"},
        {"PersonnelSNRule", fresh<PersonnelSNRule>(),
         R"({"prefix":"","length":8,"random":false,"ruleInited":false})"},
        {"ConsumptionCheckResponseData", fresh<ConsumptionCheckResponseData>(),
         R"({"consumptionCheckResponse":{"isCheck":false,"result":"","balance":"0",)"
         R"("remainingTimes":0}})"},
        {"PersonnelInfo", fresh<PersonnelInfo>(),
         R"({"basic":{"guid":"","orgGUID":"","name":"","gender":1,"sn":"","effectiveTime":"",)"
         R"("expireTime":"","amount":"0","recharge":"0","remainingTimes":0,"times":0},)"
         R"("accesscontrol":{"password":"","visitor":false,"visitTimes":0,"superUser":false,)"
         R"("closeDoorDelay":false,"devOperatePremession":false,"blackList":false,)"
         R"("customType":false,"customTypeID":0,"onlyVerify":false,"onlyVerifyDeviceGuid":""},)"
         R"("resident":{"roomNo":"","floorNo":"","bindDevType":0,"bindDevGUID":""},)"
         R"("cardList":[],"fingerprintList":[],"faceList":[],"irisList":[],)"
         R"("voiceprintList":[],"pPAndPVList":[],)"
         R"("addition":{"birthDate":"","address":"","credentials":0,"credentialsNo":"",)"
         R"("post":"","hireDate":"","hireDuration":0},"privateDataList":[],)"
         R"("ext":{"deviceSN":""}})"},
    };
    for (const FreshCase& c : cases) EXPECT_EQ(c.write(), c.expected) << c.record;
}

// Basic's optional texts: left out while empty whatever the filter says, and an empty e-mail
// or phone never reaches the encoder.
TEST(PersonnelRecords, BasicWritesOptionalTextsOnlyWhenNotEmpty) {
    std::vector<std::string> encoded;
    auto codecs = SetSensitiveFieldCodecs(
        [&encoded](const std::string& s) {
            encoded.push_back(s);
            return "<" + s + ">";
        },
        [](const std::string& s) { return s; });

    Basic basic;
    basic.amount.clear();
    basic.ignoreMode = 1;
    basic.ignoreItems = {"amount", "email", "remark"};
    EXPECT_EQ(compact(basic), "{}");
    EXPECT_TRUE(encoded.empty());

    readText(basic, R"({"Email": "a@b", "REMARK": "r", "amount": "12.50"})");
    EXPECT_EQ(basic.email, "a@b");
    EXPECT_TRUE(basic.presentKeys.count("email"));
    EXPECT_EQ(compact(basic), R"({"email":"<a@b>","amount":"12.50","remark":"r"})");
    EXPECT_EQ(encoded, std::vector<std::string>{"a@b"});
}

TEST(PersonnelRecords, ReadingOrdersAndReadOnlyMembers) {
    QueryPerson query;
    readText(query, R"({"sensitive": 1, "queryType": 3, "personnelList": {"guidList": ["g"]}})");
    EXPECT_TRUE(query.sensitive);
    EXPECT_EQ(query.queryType, "");  // a text here, though a number in QueryCondition
    EXPECT_EQ(query.personnelList.guidList, std::vector<std::string>{"g"});

    // A name the caller sets or reads goes out again, in its declared place.
    QueryCondition condition;
    readText(condition, R"({"name": "n", "queryType": 3})");
    EXPECT_EQ(condition.name, "n");
    EXPECT_EQ(condition.queryType, 3);
    EXPECT_TRUE(condition.presentKeys.count("name"));
    EXPECT_EQ(compact(condition), R"({"personnelInfo":false,"orgType":0,"queryType":3,)"
                                  R"("name":"n","componentId":false,"parOrgGuid":""})");

    ChargeResult result;
    readText(result, R"({"code": 7, "SPAREAMOUNT": "1.10", "index": 2})");
    EXPECT_EQ(compact(result), R"({"guid":"","name":"","no":"","code":7,"index":2,)"
                               R"("SpareAmount":"1.10","remainingTimes":0})");
}

TEST(PersonnelRecords, SomeListsAreReadButNeverRecordedAsPresent) {
    SynchronousQuery query;
    readText(query, R"({"EMPLOYNUMBERS": ["1", 2], "orgGUID": "o"})");
    EXPECT_EQ(query.employNumbers, (std::vector<std::string>{"1", ""}));
    EXPECT_EQ(query.presentKeys, KeySet{"orgGUID"});

    SynchronouProgressData data;
    readText(data, R"({"synchronouProgress": {"totalCnt": 5, "messageList": [
                        {"guid": "m", "contentList": [{"no": "n"}]}]}})");
    const SynchronouProgress& progress = data.synchronouProgress;
    ASSERT_EQ(progress.messageList.size(), 1u);
    ASSERT_EQ(progress.messageList[0].contentList.size(), 1u);
    EXPECT_EQ(progress.messageList[0].contentList[0].index, -1);
    EXPECT_EQ(progress.presentKeys, KeySet{"totalCnt"});
    EXPECT_EQ(progress.messageList[0].presentKeys, KeySet{"guid"});
    EXPECT_EQ(data.presentKeys, KeySet{"synchronouProgress"});

    // Other lists of the same family are recorded, even empty.
    ProgressData importProgress;
    readText(importProgress, R"({"failureRecordList": []})");
    EXPECT_EQ(importProgress.presentKeys, KeySet{"failureRecordList"});
}

// Message names and keys keep each record's own letters, which differ between siblings.
TEST(PersonnelRecords, NamesAndKeysKeepTheirOwnCase) {
    const std::pair<const IInboundData*, const char*> names[] = {
        {new CustomTypeName, "CustomTypeName"},
        {new ParentModification, "ParentModification"},
        {new Card, "Card"},
        {new FaceData, "FaceData"},
        {new FingerprintData, "fingerprintData"},
        {new PPAndPVDataList, "ppDataList"},
        {new PPGuidLists, "PPGuidLists"},
        {new VoiceprintInfoCount, "voiceprintInfoCount"},
        {new SynchronousRspData, "SynchronousRspData"},
        {new ImportFaces, "ImportFaces"},
        {new IDReaderConfig, "IDReaderConfig"},
    };
    for (const auto& [record, name] : names) {
        EXPECT_STREQ(record->GetName(), name);
        delete record;
    }

    CustomTypeListData reply;
    readText(reply, R"({"customTypeList": [{"guid": "g"}]})");
    ASSERT_EQ(reply.CustomTypeList.size(), 1u);
    EXPECT_EQ(compact(reply), R"({"CustomTypeList":[{"guid":"g","name":""}]})");
    EXPECT_EQ(compact(CustomTypeList()), R"({"customTypeList":[]})");

    Face face;
    readText(face, R"({"modelVersion": "v2"})");
    EXPECT_EQ(face.presentKeys, KeySet{"ModelVersion"});
    SyncFaceModelData sync;
    readText(sync, R"({"ModelVersion": "v3"})");
    EXPECT_EQ(sync.modelVersion, "v3");
    EXPECT_EQ(compact(sync), R"({"modelVersion":"v3","deviceGuid":"","serialNo":"",)"
                             R"("syncFaceModeInfoList":[]})");
}

// Credential numbers and biometric data in a reply that fails to parse stay out of the log.
TEST(PersonnelRecords, FailedReplyLogCarriesNoCredentialOrBiometricData) {
    ReturnData reply;
    Fundra::details::ScopedLogCapture capture;
    EXPECT_FALSE(reply.Parse(
        R"({"code": "0-0", "data": {"addition": {"credentialsNo": "ID-4711", "post": "clerk"},)"
        R"( "faceReturnData": [{"size": 3, "data": "RkFDRQ=="}], "fingerData": "RklORw==",)"
        R"( "FaceData": "QkFTRQ==", "ppPicData": "UFBQSUM=", "pvData": "UFZE", )"));
    ASSERT_EQ(capture.Records().size(), 1u);
    const std::string line = capture.Records()[0].message;
    for (const char* secret : {"ID-4711", "RkFDRQ==", "RklORw==", "QkFTRQ==", "UFBQSUM=", "UFZE"})
        EXPECT_EQ(line.find(secret), std::string::npos) << secret;
    EXPECT_NE(line.find(R"("post": "clerk")"), std::string::npos);
}

// A result code that cannot be split into module and code is a failure, never {0, 0}, and keeps
// the text it came as, so writing the record back says what the service said.
TEST(PersonnelRecords, ResultCodesThatCannotBeSplitReadAsFailures) {
    struct Case {
        const char* code;  // the JSON value of "code"
        Fundra::Error::ErrorCode read;
        const char* written;  // the JSON value written back
        const char* logged;   // the text in the log line, or null for none
    };
    const Fundra::Error::ErrorCode unreadable = kUnreadableErrorCode;
    const Case cases[] = {
        {R"("3-1002")", {3, 1002}, R"("3-1002")", nullptr},
        {R"("0-0")", {0, 0}, R"("0-0")", nullptr},
        {R"("1002")", unreadable, R"("1002")", "1002"},
        {"1002", unreadable, R"("1002")", "1002"},
        {R"("1-2-3")", unreadable, R"("1-2-3")", "1-2-3"},
        {R"("")", unreadable, R"("")", ""},
        {"null", unreadable, R"("")", ""},
        // Two pieces, but not two numbers: read as {0, 0} they would say success.
        {R"("a-b")", unreadable, R"("a-b")", "a-b"},
        {R"("x-0")", unreadable, R"("x-0")", "x-0"},
        {R"("0-x")", unreadable, R"("0-x")", "0-x"},
        {R"("+-0")", unreadable, R"("+-0")", "+-0"},
        {R"(" 7a-9b")", {7, 9}, R"("7-9")", nullptr},  // a stream reads 7 and 9
    };
    auto check = [](auto record, const Case& c) {
        Fundra::details::ScopedLogCapture log;
        readText(record, std::string(R"({"code": )") + c.code + "}");
        EXPECT_EQ(record.code, c.read) << c.code;
        const std::string written = compact(record);
        EXPECT_NE(written.find(std::string(R"("code":)") + c.written + R"(,"msg")"),
                  std::string::npos)
            << written;
        std::vector<std::string> expectedLog;
        if (c.logged != nullptr)
            expectedLog.push_back(std::string("Invalid return code. code: [") + c.logged + "].");
        EXPECT_EQ(log.Messages(), expectedLog) << c.code;
    };
    for (const Case& c : cases) {
        check(FailureRecord(), c);
        check(PersonnelResult(), c);
    }

    // A code set afterwards replaces the kept text.
    FailureRecord record;
    readText(record, R"({"code": "1002", "msg": "busy"})");
    EXPECT_EQ(record.msg, "busy");
    record.code = Fundra::Error::ErrorCode{21, 7};
    EXPECT_EQ(compact(record), R"({"index":"","code":"21-7","msg":"busy"})");

    // So does a code set one field at a time, and the kept text is never written for it.
    auto fieldByField = [](auto record) {
        readText(record, R"({"code": "1002"})");
        record.code.module = 3;
        std::string written = compact(record);
        EXPECT_NE(written.find(R"("code":"3--1")"), std::string::npos) << written;
        record.code.code = 1002;
        written = compact(record);
        EXPECT_NE(written.find(R"("code":"3-1002")"), std::string::npos) << written;
        record.code.module = 0;
        record.code.code = 5;
        written = compact(record);
        EXPECT_NE(written.find(R"("code":"0-5")"), std::string::npos) << written;
    };
    fieldByField(FailureRecord());
    fieldByField(PersonnelResult());
}
