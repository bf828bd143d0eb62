// Access-group records: their odd keys, write orders and the members that are read but not
// written.

#include <gtest/gtest.h>

#include <Kovrel/JSONStruct/AccessGroup/AccessConfig.h>
#include <Kovrel/JSONStruct/AccessGroup/AccessGroupAdd.h>
#include <Kovrel/JSONStruct/AccessGroup/AccessGroupModify.h>
#include <Kovrel/JSONStruct/AccessGroup/AccessGroupStatus.h>
#include <Kovrel/JSONStruct/AccessGroup/SubDevice.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::readText;

TEST(AccessGroupRecords, AddRequestWritesTheDescriptionBeforeTheSchedule) {
    AccessGroupAddParam add;
    readText(add, R"({"SECHEDULEGUID": "s-1", "description": "d", "name": "Staff",
                      "personnelAddList": [{"personnelGuid": "p", "personnelNo": "1",
                                            "personnelName": "Ann"}],
                      "objectAddList": [{"deviceGuid": "d", "objectGuid": "o",
                                         "objectGroupGuid": "g", "objectName": "Door",
                                         "objectNo": 3, "objectType": 1}]})");
    EXPECT_EQ(add.secheduleGuid, "s-1");
    EXPECT_TRUE(add.presentKeys.contains("secheduleGuid"));
    EXPECT_EQ(
        compact(add),
        R"({"name":"Staff","description":"d","secheduleGuid":"s-1",)"
        R"("personnelAddList":[{"personnelGuid":"p","personnelNo":"1","personnelName":"Ann"}],)"
        R"("objectAddList":[{"deviceGuid":"d","objectGuid":"o","objectGroupGuid":"g",)"
        R"("objectName":"Door","objectNo":3,"objectType":1}]})");

    // The schedule answers to its own misspelling only.
    AccessGroupAddParam other;
    readText(other, R"({"scheduleGuid": "s-2"})");
    EXPECT_EQ(other.secheduleGuid, "");
}

TEST(AccessGroupRecords, QueryAnswerNestsItsLists) {
    AccessGroupQueryResponseListData list;
    readText(list, R"({"accessGroupQueryResponseList": [{"accessGroupGuid": "a", "name": "n",
        "personnelResList": [{"personnelGuid": "p"}], "objectResList": [{"objectNo": 2}]}]})");
    ASSERT_EQ(list.accessGroupQueryResponseList.size(), 1u);
    EXPECT_EQ(compact(list),
              R"({"accessGroupQueryResponseList":[{"accessGroupGuid":"a","name":"n",)"
              R"("secheduleGuid":"","description":"","accessGroupState":0,)"
              R"("personnelResList":[{"personnelGuid":"p","personnelNo":"","personnelName":""}],)"
              R"("objectResList":[{"deviceGuid":"","objectGuid":"","objectGroupGuid":"",)"
              R"("objectName":"","objectNo":2,"objectType":0}]}]})");
}

TEST(AccessGroupRecords, KeysWrittenAsDeclared) {
    // "code " carries a trailing blank: the plain "code" is another key.
    AccessGroupModifyResultData result;
    readText(result, R"({"accessGroupModifyResult": {"code": "1-2", "name": "n"}})");
    EXPECT_EQ(result.accessGroupModifyResult.code, "");
    readText(result, R"({"accessGroupModifyResult": {"code ": "1-2"}})");
    EXPECT_EQ(result.accessGroupModifyResult.code, "1-2");
    EXPECT_EQ(compact(result), R"({"accessGroupModifyResult":{"name":"n","accessGroupGuid":"",)"
                               R"("accessGroupState":0,"code ":"1-2"}})");

    // The download element spells "accessgroupGuid" with a small g and starts in mode 1.
    AccessGroupDown down;
    EXPECT_EQ(compact(down), R"({"accessgroupGuid":"","deleteGroup":false,"downloadMode":1})");
    readText(down, R"({"accessGroupGuid": "g-1"})");
    EXPECT_EQ(down.accessgroupGuid, "g-1");
    EXPECT_EQ(compact(down), R"({"accessgroupGuid":"g-1","deleteGroup":false,"downloadMode":1})");

    // The detail row's state is under "dwonloadState"; "downloadState" is not it.
    DownloadDetail detail;
    readText(detail, R"({"downloadState": 4, "credType": 2})");
    EXPECT_EQ(detail.dwonloadState, 0);
    EXPECT_NE(compact(detail).find(R"("credNo":"","dwonloadState":0,"credError")"),
              std::string::npos);
}

TEST(AccessGroupRecords, BatchModifyReadsTextListsAndModifyElements) {
    AccessGroupsModifyParam batch;
    readText(batch, R"({"groupsAdd": ["a", 5], "groupsRemove": [],
                        "accessGroupModifyParam": [{"name": "x",
                            "personnelRemoveList": [{"personnelGuid": "p"}],
                            "objectRemoveList": [{"deviceGuid": "d", "objectGuid": "o"}]}]})");
    EXPECT_EQ(batch.groupsAdd, (std::vector<std::string>{"a", ""}));
    ASSERT_EQ(batch.accessGroupModifyParam.size(), 1u);
    EXPECT_EQ(compact(batch),
              R"({"groupsAdd":["a",""],"groupsRemove":[],"accessGroupModifyParam":[{"name":"x",)"
              R"("description":"","secheduleGuid":"","personnelAddList":[],)"
              R"("personnelRemoveList":[{"personnelGuid":"p"}],"objectAddList":[],)"
              R"("objectRemoveList":[{"deviceGuid":"d","objectGuid":"o"}]}]})");
}

TEST(AccessGroupRecords, PersonnelConfigurationKeepsEmbeddedSettingsUntilRead) {
    AccessParamCfg cfg;
    readText(cfg, R"({"operationType": 2, "personnelConfigInfoList": [{"usercfginfo":
        {"belongGroup": "g"}, "FingerPrintCfgList": [{"leaderFP": [1, "x", 3]}]}]})");
    ASSERT_EQ(cfg.personnelConfigInfoList.size(), 1u);
    const PersonnelConfigInfo& person = cfg.personnelConfigInfoList[0];
    EXPECT_EQ(person.UserCfgInfo.belongGroup, "g");
    EXPECT_EQ(person.presentKeys, (KeySet{"UserCfgInfo", "FingerPrintCfgList"}));
    EXPECT_EQ(person.UserCfgInfo.presentKeys, KeySet{"belongGroup"});
    EXPECT_EQ(person.FingerPrintCfgList.at(0).leaderFP, (std::vector<int32_t>{1, 0, 3}));

    readText(cfg, "{}");
    EXPECT_TRUE(cfg.personnelConfigInfoList.empty());
    EXPECT_EQ(cfg.operationType, 2);
}

TEST(AccessGroupRecords, DetailsQueryConditionsHaveFiltersOfTheirOwn) {
    DeviceDownloadDetailsCont query;
    query.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    query.ignoreItems = {"DetailsFilterCondition"};
    EXPECT_EQ(compact(query),
              R"({"DetailsFilterCondition":{"pageSize":0,"pageNo":0,"pageChangeOnly":false,)"
              R"("filterKeyWord":"","sortRole":"","sessionID":"","preciseSearch":false,)"
              R"("descending":false}})");
}

TEST(AccessGroupRecords, PersonStatePageWrapperWritesADefaultPage) {
    PersonStateDetailResponseData data(kovrel_test::parse("{}").get());
    EXPECT_EQ(compact(data), R"({"personStateDetailResponse":{"total":0,"pageNo":0,)"
                             R"("pageSize":0,"personStateDetailList":[]}})");
    AccessParamCheck check(kovrel_test::parse(R"({"personGuidList": ["p", "p", 1]})").get());
    EXPECT_EQ(compact(check), R"({"personGuidList":["p","p",""],"doorGuidList":[],)"
                              R"("scheduleGuid":"","accessGroupGuid":""})");
}

TEST(AccessGroupRecords, SubDeviceSearchLosesItsCountsOnWriting) {
    SubDeviceRsp rsp;
    readText(rsp, R"({"SearchResult": {"numOfMatches": 2, "totalMatches": 5, "MatchList": [
        {"Device": {"devID": 4, "devName": "Reader", "devStatus": "online",
                    "accessControlType": "reader", "readerID": 1}}, {}]}})");
    EXPECT_EQ(rsp.SearchResult.numOfMatches, 2);
    EXPECT_EQ(rsp.SearchResult.totalMatches, 5);
    EXPECT_EQ(rsp.SearchResult.presentKeys, (KeySet{"numOfMatches", "totalMatches", "MatchList"}));
    EXPECT_EQ(compact(rsp),
              R"({"SearchResult":{"MatchList":[{"Device":{"devID":4,"devName":"Reader",)"
              R"("devStatus":"online","accessControlType":"reader","readerID":1}},)"
              R"({"Device":{"devID":0,"devName":"","devStatus":"","accessControlType":"",)"
              R"("readerID":0}}]}})");

    EXPECT_EQ(compact(DeviceListCond()),
              R"({"searchID":"","position":0,"maxResult":0,"Filter":{"accessControlType":""}})");
    EXPECT_EQ(compact(CardReadMode(kovrel_test::parse("{}").get())), R"({"type":0})");
}
