// Rows that move in a shown live list, against a plain model that keeps what the list keeps.
//
// Each list is shown in an offscreen QTreeView that holds 1 or 100 selected rows, rows that move:
// for a burst, the first rows that its moves take; for a move alone, the moved row and others at
// random. The layer makes the moves (not measured); what is measured is their delivery and the
// view's own work (its pending layout and a paint), at 200, 2,000 and 10,000 rows.
//
// - The logic tree: a logic model showing one area row, the area's cameras below it. The layer
//   moves a camera to a random place (a burst of 1,000), or the first one to the middle.
// - The person list of an organization. Its layer lists no order, so a person named again as
//   added goes last: a burst of 1,000 such events, or the first person alone.
//
// The fair plain model is a vector of rows behind a QAbstractItemModel of the same shape (the
// logic tree's rows below one top row), announcing each of the same moves with beginMoveRows:
// the view keeps its selection of the moved rows, as it does with the list. Its goal: a burst at
// most 3 times, a move alone at most 5 times. Beside it, for the record, a QStandardItemModel
// that moves by takeRow and insertRow, which drops the moved rows' selection and so does less.
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/LogicModel.h>
#include <Kovrel/OrganizationModel/Personnel/PersonnelModdel.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "RatioReporter.h"
#include "ShownView.h"
#include "support/BuildPictureDecoder.h"
#include "support/FakeLogicalLayer.h"

namespace {

using KovrelBench::CShownView;
using KovrelTest::CFakeLogicalLayer;

constexpr int kBurst = 1000;
constexpr int kRepetitions = 5;

// A move: the row at `from` goes to stand at `to` once it is out.
using Moves = std::vector<std::pair<int, int>>;

void deliver(CFakeLogicalLayer& layer) {
    layer.waitIdle();
    for (int round = 0; round < 2; ++round) QCoreApplication::sendPostedEvents();
}

// What each side offers the measurement.
class CSide {
public:
    virtual ~CSide() = default;
    virtual QAbstractItemModel& model() = 0;
    // Where the moving rows stand in the shown model.
    virtual QModelIndex rowsParent() = 0;
    // Whether a move may go anywhere, or only last.
    virtual bool anywhere() const = 0;
    // Readies the moves (not measured); apply makes them reach the model (measured).
    virtual void raise(const Moves& moves) = 0;
    virtual void apply() = 0;
    // Whether the last row is the one the layer has last.
    virtual bool inOrder() = 0;
};

// The plain models: one row of text each, in an order of their own kept beside them.
class CPlainSide : public CSide {
public:
    void raise(const Moves& moves) override { m_moves = moves; }
    bool anywhere() const override { return m_anywhere; }

protected:
    CPlainSide(int size, bool anywhere) : m_anywhere(anywhere) {
        for (int n = 0; n < size; ++n) m_order.push_back(QString::number(n));
    }
    const bool m_anywhere;
    std::vector<QString> m_order;
    Moves m_moves;
};

// A vector of rows that announces each move with beginMoveRows, below one top row or at the top.
class CFairPlain : public CPlainSide {
public:
    CFairPlain(int size, bool underTop, bool anywhere)
        : CPlainSide(size, anywhere), m_model(m_order, underTop) {}
    QAbstractItemModel& model() override { return m_model; }
    QModelIndex rowsParent() override { return m_model.rowsParent(); }
    void apply() override {
        for (const auto& [from, to] : m_moves) m_model.move(from, to);
    }
    bool inOrder() override { return true; }

private:
    class Model : public QAbstractItemModel {
    public:
        Model(std::vector<QString>& rows, bool underTop) : m_rows(rows), m_underTop(underTop) {}
        QModelIndex rowsParent() const {
            return m_underTop ? createIndex(0, 0, kTop) : QModelIndex();
        }
        void move(int from, int to) {
            const QModelIndex parent = rowsParent();
            if (from == to) return;
            beginMoveRows(parent, from, from, parent, to > from ? to + 1 : to);
            auto* rows = m_rows.data();
            if (to > from) {
                std::rotate(rows + from, rows + from + 1, rows + to + 1);
            } else {
                std::rotate(rows + to, rows + from, rows + from + 1);
            }
            endMoveRows();
        }
        QModelIndex index(int row, int column, const QModelIndex& parent) const override {
            if (column != 0 || row < 0) return {};
            if (m_underTop && !parent.isValid())
                return row == 0 ? createIndex(0, 0, kTop) : QModelIndex();
            if (row >= static_cast<int>(m_rows.size())) return {};
            return createIndex(row, 0, m_underTop ? kBelow : kTop);
        }
        QModelIndex parent(const QModelIndex& child) const override {
            return child.internalId() == kBelow ? rowsParent() : QModelIndex();
        }
        int rowCount(const QModelIndex& parent) const override {
            if (!parent.isValid()) return m_underTop ? 1 : static_cast<int>(m_rows.size());
            return m_underTop && parent.internalId() == kTop ? static_cast<int>(m_rows.size()) : 0;
        }
        int columnCount(const QModelIndex&) const override { return 1; }
        QVariant data(const QModelIndex& index, int role) const override {
            if (role != Qt::DisplayRole || !index.isValid()) return {};
            if (m_underTop && index.internalId() == kTop) return QStringLiteral("Area");
            return m_rows[static_cast<std::size_t>(index.row())];
        }

    private:
        static constexpr quintptr kTop = 1;
        static constexpr quintptr kBelow = 2;
        std::vector<QString>& m_rows;
        const bool m_underTop;
    };

    Model m_model;
};

// A QStandardItemModel of the same shape, moved by takeRow and insertRow.
class CTakeAndInsert : public CPlainSide {
public:
    CTakeAndInsert(int size, bool underTop, bool anywhere) : CPlainSide(size, anywhere) {
        m_rows = m_model.invisibleRootItem();
        if (underTop) {
            m_rows = new QStandardItem(QStringLiteral("Area"));
            m_model.appendRow(m_rows);
        }
        for (const QString& text : m_order) m_rows->appendRow(new QStandardItem(text));
    }
    QAbstractItemModel& model() override { return m_model; }
    QModelIndex rowsParent() override { return m_rows->index(); }
    void apply() override {
        for (const auto& [from, to] : m_moves) m_rows->insertRow(to, m_rows->takeRow(from));
    }
    bool inOrder() override { return true; }

private:
    QStandardItemModel m_model;
    QStandardItem* m_rows = nullptr;
};

// The logic tree: one area row, its cameras below it.
class CLogicTree : public CSide {
public:
    explicit CLogicTree(int size) {
        auto& manager = *m_layer.groupManager();
        m_area = manager.addGroup("area", "Area");
        for (int n = 0; n < size; ++n) {
            KovrelTest::ElementSpec spec;
            spec.guid = std::to_string(n);
            spec.type = corvane::IElement::EncodingChannel;
            spec.name = "cam " + spec.guid;
            manager.addElement("area", manager.newElement<KovrelTest::CFakeCamera>(spec));
            m_order.push_back(spec.guid);
        }
        deliver(m_layer);
        Kovrel::LogicNodeParam param;
        param.showAreaRow = true;
        param.loadEncodingChannels = true;
        m_model = std::make_unique<Kovrel::CLogicModel>(param, m_layer.groupManager(), nullptr);
        deliver(m_layer);
    }
    QAbstractItemModel& model() override { return *m_model; }
    QModelIndex rowsParent() override { return m_model->index(0, 0); }
    bool anywhere() const override { return true; }
    void raise(const Moves& moves) override {
        for (const auto& [from, to] : moves) {
            const std::string guid = m_order[static_cast<std::size_t>(from)];
            m_order.erase(m_order.begin() + from);
            m_order.insert(m_order.begin() + to, guid);
            m_layer.groupManager()->moveElement("area", guid, static_cast<unsigned int>(to));
        }
        m_layer.waitIdle();
    }
    void apply() override { deliver(m_layer); }
    bool inOrder() override {
        const QModelIndex last =
            m_model->index(static_cast<int>(m_order.size()) - 1, 0, rowsParent());
        return last.data(Kovrel::ElementGUIDRole).toString().toStdString() == m_order.back();
    }

private:
    CFakeLogicalLayer m_layer;
    std::shared_ptr<KovrelTest::CFakeGroup> m_area;
    std::unique_ptr<Kovrel::CLogicModel> m_model;
    std::vector<std::string> m_order;
};

// The persons of one organization.
class CPersonList : public CSide {
public:
    explicit CPersonList(int size) {
        auto& manager = *m_layer.organizationManager();
        corvane::OrganizationPropety root;
        root.strGUID = "R";
        root.strName = "Root";
        manager.addOrganization(root);
        for (int n = 0; n < size; ++n) {
            KovrelTest::PersonSpec spec;
            spec.guid = std::to_string(n);
            spec.name = "person " + spec.guid;
            spec.organizationGUID = "R";
            manager.addPerson(spec);
            m_order.push_back(spec.guid);
        }
        deliver(m_layer);
        m_model = std::make_unique<Kovrel::PersonnelModdel>(true, m_layer.organizationManager(),
                                                            "R", nullptr);
        m_model->reGetPersonsInfo();
        while (m_model->isFetchRunning()) {
            deliver(m_layer);
            QThread::msleep(1);
        }
        deliver(m_layer);
    }
    QAbstractItemModel& model() override { return *m_model; }
    QModelIndex rowsParent() override { return {}; }
    bool anywhere() const override { return false; }
    void raise(const Moves& moves) override {
        const auto organization = m_layer.organizationManager()->organization("R");
        for (const auto& move : moves) {
            const std::string guid = m_order[static_cast<std::size_t>(move.first)];
            m_order.erase(m_order.begin() + move.first);
            m_order.push_back(guid);
            corvane::IOrganizationObserver::Param added;
            added.type = 4;
            added.strGUID = guid;
            organization->fire(added);
        }
        m_layer.waitIdle();
    }
    void apply() override { deliver(m_layer); }
    bool inOrder() override {
        const QModelIndex last = m_model->index(m_model->rowCount() - 1, 0);
        return last.data(Kovrel::PersonGUIDRole).toString().toStdString() == m_order.back();
    }

private:
    CFakeLogicalLayer m_layer;
    std::unique_ptr<Kovrel::PersonnelModdel> m_model;
    std::vector<std::string> m_order;
};

// A burst of random moves, or the first row alone to the middle (to the end where rows move
// only last).
Moves movesOf(bool burst, int size, bool anywhere, std::mt19937& random) {
    std::uniform_int_distribution<int> place(0, size - 1);
    if (!burst) return {{0, anywhere ? size / 2 : size - 1}};
    Moves moves(kBurst);
    for (auto& move : moves) move = {place(random), anywhere ? place(random) : size - 1};
    return moves;
}

template <class Side>
void Shown(benchmark::State& state, Side& side, bool burst) {
    const int size = static_cast<int>(state.range(0));
    const int held = static_cast<int>(state.range(1));
    CShownView view(side.model());
    std::mt19937 random(7);
    for (auto _ : state) {
        state.PauseTiming();
        const Moves moves = movesOf(burst, size, side.anywhere(), random);
        if (burst) {
            // Rows that move: where the first moves take theirs from, as they stand then.
            std::vector<int> rows;
            for (int n = 0; n < held && n < static_cast<int>(moves.size()); ++n) {
                rows.push_back(moves[static_cast<std::size_t>(n)].first);
            }
            view.holdRows(rows, side.rowsParent());
        } else {
            view.hold(held, moves.front().first, random, side.rowsParent());
        }
        side.raise(moves);
        state.ResumeTiming();
        side.apply();
        view.settle();
    }
    if (!side.inOrder()) state.SkipWithError("the list does not show the layer's order");
    state.SetItemsProcessed(state.iterations() * (burst ? kBurst : 1));
}

void BM_LogicTree(benchmark::State& state, bool burst) {
    CLogicTree side(static_cast<int>(state.range(0)));
    Shown(state, side, burst);
}
void BM_LogicFair(benchmark::State& state, bool burst) {
    CFairPlain side(static_cast<int>(state.range(0)), true, true);
    Shown(state, side, burst);
}
void BM_LogicTake(benchmark::State& state, bool burst) {
    CTakeAndInsert side(static_cast<int>(state.range(0)), true, true);
    Shown(state, side, burst);
}
void BM_Persons(benchmark::State& state, bool burst) {
    CPersonList side(static_cast<int>(state.range(0)));
    Shown(state, side, burst);
}
void BM_PersonsFair(benchmark::State& state, bool burst) {
    CFairPlain side(static_cast<int>(state.range(0)), false, false);
    Shown(state, side, burst);
}
void BM_PersonsTake(benchmark::State& state, bool burst) {
    CTakeAndInsert side(static_cast<int>(state.range(0)), false, false);
    Shown(state, side, burst);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (const int size : {200, 2000, 10000}) {
        for (const int held : {1, 100}) benchmark->Args({size, held});
    }
    benchmark->Repetitions(kRepetitions)->Unit(benchmark::kMicrosecond);
}

// Each kind with its two plain sides, burst and move alone, the sides interleaved.
BENCHMARK_CAPTURE(BM_LogicTree, Burst, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_LogicFair, Burst, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_LogicTake, Burst, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_LogicTree, Alone, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_LogicFair, Alone, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_LogicTake, Alone, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Persons, Burst, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_PersonsFair, Burst, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_PersonsTake, Burst, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Persons, Alone, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_PersonsFair, Alone, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_PersonsTake, Alone, false)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    KovrelTest::UseBuildPictureDecoder();
    using Reporter = KovrelBench::CRatioReporter;
    std::vector<Reporter::Ratio> ratios;
    const struct {
        const char* label;
        const char* list;
        const char* fair;
        const char* take;
    } kinds[] = {{"logic tree", "BM_LogicTree", "BM_LogicFair", "BM_LogicTake"},
                 {"person list", "BM_Persons", "BM_PersonsFair", "BM_PersonsTake"}};
    for (const auto& kind : kinds) {
        for (const std::string how : {"Burst", "Alone"}) {
            const double goal = how == "Burst" ? 3.0 : 5.0;
            for (const std::string size : {"200", "2000", "10000"}) {
                for (const std::string held : {"1", "100"}) {
                    const std::string args = "/" + how + "/" + size + "/" + held;
                    const std::string of = std::string(kind.label) + ", " +
                                           (how == "Burst" ? "burst" : "move alone") + ", " + size +
                                           " rows, " + held + " held";
                    ratios.push_back(
                        {of + " / fair plain", kind.list + args, kind.fair + args, "", goal});
                    ratios.push_back(
                        {of + " / take and insert", kind.list + args, kind.take + args, "", 0});
                }
            }
        }
    }
    return KovrelBench::RunWithRatios(&argc, argv, std::move(ratios));
}
