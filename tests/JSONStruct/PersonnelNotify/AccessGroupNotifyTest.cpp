// Access-group, access-configuration and consumption-group notifications: keys with odd case,
// the flag written as a number, element orders unlike the declarations, and element filters.

#include <functional>
#include <string>

#include "JSONStruct/JsonTestUtil.h"
#include <Kovrel/JSONStruct/PersonnelNotify/AccessConfigNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/AccessGroupNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/ConsumerGroupNotify.h>

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

namespace {

template <class R>
std::function<std::string()> fresh() {
    return [] { return compact(R()); };
}

}  // namespace

TEST(AccessGroupNotify, NewRecordsWriteTheirKeysAsSpelt) {
    const std::pair<std::function<std::string()>, const char*> cases[] = {
        {fresh<TolvaneAccessGroupAddedNotifyData>(),
         R"({"accessGroupGuid":"","accessGroupName":"","result":0})"},
        {fresh<TolvaneAccessGroupRemovedNotifyData>(), R"({"accessGroupGuid":"","removed":false})"},
        {fresh<TolvaneDownloadPermissionNotifyData>(),
         R"({"guid":"","accessgroup":"","result":0})"},
        {fresh<AccessGroupScheduleAddedNotifyData>(),
         R"({"scheduleGuid":"","scheduleName":"","scheduleIndex":0})"},
        {fresh<AccessGroupScheduleRemovedNotifyData>(),
         R"({"accessGroupGuidList":[],"scheduleGuid":""})"},
        {fresh<AccessGroupPersonNameChangedNotifyData>(), R"({"AccessGroupPersonNameList":[]})"},
        {fresh<AccessGroupsModifyNotifyData>(), R"({"AccessGroupModifyList":[]})"},
        {fresh<AccessPersonRemovedNotifyData>(), R"({"AccessPersonRemovedList":[]})"},
        {fresh<AccessCardRemovedNotifyData>(), R"({"AccessCardRemovedList":[]})"},
        {fresh<AccessBatchPersonProcNotifyData>(), R"({"startBatchProc":false})"},
        {fresh<ConsumerGroupStateChangedNotifyData>(), R"({"accessGroupStateList":[]})"},
    };
    for (const auto& [write, expected] : cases) EXPECT_EQ(write(), expected);
}

TEST(AccessGroupNotify, KeysInAnyCaseAreRecordedAndWrittenAsDeclared) {
    TolvaneDownloadPermissionNotifyData permission(
        parse(R"({"accessGroup": "g", "result": "12"})").get());
    EXPECT_EQ(permission.accessgroup, "g");
    EXPECT_EQ(permission.result, 0);  // digits in a string are no number
    EXPECT_EQ(permission.presentKeys, (KeySet{"accessgroup", "result"}));
    EXPECT_EQ(compact(permission), R"({"guid":"","accessgroup":"g","result":0})");

    AccessGroupPersonNameChangedNotifyData names(
        parse(R"({"accessGroupPersonNameList": [{"personGuid": "p", "personName": "n"}]})").get());
    EXPECT_EQ(names.presentKeys, (KeySet{"AccessGroupPersonNameList"}));
    EXPECT_EQ(compact(names),
              R"({"AccessGroupPersonNameList":[{"accessGroupGuid":"","personGuid":"p",)"
              R"("personName":"n"}]})");

    AccessCardRemovedNotifyData cards(
        parse(R"({"accesscardremovedlist": [{"cardNo": "007", "deviceGuid": "d"}, {"cardNo": 7}]})")
            .get());
    ASSERT_EQ(cards.AccessCardRemovedList.size(), 2u);
    EXPECT_EQ(cards.AccessCardRemovedList[0].cardNo, "007");
    EXPECT_EQ(cards.AccessCardRemovedList[1].cardNo, "");
    EXPECT_EQ(cards.AccessCardRemovedList[1].presentKeys, (KeySet{"cardNo"}));
    EXPECT_EQ(compact(cards),
              R"({"AccessCardRemovedList":[{"deviceGuid":"d","cardNo":"007","personGuid":""},)"
              R"({"deviceGuid":"","cardNo":"","personGuid":""}]})");
}

TEST(AccessGroupNotify, ShowStateOnFrameIsReadAsAFlagAndWrittenAsANumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "1"},
        {R"(,"showStateOnFrame": true)", "1"},
        {R"(,"showStateOnFrame": 1)", "1"},
        {R"(,"showStateOnFrame": 2)", "0"},
        {R"(,"showStateOnFrame": 0)", "0"},
        {R"(,"showStateOnFrame": false)", "0"},
        {R"(,"showStateOnFrame": "1")", "0"},
    };
    for (const auto& [member, written] : cases) {
        AccessGroupStateChangedNotifyData changed;
        readText(changed, std::string(R"({"accessGroupStateList": [{"accessGroupState": 3)") +
                              member + "}]}");
        EXPECT_EQ(compact(changed), std::string(R"({"accessGroupStateList":[{"accessGroupGuid":"",)"
                                                R"("personChanged":false,"objectChanged":false,)"
                                                R"("accessGroupState":3,"showStateOnFrame":)") +
                                        written + "}]}")
            << member;
    }

    // One element per item, a non-object item giving the defaults.
    AccessGroupStateChangedNotifyData three(
        parse(R"({"accessGroupStateList": [{"personChanged": 1}, "x", {"objectChanged": true}]})")
            .get());
    ASSERT_EQ(three.accessGroupStateList.size(), 3u);
    EXPECT_TRUE(three.accessGroupStateList[0].personChanged);
    EXPECT_TRUE(three.accessGroupStateList[1].showStateOnFrame);
    EXPECT_TRUE(three.accessGroupStateList[1].presentKeys.empty());
    EXPECT_TRUE(three.accessGroupStateList[2].objectChanged);

    // The consumption groups' states have no such flag.
    ConsumerGroupStateChangedNotifyData consumer(
        parse(R"({"accessGroupStateList": [{"showStateOnFrame": 1, "personChanged": 2}]})").get());
    EXPECT_EQ(compact(consumer),
              R"({"accessGroupStateList":[{"accessGroupGuid":"","personChanged":false,)"
              R"("objectChanged":false,"accessGroupState":0}]})");
}

TEST(AccessGroupNotify, ObjectsAreWrittenFlagBeforeNameWhateverTheBodyOrder) {
    AccessGroupObjectChangedNotifyData changed(
        parse(
            R"({"accessGroupObjectList": [{"objectName": "n", "accessObjectChanged": 1,
            "objectGuid": "o", "accessGroupObjectGuid": "a"}]})")
            .get());
    EXPECT_EQ(compact(changed),
              R"({"accessGroupObjectList":[{"accessGroupObjectGuid":"a","objectGuid":"o",)"
              R"("accessObjectChanged":true,"objectName":"n"}]})");
}

TEST(AccessGroupNotify, ListsAreRebuiltOnEveryRead) {
    AccessGroupObjectRemovedNotifyData removed(
        parse(R"({"objectGuidList": [{"objectGuid": "a"}, {"objectGuid": "b"}]})").get());
    ASSERT_EQ(removed.objectGuidList.size(), 2u);
    readText(removed, R"({"other": 1})");
    EXPECT_TRUE(removed.objectGuidList.empty());
    EXPECT_EQ(removed.presentKeys, (KeySet{"objectGuidList"}));  // the set only grows

    // A missing list does not stop the key after it.
    AccessGroupScheduleRemovedNotifyData schedule(parse(R"({"scheduleGuid": "s"})").get());
    EXPECT_EQ(compact(schedule), R"({"accessGroupGuidList":[],"scheduleGuid":"s"})");

    AccessParamConfigFinishedNotifyData finished(
        parse(R"({"returnDetailList": [{"state": -1, "card": "c"}, 5, {"personGuid": "p"}]})")
            .get());
    EXPECT_EQ(compact(finished),
              R"({"returnDetailList":[{"personGuid":"","card":"c","state":-1},)"
              R"({"personGuid":"","card":"","state":0},{"personGuid":"p","card":"","state":0}]})");
}

TEST(AccessGroupNotify, ElementsApplyTheirOwnFilters) {
    AccessGroupsModifyNotifyData modify(
        parse(R"({"AccessGroupModifyList": [{"accessGroupGuid": "g", "accessGroupName": "n"}]})")
            .get());
    ASSERT_EQ(modify.AccessGroupModifyList.size(), 1u);
    // The element is a notification record itself and keeps its own name.
    EXPECT_STREQ(modify.AccessGroupModifyList[0].GetName(), "AccessGroupModify");
    modify.ignoreItems = {"accessGroupGuid"};
    EXPECT_EQ(compact(modify),
              R"({"AccessGroupModifyList":[{"accessGroupGuid":"g","accessGroupName":"n"}]})");
    modify.AccessGroupModifyList[0].ignoreItems = {"accessGroupGuid"};
    EXPECT_EQ(compact(modify), R"({"AccessGroupModifyList":[{"accessGroupName":"n"}]})");
    modify.ignoreItems = {"AccessGroupModifyList"};
    EXPECT_EQ(compact(modify), "{}");

    AccessParamConfigFinishedNotifyData finished(
        parse(R"({"returnDetailList": [{"personGuid": "p"}]})").get());
    finished.ignoreItems = {"personGuid"};
    EXPECT_EQ(compact(finished),
              R"({"returnDetailList":[{"personGuid":"p","card":"","state":0}]})");
}

TEST(AccessGroupNotify, FlagsAreTrueOnlyForOne) {
    const std::pair<const char*, bool> cases[] = {
        {"true", true}, {"1", true}, {"2", false}, {"false", false}, {R"("true")", false}};
    for (const auto& [value, expected] : cases) {
        AccessBatchPersonProcNotifyData batch;
        readText(batch, std::string(R"({"startBatchProc": )") + value + "}");
        EXPECT_EQ(batch.startBatchProc, expected) << value;
        AccessGroupRemovedNotifyData removed;
        readText(removed, std::string(R"({"removed": )") + value + "}");
        EXPECT_EQ(compact(removed), std::string(R"({"accessGroupGuid":"","removed":)") +
                                        (expected ? "true" : "false") + "}");
    }
    AccessBatchPersonProcNotifyData batch;
    batch.startBatchProc = true;
    readText(batch, "{}");
    EXPECT_TRUE(batch.startBatchProc);  // a plain member keeps its value when its key is absent
}

TEST(ConsumerGroupNotify, DeviceIdIsWrittenOnlyWhenItHoldsSomething) {
    ConsumerRechargeConfirmNotifyData confirm;
    EXPECT_EQ(compact(confirm),
              R"({"serialNo":0,"confirmStatus":"","employeeNo":"","topUpPayment":"",)"
              R"("topUpBalance":"","reason":"","deviceGuid":""})");
    readText(confirm, R"({"serialNo": "9", "diveceID": "D1", "deviceID": "x", "topUpPayment": 5})");
    EXPECT_EQ(confirm.serialNo, 0);
    EXPECT_EQ(confirm.deviceGuid, "");
    EXPECT_EQ(confirm.presentKeys, (KeySet{"serialNo", "diveceID", "topUpPayment"}));
    EXPECT_EQ(compact(confirm),
              R"({"serialNo":0,"confirmStatus":"","employeeNo":"","topUpPayment":"",)"
              R"("topUpBalance":"","reason":"","deviceGuid":"","diveceID":"D1"})");
    confirm.ignoreItems = {"diveceID"};
    EXPECT_EQ(compact(confirm).find("diveceID"), std::string::npos);
}
