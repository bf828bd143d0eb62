#include "QuorixGUIToolkit/Combination_Model.h"

#include <QPointer>
#include <algorithm>
#include <cstddef>

#include "QuorixGUIToolkit/StandardItemModel.h"

namespace QuorixGUIToolkit {

// Running sums of the sub-models' top-level row counts. Sizes change on every row insert or
// removal inside a sub-model (O(log n)); appending a sub-model, as building a tree does, is
// O(log n) too; inserting or removing one elsewhere rebuilds the sums (O(n)).
class CCombination_Model::Fenwick {
public:
    void reset(const std::vector<int>& sizes) {
        m_n = static_cast<int>(sizes.size());
        m_tree.assign(static_cast<size_t>(m_n) + 1, 0);
        m_total = 0;
        for (int i = 1; i <= m_n; ++i) {
            m_tree[i] += sizes[i - 1];
            m_total += sizes[i - 1];
            const int up = i + (i & -i);
            if (up <= m_n) m_tree[up] += m_tree[i];
        }
        m_step = 1;
        while (m_step * 2 <= m_n) m_step *= 2;
    }

    // Adds a slot at the end holding `size`.
    void append(int size) {
        ++m_n;
        // Node m_n covers the slots (m_n - lowbit(m_n), m_n]: its own size plus the nodes that
        // tile the rest of that range.
        int sum = size;
        const int low = m_n & -m_n;
        for (int i = m_n - 1; i > m_n - low; i -= i & -i) sum += m_tree[static_cast<size_t>(i)];
        m_tree.push_back(sum);
        m_total += size;
        if (m_step * 2 <= m_n) m_step = m_step == 0 ? 1 : m_step * 2;
    }

    void add(int slot, int delta) {
        for (int i = slot + 1; i <= m_n; i += i & -i) m_tree[i] += delta;
        m_total += delta;
    }

    // Sum of the sizes of the slots before `slot`.
    int prefix(int slot) const {
        int sum = 0;
        for (int i = slot; i > 0; i -= i & -i) sum += m_tree[i];
        return sum;
    }

    int total() const { return m_total; }

    // The slot that holds stacked row `row` (0 <= row < total) and the row within that slot.
    int find(int row, int* local) const {
        int pos = 0;
        int rest = row;
        for (int step = m_step; step > 0; step >>= 1) {
            const int next = pos + step;
            if (next <= m_n && m_tree[next] <= rest) {
                pos = next;
                rest -= m_tree[next];
            }
        }
        *local = rest;
        return pos;
    }

private:
    std::vector<int> m_tree{0};
    int m_n = 0;
    int m_total = 0;
    int m_step = 0;
};

// What an internal pointer names: the model and the source index whose children the composite
// index's row and column address. Two sentinels stand for the top level and the stacked level
// below the root's first row.
//
// Each node also remembers where its source parent sits (row, column and the node of the level
// above, null for a sub-model's top level), refreshed after every structural change. That is
// what answers parent() for a model destroyed elsewhere, which can no longer be asked, while
// its removal is announced up through nested composites.
struct CCombination_Model::Node {
    Entry* entry = nullptr;
    QPersistentModelIndex sourceParent;
    int row = -1;
    int column = -1;
    Node* up = nullptr;
};

namespace {

// The "done" signals that an entry connects while a change of their kind runs.
enum DoneKind {
    DoneInserted,
    DoneRemoved,
    DoneMoved,
    DoneLayout,
    DoneReset,
    DoneColumnsInserted,
    DoneColumnsRemoved,
    DoneColumnsMoved,
    kDoneKinds
};

}  // namespace

struct CCombination_Model::Entry {
    QAbstractItemModel* model = nullptr;
    bool isRoot = false;
    int position = -1;       // slot among the sub-models
    int rows = 0;            // top-level rows as last announced
    bool resetting = false;  // between the model's modelAboutToBeReset and modelReset
    bool dead = false;       // destroyed elsewhere; never asked anything again
    // Nodes are keyed by the source index they were made for; any structural change in the
    // model makes the keys stale, so the table is re-keyed from the persistent indices once the
    // change is through, and nodes whose source parent is gone are freed then.
    mutable bool dirty = false;
    mutable QHash<QModelIndex, Node*> nodes;
    mutable std::vector<std::unique_ptr<Node>> storage;
    std::vector<QMetaObject::Connection> connections;
    // A held composite tells this one of its changes itself and takes no connection.
    CCombination_Model* nested = nullptr;
    // Connected to every signal, not only to those that can bring rows to an empty model.
    bool allSignals = false;
    // The "done" half of a change is connected only while the change runs (see awaitDone).
    QMetaObject::Connection done[kDoneKinds];
    unsigned char doneDepth[kDoneKinds] = {};
};

struct CCombination_Model::Location {
    Entry* entry = nullptr;
    QModelIndex source;
};

// One forwarded begin* waiting for its end*. Sources pair their signals strictly, so a stack
// keeps each decision taken at the "about to" signal for the "done" signal.
struct CCombination_Model::Pending {
    enum Kind { Insert, Remove, Move, Reset, Ignore };
    Kind kind = Ignore;
    Entry* entry = nullptr;
};

struct CCombination_Model::LayoutState {
    Entry* entry = nullptr;
    bool ignored = false;
    QList<QPersistentModelIndex> parents;
    QAbstractItemModel::LayoutChangeHint hint = QAbstractItemModel::NoLayoutChangeHint;
    QModelIndexList proxy;
    QList<QPersistentModelIndex> source;
};

namespace {

// Whether `target` is reachable from `model` through nested composites; adding such a model
// would make the tree its own descendant.
bool Reaches(const QAbstractItemModel* model, const QAbstractItemModel* target) {
    if (model == target) return true;
    const auto* composite = qobject_cast<const CCombination_Model*>(model);
    if (!composite) return false;
    QVector<QAbstractItemModel*> subs;
    composite->GetAllModels(subs);
    for (const QAbstractItemModel* sub : subs) {
        if (Reaches(sub, target)) return true;
    }
    return false;
}

}  // namespace

CCombination_Model::CCombination_Model(QObject* parent)
    : QAbstractItemModel(parent),
      m_sizes(std::make_unique<Fenwick>()),
      m_top(std::make_unique<Node>()),
      m_anchor(std::make_unique<Node>()) {
    m_sizes->reset({});
    createRoot();
}

CCombination_Model::~CCombination_Model() {
    // The holders drop this model as one destroyed elsewhere, before any of it comes apart.
    const auto holders = std::move(m_holders);
    m_holders.clear();
    for (const auto& holder : holders) holder.first->onSubDestroyed(holder.second);
    disconnectEntry(m_rootEntry.get());
    std::vector<QPointer<QAbstractItemModel>> held;
    for (auto& entry : m_subs) {
        disconnectEntry(entry.get());
        clearNodes(entry.get());
        held.emplace_back(entry->model);
    }
    clearNodes(m_rootEntry.get());
    m_subs.clear();
    m_entries.clear();
    // A held model may own another held one; the guard skips what is already gone.
    for (const auto& model : held) {
        if (model) delete model.data();
    }
}

void CCombination_Model::createRoot() {
    m_rootModel = new CStandardItemModel(this);
    m_rootEntry = std::make_unique<Entry>();
    m_rootEntry->model = m_rootModel;
    m_rootEntry->isRoot = true;
    m_anchorRows = 0;
    m_entries.insert(m_rootModel, m_rootEntry.get());
    connectEntry(m_rootEntry.get());
}

QAbstractItemModel* CCombination_Model::GetRootModel() const {
    return m_rootModel;
}

bool CCombination_Model::AddModel(QAbstractItemModel* model) {
    return attach(static_cast<int>(m_subs.size()), model);
}

bool CCombination_Model::InsertModel(int position, QAbstractItemModel* model) {
    return attach(position, model);
}

bool CCombination_Model::RemoveModel(QAbstractItemModel* model) {
    return detach(model);
}

bool CCombination_Model::MoveModel(QAbstractItemModel* model, int position) {
    Entry* entry = m_entries.value(model, nullptr);
    if (!entry || entry->isRoot) return false;
    const int from = entry->position;
    position = std::clamp(position, 0, static_cast<int>(m_subs.size()));
    if (position == from || position == from + 1) return true;
    // The block of its rows goes before the rows of the sub-model now at position; a sub-model
    // without rows moves unannounced. Within a reset nothing is announced either.
    const int rows = entry->rows;
    bool announced = false;
    bool reset = false;
    if (rows > 0 && m_resetDepth == 0) {
        const int first = firstRowOf(entry);
        const int destination = stackBase() + m_sizes->prefix(position);
        announced =
            beginMoveRows(stackParent(), first, first + rows - 1, stackParent(), destination);
        // Refused only for a place within the block itself, which is ruled out above.
        reset = !announced;
        if (reset) beginOwnReset();
    }
    std::unique_ptr<Entry> owned = std::move(m_subs[static_cast<size_t>(from)]);
    m_subs.erase(m_subs.begin() + from);
    m_subs.insert(m_subs.begin() + (position > from ? position - 1 : position), std::move(owned));
    renumber();
    if (announced) endMoveRows();
    if (reset) endOwnReset();
    return true;
}

bool CCombination_Model::DeleteModel(QAbstractItemModel* model) {
    if (!detach(model)) return false;
    delete model;
    return true;
}

bool CCombination_Model::DeleteAllModels() {
    if (m_subs.empty()) return true;
    for (auto& entry : m_subs) disconnectEntry(entry.get());
    const int total = m_sizes->total();
    if (total > 0) {
        const int first = stackBase();
        beginRemoveRows(stackParent(), first, first + total - 1);
    }
    std::vector<QPointer<QAbstractItemModel>> held;
    for (auto& entry : m_subs) {
        m_entries.remove(entry->model);
        held.emplace_back(entry->model);
    }
    std::vector<std::unique_ptr<Entry>> gone;
    gone.swap(m_subs);
    renumber();
    if (total > 0) endRemoveRows();
    for (auto& entry : gone) clearNodes(entry.get());
    gone.clear();
    for (const auto& model : held) {
        if (model) delete model.data();
    }
    return true;
}

void CCombination_Model::GetAllModels(QVector<QAbstractItemModel*>& models) const {
    models.clear();
    models.reserve(static_cast<int>(m_subs.size()));
    for (const auto& entry : m_subs) models.append(entry->model);
}

int CCombination_Model::GetModelCount() const {
    return static_cast<int>(m_subs.size());
}

void CCombination_Model::SetColumnCount(int count) {
    if (count < 0 || count == m_columnCount) return;
    if (count > m_columnCount) {
        insertColumns(m_columnCount, count - m_columnCount);
    } else {
        removeColumns(count, m_columnCount - count);
    }
}

bool CCombination_Model::attach(int position, QAbstractItemModel* model) {
    if (!model || m_entries.contains(model) || Reaches(model, this)) return false;
    position = std::clamp(position, 0, static_cast<int>(m_subs.size()));
    auto owned = std::make_unique<Entry>();
    Entry* entry = owned.get();
    entry->model = model;
    entry->rows = model->rowCount();
    const int first = stackBase() + m_sizes->prefix(position);
    if (entry->rows > 0) beginInsertRows(stackParent(), first, first + entry->rows - 1);
    const bool appended = position == static_cast<int>(m_subs.size());
    m_subs.insert(m_subs.begin() + position, std::move(owned));
    m_entries.insert(model, entry);
    if (appended) {
        entry->position = position;
        m_sizes->append(entry->rows);
    } else {
        renumber();
    }
    connectEntry(entry);
    if (entry->rows > 0) endInsertRows();
    return true;
}

bool CCombination_Model::detach(QAbstractItemModel* model) {
    Entry* entry = m_entries.value(model, nullptr);
    if (!entry || entry->isRoot) return false;
    disconnectEntry(entry);
    const int rows = entry->rows;
    const int first = firstRowOf(entry);
    if (rows > 0) beginRemoveRows(stackParent(), first, first + rows - 1);
    std::unique_ptr<Entry> owned = std::move(m_subs[static_cast<size_t>(entry->position)]);
    m_subs.erase(m_subs.begin() + entry->position);
    m_entries.remove(model);
    renumber();
    if (rows > 0) endRemoveRows();
    clearNodes(entry);
    return true;
}

void CCombination_Model::renumber() {
    std::vector<int> sizes;
    sizes.reserve(m_subs.size());
    for (size_t i = 0; i < m_subs.size(); ++i) {
        m_subs[i]->position = static_cast<int>(i);
        sizes.push_back(m_subs[i]->rows);
    }
    m_sizes->reset(sizes);
}

void CCombination_Model::syncRows(Entry* entry) {
    if (entry->dead) return;
    if (entry->isRoot) {
        entry->rows = m_rootModel->rowCount();
        const QModelIndex anchor = m_rootModel->index(0, 0);
        m_anchorRows = anchor.isValid() ? m_rootModel->rowCount(anchor) : 0;
        return;
    }
    setRows(entry, entry->resetting ? 0 : entry->model->rowCount());
}

void CCombination_Model::settle(Entry* entry) const {
    if (entry->dirty && !entry->dead) rebuildNodes(entry);
}

void CCombination_Model::setRows(Entry* entry, int rows) {
    if (rows == entry->rows) return;
    if (!entry->isRoot) m_sizes->add(entry->position, rows - entry->rows);
    entry->rows = rows;
}

void CCombination_Model::connectEntry(Entry* entry) {
    if (!entry->isRoot) {
        if (auto* nested = qobject_cast<CCombination_Model*>(entry->model)) {
            entry->nested = nested;
            nested->m_holders.emplace_back(this, entry);
            return;
        }
    }
    QAbstractItemModel* model = entry->model;
    auto& c = entry->connections;
    using M = QAbstractItemModel;
    // Every node of a large tree holds a few entries, many of them for lists that stay empty, so
    // an entry keeps only the "about to" half of each change connected: the "done" half is
    // connected when the change begins and let go when it is through. And an empty model is
    // followed only through what can bring it rows: an insertion, a reset, a layout change
    // (which a model breaking its contract may use to bring rows).
    constexpr std::size_t kEmptySignals = 4;
    constexpr std::size_t kRowSignals = 6;
    c.reserve(kEmptySignals + (entry->rows > 0 ? kRowSignals : 0));
    c.push_back(connect(model, &M::rowsAboutToBeInserted, this,
                        [this, entry](const QModelIndex& p, int first, int last) {
                            awaitDone(entry, DoneInserted, &M::rowsInserted, [this, entry] {
                                doneArrived(entry, DoneInserted);
                                endRowChange(entry);
                            });
                            beginRowChange(entry, p, first, last, false);
                        }));
    c.push_back(connect(
        model, &M::layoutAboutToBeChanged, this,
        [this, entry](const QList<QPersistentModelIndex>& parents, M::LayoutChangeHint hint) {
            awaitDone(entry, DoneLayout, &M::layoutChanged, [this, entry] {
                doneArrived(entry, DoneLayout);
                onLayoutChanged(entry);
            });
            onLayoutAboutToBeChanged(entry, parents, hint);
        }));
    c.push_back(connect(model, &M::modelAboutToBeReset, this, [this, entry] {
        awaitDone(entry, DoneReset, &M::modelReset, [this, entry] {
            doneArrived(entry, DoneReset);
            onModelReset(entry);
        });
        onModelAboutToBeReset(entry);
    }));
    if (entry->isRoot) {
        c.push_back(connect(model, &QObject::destroyed, this, [this] { onRootDestroyed(); }));
    } else {
        c.push_back(
            connect(model, &QObject::destroyed, this, [this, entry] { onSubDestroyed(entry); }));
    }
    if (entry->rows > 0) connectRowSignals(entry);
}

// The signals that only a model with rows sends: changed data, rows leaving or moving, and
// column changes (which move persistent indexes, so they are a layout change of ours).
void CCombination_Model::connectRowSignals(Entry* entry) {
    if (entry->allSignals || entry->nested || entry->dead) return;
    entry->allSignals = true;
    QAbstractItemModel* model = entry->model;
    auto& c = entry->connections;
    using M = QAbstractItemModel;
    c.push_back(
        connect(model, &M::dataChanged, this,
                [this, entry](const QModelIndex& tl, const QModelIndex& br,
                              const QVector<int>& roles) { onDataChanged(entry, tl, br, roles); }));
    c.push_back(connect(model, &M::rowsAboutToBeRemoved, this,
                        [this, entry](const QModelIndex& p, int first, int last) {
                            awaitDone(entry, DoneRemoved, &M::rowsRemoved, [this, entry] {
                                doneArrived(entry, DoneRemoved);
                                endRowChange(entry);
                            });
                            beginRowChange(entry, p, first, last, true);
                        }));
    c.push_back(connect(
        model, &M::rowsAboutToBeMoved, this,
        [this, entry](const QModelIndex& sp, int first, int last, const QModelIndex& dp, int row) {
            awaitDone(entry, DoneMoved, &M::rowsMoved, [this, entry] {
                doneArrived(entry, DoneMoved);
                endRowChange(entry);
            });
            onRowsAboutToBeMoved(entry, sp, first, last, dp, row);
        }));
    // Column changes move source persistent indexes: a layout change of ours.
    const auto columns = [this, entry](int kind, auto doneSignal) {
        return [this, entry, kind, doneSignal] {
            awaitDone(entry, kind, doneSignal, [this, entry, kind] {
                doneArrived(entry, kind);
                onLayoutChanged(entry);
            });
            onLayoutAboutToBeChanged(entry, {}, M::NoLayoutChangeHint);
        };
    };
    c.push_back(connect(model, &M::columnsAboutToBeInserted, this,
                        columns(DoneColumnsInserted, &M::columnsInserted)));
    c.push_back(connect(model, &M::columnsAboutToBeRemoved, this,
                        columns(DoneColumnsRemoved, &M::columnsRemoved)));
    c.push_back(connect(model, &M::columnsAboutToBeMoved, this,
                        columns(DoneColumnsMoved, &M::columnsMoved)));
}

// Connects the "done" signal of a change that begins, unless one of its kind already runs.
template <class Signal, class Slot>
void CCombination_Model::awaitDone(Entry* entry, int kind, Signal signal, Slot&& slot) {
    if (entry->doneDepth[kind]++ > 0) return;
    entry->done[kind] = connect(entry->model, signal, this, std::forward<Slot>(slot));
}

void CCombination_Model::doneArrived(Entry* entry, int kind) {
    if (entry->doneDepth[kind] == 0) return;
    if (--entry->doneDepth[kind] == 0) disconnect(entry->done[kind]);
}

void CCombination_Model::disconnectEntry(Entry* entry) {
    if (!entry) return;
    if (entry->nested) {
        auto& holders = entry->nested->m_holders;
        holders.erase(std::remove(holders.begin(), holders.end(), std::make_pair(this, entry)),
                      holders.end());
        entry->nested = nullptr;
    }
    for (const auto& connection : entry->connections) disconnect(connection);
    entry->connections.clear();
    entry->allSignals = false;
    for (int kind = 0; kind < kDoneKinds; ++kind) {
        if (entry->doneDepth[kind] > 0) disconnect(entry->done[kind]);
        entry->doneDepth[kind] = 0;
    }
}

// --- announcing ----------------------------------------------------------------------------

template <class Tell>
void CCombination_Model::tellHolders(Tell&& tell) {
    // As a signal would: not while this model's signals are blocked. A holder may let go of this
    // model while it is told; the index walk stays within what is left.
    if (m_holders.empty() || signalsBlocked()) return;
    for (std::size_t i = 0; i < m_holders.size(); ++i) {
        const auto holder = m_holders[i];
        tell(holder.first, holder.second);
    }
}

void CCombination_Model::beginInsertRows(const QModelIndex& parent, int first, int last) {
    QAbstractItemModel::beginInsertRows(parent, first, last);
    tellHolders([&](CCombination_Model* holder, Entry* entry) {
        holder->beginRowChange(entry, parent, first, last, false);
    });
}

void CCombination_Model::endInsertRows() {
    QAbstractItemModel::endInsertRows();
    tellHolders([](CCombination_Model* holder, Entry* entry) { holder->endRowChange(entry); });
}

void CCombination_Model::beginRemoveRows(const QModelIndex& parent, int first, int last) {
    QAbstractItemModel::beginRemoveRows(parent, first, last);
    tellHolders([&](CCombination_Model* holder, Entry* entry) {
        holder->beginRowChange(entry, parent, first, last, true);
    });
}

void CCombination_Model::endRemoveRows() {
    QAbstractItemModel::endRemoveRows();
    tellHolders([](CCombination_Model* holder, Entry* entry) { holder->endRowChange(entry); });
}

bool CCombination_Model::beginMoveRows(const QModelIndex& sourceParent, int sourceFirst,
                                       int sourceLast, const QModelIndex& destinationParent,
                                       int destinationRow) {
    if (!QAbstractItemModel::beginMoveRows(sourceParent, sourceFirst, sourceLast, destinationParent,
                                           destinationRow)) {
        return false;
    }
    tellHolders([&](CCombination_Model* holder, Entry* entry) {
        holder->onRowsAboutToBeMoved(entry, sourceParent, sourceFirst, sourceLast,
                                     destinationParent, destinationRow);
    });
    return true;
}

void CCombination_Model::endMoveRows() {
    QAbstractItemModel::endMoveRows();
    tellHolders([](CCombination_Model* holder, Entry* entry) { holder->endRowChange(entry); });
}

void CCombination_Model::beginResetModel() {
    QAbstractItemModel::beginResetModel();
    tellHolders(
        [](CCombination_Model* holder, Entry* entry) { holder->onModelAboutToBeReset(entry); });
}

void CCombination_Model::endResetModel() {
    QAbstractItemModel::endResetModel();
    tellHolders([](CCombination_Model* holder, Entry* entry) { holder->onModelReset(entry); });
}

void CCombination_Model::beginInsertColumns(const QModelIndex& parent, int first, int last) {
    QAbstractItemModel::beginInsertColumns(parent, first, last);
    tellHolders([](CCombination_Model* holder, Entry* entry) {
        holder->onLayoutAboutToBeChanged(entry, {}, QAbstractItemModel::NoLayoutChangeHint);
    });
}

void CCombination_Model::endInsertColumns() {
    QAbstractItemModel::endInsertColumns();
    tellHolders([](CCombination_Model* holder, Entry* entry) { holder->onLayoutChanged(entry); });
}

void CCombination_Model::beginRemoveColumns(const QModelIndex& parent, int first, int last) {
    QAbstractItemModel::beginRemoveColumns(parent, first, last);
    tellHolders([](CCombination_Model* holder, Entry* entry) {
        holder->onLayoutAboutToBeChanged(entry, {}, QAbstractItemModel::NoLayoutChangeHint);
    });
}

void CCombination_Model::endRemoveColumns() {
    QAbstractItemModel::endRemoveColumns();
    tellHolders([](CCombination_Model* holder, Entry* entry) { holder->onLayoutChanged(entry); });
}

void CCombination_Model::emitDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                         const QVector<int>& roles) {
    emit dataChanged(topLeft, bottomRight, roles);
    tellHolders([&](CCombination_Model* holder, Entry* entry) {
        holder->onDataChanged(entry, topLeft, bottomRight, roles);
    });
}

void CCombination_Model::emitLayoutAboutToBeChanged(const QList<QPersistentModelIndex>& parents,
                                                    QAbstractItemModel::LayoutChangeHint hint) {
    emit layoutAboutToBeChanged(parents, hint);
    tellHolders([&](CCombination_Model* holder, Entry* entry) {
        holder->onLayoutAboutToBeChanged(entry, parents, hint);
    });
}

void CCombination_Model::emitLayoutChanged(const QList<QPersistentModelIndex>& parents,
                                           QAbstractItemModel::LayoutChangeHint hint) {
    emit layoutChanged(parents, hint);
    tellHolders([](CCombination_Model* holder, Entry* entry) { holder->onLayoutChanged(entry); });
}

void CCombination_Model::onRootDestroyed() {
    // Someone deleted the root model; start again with an empty one.
    m_rootEntry->dead = true;
    beginOwnReset();
    disconnectEntry(m_rootEntry.get());
    m_entries.remove(m_rootEntry->model);
    clearNodes(m_rootEntry.get());
    createRoot();
    endOwnReset();
}

void CCombination_Model::onSubDestroyed(Entry* entry) {
    // The model is half destroyed: it cannot be asked anything, so its rows cannot be announced
    // one by one. Rows still shown make this a reset, during which they read as empty rows; an
    // empty model just leaves.
    entry->dead = true;
    const bool hadRows = entry->rows > 0;
    if (hadRows) beginOwnReset();
    disconnectEntry(entry);
    std::unique_ptr<Entry> owned = std::move(m_subs[static_cast<size_t>(entry->position)]);
    m_subs.erase(m_subs.begin() + entry->position);
    m_entries.remove(entry->model);
    renumber();
    clearNodes(entry);
    if (hadRows) endOwnReset();
}

// --- coordinates -------------------------------------------------------------------------

// The root's top-level rows, and the children of its first row, as announced; kept by the
// forwarding so that a root deleted elsewhere need not be asked.
int CCombination_Model::rootRows() const {
    return m_rootEntry->rows;
}

int CCombination_Model::anchorRootRows() const {
    return m_rootEntry->rows > 0 ? m_anchorRows : 0;
}

bool CCombination_Model::isAnchor(const QModelIndex& index) const {
    return index.internalPointer() == m_top.get() && index.row() == 0 && index.column() == 0 &&
           rootRows() > 0;
}

QModelIndex CCombination_Model::stackParent() const {
    return rootRows() > 0 ? createIndex(0, 0, m_top.get()) : QModelIndex();
}

int CCombination_Model::stackBase() const {
    return rootRows() > 0 ? anchorRootRows() : 0;
}

int CCombination_Model::firstRowOf(const Entry* entry) const {
    return stackBase() + m_sizes->prefix(entry->position);
}

CCombination_Model::Location CCombination_Model::locateStacked(int row, int column) const {
    if (row < 0 || row >= m_sizes->total()) return {};
    int local = 0;
    const int slot = m_sizes->find(row, &local);
    if (slot < 0 || slot >= static_cast<int>(m_subs.size())) return {};
    Entry* entry = m_subs[static_cast<size_t>(slot)].get();
    if (entry->dead) return {entry, QModelIndex()};
    return {entry, entry->model->index(local, column)};
}

CCombination_Model::Entry* CCombination_Model::entryAt(const QModelIndex& index) const {
    const Node* node = static_cast<const Node*>(index.internalPointer());
    int row = index.row();
    if (node == m_top.get() || node == m_anchor.get()) {
        if (node == m_top.get() && rootRows() > 0) return m_rootEntry.get();
        if (node == m_anchor.get()) {
            const int own = anchorRootRows();
            if (row < own) return m_rootEntry.get();
            row -= own;
        }
        if (row < 0 || row >= m_sizes->total()) return nullptr;
        int local = 0;
        return m_subs[static_cast<size_t>(m_sizes->find(row, &local))].get();
    }
    return node->entry;
}

CCombination_Model::Location CCombination_Model::locate(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) return {};
    const Node* node = static_cast<const Node*>(index.internalPointer());
    const int row = index.row();
    const int column = index.column();
    if (node == m_top.get()) {
        if (rootRows() == 0) return locateStacked(row, column);
        if (m_rootEntry->dead) return {m_rootEntry.get(), QModelIndex()};
        return {m_rootEntry.get(), m_rootModel->index(row, column)};
    }
    if (node == m_anchor.get()) {
        if (rootRows() == 0) return {};
        const int own = anchorRootRows();
        if (row < own) {
            return {m_rootEntry.get(), m_rootModel->index(row, column, m_rootModel->index(0, 0))};
        }
        return locateStacked(row - own, column);
    }
    if (node->entry->dead) return {node->entry, QModelIndex()};
    return {node->entry, node->entry->model->index(row, column, node->sourceParent)};
}

QModelIndex CCombination_Model::fromSource(Entry* entry, const QModelIndex& source) const {
    if (!entry || entry->dead || !source.isValid() || source.model() != entry->model) return {};
    const QModelIndex sourceParent = source.parent();
    if (entry->isRoot) {
        if (!sourceParent.isValid()) return createIndex(source.row(), source.column(), m_top.get());
        if (sourceParent.row() == 0 && sourceParent.column() == 0 &&
            !sourceParent.parent().isValid()) {
            return createIndex(source.row(), source.column(), m_anchor.get());
        }
        return createIndex(source.row(), source.column(), nodeFor(entry, sourceParent));
    }
    if (!sourceParent.isValid()) {
        Node* level = rootRows() > 0 ? m_anchor.get() : m_top.get();
        return createIndex(firstRowOf(entry) + source.row(), source.column(), level);
    }
    return createIndex(source.row(), source.column(), nodeFor(entry, sourceParent));
}

CCombination_Model::Node* CCombination_Model::nodeFor(Entry* entry,
                                                      const QModelIndex& sourceParent) const {
    if (entry->dirty) rebuildNodes(entry);
    auto it = entry->nodes.constFind(sourceParent);
    if (it != entry->nodes.constEnd() && it.value()->sourceParent == sourceParent) {
        return it.value();
    }
    if (it != entry->nodes.constEnd()) {
        // A key went stale without a structural signal; re-key and look again.
        rebuildNodes(entry);
        it = entry->nodes.constFind(sourceParent);
        if (it != entry->nodes.constEnd() && it.value()->sourceParent == sourceParent) {
            return it.value();
        }
    }
    auto node = std::make_unique<Node>();
    node->entry = entry;
    node->sourceParent = sourceParent;
    Node* raw = node.get();
    entry->storage.push_back(std::move(node));
    entry->nodes.insert(sourceParent, raw);
    placeNode(raw);
    return raw;
}

void CCombination_Model::placeNode(Node* node) const {
    const QModelIndex source = node->sourceParent;
    node->row = source.row();
    node->column = source.column();
    const QModelIndex above = source.parent();
    if (node->entry->isRoot) {
        if (!above.isValid()) {
            node->up = m_top.get();
        } else if (above.row() == 0 && above.column() == 0 && !above.parent().isValid()) {
            node->up = m_anchor.get();
        } else {
            node->up = nodeFor(node->entry, above);
        }
    } else {
        node->up = above.isValid() ? nodeFor(node->entry, above) : nullptr;
    }
}

void CCombination_Model::rebuildNodes(Entry* entry) const {
    QHash<QModelIndex, Node*> fresh;
    fresh.reserve(static_cast<int>(entry->storage.size()));
    std::vector<std::unique_ptr<Node>> kept;
    kept.reserve(entry->storage.size());
    for (auto& node : entry->storage) {
        const QModelIndex key = node->sourceParent;
        // A node whose source parent is gone addressed only rows the composite has already
        // announced as removed.
        if (!key.isValid()) continue;
        if (!fresh.contains(key)) fresh.insert(key, node.get());
        kept.push_back(std::move(node));
    }
    entry->storage.swap(kept);
    entry->nodes.swap(fresh);
    entry->dirty = false;
    // Placing may add nodes for levels above; those are placed as they are made.
    std::vector<Node*> placed;
    placed.reserve(entry->storage.size());
    for (const auto& node : entry->storage) placed.push_back(node.get());
    for (Node* node : placed) placeNode(node);
}

void CCombination_Model::clearNodes(Entry* entry) {
    if (!entry) return;
    entry->nodes.clear();
    entry->storage.clear();
    entry->dirty = false;
}

void CCombination_Model::clearAllNodes() {
    clearNodes(m_rootEntry.get());
    for (auto& entry : m_subs) clearNodes(entry.get());
}

QModelIndex CCombination_Model::MapFromSource(const QModelIndex& sourceIndex) const {
    if (!sourceIndex.isValid()) return {};
    return fromSource(m_entries.value(sourceIndex.model(), nullptr), sourceIndex);
}

QModelIndex CCombination_Model::MapToSource(const QModelIndex& index) const {
    return locate(index).source;
}

// --- QAbstractItemModel ------------------------------------------------------------------

QModelIndex CCombination_Model::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= m_columnCount) return {};
    if (!parent.isValid()) {
        const int rows = rootRows() > 0 ? rootRows() : m_sizes->total();
        return row < rows ? createIndex(row, column, m_top.get()) : QModelIndex();
    }
    if (parent.model() != this) return {};
    if (isAnchor(parent)) {
        return row < anchorRootRows() + m_sizes->total() ? createIndex(row, column, m_anchor.get())
                                                         : QModelIndex();
    }
    const Location loc = locate(parent);
    if (!loc.source.isValid() || row >= loc.entry->model->rowCount(loc.source)) return {};
    return createIndex(row, column, nodeFor(loc.entry, loc.source));
}

QModelIndex CCombination_Model::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.model() != this) return {};
    const Node* node = static_cast<const Node*>(child.internalPointer());
    if (node == m_top.get()) return {};
    if (node == m_anchor.get()) return createIndex(0, 0, m_top.get());
    if (!node->entry->dead) return fromSource(node->entry, node->sourceParent);
    if (node->up) return createIndex(node->row, node->column, node->up);
    Node* level = rootRows() > 0 ? m_anchor.get() : m_top.get();
    return createIndex(firstRowOf(node->entry) + node->row, node->column, level);
}

int CCombination_Model::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) {
        const int rows = rootRows();
        return rows > 0 ? rows : m_sizes->total();
    }
    if (parent.model() != this) return 0;
    if (isAnchor(parent)) return anchorRootRows() + m_sizes->total();
    const Location loc = locate(parent);
    return loc.source.isValid() ? loc.entry->model->rowCount(loc.source) : 0;
}

int CCombination_Model::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() && parent.model() != this) return 0;
    return m_columnCount;
}

bool CCombination_Model::hasChildren(const QModelIndex& parent) const {
    if (m_columnCount <= 0) return false;
    if (!parent.isValid()) return rowCount() > 0;
    if (parent.model() != this) return false;
    if (isAnchor(parent)) return rowCount(parent) > 0;
    const Location loc = locate(parent);
    return loc.source.isValid() && loc.entry->model->hasChildren(loc.source);
}

QVariant CCombination_Model::data(const QModelIndex& index, int role) const {
    const Location loc = locate(index);
    return loc.source.isValid() ? loc.entry->model->data(loc.source, role) : QVariant();
}

bool CCombination_Model::setData(const QModelIndex& index, const QVariant& value, int role) {
    const Location loc = locate(index);
    return loc.source.isValid() && loc.entry->model->setData(loc.source, value, role);
}

QVariant CCombination_Model::headerData(int section, Qt::Orientation orientation, int role) const {
    const int stored = role == Qt::EditRole ? Qt::DisplayRole : role;
    const auto it = m_headers.find(std::make_tuple(int(orientation), section, stored));
    if (it != m_headers.end()) return it->second;
    return m_rootModel->headerData(section, orientation, role);
}

bool CCombination_Model::setHeaderData(int section, Qt::Orientation orientation,
                                       const QVariant& value, int role) {
    if (section < 0 || (orientation == Qt::Horizontal && section >= m_columnCount)) return false;
    const int stored = role == Qt::EditRole ? Qt::DisplayRole : role;
    m_headers[std::make_tuple(int(orientation), section, stored)] = value;
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags CCombination_Model::flags(const QModelIndex& index) const {
    if (!index.isValid()) return m_rootModel->flags(index);
    const Location loc = locate(index);
    return loc.source.isValid() ? loc.entry->model->flags(loc.source) : Qt::NoItemFlags;
}

bool CCombination_Model::insertRows(int row, int count, const QModelIndex& parent) {
    if (row < 0 || count <= 0) return false;
    auto insertStacked = [this](int at, int n) {
        if (m_subs.empty() || at > m_sizes->total()) return false;
        int local = 0;
        Entry* entry = nullptr;
        if (at == m_sizes->total()) {
            entry = m_subs.back().get();
            local = entry->rows;
        } else {
            entry = m_subs[static_cast<size_t>(m_sizes->find(at, &local))].get();
        }
        return entry->model->insertRows(local, n);
    };
    if (!parent.isValid()) {
        if (rootRows() > 0 || m_subs.empty()) return m_rootModel->insertRows(row, count);
        return insertStacked(row, count);
    }
    if (parent.model() != this) return false;
    if (isAnchor(parent)) {
        const int own = anchorRootRows();
        if (row < own || (row == own && m_subs.empty())) {
            return m_rootModel->insertRows(row, count, m_rootModel->index(0, 0));
        }
        return insertStacked(row - own, count);
    }
    const Location loc = locate(parent);
    return loc.source.isValid() && loc.entry->model->insertRows(row, count, loc.source);
}

bool CCombination_Model::removeRows(int row, int count, const QModelIndex& parent) {
    if (row < 0 || count <= 0) return false;
    // Removes stacked rows [from, to), last sub-model first so earlier offsets stay put.
    auto removeStacked = [this](int from, int to) {
        if (from < 0 || to > m_sizes->total() || from >= to) return from == to;
        bool ok = true;
        int end = to;
        while (end > from) {
            int local = 0;
            const int slot = m_sizes->find(end - 1, &local);
            const int start = m_sizes->prefix(slot);
            const int begin = std::max(from, start);
            ok = m_subs[static_cast<size_t>(slot)]->model->removeRows(begin - start, end - begin) &&
                 ok;
            end = begin;
        }
        return ok;
    };
    if (!parent.isValid()) {
        if (rootRows() > 0) return m_rootModel->removeRows(row, count);
        return removeStacked(row, row + count);
    }
    if (parent.model() != this) return false;
    if (isAnchor(parent)) {
        const int own = anchorRootRows();
        if (row + count > own + m_sizes->total()) return false;
        bool ok = true;
        if (row + count > own) ok = removeStacked(std::max(row, own) - own, row + count - own);
        if (row < own) {
            ok = m_rootModel->removeRows(row, std::min(row + count, own) - row,
                                         m_rootModel->index(0, 0)) &&
                 ok;
        }
        return ok;
    }
    const Location loc = locate(parent);
    return loc.source.isValid() && loc.entry->model->removeRows(row, count, loc.source);
}

bool CCombination_Model::insertColumns(int column, int count, const QModelIndex& parent) {
    // Columns are the composite's own: one count for every level.
    if (parent.isValid() || column < 0 || column > m_columnCount || count <= 0) return false;
    beginInsertColumns(QModelIndex(), column, column + count - 1);
    m_columnCount += count;
    endInsertColumns();
    return true;
}

bool CCombination_Model::removeColumns(int column, int count, const QModelIndex& parent) {
    if (parent.isValid() || column < 0 || count <= 0 || column + count > m_columnCount) {
        return false;
    }
    beginRemoveColumns(QModelIndex(), column, column + count - 1);
    m_columnCount -= count;
    endRemoveColumns();
    return true;
}

bool CCombination_Model::canFetchMore(const QModelIndex& parent) const {
    if (!parent.isValid() || isAnchor(parent)) return false;
    const Location loc = locate(parent);
    return loc.source.isValid() && loc.entry->model->canFetchMore(loc.source);
}

void CCombination_Model::fetchMore(const QModelIndex& parent) {
    if (!parent.isValid() || isAnchor(parent)) return;
    const Location loc = locate(parent);
    if (loc.source.isValid()) loc.entry->model->fetchMore(loc.source);
}

// --- forwarding --------------------------------------------------------------------------

QModelIndex CCombination_Model::translateParent(Entry* entry, const QModelIndex& sourceParent,
                                                bool* stacked) const {
    *stacked = false;
    if (!sourceParent.isValid()) {
        if (entry->isRoot) return {};
        *stacked = true;
        return stackParent();
    }
    return fromSource(entry, sourceParent);
}

bool CCombination_Model::rootChangeMovesAnchor(const QModelIndex& parent, int first,
                                               bool removal) const {
    // The sub-models hang below the root's first row: a change of which row that is, or of
    // whether there is one, moves all of them, and is announced as a reset.
    if (parent.isValid() || m_sizes->total() == 0) return false;
    return removal ? first == 0 : (rootRows() == 0 || first == 0);
}

void CCombination_Model::beginOwnReset() {
    if (m_resetDepth++ == 0) beginResetModel();
}

void CCombination_Model::endOwnReset() {
    if (m_resetDepth == 0) return;
    if (--m_resetDepth == 0) {
        // Whatever the sub-models did while the reset ran, count them afresh.
        for (auto& entry : m_subs) {
            if (!entry->dead) entry->rows = entry->resetting ? 0 : entry->model->rowCount();
        }
        renumber();
        syncRows(m_rootEntry.get());
        clearAllNodes();
        endResetModel();
    }
}

void CCombination_Model::onDataChanged(Entry* entry, const QModelIndex& topLeft,
                                       const QModelIndex& bottomRight, const QVector<int>& roles) {
    if (entry->resetting || m_resetDepth > 0 || topLeft.column() >= m_columnCount) return;
    const QModelIndex first = fromSource(entry, topLeft);
    QModelIndex last = fromSource(entry, bottomRight);
    if (!first.isValid() || !last.isValid()) return;
    if (last.column() >= m_columnCount) {
        last = createIndex(last.row(), m_columnCount - 1, last.internalPointer());
    }
    emitDataChanged(first, last, roles);
}

// Inserts and removals forward alike: the source's rows announced in the composite's
// coordinates, or a reset of ours when a change of the root moves the stacked sub-models.
void CCombination_Model::beginRowChange(Entry* entry, const QModelIndex& parent, int first,
                                        int last, bool removal) {
    if (!removal) connectRowSignals(entry);
    if (entry->resetting || m_resetDepth > 0) {
        m_pending.push_back({Pending::Ignore, entry});
        return;
    }
    if (entry->isRoot && rootChangeMovesAnchor(parent, first, removal)) {
        beginOwnReset();
        m_pending.push_back({Pending::Reset, entry});
        return;
    }
    bool stacked = false;
    const QModelIndex target = translateParent(entry, parent, &stacked);
    const int offset = stacked ? firstRowOf(entry) : 0;
    if (removal) {
        beginRemoveRows(target, first + offset, last + offset);
    } else {
        beginInsertRows(target, first + offset, last + offset);
    }
    m_pending.push_back({removal ? Pending::Remove : Pending::Insert, entry});
}

// The end of an insert, a removal or a move: closes what its "about to" signal opened.
void CCombination_Model::endRowChange(Entry* entry) {
    if (m_pending.empty()) return;
    const Pending op = m_pending.back();
    m_pending.pop_back();
    entry->dirty = true;
    switch (op.kind) {
        case Pending::Insert:
            syncRows(entry);
            endInsertRows();
            break;
        case Pending::Remove:
            syncRows(entry);
            endRemoveRows();
            break;
        case Pending::Move:
            syncRows(entry);
            endMoveRows();
            break;
        case Pending::Reset:
            endOwnReset();
            break;
        default:
            break;
    }
    settle(entry);
}

void CCombination_Model::onRowsAboutToBeMoved(Entry* entry, const QModelIndex& sourceParent,
                                              int first, int last,
                                              const QModelIndex& destinationParent,
                                              int destinationRow) {
    if (entry->resetting || m_resetDepth > 0) {
        m_pending.push_back({Pending::Ignore, entry});
        return;
    }
    const bool touchesAnchor = entry->isRoot && m_sizes->total() > 0 &&
                               ((!sourceParent.isValid() && first == 0) ||
                                (!destinationParent.isValid() && destinationRow == 0));
    bool fromStacked = false;
    bool toStacked = false;
    const QModelIndex from = translateParent(entry, sourceParent, &fromStacked);
    const QModelIndex to = translateParent(entry, destinationParent, &toStacked);
    const int fromOffset = fromStacked ? firstRowOf(entry) : 0;
    const int toOffset = toStacked ? firstRowOf(entry) : 0;
    if (touchesAnchor || !beginMoveRows(from, first + fromOffset, last + fromOffset, to,
                                        destinationRow + toOffset)) {
        beginOwnReset();
        m_pending.push_back({Pending::Reset, entry});
        return;
    }
    m_pending.push_back({Pending::Move, entry});
}

void CCombination_Model::onLayoutAboutToBeChanged(Entry* entry,
                                                  const QList<QPersistentModelIndex>& parents,
                                                  QAbstractItemModel::LayoutChangeHint hint) {
    LayoutState state;
    state.entry = entry;
    state.hint = hint;
    if (entry->resetting || m_resetDepth > 0) {
        state.ignored = true;
        m_layouts.push_back(std::move(state));
        return;
    }
    for (const QPersistentModelIndex& parent : parents) {
        bool stacked = false;
        state.parents.append(QPersistentModelIndex(translateParent(entry, parent, &stacked)));
    }
    emitLayoutAboutToBeChanged(state.parents, hint);
    const QModelIndexList persistent = persistentIndexList();
    for (const QModelIndex& index : persistent) {
        if (entryAt(index) != entry) continue;
        state.proxy.append(index);
        state.source.append(QPersistentModelIndex(locate(index).source));
    }
    m_layouts.push_back(std::move(state));
}

void CCombination_Model::onLayoutChanged(Entry* entry) {
    if (m_layouts.empty()) return;
    LayoutState state = std::move(m_layouts.back());
    m_layouts.pop_back();
    entry->dirty = true;
    if (!entry->dead && entry->model->rowCount() > 0) connectRowSignals(entry);
    if (state.ignored) return;
    // A layout change keeps row counts by contract; follow a model that breaks it anyway.
    syncRows(entry);
    for (int i = 0; i < state.proxy.size(); ++i) {
        const QModelIndex source = state.source.at(i);
        changePersistentIndex(state.proxy.at(i),
                              source.isValid() ? fromSource(entry, source) : QModelIndex());
    }
    emitLayoutChanged(state.parents, state.hint);
    settle(entry);
}

void CCombination_Model::onModelAboutToBeReset(Entry* entry) {
    if (entry->isRoot) {
        entry->resetting = true;
        beginOwnReset();
        return;
    }
    // A sub-model's reset is its rows leaving and coming back; the rest of the tree, and the
    // persistent indexes into it, stay.
    if (entry->rows > 0 && m_resetDepth == 0) {
        const int first = firstRowOf(entry);
        beginRemoveRows(stackParent(), first, first + entry->rows - 1);
        setRows(entry, 0);
        endRemoveRows();
    } else {
        setRows(entry, 0);
    }
    entry->resetting = true;
    clearNodes(entry);
}

void CCombination_Model::onModelReset(Entry* entry) {
    if (!entry->resetting) return;
    entry->resetting = false;
    if (entry->model->rowCount() > 0) connectRowSignals(entry);
    if (entry->isRoot) {
        endOwnReset();
        return;
    }
    const int rows = entry->model->rowCount();
    if (rows <= 0) return;
    if (m_resetDepth > 0) {
        setRows(entry, rows);
        return;
    }
    const int first = firstRowOf(entry);
    beginInsertRows(stackParent(), first, first + rows - 1);
    setRows(entry, rows);
    endInsertRows();
}

}  // namespace QuorixGUIToolkit
