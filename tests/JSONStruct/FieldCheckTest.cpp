#include <pthread.h>

#include <functional>

#include "JSONStruct/FieldCheck.h"
#include "JSONStruct/PassThrough/PassThrough.h"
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
