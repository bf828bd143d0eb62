// Organization, person, person-detail, card, money, topology and attendance notifications:
// members read in place, the sensitive-field codec on the embedded person records, write orders
// unlike the declarations, and the notification that carries nothing.

#include <string>
#include <vector>

#include "JSONStruct/JsonTestUtil.h"
#include <Kovrel/JSONStruct/LPC/LPCJSONStructFactory.h>
#include <Kovrel/JSONStruct/Personnel/SensitiveFieldCodec.h>
#include <Kovrel/JSONStruct/PersonnelNotify/AttendanceNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/CardEventNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/MoneyNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/OrganizationNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/PersonnelDetailNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/PersonnelNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/PurePwdNotice.h>
#include <Kovrel/JSONStruct/PersonnelNotify/TopologyNotify.h>

using namespace protocol;
using namespace protocol::personnelcommon;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

TEST(OrganizationNotify, ModifiedMemberKeepsWhatTheBodyLacksListElementsStartFresh) {
    OrganizationModifiedNotifyData modified(
        parse(R"({"organizationContent": {"guid": "g", "orgIndex": 4}})").get());
    readText(modified, R"({"organizationContent": {"name": "n", "orgLevel": -1}})");
    EXPECT_EQ(compact(modified),
              R"({"organizationContent":{"guid":"g","orgParentGUID":"","name":"n",)"
              R"("orgLevel":-1,"orgIndex":4}})");
    EXPECT_EQ(modified.organizationContent.presentKeys,
              (KeySet{"guid", "orgIndex", "name", "orgLevel"}));
    readText(modified, R"({"organizationContent": "text"})");
    EXPECT_EQ(modified.organizationContent.name, "n");
    EXPECT_EQ(modified.presentKeys, (KeySet{"organizationContent"}));

    OrganizationAddedNotifyData added(
        parse(R"({"organizationContentList": [{"orgIndex": 2, "orgLevel": "3"}, {"guid": "b"}]})")
            .get());
    ASSERT_EQ(added.organizationContentList.size(), 2u);
    EXPECT_EQ(added.organizationContentList[0].orgLevel, 0);
    EXPECT_EQ(added.organizationContentList[1].orgIndex, 0);
    added.ignoreItems = {"guid"};
    EXPECT_NE(compact(added).find(R"("guid":"b")"), std::string::npos);

    OrganizationRemovedNotifyData removed(parse(R"({"guidList": ["a", 1, null]})").get());
    EXPECT_EQ(removed.guidList, (std::vector<std::string>{"a", "", ""}));
}

TEST(PersonnelNotify, AddedPersonIsReadInPlace) {
    PersonnelAddedNotifyData added(
        parse(R"({"personnelContent": {"guid": "g", "name": "n", "sn": "1"}})").get());
    readText(added, R"({"PersonnelContent": {"name": "m"}})");
    EXPECT_EQ(added.personnelContent.sn, "1");
    EXPECT_EQ(added.personnelContent.name, "m");
    readText(added, R"({"personnelContent": 5})");
    EXPECT_EQ(added.personnelContent.guid, "g");
    EXPECT_EQ(added.presentKeys, (KeySet{"personnelContent"}));

    added.ignoreItems = {"guid"};  // the notification has no "guid" of its own
    EXPECT_EQ(compact(added), R"({"personnelContent":{"guid":"g","orgGUID":"","name":"m","sn":"1",)"
                              R"("effectiveTime":"","expireTime":""}})");
}

TEST(PersonnelNotify, GenderIsAWholeNumber) {
    PersonnelGenderModifiedNotifyData gender;
    EXPECT_EQ(compact(gender), R"({"guid":"","gender":0})");
    readText(gender, R"({"gender": 1.9})");
    EXPECT_EQ(gender.gender, 1);
    readText(gender, R"({"gender": "2"})");
    EXPECT_EQ(gender.gender, 0);
    gender.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    gender.ignoreItems = {"gender"};
    EXPECT_EQ(compact(gender), R"({"gender":0})");
}

TEST(PersonnelDetailNotify, EmbeddedPersonRecordsUseTheCallingThreadsCodec) {
    const char* body = R"({"guid": "G", "addition": {"address": "A", "credentialsNo": "C",
        "post": "P"}, "accesscontrol": {"password": "W"}, "changeSuperuser": 1})";
    {
        auto codecs =
            SetSensitiveFieldCodecs([](const std::string& s) { return "enc(" + s + ")"; },
                                    [](const std::string& s) { return "dec(" + s + ")"; });
        AdditionModifiedNotifyData addition(parse(body).get());
        EXPECT_EQ(addition.guid, "G");
        EXPECT_EQ(addition.addition.address, "dec(A)");
        EXPECT_EQ(addition.addition.credentialsNo, "dec(C)");
        EXPECT_EQ(addition.addition.post, "P");
        EXPECT_EQ(compact(addition),
                  R"j({"guid":"G","addition":{"birthDate":"","address":"enc(dec(A))",)j"
                  R"j("credentials":0,"credentialsNo":"enc(dec(C))","post":"P","hireDate":"",)j"
                  R"j("hireDuration":0}})j");

        AccessControlModifiedNotifyData access(parse(body).get());
        EXPECT_EQ(access.accesscontrol.password, "dec(W)");
        EXPECT_TRUE(access.changeSuperuser);
        EXPECT_EQ(compact(access),
                  R"j({"guid":"G","accesscontrol":{"password":"enc(dec(W))","visitor":false,)j"
                  R"j("visitTimes":0,"superUser":false,"closeDoorDelay":false,)j"
                  R"j("devOperatePremession":false,"blackList":false,"customType":false,)j"
                  R"j("customTypeID":0,"onlyVerify":false,"onlyVerifyDeviceGuid":""},)j"
                  R"j("changeSuperuser":true})j");
    }
    AdditionModifiedNotifyData plain(parse(body).get());
    EXPECT_EQ(plain.addition.address, "A");
}

TEST(PersonnelDetailNotify, MembersAreReadInPlaceAndListsRebuilt) {
    AdditionModifiedNotifyData addition(
        parse(R"({"addition": {"post": "a", "hireDuration": 3}})").get());
    readText(addition, R"({"addition": {"post": "b"}})");
    EXPECT_EQ(addition.addition.hireDuration, 3);
    EXPECT_EQ(addition.addition.presentKeys, (KeySet{"post", "hireDuration"}));

    const std::pair<const char*, bool> superuser[] = {
        {"1", true}, {"true", true}, {"2", false}, {R"("true")", false}};
    for (const auto& [value, expected] : superuser) {
        AccessControlModifiedNotifyData access;
        readText(access, std::string(R"({"changeSuperuser": )") + value + "}");
        EXPECT_EQ(access.changeSuperuser, expected) << value;
    }

    PrivateDataModifiedNotifyData privateData(parse(R"({"PersonPrivateDataList": [
        {"guid": "p", "privateDataList": [{"privateGUID": "k", "content": "v"}]},
        {"guid": "q"}]})")
                                                  .get());
    ASSERT_EQ(privateData.PersonPrivateDataList.size(), 2u);
    EXPECT_EQ(privateData.PersonPrivateDataList[0].privateDataList.size(), 1u);
    EXPECT_TRUE(privateData.PersonPrivateDataList[1].privateDataList.empty());
    EXPECT_EQ(compact(privateData),
              R"({"PersonPrivateDataList":[{"guid":"p","privateDataList":[{"privateGUID":"k",)"
              R"("content":"v"}]},{"guid":"q","privateDataList":[]}]})");

    ParentModifiedNotifyData parent(
        parse(R"({"personSimple": [{"pGuid": "a", "oldOrguid": "o"}], "newParentGuid": "n"})")
            .get());
    readText(parent, R"({"other": 0})");
    EXPECT_TRUE(parent.personSimple.empty());
    EXPECT_EQ(parent.newParentGuid, "n");

    ResidentModifiedNotifyData resident;
    resident.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    resident.ignoreItems = {"resident"};
    EXPECT_EQ(compact(resident),
              R"({"resident":{"roomNo":"","floorNo":"","bindDevType":0,"bindDevGUID":""}})");
}

TEST(CardEventNotify, ListsOfTextAndNumbersTakeEveryItem) {
    CardLossNotifyData loss(parse(R"({"cardNoList": ["0012", 12]})").get());
    EXPECT_EQ(loss.cardNoList, (std::vector<std::string>{"0012", ""}));
    readText(loss, R"({"personnelGUID": "p"})");
    EXPECT_TRUE(loss.cardNoList.empty());

    CardBindingChangedNotifyData binding(parse(R"({"clearCapture": 1, "personnelGUID": "p",
        "previousCardBindingList": [{"cardNo": "1", "fingerprintIndexList": [1, 2.7, true, "3"],
                                     "faceIndexList": [4]}, {"cardNo": "2"}]})")
                                             .get());
    ASSERT_EQ(binding.previousCardBindingList.size(), 2u);
    EXPECT_EQ(binding.previousCardBindingList[0].fingerprintIndexList,
              (std::vector<int32_t>{1, 2, 1, 0}));
    EXPECT_TRUE(binding.previousCardBindingList[1].faceIndexList.empty());
    // Written with the person before "clearCapture", as read.
    EXPECT_EQ(compact(binding),
              R"({"personnelGUID":"p","clearCapture":true,"previousCardBindingList":[)"
              R"({"cardNo":"1","fingerprintIndexList":[1,2,1,0],"faceIndexList":[4]},)"
              R"({"cardNo":"2","fingerprintIndexList":[],"faceIndexList":[]}],)"
              R"("currentCardBindingList":[]})");
    readText(binding, R"({"currentCardBindingList": [{}], "clearCapture": 2})");
    EXPECT_TRUE(binding.previousCardBindingList.empty());
    EXPECT_EQ(binding.currentCardBindingList.size(), 1u);
    EXPECT_FALSE(binding.clearCapture);

    CardRegainNotifyData regain(
        parse(R"({"cardList": [{"no": "9", "lostStatus": true, "ext": {"deviceSN": "s"}}]})")
            .get());
    ASSERT_EQ(regain.cardList.size(), 1u);
    EXPECT_EQ(regain.cardList[0].ext.deviceSN, "s");
}

TEST(CardEventNotify, BatchFlagsAreNumbers) {
    BatchDeleteNotifyData batchDelete(parse(R"({"batchDeleteFlag": true})").get());
    EXPECT_EQ(compact(batchDelete), R"({"batchDeleteFlag":1})");
    BatchImportNotifyData batchImport(parse(R"({"batchImportFlag": false})").get());
    EXPECT_EQ(compact(batchImport), R"({"batchImportFlag":0})");
    EXPECT_EQ(compact(EndImportCSVNotifyData()), R"({"successRows":0,"failedRows":0})");
}

TEST(PurePwdNotice, NoticeAndItsRequestCarryOnlyDeviceLists) {
    PurePwdVerifyNoticeNotifyData notice(parse(R"({"deviceList": []})").get());
    EXPECT_EQ(notice.presentKeys, (KeySet{"deviceList"}));
    EXPECT_EQ(compact(notice), R"({"deviceList":[]})");

    PurePwdVerifyLPCNoticeRequestData request(parse(R"({"deviceNameList": ["a", 1, null]})").get());
    EXPECT_EQ(compact(request), R"({"deviceNameList":["a","",""]})");
    PurePwdVerifyLPCNoticeRequestData empty;
    empty.ignoreItems = {"deviceNameList"};
    EXPECT_EQ(compact(empty), "{}");

    // A request with no response.
    auto& factory = Fundra::CSingleton<LPCJSONStructFactory>::Instance();
    EXPECT_EQ(std::unique_ptr<IJSONStruct>(factory.Create("purePwdVerifyLPCNotice", 1)), nullptr);
}

TEST(MoneyNotify, AmountsAreTextAndKeysKeepTheirSpelling) {
    MoneyOperationNotifyData operation(parse(R"({"employeeNo": "E", "orgnizationguid": "O",
        "OrganizationGuid": "X", "amount": 12.5, "SpareAmount": "3.10", "online": 2})")
                                           .get());
    EXPECT_EQ(operation.EmployeeNo, "E");
    EXPECT_EQ(operation.OrgnizationGuid, "O");
    EXPECT_EQ(operation.amount, "");
    EXPECT_FALSE(operation.online);
    EXPECT_EQ(compact(operation),
              R"({"personGuid":"","personName":"","EmployeeNo":"E","OrgnizationGuid":"O",)"
              R"("operationTime":"","amount":"","SpareAmount":"3.10","times":0,)"
              R"("remainingTimes":0,"type":0,"online":false})");
}

TEST(TopologyNotify, TopologyChangeReadsNothingAndWritesAnEmptyObject) {
    TopologyChangedNotifyData topology;
    readText(topology, R"({"guid": "g", "anything": [1]})");
    EXPECT_TRUE(topology.presentKeys.empty());
    EXPECT_EQ(compact(topology), "{}");

    DeviceDataChangedNotifyData device(
        parse(R"({"wifiStrength": "80", "bridgeWorkType": 2})").get());
    EXPECT_EQ(compact(device),
              R"({"guid":"","name":"","ip":"","bridgeWorkType":2,"wifiStrength":0})");
    EXPECT_EQ(device.presentKeys, (KeySet{"wifiStrength", "bridgeWorkType"}));
}

TEST(AttendanceNotify, CodesAndStatesKeepTheirKinds) {
    attendancecommon::GeneralNotifyData general(parse(R"({"iErrorCode": 5})").get());
    readText(general, R"({"strErrorCode": "E", "strDescription": "D"})");
    EXPECT_EQ(compact(general), R"({"iErrorCode":5,"strErrorCode":"E","strDescription":"D"})");

    attendancecommon::CalculateStateChangeNotifyData state(
        parse(R"({"type": 1, "state": 2, "detailCount": "3"})").get());
    EXPECT_EQ(compact(state), R"({"occurTime":"","type":"","state":"","detailCount":0})");
    EXPECT_EQ(state.presentKeys, (KeySet{"type", "state", "detailCount"}));
}
