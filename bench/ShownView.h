#pragma once

// A shown view, whose pending work the event loop does as a host's loop would, and which holds
// selected rows as a user's selection does.
#include <QAbstractEventDispatcher>
#include <QAbstractItemModel>
#include <QEventLoop>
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
    // Runs the event loop until it has nothing left to do: the queued deliveries, the layout the
    // view put off and the paint it asked for, each when the loop comes to it and no more often.
    static void settle() {
        QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
        for (int round = 0; round < kRounds && loop->processEvents(QEventLoop::AllEvents);) {
            ++round;
        }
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
        // The same selection, without asking the view for the place of each row it repaints:
        // where rows differ in height that is a walk of the rows above, which would make the
        // readying of a step cost more than the step measured.
        setUpdatesEnabled(false);
        QItemSelection held;
        for (const int row : rows) {
            const QModelIndex index = model()->index(row, 0, parent);
            held.select(index, index);
        }
        selectionModel()->select(held, QItemSelectionModel::ClearAndSelect);
        setUpdatesEnabled(true);
        settle();
    }

private:
    static constexpr int kRounds = 100;  // a bound, should anything keep the loop busy
};

}  // namespace KovrelBench
