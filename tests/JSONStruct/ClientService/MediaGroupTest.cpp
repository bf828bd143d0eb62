// Media group records: the condition's -1, which list keys are recorded, the deep copy of a
// group with its elements, and a whole group list through text.

#include <Kovrel/JSONStruct/ClientService/MediaGroup.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

namespace {

const char* const kGroupList =
    R"({"mediaGroupList":[)"
    R"({"guid":"g1","sequence":1,"name":"Pictures","mediaElementList":[)"
    R"({"guid":"e1","name":"door.jpg","type":1,"sequence":0,"filePath":"/m/door.jpg",)"
    R"("fileSize":20480,"duration":0},)"
    R"({"guid":"e2","name":"hall.mp4","type":3,"sequence":1,"filePath":"/m/hall.mp4",)"
    R"("fileSize":6442450944,"duration":3600}]},)"
    R"({"guid":"g2","sequence":2,"name":"Sounds","mediaElementList":[]}]})";

}  // namespace

TEST(MediaGroup, SmartRuleConditionIsANumberStartingAtMinusOne) {
    ModifyGroupCondition cond;
    EXPECT_EQ(compact(cond), R"({"allSmartRule":-1})");
    EXPECT_STREQ(cond.GetName(), "ModifyGroupCondition");
    readText(cond, "{}");
    EXPECT_EQ(cond.allSmartRule, -1);
    readText(cond, R"({"allSmartRule": true})");
    EXPECT_EQ(cond.allSmartRule, 1);
    readText(cond, R"({"allSmartRule": "2"})");
    EXPECT_EQ(cond.allSmartRule, 0);
}

TEST(MediaGroup, GroupListRoundTripsThroughText) {
    MediaGroupListData list(parse(kGroupList).get());
    ASSERT_EQ(list.mediaGroupList.size(), 2u);
    EXPECT_EQ(list.mediaGroupList[0].mediaElementList[1].fileSize, 6442450944);
    EXPECT_EQ(compact(list), kGroupList);
    EXPECT_EQ(compact(MediaGroupListData(parse(compact(list)).get())), kGroupList);

    // The list of groups enters its key; a group's own element list does not.
    EXPECT_EQ(list.presentKeys, KeySet{"mediaGroupList"});
    EXPECT_EQ(list.mediaGroupList[0].presentKeys, (KeySet{"guid", "sequence", "name"}));
    EXPECT_EQ(list.mediaGroupList[0].mediaElementList[0].presentKeys.size(), 7u);

    MediaGroupListData entry(parse(R"({"mediaGroupList": [{"mediaElementList": [{}]}, 4]})").get());
    ASSERT_EQ(entry.mediaGroupList.size(), 2u);
    EXPECT_EQ(compact(entry.mediaGroupList[0]),
              R"({"guid":"","sequence":0,"name":"","mediaElementList":[{"guid":"","name":"",)"
              R"("type":0,"sequence":0,"filePath":"","fileSize":0,"duration":0}]})");
    EXPECT_TRUE(entry.mediaGroupList[1].mediaElementList.empty());
}

TEST(MediaGroup, CopyIsDeepAndMoveEmptiesTheElementList) {
    MediaGroupListData list(parse(kGroupList).get());
    MediaGroup& source = list.mediaGroupList[0];
    source.mediaElementList[1].ignoreItems = {"filePath"};
    const std::string written = compact(source);

    MediaGroup copy(source);
    EXPECT_EQ(compact(copy), written);
    EXPECT_EQ(copy.mediaElementList[1].ignoreItems, std::vector<std::string>{"filePath"});
    EXPECT_EQ(copy.mediaElementList[0].presentKeys, source.mediaElementList[0].presentKeys);
    copy.mediaElementList[0].name = "changed";
    copy.mediaElementList[1].ignoreItems.clear();
    EXPECT_EQ(compact(source), written);

    MediaGroup moved(std::move(source));
    EXPECT_EQ(compact(moved), written);
    // NOLINTBEGIN(bugprone-use-after-move): what a move leaves behind is the point here
    EXPECT_TRUE(source.mediaElementList.empty());
    EXPECT_TRUE(source.guid.empty());
    EXPECT_EQ(source.sequence, 1);
    EXPECT_EQ(source.presentKeys, moved.presentKeys);
    // NOLINTEND(bugprone-use-after-move)
}

TEST(MediaGroup, ImportCarriesMovedElements) {
    MediaGroupImport import;
    import.guid = "g1";
    MediaElement element;
    element.name = "a.jpg";
    element.type = 1;
    element.filePath = "/m/a.jpg";
    element.fileSize = 10;
    import.mediaElementList.push_back(std::move(element));
    EXPECT_EQ(compact(import),
              R"({"guid":"g1","name":"","mediaElementList":[{"guid":"","name":"a.jpg","type":1,)"
              R"("sequence":0,"filePath":"/m/a.jpg","fileSize":10,"duration":0}]})");

    MediaGroupImportResultData result(
        parse(
            R"({"mediaGroupImportResult": {"mediaElementResultList": [{"guid": "e", "mediaName": "a.jpg",)"
            R"( "code": "17-5"}]}})")
            .get());
    ASSERT_EQ(result.mediaGroupImportResult.mediaElementResultList.size(), 1u);
    EXPECT_EQ(result.mediaGroupImportResult.presentKeys, KeySet{"mediaElementResultList"});
    EXPECT_EQ(result.mediaGroupImportResult.mediaElementResultList[0].code, "17-5");
}

TEST(MediaGroup, RequestsAndFilters) {
    MediaGroupAdd add(parse(R"({"name": "New"})").get());
    EXPECT_EQ(compact(add), R"({"name":"New"})");
    add.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    add.ignoreItems = {"defaultName"};
    EXPECT_EQ(compact(add), "{}");

    MediaGroupModify rename(parse(R"({"name": "R", "insertSequence": 3})").get());
    rename.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    rename.ignoreItems = {"name"};
    EXPECT_EQ(compact(rename), R"({"name":"R"})");

    MediaGroupDelete del(parse(R"({"mediaGroupGuidList": ["a", 5]})").get());
    EXPECT_EQ(del.mediaGroupGuidList, (std::vector<std::string>{"a", ""}));
    EXPECT_FALSE(
        QueryMediaGroupCondition(parse(R"({"containElements": 2})").get()).containElements);

    EXPECT_STREQ(QueryMediaGroupCondition().GetName(), "queryMediaGroupCondition");
    EXPECT_STREQ(add.GetName(), "mediaGroupAdd");
    EXPECT_STREQ(del.GetName(), "mediaGroupDelete");
    EXPECT_STREQ(rename.GetName(), "mediaGroupModify");
    EXPECT_STREQ(MediaGroupImport().GetName(), "mediaGroupImport");
}
