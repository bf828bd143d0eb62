// Changes that reach a shown live list, against a plain model that keeps what the list keeps.
//
// Each list is shown in an offscreen QTreeView that holds 1 or 100 selected rows, among them the
// rows the changes take: for a burst, those of its first changes; for a change alone, its row and
// others at random. The layer makes the changes (not measured) and its events wait in the GUI
// thread's queue; what is measured is the event loop run until it has nothing left to do, as a
// host's loop runs it: the events' delivery, the list's reconcile, the layout the view put off and
// its paint. Nothing is painted or laid out on demand, on either side. At 200, 2,000 and 10,000
// rows, each change at random:
//
// - The logic tree: a logic model showing one area row, the area's cameras below it. The layer
//   moves a camera to a random place (a burst of 1,000 such moves, or one alone).
// - The person list of an organization: a person is deleted and a new one added, which the list
//   shows last (the organization lists no order of its own).
// - The channel list of a device: a channel is removed and a new one added, which the device
//   lists last.
//
// The fair plain model is a vector of rows behind a QAbstractItemModel of the same shape (the
// logic tree's rows below one top row), announcing each of the same changes as it comes with the
// signals the list uses for it (beginMoveRows for a move, a removal and an insertion for a row
// replaced), under the same kind of view holding the same rows; the view keeps its selection of
// the rows that move on both sides. The goals: a burst at most 3 times the plain model's cost, a
// change alone at most 5 times. Each side runs 5 times, the runs of every side interleaved in
// random order in one process, and the ratios take the medians.
#include <Kovrel/DeviceModel/ChannelModel.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/LogicModel.h>
#include <Kovrel/OrganizationModel/Personnel/PersonnelModdel.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThread>
#include <algorithm>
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

// One change, in rows as they stand when it comes: a move of the row at `from` to stand at `to`
// once it is out, or the row at `from` replaced by a new one last (`to` < 0).
struct Change {
    int from;
    int to;
};
using Changes = std::vector<Change>;

// Lets the layer's thread raise everything asked of it, so that its events wait in the queue.
void raised(CFakeLogicalLayer& layer) {
    layer.waitIdle();
}

// Delivers what the layer raised, and what that delivery queues in turn (the model's fill).
void delivered(CFakeLogicalLayer& layer) {
    layer.waitIdle();
    CShownView::settle();
}

// What each side offers the measurement.
class CSide {
public:
    virtual ~CSide() = default;
    virtual QAbstractItemModel& model() = 0;
    // Where the changing rows stand in the shown model.
    virtual QModelIndex rowsParent() = 0;
    // Readies the changes (not measured); apply makes them reach the model (measured).
    virtual void raise(const Changes& changes) = 0;
    virtual void apply() {}
    // Whether the model shows the order the changes left.
    virtual bool inOrder() = 0;

protected:
    // The names of the rows, in the order the changes leave; `next` names a new row.
    void follow(const Change& change) {
        const std::string name = m_order[static_cast<std::size_t>(change.from)];
        m_order.erase(m_order.begin() + change.from);
        if (change.to >= 0) {
            m_order.insert(m_order.begin() + change.to, name);
        } else {
            m_order.push_back(std::to_string(m_next++));
        }
    }
    bool lastIs(const QModelIndex& last, int role) const {
        return last.data(role).toString().toStdString() == m_order.back();
    }

    std::vector<std::string> m_order;
    int m_next = 0;
};

// A vector of rows that announces each change as it comes, below one top row or at the top.
class CFairPlain : public CSide {
public:
    CFairPlain(int size, bool underTop) : m_model(m_order, underTop) {
        for (; m_next < size; ++m_next) m_order.push_back(std::to_string(m_next));
    }
    QAbstractItemModel& model() override { return m_model; }
    QModelIndex rowsParent() override { return m_model.rowsParent(); }
    void raise(const Changes& changes) override { m_changes = changes; }
    void apply() override {
        for (const Change& change : m_changes) {
            if (change.to >= 0) {
                m_model.move(change.from, change.to);
            } else {
                m_model.replace(change.from, std::to_string(m_next++));
            }
        }
    }
    bool inOrder() override { return true; }

private:
    class Model : public QAbstractItemModel {
    public:
        Model(std::vector<std::string>& rows, bool underTop) : m_rows(rows), m_underTop(underTop) {}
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
        void replace(int row, std::string name) {
            const QModelIndex parent = rowsParent();
            beginRemoveRows(parent, row, row);
            m_rows.erase(m_rows.begin() + row);
            endRemoveRows();
            const int last = static_cast<int>(m_rows.size());
            beginInsertRows(parent, last, last);
            m_rows.push_back(std::move(name));
            endInsertRows();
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
            return QString::fromStdString(m_rows[static_cast<std::size_t>(index.row())]);
        }

    private:
        static constexpr quintptr kTop = 1;
        static constexpr quintptr kBelow = 2;
        std::vector<std::string>& m_rows;
        const bool m_underTop;
    };

    Model m_model;
    Changes m_changes;
};

// The logic tree: one area row, its cameras below it.
class CLogicTree : public CSide {
public:
    explicit CLogicTree(int size) {
        auto& manager = *m_layer.groupManager();
        m_area = manager.addGroup("area", "Area");
        for (; m_next < size; ++m_next) {
            KovrelTest::ElementSpec spec;
            spec.guid = std::to_string(m_next);
            spec.type = corvane::IElement::EncodingChannel;
            spec.name = "cam " + spec.guid;
            manager.addElement("area", manager.newElement<KovrelTest::CFakeCamera>(spec));
            m_order.push_back(spec.guid);
        }
        delivered(m_layer);
        Kovrel::LogicNodeParam param;
        param.showAreaRow = true;
        param.loadEncodingChannels = true;
        m_model = std::make_unique<Kovrel::CLogicModel>(param, m_layer.groupManager(), nullptr);
        delivered(m_layer);
    }
    QAbstractItemModel& model() override { return *m_model; }
    QModelIndex rowsParent() override { return m_model->index(0, 0); }
    void raise(const Changes& changes) override {
        for (const Change& change : changes) {
            const std::string guid = m_order[static_cast<std::size_t>(change.from)];
            follow(change);
            m_layer.groupManager()->moveElement("area", guid, static_cast<unsigned int>(change.to));
        }
        raised(m_layer);
    }
    bool inOrder() override {
        const int last = static_cast<int>(m_order.size()) - 1;
        return lastIs(m_model->index(last, 0, rowsParent()), Kovrel::ElementGUIDRole);
    }

private:
    CFakeLogicalLayer m_layer;
    std::shared_ptr<KovrelTest::CFakeGroup> m_area;
    std::unique_ptr<Kovrel::CLogicModel> m_model;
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
        for (; m_next < size; ++m_next) {
            m_order.push_back(std::to_string(m_next));
            add(m_order.back());
        }
        delivered(m_layer);
        m_model = std::make_unique<Kovrel::PersonnelModdel>(true, m_layer.organizationManager(),
                                                            "R", nullptr);
        m_model->reGetPersonsInfo();
        while (m_model->isFetchRunning()) {
            delivered(m_layer);
            QThread::msleep(1);
        }
        delivered(m_layer);
    }
    QAbstractItemModel& model() override { return *m_model; }
    QModelIndex rowsParent() override { return {}; }
    void raise(const Changes& changes) override {
        auto& manager = *m_layer.organizationManager();
        for (const Change& change : changes) {
            manager.deletePerson(m_order[static_cast<std::size_t>(change.from)]);
            follow(change);
            add(m_order.back());
        }
        raised(m_layer);
    }
    bool inOrder() override {
        return lastIs(m_model->index(m_model->rowCount() - 1, 0), Kovrel::PersonGUIDRole);
    }

private:
    void add(const std::string& guid) {
        KovrelTest::PersonSpec spec;
        spec.guid = guid;
        spec.name = "person " + guid;
        spec.organizationGUID = "R";
        m_layer.organizationManager()->addPerson(spec);
    }

    CFakeLogicalLayer m_layer;
    std::unique_ptr<Kovrel::PersonnelModdel> m_model;
};

// The channels of one device.
class CChannelList : public CSide {
public:
    explicit CChannelList(int size) {
        KovrelTest::DeviceSpec spec;
        spec.ownerGUID = "owner";
        spec.guid = "device";
        spec.name = "Gate house";
        m_device = m_layer.deviceManager()->addDevice(spec);
        for (; m_next < size; ++m_next) {
            m_order.push_back(std::to_string(m_next));
            add(m_order.back());
        }
        delivered(m_layer);
        std::vector<std::shared_ptr<corvane::IAbstractChannel>> channels;
        m_layer.deviceManager()->createAllChannelCopys(channels, spec.guid);
        m_model = std::make_unique<Kovrel::CIDeviceChannelModel>(
            Kovrel::VideoDeviceNodeParam::ChannelParam(1), channels, m_device,
            m_layer.deviceManager(), spec.guid);
        delivered(m_layer);
    }
    QAbstractItemModel& model() override { return *m_model; }
    QModelIndex rowsParent() override { return {}; }
    void raise(const Changes& changes) override {
        for (const Change& change : changes) {
            m_device->removeResource(KovrelTest::ResourceKind::Channel,
                                     m_order[static_cast<std::size_t>(change.from)]);
            follow(change);
            add(m_order.back());
        }
        raised(m_layer);
    }
    bool inOrder() override {
        return lastIs(m_model->index(m_model->rowCount() - 1, 0), Kovrel::ChannelGUIDRole);
    }

private:
    void add(const std::string& guid) {
        KovrelTest::ResourceSpec spec;
        spec.guid = guid;
        spec.name = "channel " + guid;
        spec.no = static_cast<unsigned int>(m_next);
        m_device->addChannel(spec);
    }

    CFakeLogicalLayer m_layer;
    std::shared_ptr<KovrelTest::CFakeDevice> m_device;
    std::unique_ptr<Kovrel::CIDeviceChannelModel> m_model;
};

// Changes at random: moves anywhere, or rows replaced.
Changes changesOf(int count, int size, bool moves, std::mt19937& random) {
    std::uniform_int_distribution<int> place(0, size - 1);
    Changes changes(static_cast<std::size_t>(count));
    for (Change& change : changes) {
        change.from = place(random);
        change.to = moves ? place(random) : -1;
    }
    return changes;
}

void Shown(benchmark::State& state, CSide& side, bool moves, bool burst) {
    const int size = static_cast<int>(state.range(0));
    const int held = static_cast<int>(state.range(1));
    CShownView view(side.model());
    std::mt19937 random(7);
    for (auto _ : state) {
        state.PauseTiming();
        const Changes changes = changesOf(burst ? kBurst : 1, size, moves, random);
        if (burst) {
            // The rows of the first changes, as they stand then.
            std::vector<int> rows;
            for (int n = 0; n < held; ++n)
                rows.push_back(changes[static_cast<std::size_t>(n)].from);
            view.holdRows(rows, side.rowsParent());
        } else {
            view.hold(held, changes.front().from, random, side.rowsParent());
        }
        side.raise(changes);
        state.ResumeTiming();
        side.apply();
        CShownView::settle();
    }
    if (!side.inOrder()) state.SkipWithError("the list does not show the layer's order");
    state.SetItemsProcessed(state.iterations() * (burst ? kBurst : 1));
}

template <class List>
void ListSide(benchmark::State& state, bool moves, bool burst) {
    List side(static_cast<int>(state.range(0)));
    Shown(state, side, moves, burst);
}
void BM_Logic(benchmark::State& state, bool moves, bool burst) {
    ListSide<CLogicTree>(state, moves, burst);
}
void BM_Persons(benchmark::State& state, bool moves, bool burst) {
    ListSide<CPersonList>(state, moves, burst);
}
void BM_Channels(benchmark::State& state, bool moves, bool burst) {
    ListSide<CChannelList>(state, moves, burst);
}
void BM_Fair(benchmark::State& state, bool underTop, bool moves, bool burst) {
    CFairPlain side(static_cast<int>(state.range(0)), underTop);
    Shown(state, side, moves, burst);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (const int size : {200, 2000, 10000}) {
        for (const int held : {1, 100}) benchmark->Args({size, held});
    }
    benchmark->Repetitions(kRepetitions)->Unit(benchmark::kMicrosecond);
}

// Each kind beside its fair plain model, a burst and a change alone.
BENCHMARK_CAPTURE(BM_Logic, LogicBurst, true, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Fair, LogicBurst, true, true, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Logic, LogicAlone, true, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Fair, LogicAlone, true, true, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Persons, PersonBurst, false, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Fair, PersonBurst, false, false, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Persons, PersonAlone, false, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Fair, PersonAlone, false, false, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Channels, ChannelBurst, false, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Fair, ChannelBurst, false, false, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Channels, ChannelAlone, false, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Fair, ChannelAlone, false, false, false)->Apply(Sizes);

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
        const char* name;
    } kinds[] = {{"logic tree", "BM_Logic", "Logic"},
                 {"person list", "BM_Persons", "Person"},
                 {"channel list", "BM_Channels", "Channel"}};
    for (const auto& kind : kinds) {
        for (const std::string how : {"Burst", "Alone"}) {
            const double goal = how == "Burst" ? 3.0 : 5.0;
            for (const std::string size : {"200", "2000", "10000"}) {
                for (const std::string held : {"1", "100"}) {
                    const std::string args =
                        "/" + std::string(kind.name) + how + "/" + size + "/" + held;
                    const std::string of = std::string(kind.label) + ", " +
                                           (how == "Burst" ? "burst" : "one change") + ", " + size +
                                           " rows, " + held + " held";
                    ratios.push_back({of, kind.list + args, "BM_Fair" + args, "", goal});
                }
            }
        }
    }
    return KovrelBench::RunWithRatios(&argc, argv, std::move(ratios));
}
