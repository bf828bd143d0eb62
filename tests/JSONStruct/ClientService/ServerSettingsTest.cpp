// Server-settings records: upper-camel wrapper keys and the upgrade description's text lists.

#include <Kovrel/JSONStruct/ClientService/ServerSettings.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

TEST(ServerSettings, ServerPortReadsThePortOrKeepsZero) {
    EXPECT_EQ(
        ServerPortData(parse(R"({"serverPort": {"nginxPort": 8080}})").get()).serverPort.nginxPort,
        8080);
    EXPECT_EQ(ServerPortData(parse(R"({"other": 1})").get()).serverPort.nginxPort, 0);
    ServerPortData noPort(parse(R"({"serverPort": {}})").get());
    EXPECT_EQ(noPort.serverPort.nginxPort, 0);
    EXPECT_EQ(noPort.presentKeys, KeySet{"serverPort"});
}

TEST(ServerSettings, UpperCamelWrapperKeysMatchAnyCaseAndAreWrittenAsDeclared) {
    for (const char* key : {"CloudP2PRegion", "cloudp2pregion", "CLOUDP2PREGION"}) {
        CloudP2PRegionData data(parse(std::string("{\"") + key + R"(": {"region": 3}})").get());
        EXPECT_EQ(data.CloudP2PRegion.region, 3) << key;
        EXPECT_EQ(compact(data), R"({"CloudP2PRegion":{"region":3}})");
    }
    DateTimeFormatData format(
        parse(R"({"datetimeformat": {"dateformat": "yyyy-MM-dd", "TIMEFORMAT": "HH:mm"}})").get());
    EXPECT_EQ(compact(format),
              R"({"DateTimeFormat":{"DateFormat":"yyyy-MM-dd","TimeFormat":"HH:mm"}})");
    EXPECT_EQ(compact(DclogRspData()), R"({"dclogRsp":{"state":0,"url":"","outbuf":""}})");
}

TEST(ServerSettings, UpgradeSectionsAreTexts) {
    UpgradeDescriptionInfo info(
        parse(R"({"upgradeDetailList": [{"topic": "New", "sectionList": ["a", 5, "c"]},)"
              R"( {"topic": "Fixed", "sectionList": "not a list"}]})")
            .get());
    ASSERT_EQ(info.upgradeDetailList.size(), 2u);
    EXPECT_EQ(info.upgradeDetailList[0].sectionList, (std::vector<std::string>{"a", "", "c"}));
    EXPECT_TRUE(info.upgradeDetailList[1].sectionList.empty());
    EXPECT_EQ(info.upgradeDetailList[1].presentKeys, (KeySet{"topic", "sectionList"}));
    EXPECT_EQ(compact(info), R"({"upgradeDetailList":[{"topic":"New","sectionList":["a","","c"]},)"
                             R"({"topic":"Fixed","sectionList":[]}]})");

    UpgradeDetail& detail = info.upgradeDetailList[0];
    detail.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    detail.ignoreItems = {"topic"};
    EXPECT_EQ(compact(detail), R"({"topic":"New"})");

    readText(info, R"({"upgradeDetailList": [{"topic": "Only"}]})");
    ASSERT_EQ(info.upgradeDetailList.size(), 1u);
    EXPECT_EQ(info.upgradeDetailList[0].topic, "Only");
}

TEST(ServerSettings, UpgradeDetailCopyAndMove) {
    UpgradeDetail source;
    readText(source, R"({"topic": "New", "sectionList": ["a", "b"]})");
    source.ignoreItems = {"topic"};

    UpgradeDetail copy(source);
    EXPECT_EQ(compact(copy), R"({"sectionList":["a","b"]})");
    copy.ignoreItems.clear();
    EXPECT_EQ(source.ignoreItems, std::vector<std::string>{"topic"});

    UpgradeDetail moved(std::move(source));
    EXPECT_EQ(moved.sectionList, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(moved.presentKeys, (KeySet{"topic", "sectionList"}));
    // NOLINTBEGIN(bugprone-use-after-move): what a move leaves behind is the point here
    EXPECT_TRUE(source.topic.empty());
    EXPECT_TRUE(source.sectionList.empty());
    EXPECT_TRUE(source.ignoreItems.empty());
    EXPECT_EQ(source.presentKeys, moved.presentKeys);
    EXPECT_EQ(compact(source), R"({"topic":"","sectionList":[]})");
    // NOLINTEND(bugprone-use-after-move)
}

TEST(ServerSettings, MessageNames) {
    EXPECT_STREQ(Reboot().GetName(), "reboot");
    EXPECT_STREQ(SkinInfo().GetName(), "skinInfo");
    EXPECT_STREQ(Setserverlang().GetName(), "setserverlang");
    EXPECT_STREQ(UpgradeDetail().GetName(), "upgradeDetail");
    EXPECT_STREQ(UpgradeDescriptionInfo().GetName(), "upgradeDescriptionInfo");
    EXPECT_STREQ(Dclog().GetName(), "dclog");
}
