// The field rules of the access-group requests: each rule's message, the order in which they
// run, and what a passing check leaves in the error text.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <Kovrel/JSONStruct/AccessGroup/AccessGroupAdd.h>
#include <Kovrel/JSONStruct/AccessGroup/AccessGroupModify.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::readText;

namespace {

const std::string kInvalidChar = " contain invalid char [/:*?\xA1\xB0<>|].";
// A text of Chinese characters, three bytes each in UTF-8 and two in the local code page.
std::string chinese(size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += "\xE4\xBD\xA0";
    return text;
}

template <class R>
struct RuleCase {
    const char* what;
    std::function<void(R&)> change;
    std::string message;  // empty: the check passes
};

// Runs each case on a valid record changed by the case, with a stale text in the error text.
template <class R>
void expectRules(const R& valid, const std::vector<RuleCase<R>>& cases) {
    for (const auto& c : cases) {
        R record = valid;
        c.change(record);
        std::string errorText = "stale";
        const bool passed = record.Check(errorText);
        EXPECT_EQ(passed, c.message.empty()) << c.what;
        EXPECT_EQ(errorText, c.message) << c.what;
    }
}

PersonnelAdd validPerson() {
    PersonnelAdd p;
    p.personnelGuid = "p-1";
    p.personnelNo = "0001";
    p.personnelName = "Ann";
    return p;
}

ObjectAdd validObject() {
    ObjectAdd o;
    o.deviceGuid = "d-1";
    o.objectGuid = "o-1";
    o.objectGroupGuid = "g-1";
    o.objectName = "Door 1";
    o.objectNo = 7;
    o.objectType = 1;
    return o;
}

}  // namespace

TEST(AccessGroupRules, PersonnelAdd) {
    expectRules<PersonnelAdd>(
        validPerson(),
        {
            {"valid", [](PersonnelAdd&) {}, ""},
            {"no guid", [](PersonnelAdd& p) { p.personnelGuid.clear(); },
             "personnelGuid can't be empty!"},
            {"no number", [](PersonnelAdd& p) { p.personnelNo.clear(); },
             "personnelNo can't be empty!"},
            {"no name", [](PersonnelAdd& p) { p.personnelName.clear(); },
             "personnelName can't be empty!"},
            {"invalid char", [](PersonnelAdd& p) { p.personnelName = "a|b"; },
             "personnelName" + kInvalidChar},
            {"128 bytes", [](PersonnelAdd& p) { p.personnelName = std::string(128, 'n'); }, ""},
            {"129 bytes", [](PersonnelAdd& p) { p.personnelName = std::string(129, 'n'); },
             "personnelName length is greater than 128."},
            {"first rule first",
             [](PersonnelAdd& p) {
                 p.personnelGuid.clear();
                 p.personnelName.clear();
             },
             "personnelGuid can't be empty!"},
        });
}

TEST(AccessGroupRules, ObjectAdd) {
    expectRules<ObjectAdd>(
        validObject(),
        {
            {"valid", [](ObjectAdd&) {}, ""},
            {"no device", [](ObjectAdd& o) { o.deviceGuid.clear(); }, "deviceGuid can't be empty!"},
            {"no object", [](ObjectAdd& o) { o.objectGuid.clear(); }, "objectGuid can't be empty!"},
            {"no group", [](ObjectAdd& o) { o.objectGroupGuid.clear(); },
             "objectGroupGuid can't be empty!"},
            {"no name", [](ObjectAdd& o) { o.objectName.clear(); }, "objectName can't be empty!"},
            {"64 bytes", [](ObjectAdd& o) { o.objectName = std::string(64, 'n'); }, ""},
            {"65 bytes", [](ObjectAdd& o) { o.objectName = std::string(65, 'n'); },
             "objectName length is greater than 64."},
            // The limit counts bytes of the local code page, not of UTF-8.
            {"32 Chinese characters", [](ObjectAdd& o) { o.objectName = chinese(32); }, ""},
            {"32 Chinese characters and one more",
             [](ObjectAdd& o) { o.objectName = chinese(32) + "a"; },
             "objectName length is greater than 64."},
            {"number 0", [](ObjectAdd& o) { o.objectNo = 0; }, "objectNo is not correct."},
            {"negative number", [](ObjectAdd& o) { o.objectNo = -3; }, "objectNo is not correct."},
            {"type 2", [](ObjectAdd& o) { o.objectType = 2; }, "objectType is not correct."},
            {"type 0", [](ObjectAdd& o) { o.objectType = 0; }, "objectType is not correct."},
            {"texts before numbers",
             [](ObjectAdd& o) {
                 o.deviceGuid.clear();
                 o.objectNo = 0;
             },
             "deviceGuid can't be empty!"},
        });
    // A record that never read its numbers is tested with their starting values.
    std::string errorText;
    ObjectAdd fresh;
    fresh.deviceGuid = fresh.objectGuid = fresh.objectGroupGuid = fresh.objectName = "x";
    EXPECT_FALSE(fresh.Check(errorText));
    EXPECT_EQ(errorText, "objectNo is not correct.");
}

TEST(AccessGroupRules, AccessGroupAddParamNeedsAPersonAndAnObject) {
    AccessGroupAddParam valid;
    valid.name = "Staff";
    valid.secheduleGuid = "s-1";
    valid.personnelAddList.emplace_back();  // the elements' own rules are not applied
    valid.objectAddList.emplace_back();
    expectRules<AccessGroupAddParam>(
        valid,
        {
            {"valid", [](AccessGroupAddParam&) {}, ""},
            {"no name", [](AccessGroupAddParam& a) { a.name.clear(); }, "name can't be empty!"},
            {"long name", [](AccessGroupAddParam& a) { a.name = std::string(129, 'n'); },
             "name length is greater than 128."},
            {"no schedule", [](AccessGroupAddParam& a) { a.secheduleGuid.clear(); },
             "secheduleGuid can't be empty!"},
            {"no persons", [](AccessGroupAddParam& a) { a.personnelAddList.clear(); },
             "personnelAddList can't be empty!"},
            {"no objects", [](AccessGroupAddParam& a) { a.objectAddList.clear(); },
             "objectAddList can't be empty!"},
            {"both lists empty",
             [](AccessGroupAddParam& a) {
                 a.personnelAddList.clear();
                 a.objectAddList.clear();
             },
             "personnelAddList can't be empty!"},
        });
}

TEST(AccessGroupRules, RecordsWithoutRulesLeaveTheTextAlone) {
    std::string errorText = "earlier";
    EXPECT_TRUE(GuidRemove().Check(errorText));
    EXPECT_TRUE(AccessGroupRemove().Check(errorText));
    EXPECT_TRUE(PersonnelRemove().Check(errorText));
    EXPECT_TRUE(ObjectRemove().Check(errorText));
    AccessGroupsModifyParam batch;
    batch.accessGroupModifyParam.emplace_back();
    batch.accessGroupModifyParam.back().personnelAddList.emplace_back();  // not checked
    EXPECT_TRUE(batch.Check(errorText));
    EXPECT_EQ(errorText, "earlier");
}

TEST(AccessGroupRules, ModifyAppliesNameAndScheduleRulesOnlyToKeysThatWereRead) {
    struct Case {
        const char* document;
        const char* message;
    };
    const Case cases[] = {
        {"{}", ""},
        {R"({"name": "Staff", "secheduleGuid": "s-1"})", ""},
        {R"({"name": ""})", "name can't be empty!"},
        {R"({"NAME": "a*b"})", "name contain invalid char [/:*?\xA1\xB0<>|]."},
        {R"({"secheduleGuid": ""})", "secheduleGuid can't be empty!"},
        {R"({"SECHEDULEGUID": "", "name": "ok"})", "secheduleGuid can't be empty!"},
        {R"({"scheduleGuid": ""})", ""},  // another key, not the schedule
    };
    for (const Case& c : cases) {
        AccessGroupModifyParam modify;
        readText(modify, c.document);
        std::string errorText = "stale";
        EXPECT_EQ(modify.Check(errorText), std::string(c.message).empty()) << c.document;
        EXPECT_EQ(errorText, c.message) << c.document;
    }

    std::string errorText;
    AccessGroupModifyParam longName;
    readText(longName, R"({"name": ")" + chinese(64) + "a\"}");
    EXPECT_FALSE(longName.Check(errorText));
    EXPECT_EQ(errorText, "name length is greater than 128.");

    // Set in code, nothing was read: the rules are skipped even for empty texts.
    AccessGroupModifyParam inCode;
    errorText = "stale";
    EXPECT_TRUE(inCode.Check(errorText));
    EXPECT_EQ(errorText, "");

    // The present-key set only grows: a name once read stays under its rule.
    AccessGroupModifyParam twice;
    readText(twice, R"({"name": "Staff"})");
    readText(twice, R"({"description": "d"})");
    twice.name.clear();
    EXPECT_FALSE(twice.Check(errorText));
    EXPECT_EQ(errorText, "name can't be empty!");
}

TEST(AccessGroupRules, ModifyChecksAddedPersonsThenAddedObjects) {
    AccessGroupModifyParam modify;
    modify.personnelAddList = {validPerson(), validPerson()};
    modify.objectAddList = {validObject()};
    modify.personnelRemoveList.emplace_back();  // removals have no rules
    modify.objectRemoveList.emplace_back();
    std::string errorText = "stale";
    EXPECT_TRUE(modify.Check(errorText));
    EXPECT_EQ(errorText, "");

    modify.personnelAddList[1].personnelNo.clear();
    EXPECT_FALSE(modify.Check(errorText));
    EXPECT_EQ(errorText, "personnelNo can't be empty!");

    modify.objectAddList[0].objectType = 3;
    EXPECT_FALSE(modify.Check(errorText));
    EXPECT_EQ(errorText, "personnelNo can't be empty!");  // the persons come first

    modify.personnelAddList[1] = validPerson();
    EXPECT_FALSE(modify.Check(errorText));
    EXPECT_EQ(errorText, "objectType is not correct.");
}

TEST(AccessGroupRules, DownloadMode) {
    const std::pair<int32_t, bool> modes[] = {
        {0, true}, {1, true}, {2, false}, {-1, false}, {INT32_MIN, false}};
    for (const auto& [mode, passes] : modes) {
        AccessGroupDown down;
        down.downloadMode = mode;
        std::string errorText = "stale";
        EXPECT_EQ(down.Check(errorText), passes) << mode;
        // A passing check leaves the earlier text in place.
        EXPECT_EQ(errorText, passes ? "stale" : "downloadMode value is not correct.") << mode;
    }
}

TEST(AccessGroupRules, AccessDownload) {
    std::string errorText = "stale";
    AccessDownload download;
    EXPECT_FALSE(download.Check(errorText));
    EXPECT_EQ(errorText, "accessGroupDownList can't be empty!");

    readText(download, R"({"accessGroupDownList": [{"downloadMode": 1}, {"downloadMode": 5},
                                                   {"downloadMode": -1}]})");
    EXPECT_FALSE(download.Check(errorText));
    EXPECT_EQ(errorText, "downloadMode value is not correct.");

    readText(download, R"({"accessGroupDownList": [{"downloadMode": 0}, {}]})");
    errorText = "stale";
    EXPECT_TRUE(download.Check(errorText));
    EXPECT_EQ(errorText, "");
}
