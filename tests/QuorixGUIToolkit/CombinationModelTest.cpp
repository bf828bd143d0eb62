/*
 * Checks a composite model that shows one root model and a stack of sub-models as a single tree.
 * When the root is empty, the sub-models' rows stand at the top level; otherwise they follow the
 * own children of the root's first row. Most tests change a source model or the composite, then
 * compare the tree read through the composite with a string, or with one built from the parts
 * alone. Signal spies check the announced row numbers, and persistent indexes check that rows keep
 * their identity. A fixture nests composites several levels deep, and its last test runs seeded
 * random changes over them.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAbstractListModel>
#include <QMetaMethod>
#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <memory>
#include <vector>

#include "QuorixGUIToolkit/Combination_Model.h"
#include "QuorixGUIToolkit/StandardItem.h"
#include "QuorixGUIToolkit/StandardItemModel.h"

using QuorixGUIToolkit::CCombination_Model;
using QuorixGUIToolkit::CStandardItem;
using QuorixGUIToolkit::CStandardItemModel;

// Lets a failed comparison print the text of a QString. It stands in the global namespace because
// GoogleTest finds PrintTo through the namespace of the argument's type; inside the anonymous
// namespace below it would not be found.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using Tester = QAbstractItemModelTester;

// The tree as the composite shows it, through its own index/parent/rowCount.
QString Dump(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex()) {
    // Rows of one level are joined by a space and a row's children follow it in brackets, so
    // "dev[ch0 ch1] x" is two top rows, the first with two children. Only column 0 is read. A row
    // without text still adds its separator, which is why a test below expects "dev[a0 ]".
    QStringList parts;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        QString text = index.data().toString();
        if (model->rowCount(index) > 0) text += "[" + Dump(model, index) + "]";
        parts << text;
    }
    return parts.join(' ');
}

// Declared ahead because it and ExpectedComposite call each other: a composite may hold
// composites, to any depth.
QString Expected(const QAbstractItemModel* model);

// The tree as it should be, built from the root and sub-models alone.
QString ExpectedComposite(const CCombination_Model* composite) {
    // The sub-models are asked for in stacking order, and each is rendered from its own parts. The
    // composite's own index, parent and rowCount are not used, so a mistake in them can't hide by
    // appearing on both sides of a comparison.
    QVector<QAbstractItemModel*> subs;
    composite->GetAllModels(subs);
    QStringList stacked;
    for (const QAbstractItemModel* sub : subs) {
        const QString text = Expected(sub);
        // A sub-model without rows renders as an empty string; joining it would leave a double
        // space that Dump does not produce.
        if (!text.isEmpty()) stacked << text;
    }
    const QAbstractItemModel* root = composite->GetRootModel();
    // With no root row there is nothing to hang the sub-models on, so their rows are the top
    // level.
    if (root->rowCount() == 0) return stacked.join(' ');
    QStringList parts;
    for (int row = 0; row < root->rowCount(); ++row) {
        const QModelIndex index = root->index(row, 0);
        QStringList children;
        if (root->rowCount(index) > 0) children << Dump(root, index);
        // Only the root's first row carries the stack, after its own children. With root rows
        // "dev" and "second" and one list "a0 a1", the result is "dev[a0 a1] second".
        if (row == 0) children << stacked;
        QString text = index.data().toString();
        if (!children.isEmpty()) text += "[" + children.join(' ') + "]";
        parts << text;
    }
    return parts.join(' ');
}

QString Expected(const QAbstractItemModel* model) {
    if (const auto* composite = qobject_cast<const CCombination_Model*>(model)) {
        return ExpectedComposite(composite);
    }
    return Dump(model);
}

// Builds a flat one-column model with a row per text. Without a parent the caller owns it, until a
// composite takes it by AddModel or InsertModel and deletes it with itself.
CStandardItemModel* List(const QStringList& texts, QObject* parent = nullptr) {
    auto* model = new CStandardItemModel(parent);
    for (const QString& text : texts) model->appendRow(new CStandardItem(text));
    return model;
}

// Adds a top-level row to the composite's root model. The static cast holds only while the root is
// a QStandardItemModel, which no test here changes by setting another root.
void AppendRootRow(CCombination_Model& composite, const QString& text) {
    static_cast<QStandardItemModel*>(composite.GetRootModel())->appendRow(new CStandardItem(text));
}

// A flat model that can move its rows, which the standard item model cannot.
class MovableList : public QAbstractListModel {
public:
    explicit MovableList(QStringList items) : m_items(std::move(items)) {}

    // A valid parent has no children, which keeps the list flat for the views and testers that ask
    // about every index.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : m_items.size();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role != Qt::DisplayRole) return {};
        return m_items.at(index.row());
    }
    bool moveRows(const QModelIndex& sourceParent, int source, int count,
                  const QModelIndex& destinationParent, int destination) override {
        if (sourceParent.isValid() || destinationParent.isValid()) return false;
        // The destination is counted in rows as they are before the move, as Qt defines it.
        // beginMoveRows refuses a destination inside the moved block or right at its edges, and
        // then nothing may change and endMoveRows must not be called.
        if (!beginMoveRows(sourceParent, source, source + count - 1, destinationParent,
                           destination)) {
            return false;
        }
        const QStringList moved = m_items.mid(source, count);
        for (int i = 0; i < count; ++i) m_items.removeAt(source);
        // Taking the block out shifts later rows up, so a downward move must subtract its size.
        // Moving row 0 of "m0 m1 m2" to destination 3 gives 3 - 1 = 2, and the list becomes "m1 m2
        // m0".
        const int at = destination > source ? destination - count : destination;
        for (int i = 0; i < count; ++i) m_items.insert(at + i, moved.at(i));
        endMoveRows();
        return true;
    }
    // Replaces all rows within one model reset, so a listener gets no word on which rows went or
    // came.
    void ResetTo(const QStringList& items) {
        beginResetModel();
        m_items = items;
        endResetModel();
    }

private:
    QStringList m_items;
};

// The parent and the inclusive row range that a rowsInserted or rowsRemoved signal carried.
struct Announced {
    QModelIndex parent;
    int first;
    int last;
};

// Unpacks the newest signal of a spy on rowsInserted or rowsRemoved. The spy must hold at least
// one signal, since last() on an empty list is not allowed. The parent is a plain index, so
// compare it before the model changes again.
Announced Last(const QSignalSpy& spy) {
    const QList<QVariant> args = spy.last();
    return {args.at(0).value<QModelIndex>(), args.at(1).toInt(), args.at(2).toInt()};
}

// ---------------------------------------------------------------------------------------------

TEST(CombinationModel, EmptyRootStacksSubModelsAtTopLevel) {
    CCombination_Model composite;
    // The tester listens to the model's signals and checks its answers after each change. In
    // Warning mode it logs what it finds and does not fail the test by itself; the expectations do
    // that.
    Tester tester(&composite, Tester::FailureReportingMode::Warning);
    QSignalSpy inserted(&composite, &QAbstractItemModel::rowsInserted);

    EXPECT_TRUE(composite.AddModel(List({"a0", "a1"})));
    EXPECT_TRUE(composite.AddModel(List({})));
    EXPECT_TRUE(composite.AddModel(List({"c0"})));
    EXPECT_EQ(Dump(&composite), "a0 a1 c0");
    ASSERT_EQ(inserted.count(), 2);  // the empty model announces nothing
    EXPECT_FALSE(Last(inserted).parent.isValid());
    // "a0" and "a1" take rows 0 and 1 and the empty model takes none, so "c0" is announced as row
    // 2.
    EXPECT_EQ(Last(inserted).first, 2);
    EXPECT_EQ(Last(inserted).last, 2);
    EXPECT_EQ(composite.GetModelCount(), 3);
}

TEST(CombinationModel, RootRowCarriesSubModelsAsChildren) {
    CCombination_Model composite;
    Tester tester(&composite, Tester::FailureReportingMode::Warning);
    // The root row must be there before the spy and the sub-models, so that each later insertion
    // is announced below it.
    AppendRootRow(composite, "dev");
    QSignalSpy inserted(&composite, &QAbstractItemModel::rowsInserted);

    composite.AddModel(List({"ch0", "ch1"}));
    composite.AddModel(List({"door0"}));
    EXPECT_EQ(Dump(&composite), "dev[ch0 ch1 door0]");
    EXPECT_EQ(composite.rowCount(), 1);
    const QModelIndex device = composite.index(0, 0);
    EXPECT_EQ(Last(inserted).parent, device);
    // "ch0" and "ch1" hold rows 0 and 1 below the device, so "door0" arrives at row 2.
    EXPECT_EQ(Last(inserted).first, 2);

    // Rows of the root's first row itself come before the sub-models' rows.
    static_cast<QStandardItemModel*>(composite.GetRootModel())
        ->item(0)
        ->appendRow(new CStandardItem("own"));
    EXPECT_EQ(Dump(&composite), "dev[own ch0 ch1 door0]");
    EXPECT_EQ(Last(inserted).parent, device);
    // The root row had no children of its own, so "own" goes in at row 0 and pushes the three
    // sub-model rows down by one.
    EXPECT_EQ(Last(inserted).first, 0);
}

TEST(CombinationModel, RejectsModelsThatWouldBreakTheTree) {
    CCombination_Model composite;
    auto* inner = new CCombination_Model;
    // Lives on the stack, so nothing may delete it. It is held by the inner composite only for a
    // moment and is taken out again below.
    QStandardItemModel list;
    EXPECT_FALSE(composite.AddModel(nullptr));
    EXPECT_FALSE(composite.AddModel(&composite));
    EXPECT_FALSE(composite.AddModel(composite.GetRootModel()));
    ASSERT_TRUE(composite.AddModel(inner));
    EXPECT_FALSE(composite.AddModel(inner));
    // The outer composite already holds the inner one. If the inner one took it in turn, each
    // would show the other's rows without end.
    EXPECT_FALSE(inner->AddModel(&composite));  // a cycle
    ASSERT_TRUE(inner->AddModel(&list));
    EXPECT_TRUE(inner->RemoveModel(&list));
    EXPECT_FALSE(composite.RemoveModel(&list));
    EXPECT_FALSE(composite.DeleteModel(&list));  // not held: left alone
}

TEST(CombinationModel, InsertRemoveAndDeleteModelsAnnounceTheirRows) {
    CCombination_Model composite;
    Tester tester(&composite, Tester::FailureReportingMode::Warning);
    // QPointer turns null when its object is deleted, which is how the test tells a removed model
    // from a deleted one.
    QPointer<CStandardItemModel> a = List({"a0", "a1"});
    QPointer<CStandardItemModel> b = List({"b0"});
    QPointer<CStandardItemModel> c = List({"c0", "c1", "c2"});
    composite.AddModel(a);
    composite.AddModel(c);
    composite.InsertModel(1, b);
    EXPECT_EQ(Dump(&composite), "a0 a1 b0 c0 c1 c2");
    QVector<QAbstractItemModel*> all;
    composite.GetAllModels(all);
    EXPECT_EQ(all, (QVector<QAbstractItemModel*>{a, b, c}));

    // Listeners of rowsAboutToBeRemoved still read the leaving rows.
    QStringList seen;
    QSignalSpy removed(&composite, &QAbstractItemModel::rowsRemoved);
    // Reads through the composite while the removal is only announced. This works only if the
    // composite keeps the sub-model in its stack, and alive, until the listeners have returned.
    auto reader = QObject::connect(&composite, &QAbstractItemModel::rowsAboutToBeRemoved,
                                   [&](const QModelIndex& parent, int first, int last) {
                                       for (int r = first; r <= last; ++r) {
                                           seen << composite.index(r, 0, parent).data().toString();
                                       }
                                   });
    EXPECT_TRUE(composite.RemoveModel(b));
    EXPECT_EQ(seen, QStringList{"b0"});
    // The two rows of the first model stand before it, so the single row that left was row 2.
    EXPECT_EQ(Last(removed).first, 2);
    ASSERT_FALSE(b.isNull());  // removed, not deleted
    EXPECT_EQ(Dump(&composite), "a0 a1 c0 c1 c2");

    EXPECT_TRUE(composite.DeleteModel(c));
    // DeleteModel lets the rows be read as well, so the model must be destroyed after the
    // announcement and not before it.
    EXPECT_EQ(seen, (QStringList{"b0", "c0", "c1", "c2"}));
    EXPECT_TRUE(c.isNull());
    EXPECT_EQ(Dump(&composite), "a0 a1");

    EXPECT_TRUE(composite.InsertModel(0, b));  // a removed model can come back
    EXPECT_EQ(Dump(&composite), "b0 a0 a1");
    EXPECT_TRUE(composite.InsertModel(99, List({"z"})));  // positions clamp
    EXPECT_EQ(Dump(&composite), "b0 a0 a1 z");
    // The lambda refers to a local list that is destroyed before the composite is, so it must be
    // disconnected before the test ends.
    QObject::disconnect(reader);

    EXPECT_TRUE(composite.DeleteAllModels());
    EXPECT_EQ(composite.rowCount(), 0);
    EXPECT_TRUE(a.isNull());
    // This model was removed and inserted again, so the composite owns it once more and deletes it
    // with the others.
    EXPECT_TRUE(b.isNull());
}

// A sub-model that moves is one announced move of its block of rows, at the top and below a
// root row, inside a composite that another holds: every persistent index in it, and in the
// sub-models it passes, stays on its row; one with no rows moves unannounced.
TEST(CombinationModel, AMovedModelIsOneMoveOfItsRowsAndKeepsTheirIndexes) {
    for (const bool underRootRow : {false, true}) {
        SCOPED_TRACE(underRootRow ? "below a root row" : "at the top");
        CCombination_Model outer;
        auto* composite = new CCombination_Model;
        // Fatal mode stops the program at the first broken rule, in the inner or the outer
        // composite. Both testers are declared after the outer composite and so go before it and
        // the models it owns.
        Tester outerTester(&outer, Tester::FailureReportingMode::Fatal);
        Tester tester(composite, Tester::FailureReportingMode::Fatal);
        if (underRootRow) AppendRootRow(*composite, "root");
        CStandardItemModel* a = List({"a0", "a1"});
        a->item(1)->appendRow(new CStandardItem("a1.0"));
        CStandardItemModel* b = List({"b0"});
        CStandardItemModel* empty = List({});
        CStandardItemModel* c = List({"c0", "c1", "c2"});
        for (auto* model : {a, b, empty, c}) composite->AddModel(model);
        outer.AddModel(composite);
        // Finds the first sub-model row as the outer composite shows it: below the root row in one
        // round, at the top in the other. Its parent then serves both rounds, so the checks below
        // need no further cases.
        const QModelIndex level =
            underRootRow ? outer.index(0, 0, outer.index(0, 0)) : outer.index(0, 0);
        const QModelIndex top = level.parent();
        const QPersistentModelIndex inA = outer.index(0, 0, outer.index(1, 0, top));  // a1.0
        const QPersistentModelIndex a0 = outer.index(0, 0, top);
        // The stacked rows are a0 a1 b0 c0 c1 c2, with nothing from the empty model, so "c2"
        // starts at row 5.
        const QPersistentModelIndex c2 = outer.index(5, 0, top);
        // The same row seen from the inner composite. It holds persistent indexes of its own,
        // apart from those of the outer one, and both sets must follow the move.
        const QPersistentModelIndex own = composite->index(  // a1.0, in the inner composite
            0, 0, composite->index(1, 0, underRootRow ? composite->index(0, 0) : QModelIndex()));
        QSignalSpy moved(&outer, &QAbstractItemModel::rowsMoved);
        QSignalSpy removed(&outer, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&outer, &QAbstractItemModel::modelReset);

        // The position counts sub-models, while the signal speaks of rows. Rows 0 to 1 move to
        // destination 6, the row count before the move, and leave b0 c0 c1 c2 a0 a1: "a0" at row 4
        // and "c2" at row 3.
        EXPECT_TRUE(composite->MoveModel(a, 4));  // past c, to the end
        ASSERT_EQ(moved.count(), 1);
        EXPECT_EQ(moved[0][1].toInt(), 0);
        EXPECT_EQ(moved[0][2].toInt(), 1);
        EXPECT_EQ(moved[0][4].toInt(), 6);
        EXPECT_EQ(ExpectedComposite(composite), Dump(composite));
        EXPECT_EQ(inA.data().toString(), "a1.0");
        EXPECT_EQ(a0.data().toString(), "a0");
        EXPECT_EQ(a0.row(), 4);
        EXPECT_EQ(c2.data().toString(), "c2");
        EXPECT_EQ(c2.row(), 3);
        EXPECT_EQ(own.data().toString(), "a1.0");

        EXPECT_TRUE(composite->MoveModel(empty, 0));
        // The order is now empty, b, c, a. Position 2 means before c, where b already stands, so
        // the call succeeds without a signal.
        EXPECT_TRUE(composite->MoveModel(b, 2));  // already before the one at 2: no change
        EXPECT_EQ(moved.count(), 1);
        EXPECT_TRUE(composite->MoveModel(a, 0));  // back to the front
        EXPECT_EQ(moved.count(), 2);
        QVector<QAbstractItemModel*> all;
        composite->GetAllModels(all);
        EXPECT_EQ(all, (QVector<QAbstractItemModel*>{a, empty, b, c}));
        EXPECT_EQ(ExpectedComposite(composite), Dump(composite));
        EXPECT_EQ(inA.data().toString(), "a1.0");
        EXPECT_EQ(c2.row(), 5);
        // The root model is not one of the stacked sub-models and can't be moved among them.
        EXPECT_FALSE(composite->MoveModel(composite->GetRootModel(), 0));
        // A move carried out as removal and insertion, or as a reset, would show the same tree but
        // lose the persistent indexes.
        EXPECT_EQ(removed.count(), 0);
        EXPECT_EQ(reset.count(), 0);
    }
}

TEST(CombinationModel, ForwardsRowChangesInsideSubModelsWithOffsets) {
    CCombination_Model composite;
    Tester tester(&composite, Tester::FailureReportingMode::Warning);
    auto* a = List({"a0", "a1"});
    auto* b = List({"b0", "b1"});
    composite.AddModel(a);
    composite.AddModel(b);
    QSignalSpy inserted(&composite, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&composite, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&composite, &QAbstractItemModel::dataChanged);

    b->insertRow(1, new CStandardItem("bx"));
    // Row 1 of the second list lies behind the two rows of the first, so the composite announces 2
    // + 1 = 3.
    EXPECT_EQ(Last(inserted).first, 3);
    a->appendRow(new CStandardItem("a2"));
    EXPECT_EQ(Last(inserted).first, 2);
    EXPECT_EQ(Dump(&composite), "a0 a1 a2 b0 bx b1");

    b->item(0)->appendRow(new CStandardItem("deep"));
    // The first list has three rows by now, so "b0" stands at row 3. Offsets apply to top rows
    // only: the child keeps its own row number 0 below it.
    EXPECT_EQ(Last(inserted).parent, composite.index(3, 0));
    EXPECT_EQ(Last(inserted).first, 0);
    b->item(0)->child(0)->setText("deeper");
    EXPECT_EQ(changed.last().at(0).value<QModelIndex>(),
              composite.index(0, 0, composite.index(3, 0)));
    EXPECT_EQ(Dump(&composite), "a0 a1 a2 b0[deeper] bx b1");

    a->removeRows(0, 2);
    EXPECT_EQ(Last(removed).first, 0);
    EXPECT_EQ(Last(removed).last, 1);
    EXPECT_EQ(Dump(&composite), "a2 b0[deeper] bx b1");
    b->item(0)->removeRow(0);
    EXPECT_EQ(Dump(&composite), "a2 b0 bx b1");

    b->item(2)->setData(7, Qt::UserRole);
    // After the removal one row is left in the first list, so row 2 of the second is row 1 + 2 = 3
    // of the composite.
    EXPECT_EQ(changed.last().at(0).value<QModelIndex>(), composite.index(3, 0));
}

TEST(CombinationModel, PersistentIndexesFollowEveryKindOfChange) {
    CCombination_Model composite;
    Tester tester(&composite, Tester::FailureReportingMode::Warning);
    // Starts in the wrong order on purpose, so that the sort below has rows to swap.
    auto* a = List({"a1", "a0"});
    auto* moving = new MovableList({"m0", "m1", "m2"});
    auto* b = List({"b0"});
    composite.AddModel(a);
    composite.AddModel(moving);
    composite.AddModel(b);
    a->item(0)->appendRow(new CStandardItem("a1x"));
    const QPersistentModelIndex deep = composite.index(0, 0, composite.index(0, 0));
    const QPersistentModelIndex m0 = composite.index(2, 0);
    const QPersistentModelIndex b0 = composite.index(5, 0);
    ASSERT_EQ(deep.data().toString(), "a1x");

    // Sorting changes places without any insertion or removal signal, so the composite has to
    // carry its own persistent indexes over, including one that lies below a moved row.
    a->sort(0);  // a layout change
    EXPECT_EQ(Dump(&composite), "a0 a1[a1x] m0 m1 m2 b0");
    EXPECT_EQ(deep.data().toString(), "a1x");
    EXPECT_EQ(deep.parent().row(), 1);

    QSignalSpy moved(&composite, &QAbstractItemModel::rowsMoved);
    ASSERT_TRUE(moving->moveRows(QModelIndex(), 0, 1, QModelIndex(), 3));
    ASSERT_EQ(moved.count(), 1);
    // Two rows stand before the moving list. Its move from 0 to 3 is therefore announced as a move
    // from 2 to 5, and "m0" ends at row 2 + 2 = 4.
    EXPECT_EQ(moved.last().at(1).toInt(), 2);  // start, in composite rows
    EXPECT_EQ(moved.last().at(4).toInt(), 5);  // destination
    EXPECT_EQ(Dump(&composite), "a0 a1[a1x] m1 m2 m0 b0");
    EXPECT_EQ(m0.row(), 4);

    // A sub-model reset is its rows leaving and coming back; the others keep their indexes.
    QSignalSpy resets(&composite, &QAbstractItemModel::modelReset);
    moving->ResetTo({"n0"});
    // A reset passed on as a reset would invalidate the indexes of the other sub-models too, which
    // the two checks after this rule out.
    EXPECT_EQ(resets.count(), 0);
    EXPECT_FALSE(m0.isValid());
    EXPECT_EQ(Dump(&composite), "a0 a1[a1x] n0 b0");
    EXPECT_EQ(b0.row(), 3);
    EXPECT_EQ(deep.data().toString(), "a1x");

    a->clear();  // QStandardItemModel's reset
    EXPECT_FALSE(deep.isValid());
    EXPECT_EQ(Dump(&composite), "n0 b0");
    EXPECT_EQ(b0.data().toString(), "b0");
    // A cleared model is still held in its old place, so its next row comes before those of the
    // models after it.
    a->appendRow(new CStandardItem("again"));
    EXPECT_EQ(Dump(&composite), "again n0 b0");
}

TEST(CombinationModel, RootChangesThatMoveTheAnchorReset) {
    CCombination_Model composite;
    Tester tester(&composite, Tester::FailureReportingMode::Warning);
    auto* root = static_cast<QStandardItemModel*>(composite.GetRootModel());
    composite.AddModel(List({"a0", "a1"}));
    QSignalSpy resets(&composite, &QAbstractItemModel::modelReset);

    AppendRootRow(composite, "dev");
    EXPECT_EQ(Dump(&composite), "dev[a0 a1]");
    // The first root row turns the top-level rows of the sub-models into its children. Their
    // parent changes, which the test expects as one reset.
    EXPECT_EQ(resets.count(), 1);

    AppendRootRow(composite, "second");  // below the anchor: a plain insertion
    EXPECT_EQ(Dump(&composite), "dev[a0 a1] second");
    EXPECT_EQ(resets.count(), 1);

    root->insertRow(0, new CStandardItem("first"));
    EXPECT_EQ(Dump(&composite), "first[a0 a1] dev second");
    // A row inserted at 0 becomes the new first row and takes the sub-model rows over from "dev",
    // so this too is a reset.
    EXPECT_EQ(resets.count(), 2);

    // Row 2 is "second". It carries no sub-model rows, so it leaves as an ordinary removal and the
    // count stays at two.
    root->removeRow(2);
    EXPECT_EQ(resets.count(), 2);
    // Takes "first" and "dev" together, which empties the root and brings the sub-model rows back
    // to the top level in a single reset.
    root->removeRows(0, 2);
    EXPECT_EQ(Dump(&composite), "a0 a1");
    EXPECT_EQ(resets.count(), 3);

    root->appendRow(new CStandardItem("x"));
    root->clear();
    EXPECT_EQ(Dump(&composite), "a0 a1");
}

TEST(CombinationModel, SubModelDeletedElsewhereIsDropped) {
    CCombination_Model composite;
    Tester tester(&composite, Tester::FailureReportingMode::Warning);
    auto* a = List({"a0"});
    auto* b = List({"b0", "b1"});
    auto* empty = List({});
    composite.AddModel(a);
    composite.AddModel(empty);
    composite.AddModel(b);
    b->item(1)->appendRow(new CStandardItem("deep"));
    QPersistentModelIndex deep = composite.index(0, 0, composite.index(2, 0));
    ASSERT_EQ(deep.data().toString(), "deep");
    QSignalSpy resets(&composite, &QAbstractItemModel::modelReset);

    delete empty;
    // A deleted model without rows changes nothing in the visible tree, so it drops out of the
    // count silently.
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(composite.GetModelCount(), 2);

    delete b;
    // Rows that vanish with their model show up as one reset, after which an index below them must
    // be invalid.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_FALSE(deep.isValid());
    EXPECT_EQ(Dump(&composite), "a0");
    QVector<QAbstractItemModel*> all;
    composite.GetAllModels(all);
    EXPECT_EQ(all, QVector<QAbstractItemModel*>{a});

    delete composite.GetRootModel();  // even the root may go; a fresh one takes its place
    AppendRootRow(composite, "dev");
    EXPECT_EQ(Dump(&composite), "dev[a0]");
}

TEST(CombinationModel, DestructionDeletesHeldModelsOnly) {
    QPointer<CStandardItemModel> held = List({"h"});
    QPointer<CStandardItemModel> removed = List({"r"});
    QPointer<CStandardItemModel> parentOfNested = List({"p"});
    // Its Qt parent is held by the same composite and comes earlier in the stack. Deleting that
    // parent deletes this one too, so the composite must notice and not delete it a second time.
    QPointer<CStandardItemModel> nested = List({"n"}, parentOfNested);
    {
        CCombination_Model composite;
        composite.AddModel(held);
        composite.AddModel(removed);
        composite.AddModel(parentOfNested);
        composite.AddModel(nested);  // deleted by its Qt parent before the composite gets to it
        composite.RemoveModel(removed);
    }
    EXPECT_TRUE(held.isNull());
    EXPECT_TRUE(parentOfNested.isNull());
    EXPECT_TRUE(nested.isNull());
    ASSERT_FALSE(removed.isNull());
    // RemoveModel gave ownership back, so the test has to delete the model itself.
    delete removed;
}

// Gives access to QObject::receivers, which counts the connections of one signal.
struct ConnectionPeek : QObject {
    using QObject::receivers;
};

// The connections of every signal of the model, whoever receives them.
int ConnectionsFrom(const QObject* model) {
    const auto receivers = &ConnectionPeek::receivers;
    const QMetaObject* meta = model->metaObject();
    int count = 0;
    // methodCount takes in inherited methods, so signals of QObject and QAbstractItemModel are
    // counted as well.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // A signal with default arguments appears once more for each shorter form. Those entries
        // are marked as cloned and would count the same connections twice.
        if (method.methodType() != QMetaMethod::Signal ||
            (method.attributes() & QMetaMethod::Cloned)) {
            continue;
        }
        // The leading "2" is the code that Qt's SIGNAL macro puts before a signature, and
        // receivers expects it.
        count += (model->*receivers)(("2" + method.methodSignature()).constData());
    }
    return count;
}

// The signal needs the same "2" prefix, as the SIGNAL macro would give it.
int ConnectionsOf(const QObject* model, const char* signal) {
    return (model->*&ConnectionPeek::receivers)(signal);
}

// A held composite tells its holders of its changes itself: the holder takes no connection from
// it, and one that let it go, or is gone, hears nothing more.
TEST(CombinationModel, HeldCompositesTellTheirHoldersWithoutConnections) {
    auto holder = std::make_unique<CCombination_Model>();
    Tester tester(holder.get(), Tester::FailureReportingMode::Warning);
    auto* node = new CCombination_Model;
    AppendRootRow(*node, "dev");
    node->AddModel(List({"ch0"}));
    holder->AddModel(node);
    // Only the holder has a tester. One on the node would connect to its signals and spoil this
    // count.
    EXPECT_EQ(ConnectionsFrom(node), 0);

    QSignalSpy changed(holder.get(), &QAbstractItemModel::dataChanged);
    node->GetRootModel()->setData(node->GetRootModel()->index(0, 0), "DEV");
    // One edit must arrive exactly once; two would mean that the holder hears of it by a second
    // way as well.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).value<QModelIndex>(), holder->index(0, 0));
    EXPECT_EQ(Dump(holder.get()), "DEV[ch0]");

    ASSERT_TRUE(holder->RemoveModel(node));
    holder->AddModel(List({"other"}));
    AppendRootRow(*node, "dev2");  // a reset of the node, which the holder no longer shows
    EXPECT_EQ(Dump(holder.get()), "other");

    ASSERT_TRUE(holder->AddModel(node));
    EXPECT_EQ(Dump(holder.get()), "other DEV[ch0] dev2");
    ASSERT_TRUE(holder->RemoveModel(node));
    // The node was taken out first, so destroying the holder leaves it alive, and the test must
    // delete it at the end.
    holder.reset();
    AppendRootRow(*node, "dev3");  // its old holder is gone: nothing may reach it
    delete node;
}

// A held list without rows is followed only through the signals that can bring rows; from its
// first row on, through all of them, and it stays so when it empties again.
TEST(CombinationModel, EmptyListsAreFollowedFullyOnceTheyHaveRows) {
    CCombination_Model composite;
    Tester tester(&composite, Tester::FailureReportingMode::Warning);
    AppendRootRow(composite, "dev");
    auto* channels = List({"ch0"});
    auto* empty = List({});
    composite.AddModel(channels);
    composite.AddModel(empty);
    const char* changedSignal = "2dataChanged(QModelIndex,QModelIndex,QVector<int>)";
    // (A standard item model also connects its own dataChanged, once.)
    EXPECT_EQ(ConnectionsOf(channels, changedSignal), ConnectionsOf(empty, changedSignal) + 1);
    EXPECT_LT(ConnectionsFrom(empty), ConnectionsFrom(channels));

    QSignalSpy changed(&composite, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&composite, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&composite, &QAbstractItemModel::rowsInserted);
    empty->appendRow(new CStandardItem("in0"));
    ASSERT_EQ(inserted.count(), 1);
    // "ch0" holds row 0 below the device, so the first row of the formerly empty list is row 1.
    EXPECT_EQ(Last(inserted).first, 1);
    EXPECT_EQ(ConnectionsFrom(empty), ConnectionsFrom(channels));
    // The end of a change is followed only while the change runs.
    EXPECT_EQ(ConnectionsOf(empty, "2rowsInserted(QModelIndex,int,int)"), 0);
    empty->item(0)->setText("IN0");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).value<QModelIndex>(),
              composite.index(1, 0, composite.index(0, 0)));
    empty->removeRow(0);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(Last(removed).first, 1);
    // The list was empty again in between. The edit after this still has to reach the composite,
    // which shows that it did not go back to following only some signals.
    empty->appendRow(new CStandardItem("in1"));
    empty->item(0)->setText("IN1");
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(Dump(&composite), "dev[ch0 IN1]");

    // A list that gains its rows through a reset is followed fully as well.
    auto* later = List({});
    composite.AddModel(later);
    later->clear();
    later->appendRow(new CStandardItem("l0"));
    later->setColumnCount(2);  // a column change of a list with rows moves no row of ours
    later->item(0)->setText("L0");
    EXPECT_EQ(Dump(&composite), "dev[ch0 IN1 L0]");
    EXPECT_EQ(changed.count(), 3);
}

TEST(CombinationModel, EditsGoThroughToTheModelThatHoldsTheRow) {
    CCombination_Model composite;
    Tester tester(&composite, Tester::FailureReportingMode::Warning);
    AppendRootRow(composite, "dev");
    auto* a = List({"a0", "a1"});
    auto* b = List({"b0"});
    composite.AddModel(a);
    composite.AddModel(b);
    const QModelIndex device = composite.index(0, 0);

    // Below the device, rows 0 and 1 belong to the first list and row 2 is row 0 of the second.
    EXPECT_TRUE(composite.setData(composite.index(2, 0, device), "B0"));
    EXPECT_EQ(b->item(0)->text(), "B0");
    EXPECT_EQ(composite.flags(composite.index(0, 0, device)), a->flags(a->index(0, 0)));

    // Stacked inserts land in the sub-model that holds the row, or the last one at the end.
    EXPECT_TRUE(composite.insertRows(2, 1, device));
    EXPECT_EQ(b->rowCount(), 2);
    // The four rows present end at 4, where no list holds a row, so the last list takes the new
    // one.
    EXPECT_TRUE(composite.insertRows(4, 1, device));
    EXPECT_EQ(b->rowCount(), 3);
    // Takes "a1", the blank row and "B0", which means one row from the first list and two from the
    // second. What stays is "a0" and the blank row added last.
    EXPECT_TRUE(composite.removeRows(1, 3, device));  // spans both sub-models
    EXPECT_EQ(a->rowCount(), 1);
    EXPECT_EQ(b->rowCount(), 1);
    EXPECT_EQ(Dump(&composite), "dev[a0 ]");  // b keeps the row appended at the end
    // Only two rows are left, so a range of five is refused.
    EXPECT_FALSE(composite.removeRows(0, 5, device));
    EXPECT_TRUE(composite.insertRows(1, 1));  // top level with a root row: the root's
    EXPECT_EQ(composite.GetRootModel()->rowCount(), 2);

    EXPECT_TRUE(composite.setHeaderData(0, Qt::Horizontal, "Name"));
    EXPECT_EQ(composite.headerData(0, Qt::Horizontal).toString(), "Name");
    EXPECT_FALSE(composite.setHeaderData(3, Qt::Horizontal, "out of range"));

    composite.SetColumnCount(2);
    EXPECT_EQ(composite.columnCount(device), 2);
    // The lists have one column, so the second column of the composite exists without data.
    EXPECT_FALSE(composite.index(0, 1, device).data().isValid());
}

TEST(CombinationModel, MapsBetweenSourceAndCompositeIndexes) {
    CCombination_Model composite;
    AppendRootRow(composite, "dev");
    auto* a = List({"a0"});
    auto* b = List({"b0", "b1"});
    composite.AddModel(a);
    composite.AddModel(b);
    b->item(1)->appendRow(new CStandardItem("deep"));

    // Covers the root row, a row of each list and a nested row. Mapping to the composite and back
    // must return the very same source index.
    const QModelIndex sources[] = {composite.GetRootModel()->index(0, 0), a->index(0, 0),
                                   b->index(1, 0), b->index(0, 0, b->index(1, 0))};
    for (const QModelIndex& source : sources) {
        const QModelIndex mapped = composite.MapFromSource(source);
        ASSERT_TRUE(mapped.isValid());
        EXPECT_EQ(mapped.data(), source.data());
        EXPECT_EQ(composite.MapToSource(mapped), source);
    }
    // One row of the first list stands before the second, so its row 1 is row 2 below the device.
    EXPECT_EQ(composite.MapFromSource(b->index(1, 0)),
              composite.index(2, 0, composite.index(0, 0)));
    EXPECT_FALSE(composite.MapFromSource(QModelIndex()).isValid());
    QStandardItemModel stranger;
    stranger.appendRow(new QStandardItem("s"));
    // An index of a model that the composite does not hold maps to an invalid one.
    EXPECT_FALSE(composite.MapFromSource(stranger.index(0, 0)).isValid());
}

// The device tree's shape: device manager (empty root) -> device (root row) -> per-kind lists
// and a door composite (empty root) -> door (root row) -> card-reader list.
class DeviceTree : public ::testing::Test {
protected:
    void SetUp() override {
        manager = std::make_unique<CCombination_Model>();
        Watch(manager.get());
        for (int d = 0; d < 2; ++d) AddDevice(d);
    }

    // The tester lives as the model's child, so it goes with the model.
    static void Watch(QAbstractItemModel* model) {
        new Tester(model, Tester::FailureReportingMode::Warning, model);
    }

    // Builds a device from the inside out and hands it to the manager last, so it arrives there
    // complete. Doors and reader lists go into flat vectors in order: door k of device d is at 2 *
    // d + k, which puts "rd1.1" at 3.
    CCombination_Model* AddDevice(int d) {
        auto* device = new CCombination_Model;
        Watch(device);
        AppendRootRow(*device, QString("dev%1").arg(d));
        auto* channels = List({QString("ch%1.0").arg(d), QString("ch%1.1").arg(d)});
        Watch(channels);
        device->AddModel(channels);
        auto* doors = new CCombination_Model;
        Watch(doors);
        for (int k = 0; k < 2; ++k) {
            auto* door = new CCombination_Model;
            Watch(door);
            AppendRootRow(*door, QString("door%1.%2").arg(d).arg(k));
            auto* readers = List({QString("rd%1.%2").arg(d).arg(k)});
            door->AddModel(readers);
            doors->AddModel(door);
            doorModels.push_back(door);
            readerLists.push_back(readers);
        }
        device->AddModel(doors);
        manager->AddModel(device);
        devices.push_back(device);
        channelLists.push_back(channels);
        return device;
    }

    // Compares each listed device on its own as well as the whole tree, so a failure shows whether
    // the fault lies in a device or above it. A deleted device must be taken out of the vector
    // first.
    void ExpectConsistent() {
        EXPECT_EQ(Dump(manager.get()), ExpectedComposite(manager.get()));
        for (auto* device : devices) EXPECT_EQ(Dump(device), ExpectedComposite(device));
    }

    std::unique_ptr<CCombination_Model> manager;
    std::vector<CCombination_Model*> devices;
    std::vector<CCombination_Model*> doorModels;
    std::vector<CStandardItemModel*> channelLists;
    std::vector<CStandardItemModel*> readerLists;
};

TEST_F(DeviceTree, ShowsFourLevelsOfCompositesAsOneTree) {
    EXPECT_EQ(Dump(manager.get()),
              "dev0[ch0.0 ch0.1 door0.0[rd0.0] door0.1[rd0.1]] "
              "dev1[ch1.0 ch1.1 door1.0[rd1.0] door1.1[rd1.1]]");
    // Below a device, rows 0 and 1 are channels and rows 2 and 3 are doors. The composite between
    // device and doors has an empty root and adds no level.
    const QModelIndex reader = manager->index(0, 0, manager->index(3, 0, manager->index(1, 0)));
    EXPECT_EQ(reader.data().toString(), "rd1.1");
    EXPECT_EQ(reader.parent().parent(), manager->index(1, 0));
    // Mapping goes down one step only: from the manager to an index of the device composite, not
    // to the device's root model.
    EXPECT_EQ(manager->MapToSource(reader.parent().parent()), devices[1]->index(0, 0));
}

TEST_F(DeviceTree, ChangesAtEveryDepthReachTheTop) {
    QSignalSpy inserted(manager.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(manager.get(), &QAbstractItemModel::dataChanged);
    const QPersistentModelIndex dev1 = manager->index(1, 0);
    const QPersistentModelIndex lastReader =
        manager->index(0, 0, manager->index(3, 0, manager->index(1, 0)));

    readerLists[3]->appendRow(new CStandardItem("rd1.1b"));
    // The new reader is row 1 of its list. It passes through four composites, and the top one must
    // name the door as its parent.
    EXPECT_EQ(Last(inserted).parent, manager->index(3, 0, dev1));
    EXPECT_EQ(Last(inserted).first, 1);
    readerLists[0]->item(0)->setText("RD0.0");
    EXPECT_EQ(changed.last().at(0).value<QModelIndex>().data().toString(), "RD0.0");
    channelLists[1]->insertRow(0, new CStandardItem("ch1.new"));
    EXPECT_EQ(Last(inserted).parent, QModelIndex(dev1));
    EXPECT_EQ(lastReader.data().toString(), "rd1.1");
    // The channel inserted at the front moves the doors of that device down by one, from row 3 to
    // 4.
    EXPECT_EQ(lastReader.parent().row(), 4);
    ExpectConsistent();

    // A door leaves its door composite, a new door comes, a device row changes.
    doorModels[1]->GetRootModel()->setData(doorModels[1]->GetRootModel()->index(0, 0), "D");
    QVector<QAbstractItemModel*> subs;
    devices[0]->GetAllModels(subs);
    // The channel list was added first, so the door composite is the second sub-model.
    auto* doors = qobject_cast<CCombination_Model*>(subs.at(1));
    ASSERT_NE(doors, nullptr);
    doors->DeleteModel(doorModels[0]);
    auto* door = new CCombination_Model;
    AppendRootRow(*door, "door0.2");
    door->AddModel(List({"rd0.2"}));
    doors->AddModel(door);
    EXPECT_EQ(Dump(manager->index(0, 0).model(), manager->index(0, 0)),
              "ch0.0 ch0.1 D[rd0.1] door0.2[rd0.2]");
    EXPECT_EQ(dev1.data().toString(), "dev1");
    ExpectConsistent();

    // A device row appended after its lists: the device composite resets, which the manager
    // sees as the device's rows leaving and coming back.
    auto* late = new CCombination_Model;
    late->AddModel(List({"x0", "x1"}));
    manager->AddModel(late);
    EXPECT_EQ(Dump(manager.get()).endsWith("x0 x1"), true);
    // Gives the device its first root row after its lists were added, so "x0" and "x1" move from
    // the manager's top level to below "dev2".
    AppendRootRow(*late, "dev2");
    EXPECT_TRUE(Dump(manager.get()).endsWith("dev2[x0 x1]"));
    // The reset of one device must not cost the other devices their persistent indexes.
    EXPECT_TRUE(dev1.isValid());
    ExpectConsistent();

    manager->DeleteModel(devices[0]);
    // The pointer is dead after DeleteModel, and ExpectConsistent would go through it.
    devices.erase(devices.begin());
    EXPECT_EQ(dev1.row(), 0);
    ExpectConsistent();
}

TEST_F(DeviceTree, RandomChangesKeepTreeAndPersistentIndexesRight) {
    // The fixed seed gives the same run each time, so the step number in a failure is enough to
    // find the change that caused it.
    QRandomGenerator random(20240611);
    int label = 0;
    std::vector<QStandardItemModel*> lists(channelLists.begin(), channelLists.end());
    lists.insert(lists.end(), readerLists.begin(), readerLists.end());
    // Pointers to these composites stay good for the whole run, because the steps below remove or
    // delete only sub-models that are standard item models.
    std::vector<CCombination_Model*> composites(devices.begin(), devices.end());
    composites.insert(composites.end(), doorModels.begin(), doorModels.end());
    std::vector<QAbstractItemModel*> spare;

    // Picks a random row, then goes down to a random child with even odds at each level, so nested
    // rows are changed too. Returns null for an empty list.
    auto pickItem = [&](QStandardItemModel* list) -> QStandardItem* {
        if (list->rowCount() == 0) return nullptr;
        QStandardItem* item = list->item(random.bounded(list->rowCount()));
        while (item->rowCount() > 0 && random.bounded(2))
            item = item->child(random.bounded(item->rowCount()));
        return item;
    };
    // Stops later steps from choosing a list that is deleted or set aside.
    auto forget = [&](QAbstractItemModel* model) {
        lists.erase(std::remove(lists.begin(), lists.end(), model), lists.end());
    };

    for (int step = 0; step < 600; ++step) {
        // Watch a few indexes of the top composite and check they still name the same rows.
        std::vector<std::pair<QPersistentModelIndex, QString>> watched;
        for (int w = 0; w < 3 && manager->rowCount() > 0; ++w) {
            QModelIndex index = manager->index(random.bounded(manager->rowCount()), 0);
            // Goes one level down with a chance of two in three, so watched indexes lie at
            // different depths.
            while (manager->rowCount(index) > 0 && random.bounded(3)) {
                index = manager->index(random.bounded(manager->rowCount(index)), 0, index);
            }
            watched.emplace_back(index, index.data().toString());
        }

        QStandardItemModel* list =
            lists.empty() ? nullptr : lists[random.bounded(int(lists.size()))];
        CCombination_Model* composite = composites[random.bounded(int(composites.size()))];
        const QString text = QString("n%1").arg(++label);
        switch (random.bounded(10)) {
            case 0:
            case 1:
                if (QStandardItem* item = list ? pickItem(list) : nullptr;
                    item && random.bounded(2)) {
                    item->appendRow(new CStandardItem(text));
                } else if (list) {
                    list->insertRow(random.bounded(list->rowCount() + 1), new CStandardItem(text));
                }
                break;
            case 2:
                if (QStandardItem* item = list ? pickItem(list) : nullptr) {
                    // A top-level item of a standard item model has no parent item, so its row
                    // must be removed through the model.
                    if (item->parent())
                        item->parent()->removeRow(item->row());
                    else
                        list->removeRow(item->row());
                }
                break;
            case 3:
                if (list)
                    list->sort(0, random.bounded(2) ? Qt::AscendingOrder : Qt::DescendingOrder);
                break;
            case 4:
                if (list && random.bounded(4) == 0) list->clear();
                break;
            case 5: {
                auto* fresh = List({text + "a", text + "b"});
                lists.push_back(fresh);
                // The upper bound is one past the last position, so the new list may also land at
                // the end.
                composite->InsertModel(random.bounded(composite->GetModelCount() + 1), fresh);
                break;
            }
            case 6: {
                QVector<QAbstractItemModel*> subs;
                composite->GetAllModels(subs);
                // The cast gives null for a nested composite, which leaves the composites in place
                // and ends this step without a change.
                auto* sub =
                    subs.isEmpty()
                        ? nullptr
                        : qobject_cast<QStandardItemModel*>(subs[random.bounded(subs.size())]);
                if (!sub) break;
                switch (random.bounded(3)) {
                    case 0:
                        composite->RemoveModel(sub);
                        // A removed list belongs to no composite. It waits here until a later step
                        // adds it to one, perhaps a different one, or until the end of the test.
                        spare.push_back(sub);
                        forget(sub);
                        break;
                    case 1:
                        forget(sub);
                        composite->DeleteModel(sub);
                        break;
                    default:
                        forget(sub);
                        // Deleted without telling the composite, which has to drop the list on its
                        // own.
                        delete sub;  // elsewhere
                        break;
                }
                break;
            }
            case 7:
                if (!spare.empty()) {
                    auto* back = static_cast<QStandardItemModel*>(spare.back());
                    spare.pop_back();
                    if (composite->AddModel(back))
                        lists.push_back(back);
                    else
                        delete back;
                }
                break;
            case 8: {
                auto* root = static_cast<QStandardItemModel*>(composite->GetRootModel());
                if (root->rowCount() > 0 && random.bounded(2)) {
                    // Taking the only row empties the root, and taking the first of several hands
                    // the sub-model rows to the next one. Both change the parent of those rows.
                    root->removeRow(random.bounded(root->rowCount()));
                } else {
                    root->insertRow(random.bounded(root->rowCount() + 1), new CStandardItem(text));
                }
                break;
            }
            default:
                if (QStandardItem* item = list ? pickItem(list) : nullptr)
                    item->setData(label, Qt::UserRole);
                break;
        }

        ASSERT_EQ(Dump(manager.get()), ExpectedComposite(manager.get())) << "step " << step;
        for (const auto& [index, name] : watched) {
            // A step may delete a watched row or reset a level above it, which makes the index
            // invalid. If it is still valid it must show its old text, because no step here
            // changes the displayed text of an existing row.
            if (index.isValid()) {
                ASSERT_EQ(index.data().toString(), name) << "step " << step;
            }
        }
    }
    // These lists are held by no composite at the end, so nothing else would delete them.
    for (QAbstractItemModel* model : spare) delete model;
}

}  // namespace
