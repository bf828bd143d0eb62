#include <Kovrel/JSONStruct/FieldCheck.h>
#include <Kovrel/JSONStruct/PassThrough/PassThrough.h>
#include <pthread.h>

#include <functional>
#include <regex>

#include "Fundra/Log.h"
#include "JsonTestUtil.h"

using namespace protocol;

TEST(FieldCheck, NotEmpty) {
    std::string error = "stale";
    EXPECT_FALSE(CheckNotEmpty(error, "name", std::string()));
    EXPECT_EQ(error, "name can't be empty!");
    EXPECT_TRUE(CheckNotEmpty(error, "name", std::string(" ")));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(CheckNotEmpty(error, "addressList", std::vector<int32_t>{}));
    EXPECT_EQ(error, "addressList can't be empty!");
    EXPECT_TRUE(CheckNotEmpty(error, "addressList", std::vector<std::string>{""}));
}

TEST(FieldCheck, FieldPresence) {
    BatchSendData read;
    kovrel_test::readText(read, R"({"ID": "1"})");
    BatchSendData empty;
    kovrel_test::readText(empty, "{}");
    std::string error;
    EXPECT_TRUE(CheckFieldExist(error, read, "id", true));
    EXPECT_FALSE(CheckFieldExist(error, read, "ID", true));
    EXPECT_EQ(error, "ID field not exist!");
    EXPECT_FALSE(CheckFieldExist(error, read, "inBuffer", false));
    EXPECT_EQ(error, "");
    EXPECT_TRUE(CheckFieldsExist(error, read, {}));
    EXPECT_FALSE(CheckFieldsExist(error, read, {"id", "inBuffer", "inBufferEncoding"}));
    EXPECT_EQ(error, "inBuffer field not exist!");
    EXPECT_TRUE(CheckAnyFieldExist(error, read));
    EXPECT_FALSE(CheckAnyFieldExist(error, empty));
    EXPECT_EQ(error, "no field exist!");
    EXPECT_FALSE(CheckAnyFieldExist(error, BatchSendData()));
}

TEST(FieldCheck, Format) {
    const std::string pattern = "^[a-zA-Z0-9]{1,9}$";
    std::string error;
    EXPECT_FALSE(CheckFormat(error, "code", "", pattern));
    EXPECT_EQ(error, "code can't be empty!");
    EXPECT_TRUE(CheckFormat(error, "code", "abc123XYZ", pattern));
    EXPECT_TRUE(CheckFormat(error, "code", "abc123XYZ", "[a-zA-Z0-9]{1,9}"));
    EXPECT_FALSE(CheckFormat(error, "code", "abc123XYZ0", pattern));
    EXPECT_EQ(error, "code not match format!");
    EXPECT_FALSE(CheckFormat(error, "code", "ab-c", "[a-zA-Z0-9]{1,9}"));
    EXPECT_FALSE(CheckFormat(error, "code", "a", "(unclosed"));
    // A long outside value must fail cleanly rather than exhaust the matcher's stack.
    EXPECT_FALSE(CheckFormat(error, "code", std::string(1 << 20, 'a'), "(a|b)*"));
    EXPECT_EQ(error, "code not match format!");
}

namespace {

// Runs body on a thread of its own with a stack of stackBytes, as a host's worker may have.
void runWithStack(size_t stackBytes, const std::function<void()>& body) {
    pthread_attr_t attr;
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, stackBytes), 0);
    pthread_t thread;
    auto entry = [](void* arg) -> void* {
        (*static_cast<const std::function<void()>*>(arg))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, entry, const_cast<std::function<void()>*>(&body)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

}  // namespace

// Values up to the length cap are matched on a small stack whatever the pattern: the matcher's
// depth must not grow with the value.
TEST(FieldCheck, FormatRunsOnASmallStackForAnyPattern) {
    struct Case {
        const char* pattern;
        std::string value;
        bool matches;
    };
    const Case cases[] = {
        {"(a|b)*", std::string(4000, 'a'), true},
        {"(a|b)*", std::string(3999, 'a') + "c", false},
        {"(?:a+)+b", std::string(4000, 'a'), false},  // backtracks without end: the limit stops it
        {"(.)*", std::string(4096, 'x'), true},
        {"(a|b)*", std::string(4097, 'a'), false},  // over the cap
    };
    for (const Case& c : cases) {
        bool result = !c.matches;
        std::string error;
        runWithStack(1 << 20, [&] { result = CheckFormat(error, "code", c.value, c.pattern); });
        EXPECT_EQ(result, c.matches) << c.pattern << " over " << c.value.size() << " bytes";
        EXPECT_EQ(error, c.matches ? "" : "code not match format!") << c.pattern;
    }
}

// The value is matched in the local code page, two bytes per Chinese character, and the pattern
// keeps the grammar the callers write in.
TEST(FieldCheck, FormatMatchesTheLocalCodePageWithTheCallersGrammar) {
    struct Case {
        std::string value;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"\xE4\xB8\xAD\xE6\x96\x87", "[\\x80-\\xff]{4}", true},  // GBK D6D0 CEC4
        {"\xE4\xB8\xAD\xE6\x96\x87", "\xD6\xD0\xCE\xC4", true},
        {"\xE4\xB8\xAD\xE6\x96\x87", "[\\x80-\\xff]{6}", false},  // not the UTF-8 bytes
        {"abc\n", "^abc$", false},  // an end anchor is the end of the value, not a last newline
        {"a\rb", "a.b", false},     // a dot matches no line terminator
        {"ab", "a|ab", true},       // alternatives are retried until the whole value matches
        {"AB", "ab", false},
        {"x-1", "\\w-\\d", true},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(CheckFormat(error, "code", c.value, c.pattern), c.matches) << c.pattern;
    }
}

namespace {

struct PatternCase {
    std::string pattern;
    std::string value;  // UTF-8, as callers pass it
    bool matches;       // what ECMAScript says
};

bool checkFormat(const PatternCase& c) {
    std::string error;
    return CheckFormat(error, "code", c.value, c.pattern);
}

// What the standard library's ECMAScript matcher says of the value in the local code page; a
// pattern it refuses matches nothing.
bool standardRegexMatches(const PatternCase& c) {
    try {
        return std::regex_match(Fundra::UTF8ToLocal(c.value),
                                std::regex(c.pattern, std::regex::ECMAScript));
    } catch (const std::regex_error&) {
        return false;
    }
}

// A pattern and a value that a matcher of another dialect would take the pattern to match.
struct RefusedCase {
    const char* pattern;
    const char* value;
};

bool checkFormat(const RefusedCase& c) {
    std::string error;
    return CheckFormat(error, "code", c.value, c.pattern);
}

bool standardRegexRefuses(const char* pattern) {
    try {
        std::regex(pattern, std::regex::ECMAScript);
        return false;
    } catch (const std::regex_error&) {
        return true;
    }
}

}  // namespace

// Patterns mean what they mean in ECMAScript, shown against the standard library's ECMAScript
// matcher wherever that matcher itself reads ECMAScript right.
TEST(FieldCheck, FormatReadsPatternsAsEcmaScriptDoes) {
    const PatternCase cases[] = {
        {"^[a-zA-Z0-9]{1,9}$", "abc123XYZ", true},
        {"^[a-zA-Z0-9]{1,9}$", "abc123XYZ0", false},
        {"^[a-z0-9-]{6,32}$", "dev-01", true},
        {"^.{1,64}$", "any text", true},
        {".", "\n", false},
        {".", "\r", false},
        {"^abc$", "abc\n", false},
        {"a$|b", "a", true},
        {"a|ab", "ab", true},
        {"(a|ab)(c|bcd)(d*)", "abcd", true},
        {"a*?", "aa", true},
        {"a+?b", "aaab", true},
        {"a{2,}", "aaa", true},
        {"a{1,3}b", "aaaab", false},
        {"ax{0}", "a", true},
        {"(?:ab)+", "ababab", true},
        {"(ab)*c", "c", true},
        {"(?:a|b)*abb", "aababb", true},
        {"(?:)a", "a", true},
        {"()a", "a", true},
        {"a||b", "b", true},
        {"\\bfoo\\b", "foo", true},
        {"a\\Bb", "ab", true},
        {"a\\bb", "ab", false},
        {"(?=.*\\d)\\w+", "ab1", true},
        {"(?=.*\\d)\\w+", "abc", false},
        {"(?!x)\\w", "x", false},
        {"(?=a)a", "a", true},
        {"\\d{3}-\\d{4}", "555-1234", true},
        {"\\D", "5", false},
        {"\\W", "_", false},
        {"[A-Z\\d_]+", "AB_9", true},
        {"\\w+@\\w+\\.com", "a@b.com", true},
        {"\\.", "a", false},
        {"a\\*", "a*", true},
        {"\\(\\)", "()", true},
        {"\\$", "$", true},
        {"\\/", "/", true},
        {"[\\]]", "]", true},
        {"[a\\-z]", "-", true},
        {"[-a]", "-", true},
        {"[\\d-]", "-", true},
        {"[.]", "x", false},
        {"[^a-c]", "d", true},
        {"[^a-c]", "b", false},
        {"[\\s\\S]", "\n", true},
        {"[^\\s]", "a", true},
        {"\\s", "\t", true},
        {"\\t\\n\\r\\f", "\t\n\r\f", true},
        {"[\\b]", "\b", true},
        {"\\v", "\v", true},
        {"\\v", "\n", false},  // a vertical tab only, not any vertical blank
        {"\\x41\\x42", "AB", true},
        {"\\u0041", "A", true},
        {"\\u4e2d|a", "a", true},  // a character beyond a byte matches nothing, but is no error
        {"[^]", "x", true},        // the empty class and its negation
        {"[]", "x", false},
        {"[]|x", "x", true},
        {"(a)\\1", "aa", true},
        {"(a)\\1", "ab", false},
        {"(a)(b)(c)(d)(e)(f)(g)(h)\\8", "abcdefghh", true},
        {"^(\\d+)\\.(\\d+)$", "1.25", true},
        {"[\\x80-\\xff]{2}", "\xE4\xB8\xAD", true},  // GBK D6 D0
        {"\\w", "\xE4\xB8\xAD", false},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(standardRegexMatches(c), c.matches) << c.pattern << " on " << c.value;
        EXPECT_EQ(checkFormat(c), c.matches) << c.pattern << " on " << c.value;
    }
}

// A pattern ECMAScript refuses is refused: it matches nothing, not even a value that a matcher
// of another dialect would take it to match.
TEST(FieldCheck, FormatRefusesWhatEcmaScriptRefuses) {
    const RefusedCase refusedByBoth[] = {
        {"(?i)a", "A"},    {"(?>a)", "a"},    {"(?#x)a", "a"},  {"(*ACCEPT)a", "a"},
        {"(*CR)a", "a"},   {"(a)(?1)", "aa"}, {"(?<n>a)", "a"}, {"a(?<=a)", "a"},
        {"(?P<n>a)", "a"}, {"\\p{L}", "a"},   {"\\P{L}", "1"},  {"a{,5}", "a{,5}"},
        {"a{2,1}", "aa"},  {"\\8", "8"},      {"(a)\\2", "a"},  {"(a)\\10", "a\b"},
        {"[\\1]", "\x01"}, {"[\\B]", "B"},    {"\\x4", "\x04"}, {"[z-a]", "z"},
        {"[a-\\d]", "a"},  {"[\\d-z]", "z"},  {"^*a", "a"},     {"(?=a)*a", "a"},
        {"(a", "a"},       {"a)", "a)"},      {"[a", "a"},      {"a{", "a{"},
        {"{1}", "{1}"},    {"*a", "a"},       {"a\\", "a\\"},   {"\\u00", "\\u00"},
    };
    for (const RefusedCase& c : refusedByBoth) {
        EXPECT_TRUE(standardRegexRefuses(c.pattern)) << c.pattern;
        EXPECT_FALSE(checkFormat(c)) << c.pattern << " on " << c.value;
    }
    // The standard library takes these as the lenient forms of browsers, or as its own.
    const RefusedCase refused[] = {
        {"\\Aa\\z", "a"}, {"\\Qa\\E", "a"}, {"\\h", " "},      {"\\e", "\x1b"},
        {"[]a]", "a"},    {"a\\K", "a"},    {"]", "]"},        {"}", "}"},
        {"a**", "a"},     {"a*+", "a"},     {"a{1}{2}", "aa"}, {"\\_", "_"},
        {"\\01", "\x01"}, {"\\c1", "\x11"}, {"\\G", "G"},      {"[[:alpha:]]", "a"},
    };
    for (const RefusedCase& c : refused) EXPECT_FALSE(checkFormat(c)) << c.pattern;

    // Nesting deeper than the matcher compiles is refused, not read by recursing without bound.
    const std::string deep = std::string(100000, '(') + "a" + std::string(100000, ')');
    EXPECT_FALSE(checkFormat(RefusedCase{deep.c_str(), "a"}));
    const std::string nested = std::string(150, '(') + "a" + std::string(150, ')');
    std::string error;
    EXPECT_TRUE(CheckFormat(error, "code", "a", nested));
}

// Where the standard library's matcher reads ECMAScript otherwise, the field rule still follows
// ECMAScript: a reference to a group not (yet) matched matches empty, "\c" takes any letter, and
// a range may end beyond a byte.
TEST(FieldCheck, FormatFollowsEcmaScriptWhereTheStandardMatcherDeviates) {
    const PatternCase cases[] = {
        {"\\1(a)", "a", true},
        {"(a\\1)", "a", true},
        {"(a)?b\\1", "b", true},
        {"(?!(a))b\\1", "b", true},
        {"\\cJ", "\n", true},
        {"\\cj", "\n", true},
        {"\\cA", "\x01", true},
        // A NUL in the pattern is a character of its own, escaped or not, and names no class.
        {std::string("\\\0c", 3), std::string("\0c", 2), true},
        {std::string("[\\\0]+", 5), std::string("\0\0", 2), true},
        {std::string("\\\0", 2), "d", false},
        {"[\\u0041-\\u4e2d]", "Z", true},
        {"[\\u4e00-\\u9fff]", "a", false},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(checkFormat(c), c.matches) << c.pattern << " on " << c.value;
}

// Shapes on which a matcher of another dialect, or a shortcut of one, answers otherwise: a
// look-ahead before an optional item, a counted repetition of a group too large to write out, a
// round that matches empty, a group that a round leaves unmatched, a look-ahead's capture.
TEST(FieldCheck, FormatAnswersAsEcmaScriptOnRepetitionsAndLookAheads) {
    const PatternCase cases[] = {
        {"(?=x)x?x", "x", true},
        {"(?=-).?-", "-", true},
        {"(?=1)\\d?1", "1", true},
        {"(?:[a-z]{1,2}){1,1500}", "abab", true},
        {"(?:[a-z]{1,2}){1,1500}", std::string(3000, 'a'), true},
        {"(?:[a-z]{1,2}){1,1500}", "abab1", false},
        {"(?:\\d{1,3}[.]){0,4000}", "1.2.", true},
        {"(?:a|){4000}", "aa", true},  // mandatory rounds, most of them empty
        // Counts compare exactly, however large: the first is refused, its numbers out of order.
        {"(?:a{1073741825,1073741824})?b", "b", false},
        {"(?:a{1073741824,1073741825})?b", "b", true},
        // A round beyond the minimum that matches empty fails, so its capture is not taken.
        {"(a?)+\\1", "a", false},
        {"(a|)+\\1", "a", false},
        {"(a?)+\\1", "aa", true},
        {"(a*)+\\1b", "b", true},
        // Every round starts with the groups inside it unmatched.
        {"(?:(a)|b)+\\1", "aba", false},
        {"(?:(a)|b)+\\1", "ab", true},
        {"((a)|b)+\\2", "aba", false},
        {"(?:(a)|(b))+\\1\\2", "ab", false},
        {"(?:\\1(a))+", "aa", true},
        // A look-ahead keeps the captures of its first way to match and is not tried again.
        {"(?=(a+))a*b\\1", "aaba", false},
        {"(?=(a+))a*b\\1", "aabaa", true},
        {"(?:(?=(a))a|b)+\\1", "aba", false},
        // ... and its first way is the one of the count as written, however many of its
        // mandatory rounds match empty.
        {"(?=((|a){3}))\\1", "a", false},
        {"(?=(a?\?){3}(.*))\\2", "a", true},  // "?\?" keeps it from a trigraph
        {"(?=((|a){1000}))\\1", "a", false},
        {"(?=(a?\?){1000}(.*))\\2", "a", true},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(checkFormat(c), c.matches) << c.pattern << " on " << c.value.substr(0, 16);
}

// A value the check cannot decide within its bounds fails with the format message, and the log
// says why, once per call: the valid value refused this way can be told from one that does not
// match.
TEST(FieldCheck, FormatLogsWhatItCannotDecide) {
    std::string thousandGroups;
    for (int i = 0; i < 1000; ++i) thousandGroups += "()";
    struct Case {
        std::string pattern;
        std::string value;
        const char* reason;
    };
    const Case cases[] = {
        {"(?:a+)+b", std::string(64, 'a'),
         "matching needs more backtracking than the matcher allows"},
        // Each round records a thousand captures: the matcher's memory runs out first.
        {"(?:" + thousandGroups + "x)*", std::string(4096, 'x'),
         "matching needs more backtracking than the matcher allows"},
        {std::string(201, '(') + std::string(201, ')'), "a", "groups nest deeper than 200"},
        {".*", std::string(4097, 'a'), "the value is longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        Fundra::details::ScopedLogCapture capture;
        std::string error;
        EXPECT_FALSE(CheckFormat(error, "deviceInfo", c.value, c.pattern));
        EXPECT_EQ(error, "deviceInfo not match format!");
        const std::vector<std::string> lines = capture.Messages();
        ASSERT_EQ(lines.size(), 1u) << c.reason;
        EXPECT_EQ(lines[0], std::string("The format of deviceInfo cannot be checked (") + c.reason +
                                "); the value is refused.");
    }
    // What the check decides, it does not log.
    Fundra::details::ScopedLogCapture capture;
    std::string error;
    EXPECT_FALSE(CheckFormat(error, "code", "aab", "(a|b)*c"));
    EXPECT_FALSE(CheckFormat(error, "code", "a", "(unclosed"));
    EXPECT_TRUE(CheckFormat(error, "code", std::string(4096, 'a'), "(a|b)*"));
    // A count whose first way a look-ahead keeps, however large, as ECMAScript answers it.
    EXPECT_FALSE(CheckFormat(error, "code", "a", "(?=((|a){100000000}))\\1"));
    EXPECT_TRUE(CheckFormat(error, "code", "aa", "(?=((a|){100000000}))\\1"));
    EXPECT_TRUE(CheckFormat(error, "code", "aa", "(?=((a|){100000000,100000001}?))\\1"));
    EXPECT_TRUE(capture.Messages().empty());
}

TEST(FieldCheck, InvalidCharAndNameLength) {
    const std::string invalidMessage = "name contain invalid char [/:*?\xA1\xB0<>|].";
    std::string error = "kept";
    EXPECT_TRUE(CheckInvalidChar(error, "name", "plain"));
    EXPECT_EQ(error, "kept");
    EXPECT_FALSE(CheckInvalidChar(error, "name", "a/b"));
    EXPECT_EQ(error, invalidMessage);

    EXPECT_TRUE(CheckNameLength(error, "name", std::string(32, 'a'), 32));
    EXPECT_FALSE(CheckNameLength(error, "name", std::string(33, 'a'), 32));
    EXPECT_EQ(error, "name length is greater than 32.");
    EXPECT_FALSE(CheckNameLength(error, "name", "", 32));
    EXPECT_EQ(error, "name can't be empty!");
    EXPECT_FALSE(CheckNameLength(error, "name", "a:b", 32));
    EXPECT_EQ(error, invalidMessage);
    // Two bytes per character in the local code page: 16 characters fit 32, 17 do not.
    std::string wide;
    for (int i = 0; i < 16; ++i) wide += "\xE4\xB8\xAD";
    EXPECT_TRUE(CheckNameLength(error, "name", wide, 32));
    EXPECT_FALSE(CheckNameLength(error, "name", wide + "\xE4\xB8\xAD", 32));
}

TEST(FieldCheck, EnumAndRange) {
    std::string error;
    EXPECT_TRUE(CheckEnum<std::string>(error, "cmd", "open", {"open", "close"}));
    EXPECT_FALSE(CheckEnum<std::string>(error, "cmd", "Open", {"open", "close"}));
    EXPECT_EQ(error, "Unknown cmd value.");
    EXPECT_TRUE(CheckEnum<int32_t>(error, "mode", 2, {1, 2}));
    EXPECT_EQ(error, "");

    EXPECT_TRUE(CheckRange<int32_t>(error, "n", 0, 0, 32));
    EXPECT_TRUE(CheckRange<int32_t>(error, "n", 32, 0, 32));
    EXPECT_FALSE(CheckRange<int32_t>(error, "n", -1, 0, 32));
    EXPECT_EQ(error, "n is lesser than 0.");
    EXPECT_FALSE(CheckRange<int32_t>(error, "n", 33, 0, 32));
    EXPECT_EQ(error, "n is greater than 32.");
    EXPECT_TRUE(CheckRange<int32_t>(error, "n", 5, 0, 32));
    EXPECT_EQ(error, "n is greater than 32.");  // a passing range leaves the earlier message
    EXPECT_FALSE(CheckRange<int32_t>(error, "n", 1, 5, 2));
    EXPECT_EQ(error, "n is lesser than 5.");
    EXPECT_FALSE(CheckRange<int8_t>(error, "s", -1, 0, 10));
    EXPECT_EQ(error, "s is lesser than 0.");
    EXPECT_TRUE(CheckNotEmpty(error, "x", std::string("v")));
    EXPECT_EQ(error, "");
}
