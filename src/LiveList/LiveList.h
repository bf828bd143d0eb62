#pragma once

// The one rule by which every live list of the device, logic, media-group and organization trees
// follows the logical layer (the devices of the device tree and each device's resources of every
// kind, areas, the elements and tasks of an area, analyze channels, rules, media groups and their
// elements, organizations and persons).
//
// The layer's current members, in its current order, are the truth; an event is only a hint that
// they changed. Events reach the GUI thread late: by then the layer may have changed again, or a
// list filled meanwhile may hold the event's effect already. So no event is replayed, and no
// position an event carries is ever used as an index. Instead the list model tells the rule what
// each event names, and the list is reconciled once the events in flight are in: the observer
// counts each event it emits (Raised), the slot each one it receives (Arrived), and the slot of
// the last one reconciles. The first hint also queues a reconcile behind the events waiting, so a
// layer that never pauses still sees its list follow once per turn of the event loop. A
// reconcile reads the layer's members once and brings the rows to them with the fewest row
// changes:
//
// - the rows of members that left are removed;
// - the rows of members that joined are built;
// - of the rows that stay, those that no event named since the last reconcile keep their place
//   whenever they stand in the layer's order among themselves, as they do when the events tell
//   all that changed: then only named rows move, as few of them as the order needs. Where they
//   do not (a listing that raced its events, an order changed behind them), the longest run
//   already in the layer's order keeps its place, and among runs as long the one with the most
//   rows that no event named. Each other row moves to where the layer has it, the row with all
//   it holds.
//
// The rows that leave go first, as removals, and the rows that join come last, as insertions.
// Where the rows can move in place (MovesRows), each row that moves is one announced move
// (MoveRow), straight to its place; otherwise it is taken out and put back: one removal and one
// insertion.
//
// A view keeps the selection and expansion of every row, whichever way the rows move: both kinds
// of rows move in place, with Qt's move announcements, which carry along every persistent index
// on the row and under it. An item model's row (CItemListRows) moves among the model's items, a
// composite's sub-model (CSubModelRows) by the composite's own move, as one block of rows.
//
// No lock is shared with the layer's threads. A move announces nothing but the move, and no list
// ever holds its model's signals, so an event the layer emits while rows move reaches the list's
// slot and every receiver a host connected, whatever its connection type, and a host's slot that
// waits for the GUI thread waits for no lock of the list's. One wait is left, by design: the
// model's destruction waits for an emission of its own in progress on the layer's thread (its
// observer leaves the layer synchronously), so a host must not destroy the model on the GUI
// thread while a slot connected with Qt::BlockingQueuedConnection, or one that waits for the GUI
// thread, to such a signal may run.
//
// A GUID that an event says joined or left may have come back since as a new object of the layer:
// its row is rebuilt when the layer's object is not the one the row holds.
//
// Where the layer cannot list the members, or offers no list on the GUI thread (the top-level
// organizations, persons), the hints are replayed in order onto the rows as they stand, as such a
// layer appends: a removal takes the member out, an addition puts the object the layer holds now
// last (none when it has gone again: its removal is on its way). The rows are then brought to
// that order as above. Once the events stop, the rows are in the layer's order; between bursts
// they show the layer as of the last event delivered, never a later object out of turn.
//
// Cost of a reconcile over a list of n rows whose layer lists m members: one read of the layer,
// O((n + m) log m) for the lookups and the rows that stay (a lookup of each row's GUID among the
// named ones only when the rows are out of the layer's order), and the row changes themselves:
// for each row that moves, O(log n) to find where it stands, the rows it passes, and Qt's own
// bookkeeping of the move, a walk of the persistent indexes of the model and of each composite
// that shows it. A burst of k events costs k hints and one reconcile, never a read of the layer
// per event. Belongs to the model's thread.

#include <QObject>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAbstractItemModel;
class QStandardItem;
class QStandardItemModel;

namespace QuorixGUIToolkit {
class CCombination_Model;
}  // namespace QuorixGUIToolkit

namespace Kovrel {

class CLiveList {
public:
    // A member of the list: its GUID, the identity of the layer's object where known (null when
    // not), and the object itself where the reading gives it, for building its row.
    struct Member {
        std::string key;
        const void* identity = nullptr;
        std::shared_ptr<void> object;
    };

    // What a list model lets the rule see and do. Rows are counted from the list's first member
    // row: a header row, an organization's person list and the like are not among them.
    class IRows {
    public:
        virtual ~IRows();
        // The layer's members, in its order. False when the layer cannot list them now. A member
        // may come without its GUID where the object gives it: the rule asks NameMember for it
        // only when it needs it, so that a list whose rows all hold the listed objects is
        // reconciled without a GUID read.
        virtual bool ListMembers(std::vector<Member>& members) = 0;
        virtual void NameMember(Member& member);
        // The member the layer holds under the GUID now; an empty key when it holds none.
        virtual Member FindMember(const std::string& key) = 0;
        // The member rows as they stand, in order: the GUID and the object each row shows. A row
        // holds its object, so that no other object can take its identity. The rule may move the
        // entries out; it hands the rows' members back to Reconciled.
        virtual std::vector<Member>& ShownMembers() = 0;
        // Rows pass through the rule as opaque pointers, each converted from the one type that
        // the model's rows have (CItemListRows and CSubModelRows do it).
        // Takes the row out, to be put back by PutRows; the row and all it holds stay.
        virtual void* TakeRow(int row) = 0;
        // Removes the rows for good.
        virtual void DropRows(int row, int count) = 0;
        // A new row for the member; `listed` is its place in the last ListMembers, or npos when it
        // was found by FindMember. Null when no row can be made; the member is then left out.
        virtual void* BuildRow(const Member& member, std::size_t listed) = 0;
        // Puts taken or built rows in, as one block from row on.
        virtual void PutRows(int row, const std::vector<void*>& rows) = 0;
        // True when the rows can move in place (MoveRow), each keeping all it holds and all
        // that views hold of it; false (by default) leaves the moves to TakeRow and PutRows.
        virtual bool MovesRows() const;
        // Once the rows that left are removed: moves the row at from to stand before the row
        // now at destination (one past the last for the end), announced as a move.
        virtual void MoveRow(int from, int destination);
        // After each reconcile: the member of every row as the rows now stand (each with its GUID
        // and, where known, its object's identity), and how many rows it built.
        virtual void Reconciled(std::vector<Member>& shown, int built);
    };

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Members named by the records a layer lists (by their strGUID), their objects unknown.
    template <class Record>
    static void Named(const std::vector<Record>& records, std::vector<Member>& members) {
        members.resize(records.size());
        for (std::size_t i = 0; i < records.size(); ++i) members[i].key = records[i].strGUID;
    }

    // Members held by the objects a layer lists, in its order, their GUIDs read only when asked.
    template <class Object>
    static void Held(std::vector<std::shared_ptr<Object>>& objects, std::vector<Member>& members) {
        members.resize(objects.size());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            members[i].identity = objects[i].get();
            members[i].object = std::move(objects[i]);
        }
    }

    // The member of the object the layer holds under key; an empty key when found is null.
    template <class Object>
    static Member Found(const std::string& key, std::shared_ptr<Object> found) {
        Member member;
        if (!found) return member;
        member.key = key;
        member.identity = found.get();
        member.object = std::move(found);
        return member;
    }

    // owner: the list model, on whose thread the queued reconcile runs and with which it goes.
    CLiveList(QObject& owner, IRows& rows);
    ~CLiveList();
    CLiveList(const CLiveList&) = delete;
    CLiveList& operator=(const CLiveList&) = delete;

    // On the layer's thread, just before the observer emits an event for the list's slot. No
    // lock goes with it: a list never holds the signals of its model, so an emission may come at
    // any moment, a row move included, and reaches every receiver a host connected.
    void Raised() { m_inFlight.fetch_add(1, std::memory_order_relaxed); }
    // What an event says happened to the member of that GUID.
    void Added(const std::string& key);
    void Removed(const std::string& key);
    void Moved(const std::string& key);
    // A member joined whose GUID only a layer call tells (name gives it, or an empty key when the
    // layer holds none). The call is made only when a reconcile needs the GUID: when the layer
    // cannot list its members, or a row's GUID stands in the list under another object. A layer
    // that lists its members then pays no call per event.
    void Added(std::function<std::string()> name);
    // In the slot, once for every event received, after its hints: the last event in flight
    // reconciles the list.
    void Arrived();

    // Brings the rows to the layer at once: the fill, and reconciles that cannot wait.
    void Reconcile();
    // While held, hints gather and no reconcile runs (a list rebuilt in the background); Release
    // lets the next reconcile run, and Clear forgets the hints gathered so far.
    void Hold() { m_held = true; }
    void Release() { m_held = false; }
    void Clear() { m_hints.clear(); }

private:
    enum class Hint { Added, Removed, Moved };
    struct Note {
        std::string key;
        Hint hint;
        std::function<std::string()> name;  // where the key is not known yet
    };

    void note(Note note);
    // Gives every note its key, asking the layer where it has none yet.
    static void name(std::vector<Note>& notes);
    void schedule();
    void reconcileHints();
    const std::string& keyOf(Member& member);
    // listed: the members are the layer's list (BuildRow is told their places), or a replay.
    int follow(std::vector<Member>& members, std::vector<Note>& notes, std::vector<Member>& after,
               bool listed);
    // The members the hints leave when replayed onto the rows, each GUID once; false when they
    // change nothing.
    bool replay(const std::vector<Note>& notes, std::vector<Member>& members);
    // Moves the kept rows that move (moves) to their places among the kept ones (places, rising
    // in the layer's order), one MoveRow each.
    void moveInPlace(const std::vector<bool>& moves, const std::vector<std::size_t>& places);

    QObject& m_owner;
    IRows& m_rows;
    std::vector<Note> m_hints;
    std::atomic<int> m_inFlight{0};  // events raised and not yet arrived
    bool m_scheduled = false;
    bool m_reconciling = false;
    bool m_held = false;
};

// The rows of a list model whose member rows are the items of one column of a QStandardItemModel,
// from a first row on (below a header row, when there is one).
//
// A row moves with its items, its children and every persistent index on it or under it,
// announced as a move of one row (see MoveRow). That move writes the root item's storage as the Qt
// this was compiled against lays it out; where the Qt in the process is another release, a row
// that moves is taken out and put back instead (one removal and one insertion), which drops what
// views hold of it but writes nothing of Qt's own.
//
// What each row shows is kept from one reconcile to the next, with the row's item: a list of
// thousands is then not read again item by item, only its column's item pointers; a row that
// other code inserted meanwhile (its item is not the one kept) is read anew, and every row once
// other code removed rows, since a new item may then stand where a freed one was.
class CItemListRows : public CLiveList::IRows {
public:
    ~CItemListRows() override;
    void* TakeRow(int row) final;
    void DropRows(int row, int count) final;
    void* BuildRow(const CLiveList::Member& member, std::size_t listed) final;
    void PutRows(int row, const std::vector<void*>& rows) final;
    bool MovesRows() const final;
    void MoveRow(int from, int destination) final;
    std::vector<CLiveList::Member>& ShownMembers() final;
    void Reconciled(std::vector<CLiveList::Member>& shown, int built) override;

    // Whether rows move in place in this process: the Qt it runs is the one compiled against, and
    // AllowInPlaceMoves has not turned it off (tests do, to take the other way).
    static bool MovesInPlace();
    static void AllowInPlaceMoves(bool allowed);

    CLiveList order;  // the model's list

protected:
    using Model = QStandardItemModel;
    explicit CItemListRows(QStandardItemModel& model);
    // The first member row of the model.
    virtual int FirstRow() const { return 0; }
    // The GUID and object the item shows; false for a row that is not a member's.
    virtual bool RowMember(QStandardItem& item, CLiveList::Member& member) const = 0;
    // RowMember for rows of Item, which hold their object (get gives it, or null): the object's
    // GUID and identity; for any other row, the text under the role.
    template <class Item, class Get>
    static bool ItemMember(QStandardItem& item, int role, CLiveList::Member& member, Get get) {
        auto* row = dynamic_cast<Item*>(&item);
        if (auto* object = row ? get(*row) : nullptr) {
            member.key = object->getGUID();
            member.identity = object;
            return true;
        }
        return KeyUnder(item, role, member);
    }
    static bool KeyUnder(QStandardItem& item, int role, CLiveList::Member& member);
    // BuildRow's item.
    virtual QStandardItem* BuildItem(const CLiveList::Member& member, std::size_t listed) = 0;

    QStandardItemModel& m_model;

private:
    std::vector<QStandardItem*> m_items;       // the member rows' items, as last seen
    std::vector<CLiveList::Member> m_members;  // and what each shows
    int m_first = 0;                           // FirstRow, as ShownMembers saw it
    bool m_removing = false;                   // the rows going are the rule's own
    QMetaObject::Connection m_rowsLeaving;
    QMetaObject::Connection m_reset;
};

// The rows of a composite whose members are some of its sub-models, one after the other; others
// (an organization's person list) may follow them.
class CSubModelRows : public CLiveList::IRows {
public:
    void* TakeRow(int row) final;
    void DropRows(int row, int count) override;
    void* BuildRow(const CLiveList::Member& member, std::size_t listed) final;
    void PutRows(int row, const std::vector<void*>& rows) final;
    bool MovesRows() const final;
    void MoveRow(int from, int destination) final;
    std::vector<CLiveList::Member>& ShownMembers() final;

    CLiveList order;  // the model's list

protected:
    using Model = QuorixGUIToolkit::CCombination_Model;
    explicit CSubModelRows(QuorixGUIToolkit::CCombination_Model& model);
    // The GUID and object of a sub-model; false for one that is not a member.
    virtual bool ModelMember(QAbstractItemModel& model, CLiveList::Member& member) const = 0;
    // ModelMember for sub-models of Node, each holding its object (get gives it, or null).
    template <class Node, class Get>
    static bool NodeMember(QAbstractItemModel& model, CLiveList::Member& member, Get get) {
        auto* node = qobject_cast<Node*>(&model);
        if (!node) return false;
        if (const auto object = get(*node)) {
            member.key = object->getGUID();
            member.identity = &*object;
        }
        return true;
    }
    // BuildRow's sub-model, with its parent set and its signals connected.
    virtual QAbstractItemModel* BuildModel(const CLiveList::Member& member, std::size_t listed) = 0;

    QuorixGUIToolkit::CCombination_Model& m_model;

private:
    std::vector<QAbstractItemModel*> m_shown;  // the member sub-models, as ShownMembers saw them
    std::vector<CLiveList::Member> m_members;  // and what each shows
    int m_first = 0;                           // the first one's place among the sub-models
};

// The members of a layer that hands out its objects (each with getGUID): Rows is CItemListRows or
// CSubModelRows, Object the layer's interface. The members come from List, one by GUID from Find;
// a GUID is read only when the rule asks for it.
template <class Rows, class Object>
class CObjectRows : public Rows {
public:
    bool ListMembers(std::vector<CLiveList::Member>& members) override {
        std::vector<std::shared_ptr<Object>> objects;
        if (!List(objects)) return false;
        CLiveList::Held(objects, members);
        return true;
    }
    void NameMember(CLiveList::Member& member) override {
        if (member.object) member.key = ObjectOf(member)->getGUID();
    }
    CLiveList::Member FindMember(const std::string& key) override {
        return CLiveList::Found(key, Find(key));
    }

protected:
    explicit CObjectRows(typename Rows::Model& model) : Rows(model) {}
    // The layer's objects of the list, in its order; false when it cannot list them (by default:
    // a list that names its members another way overrides ListMembers, or has no list to read).
    virtual bool List(std::vector<std::shared_ptr<Object>>&) { return false; }
    // The object the layer holds under the GUID now, or null.
    virtual std::shared_ptr<Object> Find(const std::string& key) = 0;
    static std::shared_ptr<Object> ObjectOf(const CLiveList::Member& member) {
        return std::static_pointer_cast<Object>(member.object);
    }
};

}  // namespace Kovrel
