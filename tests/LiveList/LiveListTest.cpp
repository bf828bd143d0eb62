// The live-list rule on its own, over rows that are plain records: what it changes to bring
// them to the layer's list, and how little.

#include <Kovrel/LiveList/LiveList.h>
#include <gtest/gtest.h>

#include <QObject>
#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Kovrel::CLiveList;
using Member = CLiveList::Member;

// A layer object: its GUID, and its identity by address.
struct Object {
    std::string key;
};

// Rows of records, each holding the object it was built for (alive, as every row of the library
// does); every call is counted.
class CRecordRows : public CLiveList::IRows {
public:
    struct Row {
        std::string key;
        const Object* object;
        std::shared_ptr<void> holds;
    };

    // The layer's list; when `listable` is false the rule must look members up one by one.
    std::vector<std::shared_ptr<Object>> layer;
    bool listable = true;
    // Rows that move in place, each by one MoveRow, rather than taken out and put back.
    bool movable = false;
    std::vector<Row> rows;
    std::vector<std::string> takenKeys;
    int taken = 0;
    int dropped = 0;
    int built = 0;
    int puts = 0;
    int moved = 0;

    bool ListMembers(std::vector<Member>& members) override {
        if (!listable) return false;
        for (const auto& object : layer) members.push_back({object->key, object.get(), object});
        return true;
    }
    Member FindMember(const std::string& key) override {
        for (const auto& object : layer) {
            if (object->key == key) return {key, object.get(), object};
        }
        return {};
    }
    std::vector<Member>& ShownMembers() override {
        m_shown.clear();
        for (const Row& row : rows) m_shown.push_back({row.key, row.object, nullptr});
        return m_shown;
    }
    void* TakeRow(int row) override {
        ++taken;
        takenKeys.push_back(rows[static_cast<std::size_t>(row)].key);
        auto* out = new Row(rows[static_cast<std::size_t>(row)]);
        rows.erase(rows.begin() + row);
        return out;
    }
    void DropRows(int row, int count) override {
        dropped += count;
        rows.erase(rows.begin() + row, rows.begin() + row + count);
    }
    void* BuildRow(const Member& member, std::size_t) override {
        ++built;
        return new Row{member.key, static_cast<const Object*>(member.identity), member.object};
    }
    bool MovesRows() const override { return movable; }
    void MoveRow(int from, int destination) override {
        ++moved;
        takenKeys.push_back(rows[static_cast<std::size_t>(from)].key);
        const Row row = rows[static_cast<std::size_t>(from)];
        rows.erase(rows.begin() + from);
        rows.insert(rows.begin() + (destination > from ? destination - 1 : destination), row);
    }
    void PutRows(int row, const std::vector<void*>& put) override {
        ++puts;
        for (void* entry : put) {
            std::unique_ptr<Row> owned(static_cast<Row*>(entry));
            rows.insert(rows.begin() + row++, *owned);
        }
    }

    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const Row& row : rows) out.push_back(row.key);
        return out;
    }
    std::vector<std::string> layerKeys() const {
        std::vector<std::string> out;
        for (const auto& object : layer) out.push_back(object->key);
        return out;
    }
    void counted() {
        taken = dropped = built = puts = moved = 0;
        takenKeys.clear();
    }

private:
    std::vector<Member> m_shown;
};

struct Fixture {
    QObject owner;
    CRecordRows rows;
    CLiveList list{owner, rows};

    std::shared_ptr<Object> object(const std::string& key) {
        return std::make_shared<Object>(Object{key});
    }
    void layer(const std::vector<std::string>& keys) {
        rows.layer.clear();
        for (const std::string& key : keys) rows.layer.push_back(object(key));
    }
    // A layer of k0 to k(size - 1), and rows showing it; their keys.
    std::vector<std::string> filled(int size) {
        std::vector<std::string> keys;
        for (int n = 0; n < size; ++n) keys.push_back("k" + std::to_string(n));
        layer(keys);
        list.Reconcile();
        return keys;
    }
};

// The length of the longest increasing run of the rows' places in the layer: the rows that can
// stay where they are.
std::size_t longestRun(const std::vector<std::size_t>& places) {
    std::vector<std::size_t> tails;
    for (std::size_t place : places) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), place);
        if (at == tails.end()) {
            tails.push_back(place);
        } else {
            *at = place;
        }
    }
    return tails.size();
}

// Over shuffles, removals and additions, the rows end as the layer's list, every row that stays
// in the longest run in order is left alone, each other kept row moves once (taken out and put
// back, or moved in place where the rows can), and no row is built or removed that need not be.
TEST(LiveList, BringsTheRowsToTheListWithTheFewestRowChanges) {
    std::mt19937 random(11);
    for (int trial = 0; trial < 1000; ++trial) {
        Fixture f;
        f.rows.movable = trial % 2 == 1;
        const std::vector<std::string> keys = f.filled(1 + static_cast<int>(random() % 40));
        ASSERT_EQ(f.rows.keys(), keys);

        // The layer shuffles some of its members, loses some and gains others.
        auto& layer = f.rows.layer;
        for (int moves = static_cast<int>(random() % 6); moves > 0; --moves) {
            const std::size_t from = random() % layer.size();
            auto moving = layer[from];
            layer.erase(layer.begin() + static_cast<long>(from));
            layer.insert(layer.begin() + static_cast<long>(random() % (layer.size() + 1)), moving);
        }
        const int gone = layer.size() > 1 ? static_cast<int>(random() % 3) : 0;
        for (int n = 0; n < gone; ++n)
            layer.erase(layer.begin() + static_cast<long>(random() % layer.size()));
        const int joined = static_cast<int>(random() % 3);
        for (int n = 0; n < joined; ++n) {
            layer.insert(layer.begin() + static_cast<long>(random() % (layer.size() + 1)),
                         f.object("new" + std::to_string(n)));
        }
        std::vector<std::size_t> places;
        for (const auto& row : f.rows.rows) {
            const auto at = std::find_if(layer.begin(), layer.end(),
                                         [&](const auto& o) { return o.get() == row.object; });
            if (at != layer.end()) places.push_back(static_cast<std::size_t>(at - layer.begin()));
        }

        f.rows.counted();
        f.list.Removed("k0");  // a hint; what the rule does is decided by the layer's list
        f.list.Reconcile();
        SCOPED_TRACE(trial);
        EXPECT_EQ(f.rows.keys(), f.rows.layerKeys());
        EXPECT_EQ(f.rows.dropped, gone);
        EXPECT_EQ(f.rows.built, joined);
        EXPECT_EQ(static_cast<std::size_t>(f.rows.taken + f.rows.moved),
                  places.size() - longestRun(places));
        EXPECT_EQ(f.rows.movable ? f.rows.taken : f.rows.moved, 0);
    }
}

// Of two orders that need as many moves, the one that moves the rows events named: a move in
// time takes out and puts back its own row.
TEST(LiveList, MovesTheRowAnEventNamedWhenAnotherWouldDoAsWell) {
    Fixture f;
    f.layer({"a", "b", "c"});
    f.list.Reconcile();
    std::swap(f.rows.layer[0], f.rows.layer[1]);  // b a c: "a" or "b" could move
    for (const char* moved : {"a", "b"}) {
        SCOPED_TRACE(moved);
        Fixture g;
        g.layer({"a", "b", "c"});
        g.list.Reconcile();
        std::swap(g.rows.layer[0], g.rows.layer[1]);
        g.rows.counted();
        g.list.Moved(moved);
        g.list.Reconcile();
        EXPECT_EQ(g.rows.keys(), (std::vector<std::string>{"b", "a", "c"}));
        EXPECT_EQ(g.rows.taken, 1);
        EXPECT_EQ(g.rows.puts, 1);
        EXPECT_EQ(g.rows.rows[moved[0] == 'a' ? 1 : 0].key, moved);
    }
    // An order the rows show already changes nothing, whatever the events say.
    f.list.Reconcile();
    f.rows.counted();
    f.list.Moved("c");
    f.list.Added("a");
    f.list.Reconcile();
    EXPECT_EQ(f.rows.keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(f.rows.taken + f.rows.dropped + f.rows.built + f.rows.puts, 0);
}

// Where the rows no event named stand in the layer's order among themselves, only named rows
// move, even where moving an unnamed one would change fewer rows; where they do not (the layer
// changed behind its events), the fewest rows move.
TEST(LiveList, RowsNoEventNamedStayWheneverTheNamedOnesCanReachTheOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> layer;
        std::vector<std::string> named;
        std::vector<std::string> taken;
    };
    const std::vector<Case> cases{
        {"two moved past a third", {"c", "a", "b"}, {"a", "b"}, {"b", "a"}},
        {"all but one moved",
         {"d", "e", "c", "a", "b"},
         {"a", "b", "d", "e"},
         {"e", "d", "b", "a"}},
        {"a named row in its place stays", {"b", "a", "c", "d", "e"}, {"a", "d"}, {"a"}},
        {"moved behind the events", {"b", "c", "d", "e", "a"}, {"c"}, {"a"}},
        {"reversed behind the events", {"e", "d", "c", "b", "a"}, {"a"}, {"e", "d", "c", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.layer({"a", "b", "c", "d", "e"});
        f.list.Reconcile();
        std::vector<std::shared_ptr<Object>> reordered;
        for (const std::string& key : c.layer) {
            for (const auto& object : f.rows.layer) {
                if (object->key == key) reordered.push_back(object);
            }
        }
        f.rows.layer = reordered;
        f.rows.counted();
        for (const std::string& key : c.named) f.list.Moved(key);
        f.list.Reconcile();
        EXPECT_EQ(f.rows.keys(), c.layer);
        EXPECT_EQ(f.rows.takenKeys, c.taken);
    }
}

// Over random bursts whose every change an event names: the rows end as the layer's list, no
// row that no event named is taken out or removed, and of the named rows only those move that
// cannot stay between the unnamed ones.
TEST(LiveList, ABurstMovesOnlyTheRowsItsEventsNamed) {
    std::mt19937 random(34);
    for (int trial = 0; trial < 500; ++trial) {
        Fixture f;
        f.filled(1 + static_cast<int>(random() % 30));
        f.rows.counted();

        auto& layer = f.rows.layer;
        std::set<std::string> named;
        for (int changes = 1 + static_cast<int>(random() % 8); changes > 0; --changes) {
            const int kind = static_cast<int>(random() % 4);
            if (kind == 0) {
                const auto key = "new" + std::to_string(changes);
                layer.insert(layer.begin() + static_cast<long>(random() % (layer.size() + 1)),
                             f.object(key));
                f.list.Added(key);
                named.insert(key);
            } else if (layer.empty()) {
                continue;
            } else if (kind == 1) {
                const std::size_t at = random() % layer.size();
                f.list.Removed(layer[at]->key);
                named.insert(layer[at]->key);
                layer.erase(layer.begin() + static_cast<long>(at));
            } else {
                const std::size_t from = random() % layer.size();
                auto moving = layer[from];
                layer.erase(layer.begin() + static_cast<long>(from));
                layer.insert(layer.begin() + static_cast<long>(random() % (layer.size() + 1)),
                             moving);
                f.list.Moved(moving->key);
                named.insert(moving->key);
            }
        }
        // The rows that stay in the layer, by place; of the named ones between two unnamed rows
        // the longest run in order can stay, no more.
        std::size_t kept = 0;
        std::size_t canStay = 0;
        std::vector<std::size_t> gap;
        std::size_t low = 0;
        bool seenUnnamed = false;
        for (const auto& row : f.rows.rows) {
            const auto at = std::find_if(layer.begin(), layer.end(),
                                         [&](const auto& o) { return o.get() == row.object; });
            if (at == layer.end()) continue;
            const auto place = static_cast<std::size_t>(at - layer.begin());
            ++kept;
            if (named.count(row.key) != 0) {
                if (!seenUnnamed || place > low) gap.push_back(place);
                continue;
            }
            gap.erase(std::remove_if(gap.begin(), gap.end(), [&](auto p) { return p > place; }),
                      gap.end());
            canStay += 1 + longestRun(gap);
            gap.clear();
            low = place;
            seenUnnamed = true;
        }
        canStay += longestRun(gap);

        f.list.Reconcile();
        SCOPED_TRACE(trial);
        EXPECT_EQ(f.rows.keys(), f.rows.layerKeys());
        for (const std::string& key : f.rows.takenKeys) EXPECT_EQ(named.count(key), 1u) << key;
        EXPECT_EQ(static_cast<std::size_t>(f.rows.taken), kept - canStay);
    }
}

// A GUID that came back as a new object gets a new row when an event named it; a GUID listed
// twice is shown once, where the layer lists it first.
TEST(LiveList, ReturnsAndRepeatsOfAGUID) {
    Fixture f;
    f.layer({"a", "b"});
    f.list.Reconcile();
    const Object* oldB = f.rows.rows[1].object;
    f.rows.layer[1] = f.object("b");
    f.rows.layer.push_back(f.rows.layer[0]);  // "a" once more, at the end
    f.rows.counted();
    f.list.Added("b");
    f.list.Reconcile();
    EXPECT_EQ(f.rows.keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_NE(f.rows.rows[1].object, oldB);
    EXPECT_EQ(f.rows.rows[1].object, f.rows.layer[1].get());
    EXPECT_EQ(f.rows.dropped, 1);
    EXPECT_EQ(f.rows.built, 1);
}

// Without a list the hints are replayed onto the rows: a removal takes the row out, an addition
// puts the layer's object last, and an addition of a GUID gone again adds nothing.
TEST(LiveList, WithoutAListTheHintsAreReplayedAsTheLayerAppends) {
    Fixture f;
    f.layer({"a", "b", "c"});
    f.list.Reconcile();
    f.rows.listable = false;
    // The layer took "a" out, added "n", brought "a" back; only the first event is in yet.
    f.rows.layer = {f.rows.layer[1], f.rows.layer[2], f.object("n"), f.object("a")};
    f.list.Removed("a");
    f.list.Reconcile();
    EXPECT_EQ(f.rows.keys(), (std::vector<std::string>{"b", "c"}));
    f.list.Added("n");
    f.list.Added("gone");
    f.list.Reconcile();
    f.list.Added("a");
    f.list.Reconcile();
    EXPECT_EQ(f.rows.keys(), f.rows.layerKeys());
    // An addition the rows hold already puts it last, as it is in such a layer.
    f.rows.counted();
    f.rows.layer.push_back(f.rows.layer[0]);
    f.rows.layer.erase(f.rows.layer.begin());
    f.list.Added("b");
    f.list.Reconcile();
    EXPECT_EQ(f.rows.keys(), f.rows.layerKeys());
    EXPECT_EQ(f.rows.taken, 1);
    EXPECT_EQ(f.rows.built, 0);
}

// Hints wait for the last event in flight, or for the queued reconcile; a held list waits for
// its release.
TEST(LiveList, TheLastEventInFlightReconciles) {
    Fixture f;
    f.layer({"a"});
    f.list.Reconcile();
    f.rows.layer.push_back(f.object("b"));
    f.list.Raised();
    f.list.Raised();
    f.list.Added("b");
    f.list.Arrived();
    EXPECT_EQ(f.rows.keys(), (std::vector<std::string>{"a"})) << "one event is still on its way";
    f.list.Arrived();
    EXPECT_EQ(f.rows.keys(), (std::vector<std::string>{"a", "b"}));

    f.list.Hold();
    f.rows.layer.push_back(f.object("c"));
    f.list.Added("c");
    f.list.Arrived();
    EXPECT_EQ(f.rows.keys(), (std::vector<std::string>{"a", "b"}));
    f.list.Release();
    f.list.Reconcile();
    EXPECT_EQ(f.rows.keys(), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
