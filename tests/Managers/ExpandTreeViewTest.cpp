/*
 * Drives a tree view through its models, menu actions and signals and checks which rows it opens.
 * The view opens and selects the first row when a filled model is set or when an empty one gets
 * its first top-level rows; it can also open or close the whole tree, or open the rows of one
 * device GUID. Each test calls setModel itself, and whether it fills the model before or after
 * that call decides which path runs.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <functional>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/ExpandTreeView.h>

using Kovrel::CExpandTreeView;

namespace {

// Top-level rows, each with two children and one grandchild under the first child.
QList<QStandardItem*> DeviceRows(const QStringList& guids) {
    // The items have no owner yet: each row must be appended to a model, which then deletes it.
    QList<QStandardItem*> rows;
    for (const QString& guid : guids) {
        auto* device = new QStandardItem(guid);
        // Only the top-level item carries the GUID, so a search by GUID finds nothing further
        // down.
        device->setData(guid, Kovrel::DeviceGUIDRole);
        auto* channel = new QStandardItem("channel");
        channel->appendRow(new QStandardItem("stream"));
        device->appendRow(channel);
        device->appendRow(new QStandardItem("door"));
        rows.append(device);
    }
    return rows;
}

class ExpandTreeViewTest : public ::testing::Test {
protected:
    void fill(QStandardItemModel& target, const QStringList& guids) {
        // Appends one row at a time, so an empty model reports a first insertion of a single row,
        // its children already attached.
        for (QStandardItem* row : DeviceRows(guids)) target.appendRow(row);
    }
    // Visits every node in column 0, depth first.
    void forEachNode(const std::function<void(const QModelIndex&)>& visit,
                     const QModelIndex& parent = QModelIndex()) {
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            visit(index);
            forEachNode(visit, index);
        }
    }
    bool expanded(int row) { return view.isExpanded(model.index(row, 0)); }

    // Declared first and so destroyed last: the tester and the view both refer to the model until
    // they are gone.
    QStandardItemModel model;
    QAbstractItemModelTester tester{&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning};
    CExpandTreeView view;
};

TEST_F(ExpandTreeViewTest, FirstInsertionIntoAnEmptyModelOpensTheFirstRow) {
    view.setModel(&model);
    // All three rows arrive in one insertion, and still only row 0 is opened.
    model.invisibleRootItem()->appendRows(DeviceRows({"A", "B", "C"}));
    EXPECT_TRUE(expanded(0));
    EXPECT_FALSE(expanded(1));
    EXPECT_EQ(view.currentIndex(), model.index(0, 0));

    // Undoes what the first insertion did, so that a second automatic opening would show.
    view.collapse(model.index(0, 0));
    view.setCurrentIndex(model.index(2, 0));
    fill(model, {"D", "E"});
    EXPECT_FALSE(expanded(0));
    EXPECT_EQ(view.currentIndex(), model.index(2, 0));
    // Rows inserted below the top level do not count either.
    model.item(1)->appendRow(new QStandardItem("more"));
    EXPECT_FALSE(expanded(0));
}

TEST_F(ExpandTreeViewTest, SettingOrResettingAModelOpensTheFirstRow) {
    fill(model, {"A", "B"});
    view.setModel(&model);
    EXPECT_TRUE(expanded(0));
    EXPECT_EQ(view.currentIndex(), model.index(0, 0));

    view.setModel(nullptr);  // keeps the model
    EXPECT_EQ(view.model(), &model);

    view.collapse(model.index(0, 0));
    view.setModel(&model);  // the same model: nothing happens
    EXPECT_FALSE(expanded(0));

    model.clear();
    fill(model, {"X"});  // clear resets the model; the insertion then fills it
    EXPECT_TRUE(expanded(0));
}

TEST_F(ExpandTreeViewTest, ReplacedModelNoLongerReaches) {
    QStandardItemModel other;
    view.setModel(&model);
    view.setModel(&other);
    fill(other, {"A"});
    EXPECT_TRUE(view.isExpanded(other.index(0, 0)));
    view.collapse(other.index(0, 0));
    fill(model, {"B"});  // the old model fills up: the view does not react
    EXPECT_FALSE(view.isExpanded(other.index(0, 0)));
    EXPECT_EQ(view.currentIndex(), other.index(0, 0));
}

TEST_F(ExpandTreeViewTest, MenuActionsExpandAndCollapseEveryLevel) {
    fill(model, {"A", "B"});
    view.setModel(&model);
    QSignalSpy spy(&view, &CExpandTreeView::SignalAllExpanded);
    const QList<QAction*> actions = view.GetMenu()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "ExpandAll");
    EXPECT_EQ(actions[1]->text(), "CollapseAll");

    actions[0]->trigger();
    forEachNode([this](const QModelIndex& index) {
        if (model.hasChildren(index)) {
            EXPECT_TRUE(view.isExpanded(index)) << index.data().toString().toStdString();
        }
    });
    actions[1]->trigger();
    forEachNode([this](const QModelIndex& index) { EXPECT_FALSE(view.isExpanded(index)); });
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy[0][0].toBool());
    EXPECT_FALSE(spy[1][0].toBool());

    view.OnMenuTriggered();  // no sender: nothing
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(ExpandTreeViewTest, ExpandsTheRowsOfOneDevice) {
    fill(model, {"A", "G", "B", "G"});
    view.setModel(&model);
    // Setting the filled model opened row 0; close it so that any row open below comes from the
    // GUID call.
    view.SetAllExpand(false);
    view.SetExpandByDeviceGUID("none");
    forEachNode([this](const QModelIndex& index) { EXPECT_FALSE(view.isExpanded(index)); });

    // Rows 1 and 3 share this GUID and both must open: the search may not stop at its first match.
    view.SetExpandByDeviceGUID("G");
    EXPECT_FALSE(expanded(0));
    EXPECT_TRUE(expanded(1));
    EXPECT_FALSE(expanded(2));
    EXPECT_TRUE(expanded(3));
    EXPECT_TRUE(view.isExpanded(model.index(0, 0, model.index(3, 0))));  // and below it
}

TEST_F(ExpandTreeViewTest, ContextMenuUntilClosed) {
    QWidget* shown = nullptr;
    auto request = [&] {
        shown = nullptr;
        // Queued before the request, the timer fires inside the menu's own event loop if the menu
        // blocks, or else in processEvents; closing the popup lets a blocking call return.
        QTimer::singleShot(0, [&] {
            shown = QApplication::activePopupWidget();
            if (shown != nullptr) shown->close();
        });
        emit view.customContextMenuRequested(QPoint(1, 1));
        QCoreApplication::processEvents();
    };
    request();
    EXPECT_EQ(shown, view.GetMenu());

    view.CloseDefaultContextMenu(false);
    EXPECT_EQ(view.contextMenuPolicy(), Qt::CustomContextMenu);
    view.CloseDefaultContextMenu(true);
    EXPECT_EQ(view.contextMenuPolicy(), Qt::DefaultContextMenu);
    // The signal is emitted by hand, so the changed policy alone would not keep the menu away: the
    // view must no longer answer the signal.
    request();
    EXPECT_EQ(shown, nullptr);
}

}  // namespace
