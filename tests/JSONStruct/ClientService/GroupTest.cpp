// Groups and their elements: starting values, a group list key that is read but not recorded,
// and copies and moves of a group with its elements and their nested capability parts.

#include <Kovrel/JSONStruct/ClientService/Group.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;

namespace {

const char* const kDefaultElement =
    R"({"guid":"","name":"","type":0,"sequence":0,"online":false,"enable":false,)"
    R"("resourceID":"","resourceNo":0,"resourceSubtype":0,"batteryPercentage":101,)"
    R"("resourceGuid":"","deviceGuid":"","componentID":"","extInfo":"","ip":"","serialNo":"",)"
    R"("smartRuleEnable":-1,"childDevID":"","childDevIndex":0,)"
    R"("elementCapData":{"supportTextSearch":false}})";

Group readGroup() {
    Group g;
    g.FromJSON(
        parse(R"({"guid": "g1", "sequence": 4, "name": "Lobby", "elementType": 1,)"
              R"( "elementList": [{"guid": "e1", "elementCapData": {"supportTextSearch": 1}},)"
              R"( {}]})")
            .get());
    return g;
}

}  // namespace

TEST(Group, StartingValues) {
    EXPECT_EQ(compact(CameraExtInfo(parse("{}").get())),
              R"({"streamType":0,"streamTypeEx":-1,"protocolType":0,"playbackProtocolType":0,)"
              R"("smsGuid":"","previewMode":0,"rotateType":0,"playbackStreamType":0,)"
              R"("videoLevel":2,"streamProtocolType":0,"streamTypeDisplay":7,)"
              R"("enableAutoSwitchStreamType":true})");
    EXPECT_EQ(compact(Element()), kDefaultElement);
}

TEST(Group, ElementListIsReadButNotRecorded) {
    Group g = readGroup();
    EXPECT_EQ(g.presentKeys, (KeySet{"guid", "sequence", "name", "elementType"}));
    ASSERT_EQ(g.elementList.size(), 2u);
    EXPECT_EQ(g.elementList[0].presentKeys, (KeySet{"guid", "elementCapData"}));
    EXPECT_TRUE(g.elementList[0].elementCapData.supportTextSearch);
    EXPECT_EQ(compact(g.elementList[1]), kDefaultElement);

    // The list key of the other holders is recorded as usual.
    GroupListData groups(parse(R"({"groupList": [{"elementList": []}]})").get());
    EXPECT_EQ(groups.presentKeys, KeySet{"groupList"});
    EXPECT_TRUE(groups.groupList[0].presentKeys.empty());
}

TEST(Group, CopyCarriesEveryElementWithItsOwnKeysAndFilter) {
    Group source = readGroup();
    source.elementList[0].ignoreItems = {"ip"};
    source.elementList[0].elementCapData.ignoreMode = 1;

    Group copy(source);
    ASSERT_EQ(copy.elementList.size(), 2u);
    EXPECT_EQ(copy.presentKeys, source.presentKeys);
    EXPECT_EQ(copy.elementList[0].presentKeys, source.elementList[0].presentKeys);
    EXPECT_EQ(copy.elementList[0].ignoreItems, std::vector<std::string>{"ip"});
    EXPECT_EQ(copy.elementList[0].elementCapData.ignoreMode, 1u);
    EXPECT_EQ(compact(copy), compact(source));
    copy.elementList[0].guid = "changed";
    EXPECT_EQ(source.elementList[0].guid, "e1");
}

TEST(Group, MoveTakesTextsAndListsAndKeepsNumbers) {
    Group source = readGroup();
    const std::string before = compact(source);
    Group moved(std::move(source));
    EXPECT_EQ(compact(moved), before);
    // NOLINTBEGIN(bugprone-use-after-move)
    EXPECT_EQ(source.sequence, 4);
    EXPECT_EQ(source.elementType, 1);
    EXPECT_TRUE(source.guid.empty());
    EXPECT_TRUE(source.name.empty());
    EXPECT_TRUE(source.elementList.empty());
    EXPECT_EQ(source.presentKeys, moved.presentKeys);
    // NOLINTEND(bugprone-use-after-move)

    // A filled element moved on: its nested part is moved too, keeping its keys.
    Element element = moved.elementList[0];
    element.elementCapData.ignoreItems = {"supportTextSearch"};
    Element taken(std::move(element));
    EXPECT_EQ(taken.elementCapData.ignoreItems, std::vector<std::string>{"supportTextSearch"});
    EXPECT_TRUE(element.elementCapData.ignoreItems.empty());  // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(element.elementCapData.supportTextSearch);    // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(element.batteryPercentage, 101);                // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(element.presentKeys, taken.presentKeys);        // NOLINT(bugprone-use-after-move)
}

TEST(Group, DeviceIDsMovedIntoAnImport) {
    // How group editing fills its import request: only the list travels, every entry whole.
    GroupAdd add;
    add.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    add.ignoreItems = {"deviceIDList"};
    DeviceID id;
    id.deviceGuid = "d1";
    add.deviceIDList.push_back(std::move(id));
    EXPECT_TRUE(id.deviceGuid.empty());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(compact(add), R"({"deviceIDList":[{"deviceGuid":"d1","componentID":""}]})");
}
