#include <gtest/gtest.h>

#include "Fundra/Log.h"
#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>

using namespace protocol;
using Fundra::Error::ErrorCode;

TEST(ErrorCodeText, SplitDropsEmptyPieces) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"", {}},
        {"--", {}},
        {"a", {"a"}},
        {"-1-2", {"1", "2"}},
        {"1--2-", {"1", "2"}},
        {"a.b.c", {"a.b.c"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> pieces{"stale"};
        SplitString(pieces, c.text, '-');
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }
}

TEST(ErrorCodeText, StringToIntReadsLikeAStream) {
    EXPECT_EQ(StringToInt(" 7"), 7);
    EXPECT_EQ(StringToInt("-12x"), -12);
    EXPECT_EQ(StringToInt("+3"), 3);
    EXPECT_EQ(StringToInt("7a"), 7);
    EXPECT_EQ(StringToInt("a"), 0);
    EXPECT_EQ(StringToInt(""), 0);
    EXPECT_EQ(StringToInt("99999999999"), 2147483647);
    EXPECT_EQ(StringToInt("-99999999999"), -2147483647 - 1);
    EXPECT_EQ(IntToString(-2147483647 - 1), "-2147483648");
}

TEST(ErrorCodeText, TextToCode) {
    struct Case {
        const char* text;
        ErrorCode code;
        bool logs;
    } cases[] = {
        {"1-2", {1, 2}, false},  {"-1-2", {1, 2}, false},  {"1--2", {1, 2}, false},
        {"1-2-", {1, 2}, false}, {" 7- 9", {7, 9}, false}, {"7a-9b", {7, 9}, false},
        {"a-b", {0, 0}, false},  {"1-2-3", {0, 0}, true},  {"12", {0, 0}, true},
        {"", {0, 0}, true},
    };
    for (const auto& c : cases) {
        Fundra::details::ScopedLogCapture capture;
        EXPECT_EQ(Str2ErrorCode(c.text), c.code) << c.text;
        if (c.logs) {
            ASSERT_EQ(capture.Records().size(), 1u) << c.text;
            EXPECT_EQ(capture.Records()[0].message,
                      std::string("Invalid return code. code: [") + c.text + "].");
            EXPECT_EQ(capture.Records()[0].level, Fundra::details::LogLevel::Error);
        } else {
            EXPECT_TRUE(capture.Records().empty()) << c.text;
        }
    }
    // The text came from a peer: its line breaks cannot start a line of their own.
    Fundra::details::ScopedLogCapture capture;
    EXPECT_EQ(Str2ErrorCode("1-2\nERROR Forged-3"), (ErrorCode{0, 0}));
    ASSERT_EQ(capture.Records().size(), 1u);
    EXPECT_EQ(capture.Records()[0].message, "Invalid return code. code: [1-2\\nERROR Forged-3].");
}

TEST(ErrorCodeText, CodeToTextPrintsSigned) {
    EXPECT_EQ(ErrorCode2Str({0, 0}), "0-0");
    EXPECT_EQ(ErrorCode2Str({4294967295u, 5}), "-1-5");
    EXPECT_EQ(Str2ErrorCode(ErrorCode2Str({4294967295u, 5})), (ErrorCode{1, 5}));
    EXPECT_EQ(ErrorCode2Str({2147483648u, 1}), "-2147483648-1");
}
