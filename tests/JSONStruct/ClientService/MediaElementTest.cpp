// Media element records: 64-bit sizes read from doubles, unrecorded element lists, and what a
// copy and a move of an element carry.

#include <Kovrel/JSONStruct/ClientService/MediaElement.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

TEST(MediaElement, SizesAreTruncatedSixtyFourBitValues) {
    MediaElement empty(parse("{}").get());
    EXPECT_EQ(compact(empty),
              R"({"guid":"","name":"","type":0,"sequence":0,"filePath":"","fileSize":0,)"
              R"("duration":0})");

    MediaElement element(parse(R"({"FILESIZE": 4294967296.9, "duration": -1.5})").get());
    EXPECT_EQ(element.fileSize, 4294967296);
    EXPECT_EQ(element.duration, -1);
    EXPECT_EQ(compact(element),
              R"({"guid":"","name":"","type":0,"sequence":0,"filePath":"","fileSize":4294967296,)"
              R"("duration":-1})");
    // True is no number for a size, while the 32-bit type takes it as 1.
    readText(element, R"({"fileSize": true, "type": true})");
    EXPECT_EQ(element.fileSize, 0);
    EXPECT_EQ(element.type, 1);
}

TEST(MediaElement, ElementListsAreNotRecordedButTextListsAre) {
    QueryMediaElementsResult result;
    readText(result, R"({"mediaElementList": [{"guid": "a"}, 3]})");
    ASSERT_EQ(result.mediaElementList.size(), 2u);
    EXPECT_EQ(result.mediaElementList[1].presentKeys, KeySet{});
    EXPECT_TRUE(result.presentKeys.empty());
    readText(result, R"({"mediaElementType": 2})");
    EXPECT_TRUE(result.mediaElementList.empty());
    EXPECT_EQ(result.mediaElementType, 2);
    EXPECT_EQ(result.presentKeys, KeySet{"mediaElementType"});

    MediaElementDelete del(parse(R"({"mediaElementGuidList": ["a", 5]})").get());
    EXPECT_EQ(del.mediaElementGuidList, (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(del.presentKeys, KeySet{"mediaElementGuidList"});

    MediaElementDeleteResultListData deleted(
        parse(R"({"mediaElementDeleteResultList": [{"guid": "g1", "code": "1-2"}]})").get());
    EXPECT_TRUE(deleted.presentKeys.empty());
    EXPECT_EQ(deleted.mediaElementDeleteResultList[0].code, "1-2");
}

TEST(MediaElement, ElementFiltersStayWithTheElement) {
    MediaElementModify modify(parse(R"({"name": "n", "insertSequence": 4})").get());
    modify.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    modify.ignoreItems = {"name"};
    EXPECT_EQ(compact(modify), R"({"name":"n"})");
    modify.ignoreMode = SerializationIgnoreItemFeatures::IgnoreListed;
    EXPECT_EQ(compact(modify), R"({"insertSequence":4})");

    MediaElementDeleteResultListData data(
        parse(
            R"({"mediaElementDeleteResultList": [{"guid": "a", "name": "x", "code": "0-0"}, {"guid": "b"}]})")
            .get());
    data.mediaElementDeleteResultList[0].ignoreMode =
        SerializationIgnoreItemFeatures::WriteOnlyListed;
    data.mediaElementDeleteResultList[0].ignoreItems = {"guid"};
    EXPECT_EQ(compact(data), R"({"mediaElementDeleteResultList":[{"guid":"a"},)"
                             R"({"guid":"b","name":"","code":""}]})");
}

TEST(MediaElement, MoveTakesTextsAndKeepsNumbers) {
    MediaElement source(parse(R"({"guid": "g", "name": "clip", "type": 3, "sequence": 2,)"
                              R"( "filePath": "/m/clip.mp4", "fileSize": 5000000000,)"
                              R"( "duration": 61})")
                            .get());
    source.ignoreMode = 7;
    source.ignoreItems = {"filePath"};
    const std::string written = compact(source);

    MediaElement copy(source);
    EXPECT_EQ(compact(copy), written);
    EXPECT_EQ(copy.presentKeys, source.presentKeys);

    MediaElement moved(std::move(source));
    EXPECT_EQ(compact(moved), written);
    EXPECT_EQ(moved.ignoreItems, std::vector<std::string>{"filePath"});
    // NOLINTBEGIN(bugprone-use-after-move): what a move leaves behind is the point here
    EXPECT_EQ(compact(source),
              R"({"guid":"","name":"","type":3,"sequence":2,"filePath":"","fileSize":5000000000,)"
              R"("duration":61})");
    EXPECT_EQ(source.ignoreMode, 7u);
    EXPECT_TRUE(source.ignoreItems.empty());
    EXPECT_EQ(source.presentKeys, moved.presentKeys);
    // NOLINTEND(bugprone-use-after-move)
}

TEST(MediaElement, MessageNames) {
    EXPECT_STREQ(QueryMediaElementsCondition().GetName(), "queryMediaElementsCondition");
    EXPECT_STREQ(QuerySingleMediaElementCondition().GetName(), "querySingleMediaElementCondition");
    EXPECT_STREQ(MediaElementDelete().GetName(), "mediaElementDelete");
    EXPECT_STREQ(MediaElementModify().GetName(), "mediaElementModify");
}
