// The person, card and face search conditions, the event count, the face library and the results
// of an operation command.

#include <gtest/gtest.h>

#include "AbilityTestUtil.h"
#include <Kovrel/JSONStruct/AcsAbility/FaceLib.h>
#include <Kovrel/JSONStruct/AcsAbility/SearchCond.h>

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

namespace {

// One input goes through two classes that each declare their own employee list, which shows that
// both element types read and write the same shape.
TEST(SearchCond, EmployeeListsReadTheirOwnElementTypes) {
    const char* text = R"({"EmployeeNoList": [{"employeeNo": "1001"}, {"employeeNo": "1002"}]})";
    UserInfoSearchCond users(parse(text).get());
    ASSERT_EQ(users.EmployeeNoList.size(), 2u);
    EXPECT_EQ(users.EmployeeNoList[1].employeeNo, "1002");
    EXPECT_EQ(users.EmployeeNoList[0].presentKeys, KeySet{"employeeNo"});
    EXPECT_EQ(users.presentKeys, KeySet{"EmployeeNoList"});
    // The search fields are written with their defaults although the input lacked them, and the
    // user condition ends with the employee list. The card condition further down adds CardNoList
    // behind it.
    EXPECT_EQ(compact(users), R"({"searchID":"","searchResultPosition":0,"maxResults":0,)"
                              R"("EmployeeNoList":[{"employeeNo":"1001"},{"employeeNo":"1002"}]})");

    CardInfoSearchCond cards(parse(text).get());
    ASSERT_EQ(cards.EmployeeNoList.size(), 2u);
    EXPECT_EQ(compact(cards.EmployeeNoList[0]), R"({"employeeNo":"1001"})");
    EXPECT_STREQ(cards.EmployeeNoList[0].GetName(), "EmployeeNo");

    // This reads into an object that still holds two employees. A list missing from the new text
    // is emptied rather than kept, so no old entry mixes with the new search.
    readText(cards, R"({"CardNoList": [{"cardNo": "c1"}]})");
    EXPECT_TRUE(cards.EmployeeNoList.empty());
    EXPECT_EQ(compact(cards), R"({"searchID":"","searchResultPosition":0,"maxResults":0,)"
                              R"("EmployeeNoList":[],"CardNoList":[{"cardNo":"c1"}]})");
    EXPECT_STREQ(cards.CardNoList[0].GetName(), "CardNo");
    EXPECT_EQ(compact(CardInfoSearchCond()),
              R"({"searchID":"","searchResultPosition":0,"maxResults":0,)"
              R"("EmployeeNoList":[],"CardNoList":[]})");
}

TEST(SearchCond, EventCountConditionAndAnswer) {
    // The keys stand in the order in which the class writes them and without blanks, so the same
    // string serves as input and as expected output. Moving a key here breaks the comparison
    // below.
    const char* text =
        R"({"major":5,"minor":75,"startTime":"2024-01-01T00:00:00",)"
        R"("endTime":"2024-01-02T00:00:00",)"
        R"("cardNo":"c","name":"n","picEnable":true,"beginSerialNo":1,"endSerialNo":9,)"
        R"("employeeNoString":"e"})";
    AcsEventTotalNumCond cond(parse(text).get());
    EXPECT_TRUE(cond.picEnable);
    EXPECT_EQ(cond.endSerialNo, 9);
    EXPECT_EQ(compact(cond), text);
    // A false flag is still written out, not dropped as a default.
    cond.picEnable = false;
    EXPECT_NE(compact(cond).find(R"("picEnable":false)"), std::string::npos);

    AcsEventTotalNumData data(parse(R"({"AcsEventTotalNum": {"totalNum": 12}})").get());
    EXPECT_EQ(data.AcsEventTotalNum.totalNum, 12);
    EXPECT_EQ(compact(data), R"({"AcsEventTotalNum":{"totalNum":12}})");
}

TEST(SearchCond, FaceSearchFlagAndText) {
    // The flag is true for a JSON true and for the number 1. The text "true" and the number 2 give
    // false, so neither a quoted word nor just any nonzero number will do.
    const std::pair<const char*, bool> cases[] = {
        {"1", true}, {"true", true}, {R"("true")", false}, {"2", false}};
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        SearchFaceByPer search(parse(std::string(R"({"EnabledGDPR": )") + value + "}").get());
        EXPECT_EQ(search.EnabledGDPR, expected);
        EXPECT_EQ(search.presentKeys, KeySet{"EnabledGDPR"});
    }
    // Serialize gives the formatted layout, with line breaks, a tab before each key and a tab
    // after each colon, so this text must match blank for blank, unlike the compact form used
    // elsewhere.
    EXPECT_EQ(
        SearchFaceByPer().Serialize(),
        "{\n\t\"searchResultPosition\":\t0,\n\t\"maxResults\":\t0,\n\t\"faceLibType\":\t\"\",\n"
        "\t\"FDID\":\t\"\",\n\t\"FPID\":\t\"\",\n\t\"EnabledGDPR\":\tfalse\n}");
    SearchFaceByPer filtered(parse(R"({"fdid": "lib", "FPID": "p"})").get());
    EXPECT_EQ(filtered.FDID, "lib");
    // The mode turns the meaning of ignoreItems round: the list now names what to write. FPID was
    // read as "p" and is still left out, because only FDID is listed.
    filtered.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    filtered.ignoreItems = {"FDID"};
    EXPECT_EQ(filtered.Serialize(), "{\n\t\"FDID\":\t\"lib\"\n}");
}

TEST(FaceLib, LibraryAndOperationResults) {
    FDLib lib(parse(R"({"fdid": "1", "name": 3})").get());
    EXPECT_EQ(lib.FDID, "1");
    // The number 3 stands where name expects a text, but the key still counts as present.
    EXPECT_EQ(lib.presentKeys, (KeySet{"FDID", "name"}));
    EXPECT_EQ(compact(FDLib()), R"({"FDID":"","faceLibType":"","name":"","customInfo":""})");

    const char* text = R"({"OperateCommand":3,)"
                       R"("InterfaceResultList":[{"SingleInterface":"a","SingleResult":"b"}]})";
    ReturnRst result(parse(text).get());
    ASSERT_EQ(result.InterfaceResultList.size(), 1u);
    EXPECT_EQ(result.InterfaceResultList[0].SingleResult, "b");
    EXPECT_EQ(compact(result), text);

    // The result is reused: the command is replaced by 5, and the missing list empties the one
    // entry left from the first read.
    readText(result, R"({"OperateCommand": 5})");
    EXPECT_EQ(compact(result), R"({"OperateCommand":5,"InterfaceResultList":[]})");
    // A boolean true read into the integer gives 1. The number 4 is no list, so the list stays
    // empty, though its key is recorded like the other.
    readText(result, R"({"OperateCommand": true, "InterfaceResultList": 4})");
    EXPECT_EQ(result.OperateCommand, 1);
    EXPECT_TRUE(result.InterfaceResultList.empty());
    EXPECT_EQ(result.presentKeys, (KeySet{"OperateCommand", "InterfaceResultList"}));
}

}  // namespace
