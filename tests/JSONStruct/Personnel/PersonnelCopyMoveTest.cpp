// Copies and moves of personnel records: a copy carries every member, present-key set and filter,
// at every level of nesting; a move takes texts, lists and ignored keys over, copies numbers,
// flags, codes, the mode and the present-key sets, and leaves a valid record behind.

#include "JSONStruct/JsonTestUtil.h"
#include <Kovrel/JSONStruct/Personnel/Organization.h>
#include <Kovrel/JSONStruct/Personnel/PersonQuery.h>
#include <Kovrel/JSONStruct/Personnel/PersonnelInfo.h>

using namespace protocol;
using namespace protocol::personnelcommon;
using kovrel_test::compact;
using kovrel_test::readText;

namespace {

class PersonnelInfoCopyMove : public ::testing::Test {
protected:
    void SetUp() override {
        readText(source, R"({"basic": {"name": "n", "gender": 2, "email": "e"},
            "CardList": [{"no": "c1", "lostStatus": 1, "ext": {"deviceSN": "d1"}}, {"no": "c2"}],
            "faceList": [{"faceGuid": "f"}], "irisList": [{"irisGuid": "i"}],
            "privateDataList": [{"content": "p"}], "ext": {"deviceSN": "x"}})");
        source.ignoreItems = {"voiceprintList"};
        source.cardList[0].ignoreItems = {"type"};
        source.cardList[0].ext.ignoreMode = 1;
        source.cardList[0].ext.ignoreItems = {"deviceSN"};
        written = compact(source);
    }

    PersonnelInfo source;
    std::string written;
};

}  // namespace

TEST_F(PersonnelInfoCopyMove, CopyIsDeepAndIndependent) {
    PersonnelInfo copy(source);
    EXPECT_EQ(compact(copy), written);
    EXPECT_EQ(copy.presentKeys, source.presentKeys);
    EXPECT_EQ(copy.basic.presentKeys, source.basic.presentKeys);
    ASSERT_EQ(copy.cardList.size(), 2u);
    EXPECT_EQ(copy.cardList[0].presentKeys, source.cardList[0].presentKeys);
    EXPECT_EQ(copy.cardList[0].ext.presentKeys, KeySet{"deviceSN"});
    EXPECT_EQ(copy.cardList[0].ext.ignoreMode, 1u);

    // Each level's filter is its own, in the copy as in the source.
    copy.cardList[0].ignoreItems.push_back("no");
    copy.cardList[0].ext.ignoreItems.clear();
    copy.ignoreItems.clear();
    EXPECT_EQ(source.cardList[0].ignoreItems, std::vector<std::string>{"type"});
    EXPECT_EQ(source.cardList[0].ext.ignoreItems, std::vector<std::string>{"deviceSN"});
    EXPECT_EQ(compact(source), written);
}

TEST_F(PersonnelInfoCopyMove, MoveTakesTextsListsAndIgnoredKeysOver) {
    const KeySet keys = source.presentKeys;
    const KeySet basicKeys = source.basic.presentKeys;
    PersonnelInfo moved(std::move(source));
    EXPECT_EQ(compact(moved), written);
    EXPECT_EQ(moved.presentKeys, keys);
    EXPECT_EQ(moved.cardList[0].ext.ignoreItems, std::vector<std::string>{"deviceSN"});

    // NOLINTBEGIN(bugprone-use-after-move): what a move leaves behind is the point here.
    EXPECT_TRUE(source.cardList.empty());
    EXPECT_TRUE(source.faceList.empty());
    EXPECT_TRUE(source.irisList.empty());
    EXPECT_TRUE(source.privateDataList.empty());
    EXPECT_TRUE(source.ignoreItems.empty());
    EXPECT_EQ(source.ignoreMode, 0u);
    EXPECT_EQ(source.presentKeys, keys);
    // Nested parts are moved the same way: texts taken, numbers and keys kept.
    EXPECT_EQ(source.basic.name, "");
    EXPECT_EQ(source.basic.email, "");
    EXPECT_EQ(source.basic.amount, "");
    EXPECT_EQ(source.basic.gender, 2);
    EXPECT_EQ(source.basic.presentKeys, basicKeys);
    EXPECT_EQ(source.ext.deviceSN, "");
    // Still a complete record: the emptied optional amount and recharge are simply not written.
    EXPECT_EQ(compact(source.basic),
              R"({"guid":"","orgGUID":"","name":"","gender":2,"sn":"","effectiveTime":"",)"
              R"("expireTime":"","remainingTimes":0,"times":0})");
    // NOLINTEND(bugprone-use-after-move)
}

TEST(PersonnelCopyMove, MoveKeepsNumbersCodesAndModeAndEmptiesTheRest) {
    PersonnelResult result;
    readText(result, R"({"name": "n", "code": "3-1002"})");
    PersonnelResult movedResult(std::move(result));
    EXPECT_EQ(movedResult.code, (Fundra::Error::ErrorCode{3, 1002}));
    EXPECT_EQ(result.code, (Fundra::Error::ErrorCode{3, 1002}));  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(result.name, "");                                   // NOLINT(bugprone-use-after-move)

    CardBinding binding;
    readText(binding, R"({"cardNo": "c", "fingerprintIndexList": [3, 7], "faceIndexList": [1]})");
    CardBinding movedBinding(std::move(binding));
    EXPECT_EQ(movedBinding.fingerprintIndexList, (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(compact(binding),  // NOLINT(bugprone-use-after-move)
              R"({"cardNo":"","fingerprintIndexList":[],"faceIndexList":[]})");

    // A moved-from filter keeps its mode with no listed key: mode 1 then writes nothing.
    Organization organization;
    organization.name = "n";
    organization.ignoreMode = 1;
    organization.ignoreItems = {"name"};
    Organization movedOrganization(std::move(organization));
    EXPECT_EQ(compact(movedOrganization), R"({"name":"n"})");
    EXPECT_EQ(compact(organization), "{}");  // NOLINT(bugprone-use-after-move)
}
