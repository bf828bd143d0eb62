// Intercom and device configuration documents: odd keys, the two forms of capability leaves,
// numbers read from text, and the bare list of notification hosts.

#include <gtest/gtest.h>

#include <Kovrel/JSONStruct/AcsDevice/ChanStatus.h>
#include <Kovrel/JSONStruct/AcsDevice/CloudStorage.h>
#include <Kovrel/JSONStruct/AcsDevice/CloudStorageCap.h>
#include <Kovrel/JSONStruct/AcsDevice/ContentSearch.h>
#include <Kovrel/JSONStruct/AcsDevice/DoorControl.h>
#include <Kovrel/JSONStruct/AcsDevice/HttpHost.h>
#include <Kovrel/JSONStruct/AcsDevice/LockStatus.h>
#include <Kovrel/JSONStruct/AcsDevice/MultiAuth.h>
#include <Kovrel/JSONStruct/AcsDevice/Notice.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

TEST(AcsNotice, PicturesAreReplacedByEachDocument) {
    NoticeInfo notice;
    readText(notice, R"({"theme": "t", "picNum": 3, "picList": [{"picData": "a"}, 5]})");
    ASSERT_EQ(notice.picList.size(), 2u);
    EXPECT_EQ(notice.picList[1].picData, "");
    EXPECT_EQ(notice.picNum, 3);  // not compared with the pictures
    readText(notice, R"({"picList": {"x": {"picDataLen": 9}}})");
    ASSERT_EQ(notice.picList.size(), 1u);
    EXPECT_EQ(notice.picList[0].picDataLen, 9);
    readText(notice, "{}");
    EXPECT_TRUE(notice.picList.empty());
    EXPECT_EQ(notice.theme, "t");
}

TEST(AcsLockStatus, WholeTreeAndAPartialRead) {
    EXPECT_EQ(compact(WorkStatus()),
              R"({"lockStatusList":{"node":{"lockID":{"min":0,"max":0,"lockID":""},)"
              R"("lockStatus":{"opt":"","lockStatus":""}}}})");
    WorkStatus status;
    status.lockStatusList.node.lockStatus.opt = "kept";
    readText(status, R"({"lockStatusList": {"node": {"lockID": {"min": 1, "max": 4}}}})");
    const Node& node = status.lockStatusList.node;
    EXPECT_EQ(node.lockID.max, 4);
    EXPECT_EQ(node.lockStatus.opt, "kept");
    EXPECT_EQ(node.presentKeys, KeySet{"lockID"});
    EXPECT_EQ(node.lockID.presentKeys, (KeySet{"min", "max"}));
}

TEST(AcsMultiAuth, ElevatorRelays) {
    LadderControlRelay relay;
    EXPECT_EQ(compact(relay),
              R"({"CallLadder":{"distractControlNo":0,"relayNo":0},)"
              R"("KeyControl":{"distractControlNo":0,"relayNo":0},)"
              R"("AutoKey":{"distractControlNo":0,"relayNo":0},"nonStopFloorEnabled":false})");
    relay.ignoreItems = {"nonStopFloorEnabled"};
    EXPECT_EQ(compact(relay).find("nonStopFloorEnabled"), std::string::npos);
}

TEST(AcsCloudStorage, MisspelledKeysAreTheOnlySpelling) {
    PictureServerInformation server;
    readText(server, R"({"cloudStorage": {"CLOUDPOOLID": 7, "cloudSecretKey": "x",
                                          "clouldAccessKey": "k"}, "portNo": "80"})");
    EXPECT_EQ(server.cloudStorage.cloudPoolId, 7);
    EXPECT_EQ(server.cloudStorage.clouldSecretKey, "");
    EXPECT_EQ(server.cloudStorage.clouldAccessKey, "k");
    EXPECT_EQ(server.portNo, 0);
    EXPECT_EQ(compact(server),
              R"({"pictureServerType":"","addressingFormatType":"","hostName":"",)"
              R"("ipv4Address":"","ipv6Address":"","portNo":0,"cloudStorage":{)"
              R"("cloudManageHttpPort":0,"cloudTransDataPort":0,"cloudCmdPort":0,)"
              R"("cloudHeartBeatPort":0,"cloudStorageHttpPort":0,"cloudUsername":"",)"
              R"("cloudPassword":"","cloudPoolId":7,"clouldProtocolVersion":"",)"
              R"("clouldAccessKey":"k","clouldSecretKey":""}})");

    readText(server, R"({"cloudStorage": 1})");
    EXPECT_EQ(server.cloudStorage.clouldAccessKey, "k");
    EXPECT_TRUE(server.presentKeys.contains("cloudStorage"));
}

TEST(AcsCapabilityLeaves, EachLeafAnswersOnlyToItsOwnForm) {
    // "@" forms for the picture server, plain forms for door control and the host capability.
    PictureServerInformationCap cap;
    readText(cap, R"({"portNo": {"min": 1, "max": 2}, "hostName": {"@min": 5},
                      "addressingFormatType": {"@opt": "ipaddress,hostname"},
                      "pictureServerType": {"@opt": ["a"]}})");
    EXPECT_EQ(cap.portNo.min, 0);
    EXPECT_TRUE(cap.portNo.presentKeys.empty());
    EXPECT_TRUE(cap.presentKeys.contains("portNo"));
    EXPECT_EQ(cap.hostName.min, 5);
    EXPECT_EQ(cap.hostName.presentKeys, KeySet{"@min"});
    EXPECT_EQ(cap.addressingFormatType.opt, "ipaddress,hostname");
    EXPECT_EQ(cap.pictureServerType.opt, "");
    cap.portNo.ignoreItems = {"@max"};
    const std::string text = compact(cap);
    EXPECT_NE(text.find(R"("addressingFormatType":{"@opt":"ipaddress,hostname"},)"
                        R"("hostName":{"@min":5,"@max":0})"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("portNo":{"@min":0},"cloudStorage":{"cloudManageHttpPort":)"
                        R"({"@min":0,"@max":0},)"),
              std::string::npos)
        << text;

    RemoteControlDoor door(parse(R"({"doorNo": {"@min": 1, "@max": 4}})").get());
    EXPECT_EQ(door.doorNo.max, 0);
    EXPECT_EQ(door.presentKeys, KeySet{"doorNo"});
    EXPECT_EQ(compact(door), R"({"doorNo":{"min":0,"max":0},"cmd":{"opt":""}})");
}

TEST(AcsContentSearch, LimitsAreReadFromTextAndWrittenAsNumbers) {
    EXPECT_EQ(compact(CMSearchProfile()),
              R"({"searchProfile":"","textSearch":"","maxSearchTimespans":1,)"
              R"("maxSearchTracks":1,"maxSearchSources":1,"maxSearchMetadatas":1,)"
              R"("maxSearchMatchResults":1,"maxSearchTimeout":5000,"maxConcurrentSearches":1})");
    CMSearchProfile profile(parse(R"({"maxSearchTimeout": "3000", "maxSearchTracks": 4})").get());
    EXPECT_EQ(profile.maxSearchTimeout, 3000);
    EXPECT_EQ(profile.maxSearchTracks, 0);  // a number is no text
    EXPECT_TRUE(profile.presentKeys.contains("maxSearchTracks"));
    // What it writes it cannot read back.
    EXPECT_EQ(CMSearchProfile(parse(compact(profile)).get()).maxSearchTimeout, 0);

    SearchMatchItem match(parse(R"({"trackID": "  -7a", "mediaSegmentDescriptor":
                                    {"contenType": "video", "size": "12kb"}})")
                              .get());
    EXPECT_EQ(match.trackID, -7);
    EXPECT_EQ(match.mediaSegmentDescriptor.size, 12);
    EXPECT_EQ(match.mediaSegmentDescriptor.contenType, "video");
    CMSearchResult result(parse(R"({"numOfMatches": "5", "matchList": [{}, 3]})").get());
    EXPECT_EQ(result.numOfMatches, 5);
    EXPECT_EQ(result.matchList.size(), 2u);
}

TEST(AcsContentSearch, RequestDefaultsAndItsLists) {
    EXPECT_EQ(compact(SearchRecPicFileParam()),
              R"({"SearchID":"","TrackIDList":[],"TimeSpanList":[],"ContentTypeList":[],)"
              R"("UploadState":"","LockState":"","MaxResults":8,"searchResultPosition":0,)"
              R"("Metadata":""})");
    SearchRecPicFileParam request(parse(R"({"TrackIDList": [1, "2", true],
        "ContentTypeList": ["all", 3], "TimeSpanList": [{"startTime": "t0"}]})")
                                      .get());
    EXPECT_EQ(request.TrackIDList, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(request.ContentTypeList, (std::vector<std::string>{"all", ""}));
    ASSERT_EQ(request.TimeSpanList.size(), 1u);
    EXPECT_EQ(request.TimeSpanList[0].StartTime, "t0");
    EXPECT_EQ(request.TimeSpanList[0].presentKeys, KeySet{"StartTime"});
}

TEST(AcsChannelStatus, EnableStartsAtMinusOne) {
    ChanStatusList list(parse(R"({"ChanStatus": [{"chanNo": 1}, {"enable": true}, 4]})").get());
    ASSERT_EQ(list.ChanStatus.size(), 3u);
    EXPECT_EQ(list.ChanStatus[0].enable, -1);
    EXPECT_EQ(list.ChanStatus[1].enable, 1);
    EXPECT_EQ(list.ChanStatus[2].enable, -1);
    EXPECT_EQ(compact(list.ChanStatus[0]),
              R"({"chanNo":1,"name":"","enable":-1,"online":false,"record":false,)"
              R"("recordStatus":0,"signal":false,"linkNum":0,"bitRate":0})");
}

TEST(AcsChannelStatus, CallSignalUnitsDifferOnlyInTheirKey) {
    CallSignal call(parse(R"({"src": {"roomNumber": 3}, "target": {"roomNumber": 3}})").get());
    call.ignoreItems = {"target"};
    EXPECT_EQ(compact(call),
              R"({"cmdType":"","src":{"periodNumber":0,"buildingNumber":0,"unitNumber":0,)"
              R"("floorNumber":0,"roomNumber":3,"devIndex":0,"unitType":0},"sessionId":0,)"
              R"("sessionStringID":""})");
    EXPECT_EQ(compact(call.src), compact(call.target));
}

TEST(AcsHttpHosts, TheHostListIsABareArray) {
    TalvoEventHosts hosts;
    EXPECT_EQ(compact(hosts), "[]");
    const auto array = parse(R"([{"id": 1, "url": "/a"}, {"id": 2, "portNo": "80"}])");
    readText(hosts, R"([{"id": 1, "url": "/a"}, {"id": 2, "portNo": "80"}])");
    hosts.FromJSON(array.get());  // read twice, not doubled
    ASSERT_EQ(hosts.hosts.size(), 2u);
    EXPECT_EQ(hosts.hosts[1].portNo, 0);
    EXPECT_TRUE(hosts.presentKeys.empty());
    hosts.ignoreItems = {""};
    hosts.hosts[0].ignoreItems = {"password"};
    const std::string text = compact(hosts);
    EXPECT_EQ(text.substr(0, 2), "[{");
    EXPECT_EQ(text.find(R"("password")"), text.rfind(R"("password")"));  // the second host's only

    readText(hosts, R"({"a": {"id": 9}})");
    ASSERT_EQ(hosts.hosts.size(), 1u);
    EXPECT_EQ(hosts.hosts[0].id, 9);
    readText(hosts, "[]");
    EXPECT_TRUE(hosts.hosts.empty());
    hosts.FromJSON(nullptr);
    EXPECT_TRUE(hosts.hosts.empty());
}

TEST(AcsMultiAuth, GroupsAndTheirValidity) {
    MultiAuthGroupCfg group(parse(R"({"validperiodcfg": {"enable": 1, "endTime": "e"}})").get());
    EXPECT_TRUE(group.ValidPeriodCfg.enable);
    EXPECT_EQ(group.presentKeys, KeySet{"ValidPeriodCfg"});
    EXPECT_EQ(compact(group), R"({"enable":false,"ValidPeriodCfg":{"enable":true,"beginTime":"",)"
                              R"("endTime":"e"},"groupName":""})");
    EXPECT_STREQ(group.GetName(), AuthGroupCfg().GetName());  // one name, two records

    MultiCardCfg cards(parse(R"({"GroupCfgList": [{"id": 2}, {"GroupCombinationList":
                                 [{"groupNo": 1}, {"groupNo": 2}]}]})")
                           .get());
    ASSERT_EQ(cards.GroupCfgList.size(), 2u);
    EXPECT_TRUE(cards.GroupCfgList[0].GroupCombinationList.empty());
    EXPECT_EQ(cards.GroupCfgList[1].GroupCombinationList.size(), 2u);
}

TEST(AcsHttpHosts, CapabilityMembersEachAnswerToTheirOwnForm) {
    HttpHostNotificationCap cap;
    EXPECT_EQ(compact(cap),
              R"({"hostNumber":0,"urlLen":{"max":0},"protocolType":{"opt":""},)"
              R"("parameterFormatType":{"opt":""},"addressingFormatType":{"@opt":""},)"
              R"("hostName":"","ipAddress":{"opt":""},"portNo":{"@min":0,"@max":0},)"
              R"("userNameLen":{"min":0,"max":0},"passwordLen":{"min":0,"max":0},)"
              R"("httpAuthenticationMethod":{"opt":""}})");
    readText(cap, R"({"portNo": {"min": 1, "max": 2}, "userNameLen": {"@min": 1, "@max": 2},
                      "urlLen": {"min": 3, "max": 4}, "passwordLen": {"min": 5, "max": 6},
                      "addressingFormatType": {"opt": "x"}})");
    EXPECT_EQ(cap.portNo.max, 0);
    EXPECT_EQ(cap.userNameLen.max, 0);
    EXPECT_EQ(cap.urlLen.max, 4);
    EXPECT_EQ(cap.urlLen.presentKeys, KeySet{"max"});
    EXPECT_EQ(cap.passwordLen.min, 5);
    EXPECT_EQ(cap.addressingFormatType.opt, "");
}
