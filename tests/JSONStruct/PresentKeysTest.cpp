// The present-key set as its callers use it: code written for a standard set of strings, and
// the keys that reads record as bits over each record type's lookups.

#include <algorithm>
#include <atomic>
#include <iterator>
#include <string>
#include <thread>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "JsonTestUtil.h"

using namespace protocol;
using kovrel_test::parse;
using kovrel_test::readText;

namespace {

struct Small : IReturnData {
    std::string guid;
    int32_t no = 0;
    bool online = false;
    KOVREL_RECORD(Small)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("no", no);
        v("online", online);
    }
};

// More declared keys than one word of bits holds.
struct Wide : IReturnData {
    static constexpr int kCount = 150;
    int32_t values[kCount] = {};
    static const std::vector<std::string>& keys() {
        static const std::vector<std::string> names = [] {
            std::vector<std::string> k;
            for (int i = 0; i < kCount; ++i) k.push_back("k" + std::to_string(i));
            return k;
        }();
        return names;
    }
    KOVREL_RECORD(Wide)
    template <class V>
    void fields(V& v) {
        for (int i = 0; i < kCount; ++i) v(keys()[i].c_str(), values[i]);
    }
};

// A read whose lookups depend on the record: the places of the later keys move.
struct Varying : IReturnData {
    bool withHead = true;
    int32_t head = 0;
    int32_t a = 0;
    int32_t b = 0;
    KOVREL_RECORD(Varying)
    template <class V>
    void fields(V& v) {
        if (withHead) v("head", head);
        v("a", a);
        v("b", b);
        v("a", a);  // one key looked up twice is one key
    }
};

// Read for the first time by several threads at once; no other test reads it.
struct FirstRead : IReturnData {
    std::string guid;
    std::string name;
    int32_t type = 0;
    int32_t no = 0;
    bool enable = false;
    KOVREL_RECORD(FirstRead)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("type", type);
        v("no", no);
        v("enable", enable);
    }
};

}  // namespace

KOVREL_DEFINE_RECORD(Small)
KOVREL_DEFINE_RECORD(Wide)
KOVREL_DEFINE_RECORD(Varying)
KOVREL_DEFINE_RECORD(FirstRead)

namespace {

using StdSet = std::unordered_set<std::string>;

// Code written for a standard set, run on one; the keys it leaves, sorted.
template <class Set>
std::vector<std::string> exercise(Set& keys) {
    keys.insert({"no", "extra"});
    keys.emplace("online");
    keys.emplace(std::string("built"), 0, 3);  // "bui"
    keys.emplace_hint(keys.begin(), "hinted");
    EXPECT_EQ(*keys.insert(keys.end(), "guid"), "guid");
    const std::vector<std::string> more{"copied", "no"};
    std::copy(more.begin(), more.end(), std::inserter(keys, keys.end()));

    const auto [first, last] = keys.equal_range("online");
    EXPECT_EQ(std::distance(first, last), 1);
    EXPECT_EQ(*first, "online");
    const auto none = keys.equal_range("absent");
    EXPECT_TRUE(none.first == none.second);
    EXPECT_EQ(none.first, keys.end());
    EXPECT_GE(keys.max_size(), keys.size());

    Set other;
    other.insert("other");
    keys.swap(other);
    EXPECT_EQ(keys.size(), 1u);
    using std::swap;
    swap(keys, other);
    EXPECT_EQ(other.size(), 1u);

    keys.erase(keys.find("extra"));
    const auto hinted = keys.find("hinted");
    keys.erase(hinted, std::next(hinted));  // a range of one
    EXPECT_EQ(keys.erase("absent"), 0u);

    std::vector<std::string> sorted(keys.begin(), keys.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

}  // namespace

// The same calls on a present-key set and on a standard set leave the same keys, for a set of its
// own and for a record's, whose declared keys ("guid", "no", "online") are bits.
TEST(PresentKeys, RunsCodeWrittenForAStandardSet) {
    StdSet model{"first"};
    const std::vector<std::string> expected = exercise(model);
    ASSERT_EQ(expected.size(), model.size());

    KeySet own{"first"};
    EXPECT_EQ(exercise(own), expected);

    Small record;
    readText(record, R"({"guid": "g"})");
    record.presentKeys.erase("guid");
    record.presentKeys.insert("first");
    EXPECT_EQ(exercise(record.presentKeys), expected);
    EXPECT_EQ(record.presentKeys, model);
}

TEST(PresentKeys, AssignedFromAStandardSet) {
    Small record;
    readText(record, R"({"no": 1})");
    const StdSet keys{"guid", "elsewhere"};
    record.presentKeys = keys;
    EXPECT_EQ(record.presentKeys, keys);
    EXPECT_EQ(record.presentKeys.count("no"), 0u);
    readText(record, R"({"online": true})");
    EXPECT_EQ(record.presentKeys, (StdSet{"guid", "elsewhere", "online"}));
    record.presentKeys = {"no"};
    EXPECT_EQ(record.presentKeys, StdSet{"no"});
}

// A copy as a standard set is a snapshot. Made implicitly, a const reference to a standard set
// would bind to such a copy and never see a later key; the copy must be asked for.
TEST(PresentKeys, ConvertsToAStandardSetOnlyWhenAsked) {
    EXPECT_FALSE((std::is_convertible_v<const KeySet&, StdSet>));
    EXPECT_FALSE((std::is_convertible_v<const KeySet&, const StdSet&>));
    EXPECT_TRUE((std::is_constructible_v<StdSet, const KeySet&>));

    Small record;
    readText(record, R"({"guid": "g", "no": 2})");
    const StdSet copy(record.presentKeys);
    EXPECT_EQ(copy, (StdSet{"guid", "no"}));
    EXPECT_EQ(static_cast<StdSet>(record.presentKeys), copy);
}

// Every read of a type after the first records by bits; the first learns the layout. Both must
// give the keys found, spelled as declared, in declaration order.
TEST(PresentKeys, EveryReadOfATypeRecordsTheKeysFound) {
    for (int round = 0; round < 3; ++round) {
        Small record;
        readText(record, R"({"ONLINE": true, "GUID": "g", "other": 1})");
        EXPECT_EQ(std::vector<std::string>(record.presentKeys.begin(), record.presentKeys.end()),
                  (std::vector<std::string>{"guid", "online"}))
            << "round " << round;
        readText(record, R"({"no": 1})");
        EXPECT_EQ(record.presentKeys, (KeySet{"guid", "no", "online"})) << "round " << round;
    }
}

TEST(PresentKeys, MoreThanOneWordOfDeclaredKeys) {
    Wide record;
    readText(record, R"({"k0": 1, "k63": 2, "k64": 3, "k127": 4, "k128": 5, "k149": 6})");
    const KeySet found{"k0", "k63", "k64", "k127", "k128", "k149"};
    EXPECT_EQ(record.presentKeys, found);
    EXPECT_EQ(record.values[149], 6);
    EXPECT_EQ(std::vector<std::string>(record.presentKeys.begin(), record.presentKeys.end()),
              (std::vector<std::string>{"k0", "k63", "k64", "k127", "k128", "k149"}));
    EXPECT_EQ(record.presentKeys.count("k148"), 0u);

    Wide copy(record);
    EXPECT_EQ(copy.presentKeys.erase("k128"), 1u);
    EXPECT_EQ(copy.presentKeys.size(), 5u);
    EXPECT_TRUE(record.presentKeys.contains("k128"));  // the copy's keys are its own
    copy.presentKeys.erase(copy.presentKeys.find("k149"));
    copy.presentKeys.erase("k0");
    EXPECT_EQ(copy.presentKeys, (KeySet{"k63", "k64", "k127"}));
    copy.presentKeys.clear();
    EXPECT_TRUE(copy.presentKeys.empty());
    EXPECT_EQ(copy.presentKeys.begin(), copy.presentKeys.end());
}

// The layout is learned from one read; a read whose lookups fall elsewhere records by name.
TEST(PresentKeys, ReadsWhoseLookupsMoveRecordByName) {
    Varying learned;
    readText(learned, R"({"head": 1, "a": 2, "b": 3})");
    EXPECT_EQ(learned.presentKeys, (KeySet{"head", "a", "b"}));

    Varying shifted;
    shifted.withHead = false;
    readText(shifted, R"({"head": 1, "b": 3})");
    EXPECT_EQ(shifted.presentKeys, KeySet{"b"});
    EXPECT_EQ(shifted.head, 0);
    readText(shifted, R"({"a": 2})");
    EXPECT_EQ(shifted.presentKeys, (KeySet{"a", "b"}));
    EXPECT_EQ(shifted.presentKeys.size(), 2u);
}

// Keys a record does not declare (added by hand, or carried over from a record of another type)
// sit beside the declared ones and survive later reads.
TEST(PresentKeys, KeysTheRecordDoesNotDeclare) {
    Small record;
    record.presentKeys.insert("byHand");
    record.presentKeys.insert("no");
    readText(record, R"({"guid": "g"})");
    EXPECT_EQ(record.presentKeys, (KeySet{"byHand", "no", "guid"}));
    const std::vector<std::string> order(record.presentKeys.begin(), record.presentKeys.end());
    EXPECT_EQ(order, (std::vector<std::string>{"guid", "no", "byHand"}));

    Wide other;
    readText(other, R"({"k1": 1})");
    Small carried;
    carried.presentKeys = other.presentKeys;
    readText(carried, R"({"online": false, "k1": 5})");
    EXPECT_EQ(carried.presentKeys, (KeySet{"k1", "online"}));
    EXPECT_EQ(carried.presentKeys.erase("k1"), 1u);
    EXPECT_EQ(carried.presentKeys, KeySet{"online"});
    EXPECT_EQ(other.presentKeys, KeySet{"k1"});
}

// The first reads of a type race to learn its layout; each record still gets its own keys.
TEST(PresentKeys, FirstReadsOnSeveralThreads) {
    const auto node = parse(R"({"guid": "g", "type": 3, "enable": true, "unknown": 0})");
    std::atomic<int> ready{0};
    std::atomic<int> right{0};
    constexpr int kThreads = 8;
    std::vector<std::thread> readers;
    for (int t = 0; t < kThreads; ++t) {
        readers.emplace_back([&] {
            ++ready;
            while (ready.load() < kThreads) std::this_thread::yield();
            for (int i = 0; i < 20; ++i) {
                FirstRead record;
                record.FromJSON(node.get());
                if (record.presentKeys != KeySet{"guid", "type", "enable"}) return;
            }
            ++right;
        });
    }
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(right.load(), kThreads);
}
