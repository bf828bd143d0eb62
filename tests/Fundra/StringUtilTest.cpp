#include <Fundra/StringUtil.h>
#include <gtest/gtest.h>

using Fundra::StringUtil::FormatString;
using Fundra::StringUtil::StringEraseInvalidChar;

TEST(FundraStringUtil, FormatStringHandlesShortAndLongOutput) {
    EXPECT_EQ(FormatString("%s-%d", "abc", 42), "abc-42");
    EXPECT_EQ(FormatString("plain"), "plain");
    EXPECT_EQ(FormatString("%s", ""), "");

    const std::string longText(100000, 'x');
    const std::string formatted = FormatString("[%s|%05d]", longText.c_str(), 7);
    EXPECT_EQ(formatted, "[" + longText + "|00007]");
}

TEST(FundraStringUtil, StringEraseInvalidCharTable) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"", ""},
        {"Camera 01_(a).b-c", "Camera 01_(a).b-c"},
        {"a/b\\c:d*e?f\"g<h>i|j", "abcdefghij"},
        {"/\\:*?\"<>|", ""},
        {"x\xE2\x80\x9Cy", "xy"},                                  // left double quotation mark
        {"x\xE2\x80\x9Dy", "x\xE2\x80\x9Dy"},                      // the right one is kept
        {"\xE5\x90\x8D\xE7\xA7\xB0", "\xE5\x90\x8D\xE7\xA7\xB0"},  // Chinese text kept
        {"\xE2\x80", "\xE2\x80"},  // a cut-off sequence is not the quote
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringEraseInvalidChar(c.in), c.out) << c.in;
    }
}

TEST(FundraStringUtil, Utf8ToLocalGivesGbkTwoBytesPerChineseCharacter) {
    // "名称" and "监控点1".
    const std::string name = "\xE5\x90\x8D\xE7\xA7\xB0";
    EXPECT_EQ(Fundra::UTF8ToLocal(name), "\xC3\xFB\xB3\xC6");
    const std::string point =
        "\xE7\x9B\x91\xE6\x8E\xA7\xE7\x82\xB9"
        "1";
    EXPECT_EQ(Fundra::UTF8ToLocal(point).size(), 7u);
    EXPECT_EQ(Fundra::UTF8ToLocal("ascii only"), "ascii only");
    EXPECT_EQ(Fundra::UTF8ToLocal(""), "");
    // The quotation mark of the invalid-character message.
    EXPECT_EQ(Fundra::UTF8ToLocal("\xE2\x80\x9C"), "\xA1\xB0");
}

TEST(FundraStringUtil, BadInputIsReplacedNotFatal) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case utf8Cases[] = {
        {"a\xFF"
         "b",
         "a?b"},          // a byte that starts nothing
        {"a\xC3", "a?"},  // cut off at the end
        {"\xE5\x90"
         "b",
         "??b"},                  // broken sequence: one ? per byte
        {"\xC0\xAF", "??"},       // overlong form
        {"\xED\xA0\x80", "???"},  // surrogate
        {"\xF0\x9F\x98\x80"
         "x",
         "?x"},  // valid, but GBK has no emoji
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : utf8Cases) {
        EXPECT_EQ(Fundra::UTF8ToLocal(c.in), c.out) << c.in;
    }
    EXPECT_EQ(Fundra::LocalToUTF8("a\xC3"), "a?");
    EXPECT_EQ(Fundra::LocalToUTF8("\xFF"
                                  "a"),
              "?a");
}

TEST(FundraStringUtil, GbkRoundTrip) {
    const std::string utf8 = "\xE7\x9B\x91\xE6\x8E\xA7\xE7\x82\xB9-Door 3 \xE2\x80\x9C";
    const std::string local = Fundra::UTF8ToLocal(utf8);
    EXPECT_NE(local, utf8);
    EXPECT_EQ(Fundra::LocalToUTF8(local), utf8);

    std::string big;
    for (int i = 0; i < 2000; ++i) {
        big += "\xE5\x90\x8D";  // longer than one conversion buffer
    }
    EXPECT_EQ(Fundra::UTF8ToLocal(big).size(), 4000u);
    EXPECT_EQ(Fundra::LocalToUTF8(Fundra::UTF8ToLocal(big)), big);
}
