// The card-reader leaves: plain or at-sign keys on reading, the plain form recorded and written,
// and the two options that may come as a bare string.

#include <gtest/gtest.h>

#include "AbilityTestUtil.h"
#include <Kovrel/JSONStruct/AcsAbility/CardReaderAbility.h>

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

namespace {

TEST(AbilityLeaf, RangeTakesEitherSpellingAndWritesThePlainOne) {
    struct Case {
        const char* json;
        int32_t min;
        int32_t max;
        KeySet keys;
    };
    const Case cases[] = {
        {R"({"@min": 3, "max": 9})", 3, 9, {"min", "max"}},
        {R"({"min": 1, "@min": 5})", 1, 0, {"min"}},
        {R"({"@MIN": 6, "@Max": -2})", 6, -2, {"min", "max"}},
        {R"({"MIN": 4})", 4, 0, {"min"}},
        {R"({"min": "7"})", 0, 0, {"min"}},
        {R"({"max": 2.9})", 0, 2, {"max"}},
        {R"({"max": 1e12})", 0, 2147483647, {"max"}},
        {R"({"max": true})", 0, 1, {"max"}},
        {R"({"other": 1})", 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        SwipeInterval leaf;
        readText(leaf, c.json);
        EXPECT_EQ(leaf.min, c.min);
        EXPECT_EQ(leaf.max, c.max);
        EXPECT_EQ(leaf.presentKeys, c.keys);
        EXPECT_EQ(compact(leaf), R"({"min":)" + std::to_string(c.min) + R"(,"max":)" +
                                     std::to_string(c.max) + "}");
    }
}

TEST(AbilityLeaf, OptionTakesEitherSpellingAndWritesThePlainOne) {
    struct Case {
        const char* json;
        const char* opt;
        bool recorded;
    };
    const Case cases[] = {
        {R"({"@opt": "a,b"})", "a,b", true},
        {R"({"opt": "", "@opt": "b"})", "", true},  // the at-sign form is a fallback only
        {R"({"OPT": "c"})", "c", true},
        {R"({"opt": 5})", "", true},
        {R"("bare")", "kept", false},  // a plain option finds nothing in a bare string
        {R"({})", "kept", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        CardReaderType leaf;
        leaf.opt = "kept";
        readText(leaf, c.json);
        EXPECT_EQ(leaf.opt, c.opt);
        EXPECT_EQ(leaf.presentKeys.count("opt"), c.recorded ? 1u : 0u);
        EXPECT_EQ(leaf.presentKeys.size(), c.recorded ? 1u : 0u);
        EXPECT_EQ(compact(leaf), std::string(R"({"opt":")") + c.opt + R"("})");
    }
}

TEST(AbilityLeaf, BareOptionFallsBackToTheNodeItself) {
    struct Case {
        const char* json;
        const char* before;
        const char* opt;
        bool recorded;
    };
    const Case cases[] = {
        {R"("on")", "", "on", true},
        {R"({})", "", "", true},
        {R"(12)", "", "", true},
        {R"({"opt": ""})", "kept", "", true},
        {R"({"opt": 1})", "kept", "", true},
        {R"({"@opt": "x"})", "", "x", true},
        // A text kept from before is not empty, so the node is not taken and nothing recorded.
        {R"({})", "kept", "kept", false},
        {R"("on")", "kept", "kept", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.json) + " over '" + c.before + "'");
        LivingBodyDetect living;
        living.opt = c.before;
        readText(living, c.json);
        EXPECT_EQ(living.opt, c.opt);
        EXPECT_EQ(living.presentKeys, c.recorded ? KeySet{"opt"} : KeySet{});

        EnableLiveDetAntiAttack anti;
        anti.opt = c.before;
        readText(anti, c.json);
        EXPECT_EQ(anti.opt, c.opt);
    }
    LivingBodyDetect untouched;
    untouched.FromJSON(nullptr);
    EXPECT_TRUE(untouched.presentKeys.empty());
    LivingBodyDetect constructed(parse(R"("face")").get());
    EXPECT_EQ(constructed.opt, "face");
    EXPECT_EQ(compact(constructed), R"({"opt":"face"})");
    EXPECT_STREQ(constructed.GetName(), "livingBodyDetect");
}

TEST(AbilityLeaf, EachLeafKeepsItsOwnFilterAndWhatLaterDocumentsLack) {
    FaceMatchThresholdN leaf;
    readText(leaf, R"({"min": 1})");
    readText(leaf, R"({"@max": 2})");
    EXPECT_EQ(compact(leaf), R"({"min":1,"max":2})");
    leaf.ignoreItems = {"min"};
    EXPECT_EQ(compact(leaf), R"({"max":2})");
    EXPECT_EQ(compact(FaceRecogizeEnable()), R"({"opt":""})");
}

}  // namespace
