// The reading and writing rules that every declared record shares.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>
#include <unordered_set>
#include <vector>

#include "JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

namespace {

struct Inner : IReturnData {
    std::string name;
    int32_t level = 0;
    KOVREL_RECORD(Inner)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("level", level);
    }
};

// One member of every kind.
struct AllKinds : IInboundData {
    std::string guid;
    int32_t i32 = 0;
    uint32_t u32 = 0;
    int64_t i64 = 0;
    int64_t i64as32 = 0;
    double d = 0;
    float f = 0;
    bool flag = false;
    std::string t32;
    std::string t64;
    Fundra::Error::ErrorCode err;
    std::vector<std::string> texts;
    std::vector<int32_t> numbers;
    std::vector<Inner> inners;
    Inner inner;
    std::shared_ptr<Inner> shared;

    const char* GetName() const override { return "allKinds"; }
    KOVREL_RECORD(AllKinds)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("i32", i32);
        v("u32", u32);
        v("i64", i64);
        v("i64as32", i64as32, json::int64AsInt32);
        v("d", d);
        v("f", f);
        v("flag", flag);
        v("t32", t32, json::textFromInt32);
        v("t64", t64, json::textFromInt64);
        v("err", err);
        v("texts", texts);
        v("numbers", numbers);
        v("inners", inners);
        v("inner", inner);
        v("shared", shared);
    }
};

// The second spelling, read-only, unrecorded, presence and text flags, sets and pair maps.
struct Special : IWebsocketData {
    int32_t min = 0;
    std::string audit;
    std::vector<int32_t> quiet;
    bool present = false;
    bool textFlag = false;
    bool textTrue = false;
    std::set<std::string> names;
    std::map<std::string, std::string> labels;
    int32_t fromText = 0;

    KOVREL_RECORD(Special)
    template <class V>
    void fields(V& v) {
        v("@min", min, json::altKey("min"));
        v("audit", audit, json::readOnly);
        v("quiet", quiet, json::notRecorded);
        v("present", present, json::presenceFlag);
        v("textFlag", textFlag, json::flagFromText);
        v("textTrue", textTrue, json::flagFromText | json::writeTextTrue);
        v("names", names);
        v("labels", labels, json::pairKeys("strKey", "strValue"));
        v("fromText", fromText, json::int32FromText);
    }
};

// Transforms that leave a trace of every call.
std::vector<std::string> transformCalls;
std::string unwrap(const std::string& text) {
    transformCalls.push_back("decode:" + text);
    return "plain(" + text + ")";
}
std::string wrap(const std::string& text) {
    transformCalls.push_back("encode:" + text);
    return "wrapped(" + text + ")";
}

// Texts written only when not empty, and texts passed through a transform each way.
struct Transformed : IReturnData {
    std::string secret;
    std::string optional = "0";
    std::string optionalSecret;
    std::vector<std::string> optionalList;

    KOVREL_RECORD(Transformed)
    template <class V>
    void fields(V& v) {
        v("secret", secret, json::transformed(&unwrap, &wrap));
        v("optional", optional, json::omitEmpty);
        v("optionalSecret", optionalSecret, json::omitEmpty | json::transformed(&unwrap, &wrap));
        v("optionalList", optionalList, json::omitEmpty);
    }
};

std::string refuse(const std::string&) {
    throw std::runtime_error("refused");
}

// A transform that throws part-way through a nested list.
struct Refusing : IReturnData {
    std::string text;
    KOVREL_RECORD(Refusing)
    template <class V>
    void fields(V& v) {
        v("text", text, json::transformed(&refuse, &refuse));
    }
};
// A number that devices send either as a JSON number or as a decimal text.
struct TextOrNumber : IReturnData {
    int32_t value = -7;
    KOVREL_RECORD(TextOrNumber)
    template <class V>
    void fields(V& v) {
        v("value", value, json::int32FromTextOrNumber);
    }
};

// A flag that travels as the number 1 or 0 on the way out, default set.
struct NumberFlag : IReturnData {
    bool shown = true;
    std::vector<bool> flags;
    KOVREL_RECORD(NumberFlag)
    template <class V>
    void fields(V& v) {
        v("shown", shown, json::writeNumber);
        v("flags", flags, json::writeNumber);
    }
};

struct RefusingHolder : IReturnData {
    std::string before = "b";
    std::vector<Refusing> refusing = std::vector<Refusing>(1);
    KOVREL_RECORD(RefusingHolder)
    template <class V>
    void fields(V& v) {
        v("before", before);
        v("refusing", refusing);
    }
};

}  // namespace

KOVREL_DEFINE_RECORD(Inner)
KOVREL_DEFINE_RECORD(AllKinds)
KOVREL_DEFINE_RECORD(Special)
KOVREL_DEFINE_RECORD(Transformed)
KOVREL_DEFINE_RECORD(Refusing)
KOVREL_DEFINE_RECORD(RefusingHolder)
KOVREL_DEFINE_RECORD(TextOrNumber)
KOVREL_DEFINE_RECORD(NumberFlag)

TEST(Record, DefaultRecordWritesEveryMemberInDeclarationOrder) {
    AllKinds r;
    EXPECT_EQ(compact(r),
              R"({"guid":"","i32":0,"u32":0,"i64":0,"i64as32":0,"d":0,"f":0,"flag":false,)"
              R"("t32":"","t64":"","err":"0-0","texts":[],"numbers":[],"inners":[],)"
              R"("inner":{"name":"","level":0}})");
}

struct NumberCase {
    const char* json;
    int32_t i32;
    uint32_t u32;
    int64_t i64;
    bool flag;
    const char* t32;
};

TEST(Record, NumbersFollowTheirKind) {
    const NumberCase cases[] = {
        {"3000000000", 2147483647, 3000000000u, 3000000000LL, false, "2147483647"},
        {"-3000000000", -2147483647 - 1, 1294967296u, -3000000000LL, false, "-2147483648"},
        {"2.9", 2, 2u, 2, false, "2"},
        {"-2.9", -2, 4294967294u, -2, false, "-2"},
        {"\"5\"", 0, 0u, 0, false, "0"},
        {"true", 1, 0u, 0, true, "1"},
        {"1", 1, 1u, 1, true, "1"},
        {"1.5", 1, 1u, 1, true, "1"},
        {"2", 2, 2u, 2, false, "2"},
        {"-1", -1, 4294967295u, -1, false, "-1"},
        {"4294967295", 2147483647, 4294967295u, 4294967295LL, false, "2147483647"},
        {"null", 0, 0u, 0, false, "0"},
        {"1e300", 2147483647, 4294967295u, std::numeric_limits<int64_t>::max(), false,
         "2147483647"},
        {"-1e300", -2147483647 - 1, 0u, std::numeric_limits<int64_t>::min(), false, "-2147483648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        AllKinds r;
        const std::string v = c.json;
        readText(r, R"({"i32":)" + v + R"(,"u32":)" + v + R"(,"i64":)" + v + R"(,"flag":)" + v +
                        R"(,"t32":)" + v + "}");
        EXPECT_EQ(r.i32, c.i32);
        EXPECT_EQ(r.u32, c.u32);
        EXPECT_EQ(r.i64, c.i64);
        EXPECT_EQ(r.flag, c.flag);
        EXPECT_EQ(r.t32, c.t32);
    }
}

TEST(Record, NumberFromTextOrNumber) {
    const std::pair<const char*, int32_t> cases[] = {
        {R"("4")", 4},
        {R"(" 15s")", 15},
        {R"("abc")", 0},
        {R"("")", 0},
        {R"("-3000000000")", -2147483647 - 1},
        {"8", 8},
        {"2.9", 2},
        {"true", 1},
        {"false", 0},
        {"null", 0},
        {"{}", 0},
    };
    for (const auto& [json, expected] : cases) {
        SCOPED_TRACE(json);
        TextOrNumber r;
        readText(r, std::string(R"({"value":)") + json + "}");
        EXPECT_EQ(r.value, expected);
        EXPECT_EQ(r.presentKeys.count("value"), 1u);
        EXPECT_EQ(compact(r), R"({"value":)" + std::to_string(expected) + "}");
    }
}

TEST(Record, FlagWrittenAsNumber) {
    NumberFlag fresh;
    EXPECT_EQ(compact(fresh), R"({"shown":1,"flags":[]})");
    const std::pair<const char*, int> cases[] = {{"true", 1}, {"1", 1}, {"1.5", 1},   {"false", 0},
                                                 {"0", 0},    {"2", 0}, {R"("1")", 0}};
    for (const auto& [json, expected] : cases) {
        SCOPED_TRACE(json);
        NumberFlag r;
        readText(r, std::string(R"({"shown":)") + json + R"(,"flags":[)" + json + "]}");
        EXPECT_EQ(r.shown, expected == 1);
        const std::string n = std::to_string(expected);
        EXPECT_EQ(compact(r), R"({"shown":)" + n + R"(,"flags":[)" + n + "]}");
    }
    fresh.ignoreItems = {"shown"};
    EXPECT_EQ(compact(fresh), R"({"flags":[]})");
}

TEST(Record, Int64KeepsWhatADoubleHolds) {
    AllKinds r;
    readText(r, R"({"i64": 9007199254740993, "i64as32": 9007199254740993, "t64": 1234567890123})");
    EXPECT_EQ(r.i64, 9007199254740992LL);
    EXPECT_EQ(r.i64as32, 2147483647);
    EXPECT_EQ(r.t64, "1234567890123");
}

TEST(Record, NonFiniteDoublesAreWrittenWithoutUndefinedConversions) {
    AllKinds r;
    r.d = std::numeric_limits<double>::quiet_NaN();
    r.f = std::numeric_limits<float>::infinity();
    r.i64 = std::numeric_limits<int64_t>::max();
    json::NodePtr node(r.ToJSON());
    const cJSON* d = cJSON_GetObjectItem(node.get(), "d");
    EXPECT_TRUE(std::isnan(d->valuedouble));
    EXPECT_EQ(d->valueint, 0);
    EXPECT_EQ(cJSON_GetObjectItem(node.get(), "f")->valueint, 2147483647);
    AllKinds back;
    back.FromJSON(node.get());
    EXPECT_EQ(back.i64, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(back.f, std::numeric_limits<float>::max());
}

// A double beyond the float range is held to the largest float, so that it survives printing
// (an infinity prints as null and reads back as 0).
TEST(Record, FloatBeyondItsRangeIsHeldToTheLargestFloat) {
    constexpr float fmax = std::numeric_limits<float>::max();
    const std::pair<const char*, float> cases[] = {
        {"1e300", fmax}, {"-1e300", -fmax}, {"3.5e38", fmax}, {"3.4028234663852886e38", fmax},
        {"36.6", 36.6f}, {"null", 0.0f}};
    for (const auto& [json, expected] : cases) {
        SCOPED_TRACE(json);
        AllKinds r;
        readText(r, std::string(R"({"f":)") + json + "}");
        EXPECT_EQ(r.f, expected);
        AllKinds back;
        readText(back, compact(r));
        EXPECT_EQ(back.f, expected);
    }
    json::NodePtr nan(cJSON_CreateObject());
    json::addToObject(nan.get(), "f", json::newNumber(std::numeric_limits<double>::quiet_NaN()));
    AllKinds r;
    r.FromJSON(nan.get());
    EXPECT_EQ(r.f, 0.0f);
}

TEST(Record, TextTakesOnlyStringsAndStillRecordsTheKey) {
    AllKinds r;
    r.guid = "old";
    readText(r, R"({"guid": 12})");
    EXPECT_EQ(r.guid, "");
    EXPECT_EQ(r.presentKeys.count("guid"), 1u);
}

TEST(Record, KeysAreFoundWithoutRegardToCaseAndRecordedAsDeclared) {
    AllKinds r;
    readText(r, R"({"GUID": "a", "guid": "b"})");
    EXPECT_EQ(r.guid, "a");  // the first occurrence wins
    EXPECT_EQ(r.presentKeys, KeySet{"guid"});
}

TEST(Record, LargeObjectsKeepFirstOccurrenceAndCaseInsensitiveLookup) {
    // Above the size where lookup goes through the index.
    std::string text = "{";
    for (int i = 0; i < 40; ++i)
        text += "\"pad" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += R"("I32": 7, "i32": 8, "GuId": "x", "FLAG": true})";
    AllKinds r;
    readText(r, text);
    EXPECT_EQ(r.i32, 7);
    EXPECT_EQ(r.guid, "x");
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.presentKeys, (KeySet{"i32", "guid", "flag"}));
}

TEST(Record, MissingKeysLeaveMembersButListsAreAlwaysCleared) {
    AllKinds r;
    r.i32 = 9;
    r.texts = {"x"};
    r.inners.resize(2);
    readText(r, R"({"u32": 1})");
    EXPECT_EQ(r.i32, 9);
    EXPECT_TRUE(r.texts.empty());
    EXPECT_TRUE(r.inners.empty());
}

TEST(Record, NullNodeChangesNothingAtAll) {
    AllKinds r;
    r.texts = {"kept"};
    r.FromJSON(nullptr);
    EXPECT_EQ(r.texts.size(), 1u);
    EXPECT_TRUE(r.presentKeys.empty());
}

TEST(Record, ListsReadTheChildrenOfWhateverNodeIsFound) {
    AllKinds r;
    readText(r, R"({"texts": "abc", "numbers": {"a": 1, "b": true, "c": "3"},
                   "inners": [{"name": "n1"}, {"NAME": "n2", "level": 2}, 5]})");
    EXPECT_TRUE(r.texts.empty());
    EXPECT_EQ(r.numbers, (std::vector<int32_t>{1, 1, 0}));
    ASSERT_EQ(r.inners.size(), 3u);
    EXPECT_EQ(r.inners[1].name, "n2");
    EXPECT_EQ(r.inners[1].presentKeys, (KeySet{"name", "level"}));
    EXPECT_TRUE(r.inners[2].presentKeys.empty());
}

TEST(Record, NestedRecordsKeepWhatTheNodeDoesNotCarry) {
    AllKinds r;
    r.inner.name = "keep";
    r.inner.level = 1;
    readText(r, R"({"inner": {"level": 5}})");
    EXPECT_EQ(r.inner.name, "keep");
    EXPECT_EQ(r.inner.level, 5);
}

TEST(Record, SharedRecordIsReadAndWrittenOnlyWhenHeld) {
    AllKinds r;
    readText(r, R"({"shared": {"name": "s"}})");
    EXPECT_EQ(r.shared, nullptr);
    EXPECT_EQ(r.presentKeys.count("shared"), 1u);
    r.shared = std::make_shared<Inner>();
    readText(r, R"({"shared": {"name": "s"}})");
    EXPECT_EQ(r.shared->name, "s");
    EXPECT_NE(compact(r).find(R"("shared":{"name":"s","level":0})"), std::string::npos);
}

TEST(Record, ReadsItsOwnOutputBackUnchanged) {
    AllKinds r;
    r.guid = "g";
    r.i32 = -5;
    r.u32 = 4000000000u;
    r.i64 = -123456789012LL;
    r.d = 0.25;
    r.f = 1.5f;
    r.flag = true;
    r.err = {3, 4};
    r.texts = {"a", ""};
    r.numbers = {1, 2};
    r.inners.resize(1);
    r.inners[0].name = "e";
    r.inner.level = 7;
    json::NodePtr node(r.ToJSON());
    AllKinds back;
    back.FromJSON(node.get());
    // The text-from-number kinds write text but read numbers, so their text reads back as 0.
    EXPECT_EQ(back.t32, "0");
    EXPECT_EQ(back.t64, "0");
    back.t32.clear();
    back.t64.clear();
    EXPECT_EQ(compact(back), compact(r));
    EXPECT_TRUE(back.flag);  // a written true node reads back as true
    EXPECT_EQ(back.presentKeys.size(), 15u);
}

TEST(Record, ErrorCodeIsReadFromItsText) {
    AllKinds r;
    readText(r, R"({"err": "7-9"})");
    EXPECT_EQ(r.err, (Fundra::Error::ErrorCode{7, 9}));
}

TEST(Record, SpecialMembers) {
    Special s;
    readText(s, R"({"min": 3, "audit": "a", "quiet": [1], "present": null, "textFlag": "True",
                   "textTrue": "true", "names": ["b", "a", "b"], "fromText": "42",
                   "labels": [{"strKey": "k", "strValue": "1"}, {"strKey": "k", "strValue": "2"},
                              {"strValue": "e"}]})");
    EXPECT_EQ(s.min, 3);
    EXPECT_EQ(s.audit, "a");
    EXPECT_EQ(s.quiet, std::vector<int32_t>{1});
    EXPECT_TRUE(s.present);
    EXPECT_FALSE(s.textFlag);  // only the exact text "true"
    EXPECT_TRUE(s.textTrue);
    EXPECT_EQ(s.names, (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(s.labels, (std::map<std::string, std::string>{{"", "e"}, {"k", "2"}}));
    EXPECT_EQ(s.fromText, 42);
    EXPECT_EQ(s.presentKeys, (KeySet{"@min", "audit", "present", "textFlag", "textTrue", "names",
                                     "labels", "fromText"}));
    EXPECT_EQ(compact(s),
              R"({"@min":3,"quiet":[1],"present":true,"textFlag":false,"textTrue":"true",)"
              R"("names":["a","b"],"labels":[{"strKey":"","strValue":"e"},)"
              R"({"strKey":"k","strValue":"2"}],"fromText":42})");
    readText(s, R"({"@MIN": 1, "min": 2})");
    EXPECT_EQ(s.min, 1);  // the first spelling wins when both are there
}

TEST(Record, NumberFromTextTakesOnlyAString) {
    const std::pair<const char*, int32_t> cases[] = {
        {R"("3000")", 3000},
        {R"("  -7x")", -7},
        {R"("+12ab")", 12},
        {R"("abc")", 0},
        {R"("")", 0},
        {R"("99999999999")", 2147483647},
        {R"("-99999999999")", -2147483647 - 1},
        {"3000", 0},  // a number is no text
        {"true", 0},
        {R"(["5"])", 0},
        {"null", 0},
    };
    for (const auto& [value, expected] : cases) {
        Special s;
        s.fromText = 55;
        readText(s, std::string(R"({"fromText": )") + value + "}");
        EXPECT_EQ(s.fromText, expected) << value;
        EXPECT_TRUE(s.presentKeys.contains("fromText")) << value;
    }
}

TEST(Record, TransformedAndOmittedTexts) {
    transformCalls.clear();
    Transformed r;
    // The encoder sees an ignored key too; an empty omitted text reaches neither it nor the output.
    r.ignoreItems = {"secret"};
    EXPECT_EQ(compact(r), R"({"optional":"0"})");
    EXPECT_EQ(transformCalls, std::vector<std::string>{"encode:"});

    transformCalls.clear();
    r.ignoreItems.clear();
    r.optional.clear();
    r.optionalSecret = "s";
    r.optionalList = {"x"};
    EXPECT_EQ(compact(r),
              R"js({"secret":"wrapped()","optionalSecret":"wrapped(s)","optionalList":["x"]})js");
    EXPECT_EQ(transformCalls, (std::vector<std::string>{"encode:", "encode:s"}));

    // A node that is not a string reaches the decoder as the empty text; the key is recorded.
    transformCalls.clear();
    readText(r, R"({"SECRET": 5, "optionalSecret": "t"})");
    EXPECT_EQ(r.secret, "plain()");
    EXPECT_EQ(r.optionalSecret, "plain(t)");
    EXPECT_EQ(transformCalls, (std::vector<std::string>{"decode:", "decode:t"}));
    EXPECT_EQ(r.presentKeys, (KeySet{"secret", "optionalSecret"}));

    // Omitted while empty whatever the filter says, even in the write-only-listed mode.
    r.ignoreMode = 1;
    r.ignoreItems = {"optional"};
    EXPECT_EQ(compact(r), "{}");
}

// What was built before the throw is freed on the way out (the sanitizer build checks for leaks).
TEST(Record, ThrowingTransformPassesOutOfToJSONAndFromJSON) {
    RefusingHolder holder;
    EXPECT_THROW(holder.ToJSON(), std::runtime_error);
    EXPECT_THROW(readText(holder, R"({"refusing": [{"text": "t"}]})"), std::runtime_error);
}

TEST(Record, FilterModes) {
    Inner r;
    EXPECT_EQ(compact(r), R"({"name":"","level":0})");
    r.ignoreItems = {"name"};
    EXPECT_EQ(compact(r), R"({"level":0})");
    r.ignoreMode = 1;
    EXPECT_EQ(compact(r), R"({"name":""})");
    r.ignoreItems.clear();
    EXPECT_EQ(compact(r), "{}");
    r.ignoreMode = 2;
    r.ignoreItems = {"name", "level"};
    EXPECT_EQ(compact(r), R"({"name":"","level":0})");
    r.ignoreMode = 0;
    r.ignoreItems = {"Name"};  // compared with case
    EXPECT_EQ(compact(r), R"({"name":"","level":0})");
}

TEST(Record, FilterAppliesToOwnKeysOnly) {
    AllKinds r;
    r.inners.resize(1);
    r.ignoreMode = 1;
    r.ignoreItems = {"inners"};
    EXPECT_EQ(compact(r), R"({"inners":[{"name":"","level":0}]})");
}

TEST(Record, IsIgnoredNeverLeavesOutTheEmptyKey) {
    SerializationIgnoreItemFeatures filter;
    for (uint32_t mode : {0u, 1u, 2u}) {
        filter.ignoreMode = mode;
        filter.ignoreItems = mode == 0 ? std::vector<std::string>{""} : std::vector<std::string>{};
        EXPECT_FALSE(filter.IsIgnored(""));
        EXPECT_FALSE(filter.IsIgnored(nullptr));
    }
}

TEST(Record, AddFunctionsGoThroughTheFilter) {
    SerializationIgnoreItemFeatures filter;
    filter.ignoreItems = {"skip"};
    json::NodePtr object(cJSON_CreateObject());
    filter.AddBoolToObject(object.get(), "b", true);
    filter.AddNumberToObject(object.get(), "n", 2.5);
    filter.AddStringToObject(object.get(), "s", "x");
    filter.AddItemToObject(object.get(), "skip", cJSON_CreateObject());  // deleted, not leaked
    filter.AddItemToObject(object.get(), "o", cJSON_CreateArray());
    filter.AddBoolToObject(object.get(), "skip", false);
    EXPECT_EQ(json::PrintUnformatted(object.get()), R"({"b":true,"n":2.5,"s":"x","o":[]})");
    EXPECT_EQ(cJSON_GetObjectItem(object.get(), "b")->valueint, 1);
}

// A null key adds the node without a name; an ignored key still adds nothing.
TEST(Record, AddFunctionsWithANullKeyAddTheNodeUnnamed) {
    SerializationIgnoreItemFeatures filter;
    for (uint32_t mode : {0u, 1u}) {
        SCOPED_TRACE(mode);
        filter.ignoreMode = mode;
        json::NodePtr object(cJSON_CreateObject());
        filter.AddBoolToObject(object.get(), nullptr, true);
        filter.AddNumberToObject(object.get(), nullptr, 7);
        filter.AddStringToObject(object.get(), nullptr, "s");
        filter.AddItemToObject(object.get(), nullptr, cJSON_CreateArray());
        filter.AddStringToObject(object.get(), "named", "n");  // mode 1 leaves it out
        ASSERT_EQ(cJSON_GetArraySize(object.get()), mode == 0 ? 5 : 4);
        for (const cJSON* c = object->child; c->next != nullptr; c = c->next) {
            EXPECT_EQ(c->string, nullptr);
        }
        EXPECT_EQ(json::PrintUnformatted(object.get()),
                  mode == 0 ? R"({"":true,"":7,"":"s","":[],"named":"n"})"
                            : R"({"":true,"":7,"":"s","":[]})");
    }
    filter.AddItemToObject(nullptr, nullptr, cJSON_CreateObject());  // deleted, not leaked
}

TEST(Record, CopyAndMoveCarryFilterAndKeys) {
    AllKinds source;
    readText(source, R"({"guid": "g", "texts": ["t"]})");
    source.ignoreMode = 1;
    source.ignoreItems = {"guid"};

    AllKinds copy(source);
    copy.ignoreItems.push_back("texts");
    EXPECT_EQ(source.ignoreItems.size(), 1u);
    EXPECT_EQ(copy.presentKeys, source.presentKeys);
    EXPECT_EQ(copy.guid, "g");

    AllKinds moved(std::move(source));
    EXPECT_EQ(moved.ignoreMode, 1u);
    EXPECT_EQ(moved.ignoreItems, std::vector<std::string>{"guid"});
    EXPECT_TRUE(source.ignoreItems.empty());           // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(source.presentKeys, moved.presentKeys);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(moved.texts, std::vector<std::string>{"t"});
}

TEST(Record, SecondReadAddsToPresentKeys) {
    AllKinds r;
    readText(r, R"({"guid": "a"})");
    readText(r, R"({"i32": 1})");
    EXPECT_EQ(r.presentKeys, (KeySet{"guid", "i32"}));
}

// What a caller does with the keys a record found, written as for a set of standard strings.
TEST(PresentKeys, AnswersAsASetOfStandardStrings) {
    AllKinds r;
    readText(r, R"({"GUID": "g", "i32": 1, "texts": [], "inner": {"name": "n"}})");
    const auto& keys = r.presentKeys;
    EXPECT_NE(keys.find(std::string("guid")), keys.end());
    EXPECT_EQ(*keys.find("i32"), "i32");
    EXPECT_EQ(keys.find("GUID"), keys.end());  // recorded as declared
    EXPECT_EQ(keys.count("texts"), 1u);
    EXPECT_TRUE(keys.contains("inner"));
    EXPECT_EQ(keys.size(), 4u);
    EXPECT_FALSE(keys.empty());
    EXPECT_TRUE(r.inner.presentKeys.contains("name"));

    std::vector<std::string> seen;
    for (const std::string& k : keys) seen.push_back(k);
    EXPECT_EQ(seen, (std::vector<std::string>{"guid", "i32", "texts", "inner"}));
    const std::unordered_set<std::string> copy(keys);
    EXPECT_EQ(copy, (std::unordered_set<std::string>{"guid", "i32", "texts", "inner"}));
    EXPECT_TRUE(keys == copy);
    EXPECT_EQ(
        std::count_if(keys.begin(), keys.end(), [](const std::string& k) { return k.size() > 4; }),
        2);

    auto added = r.presentKeys.insert(std::string("extra"));
    EXPECT_TRUE(added.second);
    EXPECT_EQ(*added.first, "extra");
    EXPECT_FALSE(r.presentKeys.insert("extra").second);
    EXPECT_EQ(r.presentKeys.erase("i32"), 1u);
    EXPECT_EQ(r.presentKeys.erase("i32"), 0u);
    auto next = r.presentKeys.erase(r.presentKeys.find("guid"));
    EXPECT_EQ(*next, "texts");
    EXPECT_EQ(r.presentKeys, (KeySet{"texts", "inner", "extra"}));
    r.presentKeys.clear();
    EXPECT_TRUE(r.presentKeys.empty());
    EXPECT_EQ(r.presentKeys.begin(), r.presentKeys.end());
}

// Past the few keys kept unindexed, lookups and erasures go through the index.
TEST(PresentKeys, ManyKeysStayFindableThroughErasures) {
    KeySet keys;
    std::unordered_set<std::string> model;
    for (int i = 0; i < 200; ++i) {
        const std::string k = "memberKeyName" + std::to_string(i * 7 % 200);
        keys.insert(k);
        model.insert(k);
        if (i % 3 == 0) {
            const std::string gone = "memberKeyName" + std::to_string(i / 2);
            EXPECT_EQ(keys.erase(gone), model.erase(gone)) << gone;
        }
    }
    EXPECT_EQ(keys, model);
    for (int i = 0; i < 220; ++i) {
        const std::string k = "memberKeyName" + std::to_string(i);
        EXPECT_EQ(keys.count(k), model.count(k)) << k;
    }
}

// Readers of one shared, unchanged record may iterate its keys at the same time.
TEST(PresentKeys, ReadersOnSeveralThreadsIterateOneSetTogether) {
    for (int round = 0; round < 50; ++round) {
        KeySet keys;
        for (int k = 0; k < 40; ++k) keys.insert("key" + std::to_string(k));
        const KeySet& shared = keys;
        std::atomic<int> seen{0};
        std::vector<std::thread> readers;
        for (int t = 0; t < 4; ++t) {
            readers.emplace_back([&shared, &seen] {
                size_t length = 0;
                for (const std::string& key : shared) length += key.size();
                if (length == 10 * 4 + 30 * 5) ++seen;
            });
        }
        for (std::thread& reader : readers) reader.join();
        ASSERT_EQ(seen.load(), 4) << "round " << round;
    }
}

TEST(Record, DeletedThroughTheRoot) {
    std::unique_ptr<IJSONStruct> r = std::make_unique<AllKinds>();
    r->FromJSON(parse(R"({"texts": ["a", "b"]})").get());
    EXPECT_EQ(static_cast<AllKinds&>(*r).texts.size(), 2u);
}

TEST(Record, NamesAndDefaultCheck) {
    struct Element : ILPCData {
        void FromJSON(const cJSON*) override {}
        cJSON* ToJSON() const override { return nullptr; }
    } lpc;
    EXPECT_EQ(lpc.GetName(), nullptr);
    AllKinds r;
    std::string error = "kept";
    EXPECT_TRUE(r.Check(error));
    EXPECT_EQ(error, "kept");
}

TEST(Text, FormattedPrintUsesTabs) {
    Inner r;
    r.name = "n";
    json::NodePtr node(r.ToJSON());
    EXPECT_EQ(json::PrintFormatted(node.get()), "{\n\t\"name\":\t\"n\",\n\t\"level\":\t0\n}");
}

// Fifteen significant digits, or seventeen where fifteen do not read back to the same double.
TEST(Text, NumbersPrintWithFifteenOrSeventeenDigits) {
    const std::pair<double, const char*> cases[] = {
        {36.5f, "36.5"},
        {36.6f, "36.599998474121094"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.1, "0.1"},
        {1e308, "1e+308"},
        {-0.0, "-0"},
        {0.0, "0"},
        {9007199254740993.0, "9007199254740992"},  // 2^53 + 1 is not a double
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {2147483647.0, "2147483647"},
        {2147483648.0, "2147483648"},
        {-2147483649.0, "-2147483649"},
        {4294967295.0, "4294967295"},
        {1e15, "1e+15"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1234567890123456"},
        {-12.25, "-12.25"},
        {1e-7, "1e-07"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(json::PrintNumber(value), text);
        json::NodePtr array(json::newArray());
        json::appendToArray(array.get(), json::newNumber(value));
        EXPECT_EQ(json::PrintUnformatted(array.get()), std::string("[") + text + "]");
        EXPECT_EQ(json::PrintFormatted(array.get()), std::string("[") + text + "]");
        if (std::isfinite(value)) {
            json::NodePtr back(parse(text));
            EXPECT_EQ(std::signbit(back->valuedouble), std::signbit(value));
            EXPECT_EQ(back->valuedouble, value);
        }
    }
}

// Apart from numbers, a printed tree is byte for byte what cJSON prints.
TEST(Text, LayoutIsCJSONsOwn) {
    const char* texts[] = {
        R"({"a":{"b":[{"c":[]},{}],"d":{}},"e":[[1,[2]],"x"],"f":null,"g":true,"h":false})",
        R"({"esc":"q\" b\\ s/ \b\f\n\r\t \u0001\u001f \u007f é"})",
        R"([{"a":1},[],{"b":{"c":{"d":-3}}}])",
        R"({})",
        R"([])",
        R"("top")",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        json::NodePtr node(parse(text));
        for (const bool formatted : {true, false}) {
            char* expected =
                formatted ? cJSON_Print(node.get()) : cJSON_PrintUnformatted(node.get());
            ASSERT_NE(expected, nullptr);
            EXPECT_EQ(
                formatted ? json::PrintFormatted(node.get()) : json::PrintUnformatted(node.get()),
                expected);
            cJSON_free(expected);
        }
    }
    json::NodePtr raw(cJSON_CreateObject());
    cJSON_AddItemToObject(raw.get(), "r", cJSON_CreateRaw("[1,2]"));
    EXPECT_EQ(json::PrintUnformatted(raw.get()), R"({"r":[1,2]})");
    cJSON_free(raw->child->valuestring);
    raw->child->valuestring = nullptr;  // a raw node without text cannot be printed
    EXPECT_EQ(json::PrintFormatted(raw.get()), "");
}

TEST(Text, ParseReportsWhereItStopped) {
    std::string at;
    EXPECT_EQ(json::Parse(R"({"a": 1, oops})", &at), nullptr);
    EXPECT_EQ(at, "ops}");  // where cJSON gave up
    json::NodePtr trailing(json::Parse(R"({"a": 1} tail)", &at));
    EXPECT_NE(trailing, nullptr);
}
