#pragma once

// A shown view, whose pending layout and paint can be run on demand, and which holds selected
// rows as a user's selection does.
#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QTreeView>
#include <random>
#include <vector>

namespace KovrelBench {

class CShownView : public QTreeView {
public:
    explicit CShownView(QAbstractItemModel& model) {
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setModel(&model);
        resize(300, 600);
        expandAll();
        show();
        settle();
    }
    // The view's own work after a change: the layout it put off, and a paint.
    void settle() {
        executeDelayedItemsLayout();
        viewport()->repaint();
    }
    // Selects `count` rows below parent: `first` and others at random.
    void hold(int count, int first, std::mt19937& random, const QModelIndex& parent = {}) {
        std::vector<int> rows{first};
        std::uniform_int_distribution<int> place(0, model()->rowCount(parent) - 1);
        while (static_cast<int>(rows.size()) < count) rows.push_back(place(random));
        holdRows(rows, parent);
    }
    // Selects exactly these rows below parent.
    void holdRows(const std::vector<int>& rows, const QModelIndex& parent = {}) {
        QItemSelectionModel& selection = *selectionModel();
        selection.clear();
        for (const int row : rows) {
            selection.select(model()->index(row, 0, parent), QItemSelectionModel::Select);
        }
        settle();
    }
};

}  // namespace KovrelBench
