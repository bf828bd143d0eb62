// The leaf forms and wrappers that the capability documents are built from.

#include <gtest/gtest.h>

#include "CapabilityTestUtil.h"
#include <Kovrel/JSONStruct/AcsCapability/AcsCapability.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::keysOf;
using kovrel_test::readText;
using Keys = std::set<std::string>;

namespace {

// Each bound is read, kept and recorded by itself. A device may send just one of them, and the
// other keeps its earlier value, or 0 on a new leaf.
TEST(CapabilityLeaf, AttributeRangeReadsOnlyItsOwnKeysEachOnItsOwn) {
    MaxResultsCapPer leaf;
    readText(leaf, R"({"@MAX": 12})");
    EXPECT_EQ(leaf.min, 0);
    EXPECT_EQ(leaf.max, 12);
    // The input spelled the key "@MAX", but the recorded name is the declared "@max", so lookups
    // in presentKeys need no folding of case.
    EXPECT_EQ(keysOf(leaf), Keys{"@max"});
    EXPECT_EQ(compact(leaf), R"({"@min":0,"@max":12})");

    readText(leaf, R"({"@min": 1})");  // the earlier upper bound stays
    EXPECT_EQ(compact(leaf), R"({"@min":1,"@max":12})");

    CardReaderNoCap plainKeys;
    // Without the "@", the keys mean nothing to this form: both bounds stay 0 and, as no key
    // matched, none is recorded.
    readText(plainKeys, R"({"min": 1, "max": 8})");
    EXPECT_EQ(compact(plainKeys), R"({"@min":0,"@max":0})");
    EXPECT_TRUE(plainKeys.presentKeys.empty());

    // The text "5" is not turned into a number and gives 0, and 2.9 loses its fraction and gives
    // 2.
    readText(plainKeys, R"({"@min": "5", "@max": 2.9})");
    EXPECT_EQ(compact(plainKeys), R"({"@min":0,"@max":2})");
}

// This is the counterpart of the attribute form: the same two bounds are taken only without the
// "@". Which keys a range reads is fixed by its class, so exchanging one leaf type for the other
// makes it lose the device's values without any error.
TEST(CapabilityLeaf, PlainRangeIgnoresTheAttributeKeys) {
    DoorNoCap leaf;
    readText(leaf, R"({"@min": 1, "@max": 4})");
    EXPECT_EQ(compact(leaf), R"({"min":0,"max":0})");
    readText(leaf, R"({"min": 1, "max": 4})");
    EXPECT_EQ(compact(leaf), R"({"min":1,"max":4})");
}

TEST(CapabilityLeaf, OptionTextsAreKeptAsTheDeviceWroteThem) {
    Sex sex;
    // The list is stored as one text. It is neither split at the commas nor trimmed, so the blanks
    // around "female" are still there on writing, and code that compares single options has to
    // deal with them.
    readText(sex, R"({"opt": "male, female ,unknown"})");
    EXPECT_EQ(compact(sex), R"({"opt":"male, female ,unknown"})");

    CardType plain;
    readText(plain, R"({"@opt": "1,2"})");
    EXPECT_EQ(compact(plain), R"({"opt":""})");

    CardTypeCapPer attribute;
    // The key is right but the value is a number, so the option text is empty while the key is
    // recorded.
    readText(attribute, R"({"@opt": 5})");
    EXPECT_EQ(attribute.opt, "");
    EXPECT_EQ(keysOf(attribute), Keys{"@opt"});
}

// Here the options are a list of flags instead of a text. true and 1 give true, while false and
// the text "true" give false, and each entry keeps its position.
TEST(CapabilityLeaf, FlagOptionsReadIntegerOnesAndRecordNoKey) {
    OnlyVerify leaf;
    readText(leaf, R"({"@opt": [true, 1, false, "true"]})");
    EXPECT_EQ(leaf.opt, (std::vector<bool>{true, true, false, false}));
    // Unlike the other leaves, this one leaves presentKeys empty even after reading its key, so
    // presence cannot be learned from it; check whether opt has entries instead.
    EXPECT_TRUE(leaf.presentKeys.empty());
    EXPECT_EQ(compact(leaf), R"({"@opt":[true,true,false,false]})");

    // A read without the key clears the four flags held before.
    readText(leaf, R"({})");
    EXPECT_EQ(compact(leaf), R"({"@opt":[]})");
}

TEST(CapabilityLeaf, CountedRangeHoldsEachKeyOnItsOwn) {
    ReaderCapturePicCapJson leaf;
    // Only size is given, and the range beside it stays at 0 and 0 without being recorded.
    readText(leaf, R"({"size": 3})");
    EXPECT_EQ(keysOf(leaf), Keys{"size"});
    EXPECT_EQ(compact(leaf), R"({"size":3,"min":0,"max":0})");
}

TEST(CapabilityLeaf, ListWrapperKeepsItsElementUnderTheElementName) {
    EmployeeNoListCapPer attribute;
    // The element is sent as a text where an object is needed. It keeps its default range, but the
    // wrapper still records the key, and maxSize is read as usual.
    readText(attribute, R"({"maxSize": 5, "employeeNo": "1-32"})");
    EXPECT_EQ(attribute.maxSize, 5);
    EXPECT_EQ(keysOf(attribute), (Keys{"maxSize", "employeeNo"}));
    EXPECT_EQ(compact(attribute), R"({"maxSize":5,"employeeNo":{"@min":0,"@max":0}})");

    CardNoList plain;
    // The wrapper's form is that of its element: this one takes plain bounds, while the one above
    // writes "@" bounds.
    readText(plain, R"({"maxSize": 2, "cardNo": {"min": 1, "max": 20}})");
    EXPECT_EQ(compact(plain), R"({"maxSize":2,"cardNo":{"min":1,"max":20}})");
    EXPECT_STREQ(plain.GetName(), "CardNoList");
}

TEST(CapabilityLeaf, RightPlansDifferInTheFormOfTheirDoorRange) {
    // One input carries both forms of the door range with different numbers, so the output tells
    // which pair was read: RightPlan takes 1 to 4, and RightPlanCapPer takes 2 to 8. The template
    // range uses the "@" form in both.
    const char* doc = R"({"maxSize": 512, "doorNo": {"min": 1, "max": 4, "@min": 2, "@max": 8},)"
                      R"( "maxPlanTemplate": 255, "planTemplateNo": {"@min": 1, "@max": 255}})";
    RightPlan plan;
    readText(plan, doc);
    EXPECT_EQ(compact(plan), R"({"maxSize":512,"doorNo":{"min":1,"max":4},"maxPlanTemplate":255,)"
                             R"("planTemplateNo":{"@min":1,"@max":255}})");
    RightPlanCapPer capPer;
    readText(capPer, doc);
    EXPECT_EQ(compact(capPer),
              R"({"maxSize":512,"doorNo":{"@min":2,"@max":8},"maxPlanTemplate":255,)"
              R"("planTemplateNo":{"@min":1,"@max":255}})");

    RightPlanCapPer onlyTemplates;
    // Given a single key, the plan still writes its full shape, with zeros for the size and for
    // both ranges.
    readText(onlyTemplates, R"({"maxPlanTemplate": 4})");
    EXPECT_EQ(compact(onlyTemplates),
              R"({"maxSize":0,"doorNo":{"@min":0,"@max":0},"maxPlanTemplate":4,)"
              R"("planTemplateNo":{"@min":0,"@max":0}})");
}

TEST(CapabilityLeaf, FilterOfALeafIsItsOwn) {
    FaceMatchThresholdNCap leaf;
    leaf.ignoreItems = {"@max"};
    EXPECT_EQ(compact(leaf), R"({"@min":0})");
    // The list is unchanged and only the mode differs, so the output flips from the lower bound
    // alone to the upper bound alone.
    leaf.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    EXPECT_EQ(compact(leaf), R"({"@max":0})");

    CaptureFace holder;
    // The holder's filter names the member but is not passed down: written by itself, the leaf
    // still shows both bounds.
    holder.ignoreItems = {"faceQuality"};
    EXPECT_EQ(compact(holder.faceQuality), R"({"min":0,"max":0})");
}

// The JSON names that are not the class name with a small first letter.
TEST(CapabilityLeaf, JsonNamesThatDifferFromTheClassName) {
    // The names are stored as std::string because each is taken from a temporary object that is
    // gone once the table is built. Some pairs are easy to confuse: "readerAlarmout" and
    // "ReaderAlarmout" differ only in the first letter, and CardReaderCfgCap and CardReaderCfgPer
    // share one name, so a name alone does not identify the class.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {FPAlgorithmVersionCap().GetName(), "FPAlgorithmVersionCap"},
        {CardReaderNoCap().GetName(), "cardReaderNo"},
        {ReaderCapturePic().GetName(), "readerCapturePicOpt"},
        {ReaderCapturePicCapJson().GetName(), "readerCapturePic"},
        {ReaderAlarmOutIDCap().GetName(), "readerAlarmout"},
        {ReaderAlarmOutCapJson().GetName(), "ReaderAlarmout"},
        {AlarmOutCloseCapJson().GetName(), "alarmOutClose"},
        {NameRange().GetName(), "name"},
        {DoorNoCap().GetName(), "doorNo"},
        {EmployeeNoCapa().GetName(), "employeeNo"},
        {IdCap().GetName(), "id"},
        {CheckFacePictureAbility().GetName(), "CheckFacePicture"},
        {UserRightWeekPlanAbility().GetName(), "UserRightWeekPlanCfg"},
        {TimeSegmentCap().GetName(), "TimeSegment"},
        {AcsEventCondCap().GetName(), "AcsEventCond"},
        {DoorCap().GetName(), "Door"},
        {EmployeeNoInfoCap().GetName(), "EmployeeNoInfo"},
        {UserInfoCapPer().GetName(), "UserInfo"},
        {CardInfoCapPer().GetName(), "CardInfo"},
        {RightPlanCapPer().GetName(), "RightPlan"},
        {BasicCap().GetName(), "BasicCapability"},
        {HardwareCap().GetName(), "HardwareCapability"},
        {RS485Cap().GetName(), "RS485"},
        {NeedRebootCap().GetName(), "NeedReboot"},
        {FingerPrintCfgCap().GetName(), "FingerPrintCfg"},
        {FingerPrintProgress().GetName(), "FingerPrintStatus"},
        {FingerStatus().GetName(), "Status"},
        {CardReaderStatus().GetName(), "cardReaderStatus"},
        {CardReaderCfgCap().GetName(), "CardReaderCfg"},
        {CardReaderCfgPer().GetName(), "CardReaderCfg"},
        {CardReaderVerifyTypePlan().GetName(), "CardReaderVerifyTypePlan"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(name, expected);
}

}  // namespace
