#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QVector>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "QuorixGUIToolkit/ModelKeyMapping.h"
#include "QuorixGUIToolkit/QuorixGUIToolkitGlobal.h"

namespace QuorixGUIToolkit {

class CStandardItemModel;

// Shows a root model and an ordered list of sub-models as one tree.
//
// Layout: when the root model is empty, the sub-models' top-level rows are the composite's
// top-level rows, one sub-model after the other. When the root holds rows, those are the
// top-level rows, and the sub-models' top-level rows hang below the root's first row, after that
// row's own children in the root. Everything deeper is the sub-model's own tree, unchanged.
//
// Each sub-model speaks its own coordinates; the composite translates. A sub-model's first row in
// the stacked level is the sum of the sizes of the sub-models before it, kept in a Fenwick tree,
// so index, parent and rowCount cost O(log n) in the number of sub-models, never a scan.
// An index's internal pointer names the (model, source parent) pair it lives under.
//
// The composite owns the sub-models it holds and deletes them when it is destroyed; one that is
// deleted elsewhere while held is dropped. All of it belongs to the GUI thread.
//
// How a change of a held model reaches the composite: a held composite tells the composites that
// hold it directly, as it announces the change to its own listeners, so a tree of nested
// composites costs no signal connection per level. Any other model is followed through its
// signals: the "about to" half of each change, the "done" half only while the change runs; and
// while it has no rows, only those that can bring rows (insertions, resets, layout changes).
class QUORIXGUITOOLKIT_EXPORT CCombination_Model : public QAbstractItemModel,
                                                   public CModelKeyMapping {
    Q_OBJECT

public:
    explicit CCombination_Model(QObject* parent = nullptr);
    ~CCombination_Model() override;

    using QObject::parent;

    // The model of the composite's own rows: a CStandardItemModel owned by the composite.
    QAbstractItemModel* GetRootModel() const;

    // Appends a sub-model. False for null, for this model or its root, and for one already held.
    bool AddModel(QAbstractItemModel* model);
    // Inserts a sub-model before the one at position (clamped to the list).
    bool InsertModel(int position, QAbstractItemModel* model);
    // Takes a sub-model out and leaves it alive; it may be added again.
    bool RemoveModel(QAbstractItemModel* model);
    // Moves a held sub-model to stand before the one now at position (clamped; the count for the
    // end), its rows announced as one move, so that what views hold in it stays. False for one
    // not held.
    bool MoveModel(QAbstractItemModel* model, int position);
    // Takes a sub-model out and deletes it.
    bool DeleteModel(QAbstractItemModel* model);
    // Takes every sub-model out (one announced removal) and deletes them.
    bool DeleteAllModels();
    // The sub-models, in display order; the root model is not among them.
    void GetAllModels(QVector<QAbstractItemModel*>& models) const;
    int GetModelCount() const;

    void SetColumnCount(int count);

    // An index of the root model or of a direct sub-model, as an index of this model.
    QModelIndex MapFromSource(const QModelIndex& sourceIndex) const;
    // An index of this model as the index of the root model or sub-model that holds it.
    QModelIndex MapToSource(const QModelIndex& index) const;

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

protected:
    // QAbstractItemModel's announcements, also told to the composites that hold this one. A
    // model derived from this one announces its own row, column and reset changes through these;
    // data and layout changes reach the holders as the composite forwards them from the models
    // it holds, so a derived model changes data through those models, never by emitting
    // dataChanged or layoutChanged itself.
    void beginInsertRows(const QModelIndex& parent, int first, int last);
    void endInsertRows();
    void beginRemoveRows(const QModelIndex& parent, int first, int last);
    void endRemoveRows();
    bool beginMoveRows(const QModelIndex& sourceParent, int sourceFirst, int sourceLast,
                       const QModelIndex& destinationParent, int destinationRow);
    void endMoveRows();
    void beginResetModel();
    void endResetModel();
    void beginInsertColumns(const QModelIndex& parent, int first, int last);
    void endInsertColumns();
    void beginRemoveColumns(const QModelIndex& parent, int first, int last);
    void endRemoveColumns();

private:
    struct Entry;
    struct Node;
    struct Location;
    struct Pending;
    struct LayoutState;
    class Fenwick;

    Location locate(const QModelIndex& index) const;
    Location locateStacked(int row, int column) const;
    Entry* entryAt(const QModelIndex& index) const;
    QModelIndex fromSource(Entry* entry, const QModelIndex& source) const;
    Node* nodeFor(Entry* entry, const QModelIndex& sourceParent) const;
    void rebuildNodes(Entry* entry) const;
    void placeNode(Node* node) const;
    void settle(Entry* entry) const;
    void clearNodes(Entry* entry);
    void clearAllNodes();

    int rootRows() const;
    int anchorRootRows() const;
    bool isAnchor(const QModelIndex& index) const;
    QModelIndex stackParent() const;
    int stackBase() const;
    int firstRowOf(const Entry* entry) const;
    void setRows(Entry* entry, int rows);
    void syncRows(Entry* entry);
    void renumber();

    bool attach(int position, QAbstractItemModel* model);
    bool detach(QAbstractItemModel* model);
    void connectEntry(Entry* entry);
    void connectRowSignals(Entry* entry);
    template <class Signal, class Slot>
    void awaitDone(Entry* entry, int kind, Signal signal, Slot&& slot);
    void doneArrived(Entry* entry, int kind);
    void emitDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                         const QVector<int>& roles);
    void emitLayoutAboutToBeChanged(const QList<QPersistentModelIndex>& parents,
                                    QAbstractItemModel::LayoutChangeHint hint);
    void emitLayoutChanged(const QList<QPersistentModelIndex>& parents,
                           QAbstractItemModel::LayoutChangeHint hint);
    template <class Tell>
    void tellHolders(Tell&& tell);
    void disconnectEntry(Entry* entry);
    void createRoot();
    void onRootDestroyed();
    void onSubDestroyed(Entry* entry);

    QModelIndex translateParent(Entry* entry, const QModelIndex& sourceParent, bool* stacked) const;
    bool rootChangeMovesAnchor(const QModelIndex& parent, int first, bool removal) const;
    void onDataChanged(Entry* entry, const QModelIndex& topLeft, const QModelIndex& bottomRight,
                       const QVector<int>& roles);
    void beginRowChange(Entry* entry, const QModelIndex& parent, int first, int last, bool removal);
    void endRowChange(Entry* entry);
    void onRowsAboutToBeMoved(Entry* entry, const QModelIndex& sourceParent, int first, int last,
                              const QModelIndex& destinationParent, int destinationRow);
    void onLayoutAboutToBeChanged(Entry* entry, const QList<QPersistentModelIndex>& parents,
                                  QAbstractItemModel::LayoutChangeHint hint);
    void onLayoutChanged(Entry* entry);
    void onModelAboutToBeReset(Entry* entry);
    void onModelReset(Entry* entry);
    void beginOwnReset();
    void endOwnReset();

    CStandardItemModel* m_rootModel = nullptr;
    std::unique_ptr<Entry> m_rootEntry;
    std::vector<std::unique_ptr<Entry>> m_subs;
    QHash<const QAbstractItemModel*, Entry*> m_entries;
    std::unique_ptr<Fenwick> m_sizes;
    std::unique_ptr<Node> m_top;     // internal pointer of the top-level rows
    std::unique_ptr<Node> m_anchor;  // internal pointer of the rows below the root's first row
    std::vector<Pending> m_pending;
    std::vector<LayoutState> m_layouts;
    std::map<std::tuple<int, int, int>, QVariant> m_headers;
    // The composites that hold this one, each with its entry for it; told of every change.
    std::vector<std::pair<CCombination_Model*, Entry*>> m_holders;
    int m_anchorRows = 0;  // children of the root's first row, as announced
    int m_columnCount = 1;
    int m_resetDepth = 0;
};

}  // namespace QuorixGUIToolkit
