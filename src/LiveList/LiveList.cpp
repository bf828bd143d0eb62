#include <Kovrel/LiveList/LiveList.h>

#include <QList>
#include <QStandardItemModel>
#include <QVector>
#include <QtGlobal>
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "QuorixGUIToolkit/Combination_Model.h"

// After the public declarations it completes.
#include <QtGui/private/qstandarditemmodel_p.h>

// A row of an item model moves among the children of the item that holds it, as this Qt lays
// them out.
static_assert(QT_VERSION >= QT_VERSION_CHECK(5, 15, 0) && QT_VERSION < QT_VERSION_CHECK(5, 16, 0),
              "the item's children are laid out as Qt 5.15 lays them out");

namespace Kovrel {

namespace {

// Prefix maxima over places 0..n-1, each with the entry that holds it: the longest run ending
// below a place, in O(log n).
class CPrefixMax {
public:
    struct Best {
        std::uint64_t weight = 0;
        int entry = -1;
    };

    explicit CPrefixMax(std::size_t places) : m_tree(places + 1) {}

    // The best among places below `place`.
    Best below(std::size_t place) const {
        Best best;
        for (std::size_t i = place; i > 0; i -= i & (~i + 1)) {
            if (m_tree[i].weight > best.weight) best = m_tree[i];
        }
        return best;
    }
    void raise(std::size_t place, Best best) {
        for (std::size_t i = place + 1; i < m_tree.size(); i += i & (~i + 1)) {
            if (best.weight > m_tree[i].weight) m_tree[i] = best;
        }
    }

private:
    std::vector<Best> m_tree;
};

// Of the kept rows, given in row order with their places in the layer's order, which keep their
// row. Where the rows that no event named stand in the layer's order among themselves, they all
// stay, and of the named rows as many as fit between them: only rows the layer moved move. Where
// they do not (a listing that raced the events, an order changed behind them), the longest run
// whose places rise stays, and among the longest the one with the most rows that no event named.
std::vector<bool> rowsThatStay(const std::vector<std::size_t>& places,
                               const std::vector<bool>& named, std::size_t placeCount) {
    const std::size_t count = places.size();
    bool unnamedInOrder = true;
    for (std::size_t i = 0, last = 0, seen = 0; i < count && unnamedInOrder; ++i) {
        if (named[i]) continue;
        unnamedInOrder = seen++ == 0 || places[i] > last;
        last = places[i];
    }
    // A heavy row weighs more than all the light ones together: in order, each unnamed row is
    // heavy, so the heaviest run holds every one of them; otherwise each row is, so length comes
    // first and not being named second.
    const std::uint64_t heavy = count + 1;
    const auto weight = [&](std::size_t i) -> std::uint64_t {
        if (unnamedInOrder) return named[i] ? 1 : heavy;
        return heavy + (named[i] ? 0 : 1);
    };
    CPrefixMax best(placeCount);
    std::vector<int> before(count, -1);
    CPrefixMax::Best longest;
    for (std::size_t i = 0; i < count; ++i) {
        const CPrefixMax::Best below = best.below(places[i]);
        const CPrefixMax::Best here{below.weight + weight(i), static_cast<int>(i)};
        before[i] = below.entry;
        best.raise(places[i], here);
        if (here.weight > longest.weight) longest = here;
    }
    std::vector<bool> stays(count, false);
    for (int i = longest.entry; i >= 0; i = before[static_cast<std::size_t>(i)]) {
        stays[static_cast<std::size_t>(i)] = true;
    }
    return stays;
}

// Removes rows from the last to the first, so that the rows still to go keep their numbers;
// neighbouring removals go as one.
class CRemovals {
public:
    explicit CRemovals(CLiveList::IRows& rows) : m_rows(rows) {}
    ~CRemovals() { flush(); }

    void drop(int row) {
        if (m_count > 0 && row + 1 != m_first) flush();
        m_first = row;
        ++m_count;
    }

private:
    void flush() {
        if (m_count > 0) m_rows.DropRows(m_first, m_count);
        m_count = 0;
    }

    CLiveList::IRows& m_rows;
    int m_first = 0;
    int m_count = 0;
};

// Puts rows in at ascending places; rows for neighbouring places go as one block.
class CInsertions {
public:
    explicit CInsertions(CLiveList::IRows& rows) : m_rows(rows) {}
    ~CInsertions() { flush(); }

    // The row at the next place, or, for null, a row that stays there.
    void put(void* row) {
        if (row) {
            if (m_block.empty()) m_first = m_next;
            m_block.push_back(row);
            return;
        }
        flush();
        ++m_next;
    }

private:
    void flush() {
        if (m_block.empty()) return;
        m_rows.PutRows(m_first, m_block);
        m_next = m_first + static_cast<int>(m_block.size());
        m_block.clear();
    }

    CLiveList::IRows& m_rows;
    std::vector<void*> m_block;
    int m_first = 0;
    int m_next = 0;
};

}  // namespace

CLiveList::IRows::~IRows() = default;

void CLiveList::IRows::Reconciled(std::vector<Member>&, int) {}

void CLiveList::IRows::NameMember(Member&) {}

bool CLiveList::IRows::MovesRows() const {
    return false;
}

void CLiveList::IRows::MoveRow(int, int) {}

CLiveList::CLiveList(QObject& owner, IRows& rows) : m_owner(owner), m_rows(rows) {}

CLiveList::~CLiveList() = default;

void CLiveList::Added(const std::string& key) {
    note({key, Hint::Added, nullptr});
}

void CLiveList::Added(std::function<std::string()> name) {
    note({std::string(), Hint::Added, std::move(name)});
}

void CLiveList::Removed(const std::string& key) {
    note({key, Hint::Removed, nullptr});
}

void CLiveList::Moved(const std::string& key) {
    note({key, Hint::Moved, nullptr});
}

void CLiveList::note(Note note) {
    m_hints.push_back(std::move(note));
    schedule();
}

void CLiveList::name(std::vector<Note>& notes) {
    for (Note& note : notes) {
        if (!note.name) continue;
        note.key = note.name();
        note.name = nullptr;
    }
}

void CLiveList::Arrived() {
    // Never below none: an event may reach the slot that the observer did not count (a signal
    // emitted by others); counting is a shortcut, the queued reconcile the guarantee.
    int inFlight = m_inFlight.fetch_sub(1, std::memory_order_relaxed) - 1;
    while (inFlight < 0 &&
           !m_inFlight.compare_exchange_weak(inFlight, 0, std::memory_order_relaxed)) {
    }
    if (inFlight <= 0) reconcileHints();
}

void CLiveList::schedule() {
    if (m_scheduled || m_held) return;
    m_scheduled = true;
    // Behind the events already waiting, so that a burst of them is reconciled once.
    QMetaObject::invokeMethod(
        &m_owner,
        [this] {
            m_scheduled = false;
            reconcileHints();
        },
        Qt::QueuedConnection);
}

void CLiveList::reconcileHints() {
    if (!m_hints.empty()) Reconcile();
}

void CLiveList::Reconcile() {
    if (m_held) return;
    if (m_reconciling) {
        // A layer that calls back within a read: this reconcile's read may predate the change.
        schedule();
        return;
    }
    m_reconciling = true;
    std::vector<Note> notes;
    notes.swap(m_hints);
    std::vector<Member> members;
    std::vector<Member> after;
    int built = 0;
    if (m_rows.ListMembers(members)) {
        built = follow(members, notes, after, true);
    } else {
        // Without a list, every event's GUID is needed for the replay.
        name(notes);
        if (replay(notes, members)) {
            built = follow(members, notes, after, false);
        } else {
            after = std::move(m_rows.ShownMembers());
        }
    }
    m_reconciling = false;
    m_rows.Reconciled(after, built);
}

const std::string& CLiveList::keyOf(Member& member) {
    if (member.key.empty()) m_rows.NameMember(member);
    return member.key;
}

int CLiveList::follow(std::vector<Member>& listed, std::vector<Note>& notes,
                      std::vector<Member>& after, bool fromList) {
    // GUIDs that may have come back as new objects, and every GUID an event named; the notes
    // whose GUID a layer call tells are named only once a row's GUID needs the check.
    std::unordered_set<std::string_view> recheck;
    std::unordered_set<std::string_view> named;
    const auto gather = [&] {
        for (const Note& note : notes) {
            if (note.hint == Hint::Added || note.hint == Hint::Removed) recheck.insert(note.key);
            if (!note.key.empty()) named.insert(note.key);
        }
    };
    bool unnamed = std::any_of(notes.begin(), notes.end(), [](const Note& n) { return !!n.name; });
    gather();
    std::vector<Member>& shown = m_rows.ShownMembers();
    const std::size_t rows = shown.size();
    const std::size_t places = listed.size();
    std::vector<std::size_t> placeOfRow(rows, npos);  // npos: the row goes
    std::vector<int> rowOfPlace(places, -1);
    const auto claim = [&](std::size_t row, std::size_t place) {
        placeOfRow[row] = place;
        rowOfPlace[place] = static_cast<int>(row);
    };

    // A row that holds the very object the layer lists is that member's, GUIDs unread. Rows and
    // members are walked side by side: the long runs that a burst leaves in order cost a compare
    // each, and only what stands apart waits in a table for its match.
    {
        std::unordered_map<const void*, std::size_t> waitingRows;
        std::unordered_map<const void*, std::size_t> waitingPlaces;
        const auto rowAside = [&](std::size_t row) {
            const auto found = waitingPlaces.find(shown[row].identity);
            if (found == waitingPlaces.end()) {
                waitingRows.emplace(shown[row].identity, row);
                return;
            }
            claim(row, found->second);
            waitingPlaces.erase(found);
        };
        const auto placeAside = [&](std::size_t place) {
            const auto found = waitingRows.find(listed[place].identity);
            if (found == waitingRows.end()) {
                waitingPlaces.emplace(listed[place].identity, place);
                return;
            }
            claim(found->second, place);
            waitingRows.erase(found);
        };
        std::size_t row = 0;
        std::size_t place = 0;
        while (row < rows || place < places) {
            if (row < rows && !shown[row].identity) {
                ++row;
            } else if (place < places && !listed[place].identity) {
                ++place;
            } else if (row == rows) {
                placeAside(place++);
            } else if (place == places) {
                rowAside(row++);
            } else if (shown[row].identity == listed[place].identity) {
                claim(row++, place++);
            } else if (waitingRows.count(listed[place].identity) != 0) {
                placeAside(place++);
            } else if (waitingPlaces.count(shown[row].identity) != 0) {
                rowAside(row++);
            } else {
                rowAside(row++);
                placeAside(place++);
            }
        }
    }
    const std::size_t unmatched =
        static_cast<std::size_t>(std::count(placeOfRow.begin(), placeOfRow.end(), npos));
    // The other rows by GUID, among the members left; a GUID that may have come back keeps its
    // row only while the layer's object is the row's.
    if (unmatched > 0) {
        std::unordered_map<std::string_view, std::size_t> placeOf;
        for (std::size_t place = 0; place < places; ++place) {
            if (rowOfPlace[place] >= 0) continue;
            const std::string& key = keyOf(listed[place]);
            if (!key.empty()) placeOf.emplace(key, place);
        }
        for (std::size_t row = 0; row < rows; ++row) {
            const Member& member = shown[row];
            if (placeOfRow[row] != npos || member.key.empty()) continue;
            const auto found = placeOf.find(member.key);
            if (found == placeOf.end() || rowOfPlace[found->second] >= 0) continue;
            if (member.identity && unnamed) {
                unnamed = false;
                name(notes);
                gather();
            }
            if (member.identity && recheck.count(member.key) != 0) {
                const void* now = listed[found->second].identity;
                if (!now) now = m_rows.FindMember(member.key).identity;
                if (now && now != member.identity) continue;
            }
            claim(row, found->second);
        }
    }
    // Each GUID counts once, where the layer lists it first; a member without one not at all.
    // Where every member has its row already (a burst of moves) that holds as it is, and so it
    // does for a replay, which leaves each GUID once.
    std::vector<bool> counted(places, true);
    if (fromList && std::find(rowOfPlace.begin(), rowOfPlace.end(), -1) != rowOfPlace.end()) {
        std::unordered_set<std::string_view> seen;
        for (std::size_t place = 0; place < places; ++place) {
            const std::string& key = keyOf(listed[place]);
            if (!key.empty() && seen.insert(key).second) continue;
            counted[place] = false;
            if (rowOfPlace[place] >= 0)
                placeOfRow[static_cast<std::size_t>(rowOfPlace[place])] = npos;
            rowOfPlace[place] = -1;
        }
    }

    std::vector<std::size_t> keptPlaces;
    std::vector<std::size_t> keptRows;
    keptPlaces.reserve(rows);
    keptRows.reserve(rows);
    for (std::size_t row = 0; row < rows; ++row) {
        if (placeOfRow[row] == npos) continue;
        keptPlaces.push_back(placeOfRow[row]);
        keptRows.push_back(row);
    }
    // Rows already in the layer's order all stay, whatever the events said; otherwise which of
    // them an event named decides which move.
    std::vector<bool> staysKept(keptRows.size(), true);
    if (!std::is_sorted(keptPlaces.begin(), keptPlaces.end())) {
        std::vector<bool> keptNamed(keptRows.size(), false);
        if (!named.empty()) {
            for (std::size_t i = 0; i < keptRows.size(); ++i) {
                keptNamed[i] = named.count(shown[keptRows[i]].key) != 0;
            }
        }
        staysKept = rowsThatStay(keptPlaces, keptNamed, places);
    }
    std::vector<bool> stays(rows, false);
    for (std::size_t row = 0, kept = 0; row < rows; ++row) {
        if (placeOfRow[row] != npos) stays[row] = staysKept[kept++];
    }

    // Out first, from the last row up: what left the layer.
    {
        CRemovals removals(m_rows);
        for (std::size_t row = rows; row-- > 0;) {
            if (placeOfRow[row] == npos) removals.drop(static_cast<int>(row));
        }
    }
    // Then the rows that move, among the rows that stay (the kept ones, now one after the other):
    // put in the layer's order where they stand when the rows can do so, else taken out, from the
    // last up, to be put back below.
    std::vector<void*> taken(rows, nullptr);
    const std::size_t kept = keptRows.size();
    std::vector<bool> moves(kept, false);
    for (std::size_t i = 0; i < kept; ++i) moves[i] = !stays[keptRows[i]];
    if (std::find(moves.begin(), moves.end(), true) != moves.end()) {
        if (m_rows.MovesRows()) {
            moveInPlace(moves, keptPlaces);
            std::fill(stays.begin(), stays.end(), true);
        } else {
            for (std::size_t i = kept; i-- > 0;) {
                if (moves[i]) taken[keptRows[i]] = m_rows.TakeRow(static_cast<int>(i));
            }
        }
    }
    // Then in, in the layer's order: every place up to one holds its member already, so each row
    // goes in right where its place is.
    int built = 0;
    after.reserve(places);
    CInsertions insertions(m_rows);
    for (std::size_t place = 0; place < places; ++place) {
        if (!counted[place]) continue;
        const int at = rowOfPlace[place];
        if (at < 0) {
            if (void* made = m_rows.BuildRow(listed[place], fromList ? place : npos)) {
                insertions.put(made);
                after.push_back(std::move(listed[place]));
                after.back().object.reset();
                ++built;
            }
            continue;
        }
        const auto row = static_cast<std::size_t>(at);
        if (!stays[row] && !taken[row]) continue;
        insertions.put(stays[row] ? nullptr : taken[row]);
        after.push_back(std::move(shown[row]));
    }
    return built;
}

void CLiveList::moveInPlace(const std::vector<bool>& moves,
                            const std::vector<std::size_t>& places) {
    // Each row that moves goes right after the row the layer has before it, taken in the layer's
    // order: the rows that stay are in that order already, so every row ends next to its
    // predecessor and the whole list in order, in one move per row that moves.
    //
    // Where each row stands meanwhile, without a walk of the rows per move: every row that has
    // not moved is a slot of its own, at its first row (slot 0, before them, stands for the top).
    // A row that moves joins the slot of its predecessor, as the next of a run that follows that
    // slot's row, and leaves its own slot empty; its predecessor is always the last of its run.
    // A row then stands after every row of the slots before its own and after those before it
    // in its slot: running sums of the slots' sizes give it in O(log n).
    const std::size_t count = moves.size();
    // The places are distinct, each below the layer's count: the rows in the layer's order
    // without a sort.
    std::vector<std::size_t> rowAt(
        places.empty() ? 0 : *std::max_element(places.begin(), places.end()) + 1, npos);
    for (std::size_t i = 0; i < count; ++i) rowAt[places[i]] = i;
    std::vector<std::size_t> byPlace;
    byPlace.reserve(count);
    for (const std::size_t row : rowAt) {
        if (row != npos) byPlace.push_back(row);
    }
    std::vector<int> sums(count + 2, 0);  // running sums over the slots' sizes
    const auto grow = [&](std::size_t slot, int delta) {
        for (std::size_t i = slot + 1; i < sums.size(); i += i & (~i + 1)) sums[i] += delta;
    };
    const auto before = [&](std::size_t slot) {
        int sum = 0;
        for (std::size_t i = slot; i > 0; i -= i & (~i + 1)) sum += sums[i];
        return sum;
    };
    // Every slot holds one row at first (the top counts as one): each sum covers as many slots as
    // its index's lowest bit says.
    for (std::size_t i = 1; i < sums.size(); ++i) sums[i] = static_cast<int>(i & (~i + 1));
    std::vector<std::size_t> slotOf(count);
    std::vector<int> inSlot(count, 0);  // 0: the slot's own row
    for (std::size_t row = 0; row < count; ++row) slotOf[row] = row + 1;
    const auto at = [&](std::size_t slot, int in) { return before(slot) + in - 1; };
    std::size_t predecessorSlot = 0;
    int predecessorIn = 0;
    for (std::size_t rank = 0; rank < count; ++rank) {
        const std::size_t row = byPlace[rank];
        if (moves[row]) {
            const int from = at(slotOf[row], inSlot[row]);
            const int destination = at(predecessorSlot, predecessorIn) + 1;
            if (destination != from) {
                m_rows.MoveRow(from, destination);
                grow(slotOf[row], -1);
                grow(predecessorSlot, 1);
                slotOf[row] = predecessorSlot;
                inSlot[row] = predecessorIn + 1;
            }
        }
        predecessorSlot = slotOf[row];
        predecessorIn = inSlot[row];
    }
}

bool CLiveList::replay(const std::vector<Note>& notes, std::vector<Member>& members) {
    const bool named = std::any_of(notes.begin(), notes.end(), [](const Note& note) {
        return !note.key.empty() && (note.hint == Hint::Added || note.hint == Hint::Removed);
    });
    if (!named) return false;
    // The rows as they stand, then each member added, in turn; a member taken out or added again
    // leaves its entry behind, dead.
    struct Entry {
        Member member;
        bool live;
    };
    const std::vector<Member>& shown = m_rows.ShownMembers();
    std::vector<Entry> entries;
    entries.reserve(shown.size() + notes.size());
    std::unordered_map<std::string, std::size_t> live;
    for (const Member& row : shown) {
        const bool first = !row.key.empty() && live.emplace(row.key, entries.size()).second;
        entries.push_back({{row.key, row.identity, nullptr}, first});
    }
    std::unordered_map<std::string, Member> now;  // each GUID looked up once
    for (const Note& note : notes) {
        if (note.key.empty() || (note.hint != Hint::Added && note.hint != Hint::Removed)) continue;
        const auto shownAt = live.find(note.key);
        if (note.hint == Hint::Added) {
            auto found = now.find(note.key);
            if (found == now.end())
                found = now.emplace(note.key, m_rows.FindMember(note.key)).first;
            if (found->second.key.empty()) continue;
            if (shownAt != live.end()) entries[shownAt->second].live = false;
            live[note.key] = entries.size();
            entries.push_back({found->second, true});
        } else if (shownAt != live.end()) {
            entries[shownAt->second].live = false;
            live.erase(shownAt);
        }
    }
    members.clear();
    for (Entry& entry : entries) {
        if (entry.live) members.push_back(std::move(entry.member));
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Rows of an item model

CItemListRows::CItemListRows(QStandardItemModel& model) : order(model, *this), m_model(model) {
    const auto forget = [this] {
        if (!m_removing) m_items.clear();
    };
    m_rowsLeaving = QObject::connect(&m_model, &QAbstractItemModel::rowsAboutToBeRemoved, &m_model,
                                     [forget](const QModelIndex& parent, int, int) {
                                         if (!parent.isValid()) forget();
                                     });
    m_reset =
        QObject::connect(&m_model, &QAbstractItemModel::modelAboutToBeReset, &m_model, forget);
}

CItemListRows::~CItemListRows() {
    QObject::disconnect(m_rowsLeaving);
    QObject::disconnect(m_reset);
}

std::vector<CLiveList::Member>& CItemListRows::ShownMembers() {
    m_first = FirstRow();
    const int first = m_first;
    const auto rows = static_cast<std::size_t>(std::max(0, m_model.rowCount() - first));
    m_items.resize(rows, nullptr);
    m_members.resize(rows);
    for (std::size_t row = 0; row < rows; ++row) {
        QStandardItem* item = m_model.item(first + static_cast<int>(row));
        if (item == m_items[row]) continue;
        m_items[row] = item;
        m_members[row] = CLiveList::Member();
        if (item) RowMember(*item, m_members[row]);
    }
    return m_members;
}

bool CItemListRows::KeyUnder(QStandardItem& item, int role, CLiveList::Member& member) {
    const QVariant key = item.data(role);
    if (!key.isValid()) return false;
    member.key = key.toString().toStdString();
    return true;
}

void CItemListRows::Reconciled(std::vector<CLiveList::Member>& shown, int) {
    const int first = m_first;
    const auto rows = static_cast<std::size_t>(std::max(0, m_model.rowCount() - first));
    m_members = std::move(shown);
    m_items.assign(rows, nullptr);
    // Rows that others changed within the reconcile are read again next time.
    if (m_members.size() != rows) {
        m_members.assign(rows, CLiveList::Member());
        return;
    }
    for (std::size_t row = 0; row < rows; ++row) {
        m_items[row] = m_model.item(first + static_cast<int>(row));
    }
}

void* CItemListRows::TakeRow(int row) {
    m_removing = true;
    QStandardItem* item = m_model.invisibleRootItem()->takeRow(m_first + row).value(0);
    m_removing = false;
    return item;
}

void* CItemListRows::BuildRow(const CLiveList::Member& member, std::size_t listed) {
    return BuildItem(member, listed);
}

void CItemListRows::DropRows(int row, int count) {
    m_removing = true;
    m_model.removeRows(m_first + row, count);
    m_removing = false;
}

void CItemListRows::PutRows(int row, const std::vector<void*>& rows) {
    QList<QStandardItem*> items;
    items.reserve(static_cast<int>(rows.size()));
    for (void* item : rows) items.append(static_cast<QStandardItem*>(item));
    m_model.invisibleRootItem()->insertRows(m_first + row, items);
}

namespace {

// What a move of an item model's row needs of the model's own bookkeeping: the announcement.
struct CModelAccess : QAbstractItemModel {
    static bool BeginMove(QAbstractItemModel& model, int from, int destination) {
        return (model.*&CModelAccess::beginMoveRows)(QModelIndex(), from, from, QModelIndex(),
                                                     destination);
    }
    static void EndMove(QAbstractItemModel& model) { (model.*&CModelAccess::endMoveRows)(); }
};

// And of the item that holds the rows: its children, one row after the other, each row its
// columns' items, and the place each child last knew it had.
struct CItemAccess : QStandardItem {
    static QStandardItemPrivate& Of(const QStandardItem& item) {
        return *(item.*&CItemAccess::d_ptr);
    }
};

}  // namespace

namespace {

// Whether the Qt in the process lays out an item's children as the Qt this was compiled against,
// which only the same release promises; asked once, on the first move.
bool SameQtLayout() {
    static const bool same = qstrcmp(qVersion(), QT_VERSION_STR) == 0;
    return same;
}

std::atomic<bool> g_inPlaceAllowed{true};

}  // namespace

bool CItemListRows::MovesInPlace() {
    return g_inPlaceAllowed.load(std::memory_order_relaxed) && SameQtLayout();
}

void CItemListRows::AllowInPlaceMoves(bool allowed) {
    g_inPlaceAllowed.store(allowed, std::memory_order_relaxed);
}

bool CItemListRows::MovesRows() const {
    return MovesInPlace();
}

void CItemListRows::MoveRow(int from, int destination) {
    // Announced as the move it is, so that views and the models that show this one keep what
    // they hold of the row and of everything under it; the move's end shifts the persistent
    // indexes of the top level as Qt does for any move, and those under the row need nothing,
    // since an index names the item it lies under. The model has no move of its own, and taking
    // the row out and back in would announce a removal and an insertion, which drop what views
    // hold, to every receiver of the model's signals. So the row's items are moved among the
    // root's children in place, between the move's announcements and nothing else: the model's
    // signals are never held, and an emission of the layer's threads may come at any moment.
    const int row = m_first + from;
    const int to = m_first + destination;
    if (!CModelAccess::BeginMove(m_model, row, to)) return;
    QStandardItemPrivate& root = CItemAccess::Of(*m_model.invisibleRootItem());
    const int columns = root.columns;
    QStandardItem** items = root.children.data();
    if (to > row) {
        std::rotate(items + row * columns, items + (row + 1) * columns, items + to * columns);
    } else {
        std::rotate(items + to * columns, items + row * columns, items + (row + 1) * columns);
    }
    // The place each child last knew is a hint that Qt checks on every use and looks around
    // from when it is stale, as after its own removals and insertions: only the moved row's
    // items learn theirs, and the rows it passed are not walked.
    const int at = to > row ? to - 1 : to;
    for (int i = at * columns; i < (at + 1) * columns; ++i) {
        if (items[i]) CItemAccess::Of(*items[i]).lastKnownIndex = i;
    }
    CModelAccess::EndMove(m_model);
}

// ---------------------------------------------------------------------------------------------
// Rows of a composite

CSubModelRows::CSubModelRows(QuorixGUIToolkit::CCombination_Model& model)
    : order(model, *this), m_model(model) {}

std::vector<CLiveList::Member>& CSubModelRows::ShownMembers() {
    QVector<QAbstractItemModel*> models;
    m_model.GetAllModels(models);
    m_members.clear();
    m_shown.clear();
    m_first = -1;
    for (int i = 0; i < models.size(); ++i) {
        CLiveList::Member member;
        if (!ModelMember(*models[i], member)) continue;
        if (m_first < 0) m_first = i;
        m_shown.push_back(models[i]);
        m_members.push_back(std::move(member));
    }
    if (m_first < 0) m_first = 0;
    return m_members;
}

void* CSubModelRows::TakeRow(int row) {
    QAbstractItemModel* model = m_shown[static_cast<std::size_t>(row)];
    m_shown.erase(m_shown.begin() + row);
    m_model.RemoveModel(model);
    return model;
}

void* CSubModelRows::BuildRow(const CLiveList::Member& member, std::size_t listed) {
    return BuildModel(member, listed);
}

void CSubModelRows::DropRows(int row, int count) {
    for (int i = row + count; i-- > row;) {
        QAbstractItemModel* model = m_shown[static_cast<std::size_t>(i)];
        m_shown.erase(m_shown.begin() + i);
        m_model.DeleteModel(model);
    }
}

bool CSubModelRows::MovesRows() const {
    return true;
}

void CSubModelRows::MoveRow(int from, int destination) {
    QAbstractItemModel* model = m_shown[static_cast<std::size_t>(from)];
    m_model.MoveModel(model, m_first + destination);
    m_shown.erase(m_shown.begin() + from);
    m_shown.insert(m_shown.begin() + (destination > from ? destination - 1 : destination), model);
}

void CSubModelRows::PutRows(int row, const std::vector<void*>& rows) {
    for (void* entry : rows) {
        auto* model = static_cast<QAbstractItemModel*>(entry);
        m_model.InsertModel(m_first + row, model);
        m_shown.insert(m_shown.begin() + row, model);
        ++row;
    }
}

}  // namespace Kovrel
