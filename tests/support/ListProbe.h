#pragma once

// A deterministic probe of one live list: the in-memory layer holds some members, a window of
// layer calls runs just before the model's Nth read of the layer (so that the changes land
// between the model's attach and its listing, or between an event's queuing and its delivery),
// more calls follow once the model stands, and once delivery settles the model must show exactly
// the layer's members in the layer's order. A mirror fed only by the model's signals must equal
// the model after every change, and Qt's model tester watches the model throughout.

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QStandardItemModel>
#include <QString>
#include <QVector>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "QuorixGUIToolkit/Combination_Model.h"
#include "support/BoundedChild.h"
#include "support/EventThread.h"
#include "support/FakeLogicalLayer.h"
#include "support/HostSlot.h"
#include "support/ModelMirror.h"

namespace KovrelTest {

// The position that puts a member last, and the one of a step that names none.
constexpr unsigned int kEnd = 0xFFFFFFFF;

struct ProbeStep {
    enum Kind { Add, Remove, Move };
    Kind kind;
    std::string key;
    unsigned int position = kEnd;  // where the layer places by position
};

inline ProbeStep add(const std::string& key, unsigned int position = kEnd) {
    return {ProbeStep::Add, key, position};
}
inline ProbeStep remove(const std::string& key) {
    return {ProbeStep::Remove, key, kEnd};
}
inline ProbeStep move(const std::string& key, unsigned int position) {
    return {ProbeStep::Move, key, position};
}

struct ProbeCase {
    std::vector<std::string> members;  // the layer's list before the model is built
    // The window runs just before the model's read of this number (from 1), or, where `what` is
    // given, just before its first read of `what` about `of`.
    int read = 0;
    std::string what;
    std::string of;
    std::vector<ProbeStep> window;
    std::vector<ProbeStep> after;  // raised once the model stands
};

inline std::string describe(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "" : " ") + key;
    return text;
}

inline std::string describe(const ProbeCase& probe) {
    std::ostringstream text;
    const auto steps = [&](const std::vector<ProbeStep>& list) {
        for (const ProbeStep& step : list) {
            text << (step.kind == ProbeStep::Add      ? " add "
                     : step.kind == ProbeStep::Remove ? " remove "
                                                      : " move ")
                 << step.key;
            if (step.kind != ProbeStep::Remove && step.position != kEnd) {
                text << "@" << step.position;
            }
        }
    };
    text << "layer " << describe(probe.members) << "; before read ";
    if (probe.what.empty()) {
        text << probe.read;
    } else {
        text << probe.what << "(" << probe.of << ")";
    }
    text << ":";
    steps(probe.window);
    text << "; then:";
    steps(probe.after);
    return text.str();
}

// One list kind under the probe, over its own in-memory layer.
class CProbedList {
public:
    virtual ~CProbedList() = default;

    virtual CEventThread& thread() = 0;
    // The layer holds these members, in this order, and the model is gone.
    virtual void reset(const std::vector<std::string>& members) = 0;
    // One layer call. Adding a GUID the layer holds makes it leave and come back as a new object.
    virtual void apply(const ProbeStep& step) = 0;
    virtual std::vector<std::string> layerOrder() = 0;
    virtual QAbstractItemModel& build() = 0;
    virtual std::vector<std::string> shownOrder() = 0;
    // Delivers until nothing is left to deliver (a person list: until its fetch is in too).
    virtual void settle() = 0;
    // Whether the layer places members by position (and moves them).
    virtual bool positions() const = 0;
    // What the mirror keeps of each row besides its text.
    virtual std::vector<int> roles() const = 0;
    // The public signal by which the list model passes the layer's events on to a host (named
    // by the kinds that the host test below runs).
    virtual const char* hostSignal() const { return ""; }
    // Makes the layer raise an event after which the list moves a row in place. By default the
    // list is put out of the layer's order first, as other code of the host might reorder it, and
    // a member joins: the reconcile that follows moves a row back.
    virtual void raiseAMove() = 0;
    // The rows that the list shows once it followed that move.
    virtual std::vector<std::string> orderAfterMove() { return layerOrder(); }
};

// What the probed kinds share: a layer of their own, made anew for each case, and delivery.
class CLayerList : public CProbedList {
public:
    CEventThread& thread() override { return m_layer->thread(); }
    void settle() override { deliver(); }
    void raiseAMove() override;

protected:
    // A new layer, the model over the old one gone first.
    void fresh() {
        m_model.reset();
        m_layer = std::make_unique<CFakeLogicalLayer>();
    }
    // Makes the model the one under probe.
    template <class Model>
    Model& own(std::unique_ptr<Model> model) {
        Model& owned = *model;
        m_model = std::move(model);
        return owned;
    }
    void deliver() {
        for (int round = 0; round < 6; ++round) {
            m_layer->waitIdle();
            QCoreApplication::sendPostedEvents();
        }
    }
    // The text under the role of each row below the parent that has one.
    static std::vector<std::string> rows(const QAbstractItemModel& model, int role,
                                         const QModelIndex& parent = QModelIndex()) {
        std::vector<std::string> keys;
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QVariant key = model.index(row, 0, parent).data(role);
            if (key.isValid()) keys.push_back(key.toString().toStdString());
        }
        return keys;
    }

    std::unique_ptr<CFakeLogicalLayer> m_layer;
    std::unique_ptr<QAbstractItemModel> m_model;  // after the layer, so that it goes first
};

// The item list that shows the members: the model, or the first model held below it (through
// composites) with rows of members under the role.
inline QStandardItemModel* memberList(QAbstractItemModel& model, int role) {
    if (auto* list = qobject_cast<QStandardItemModel*>(&model)) {
        int members = 0;
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->index(row, 0).data(role).isValid()) ++members;
        }
        if (members >= 2) return list;
    }
    if (auto* composite = qobject_cast<QuorixGUIToolkit::CCombination_Model*>(&model)) {
        QVector<QAbstractItemModel*> held;
        composite->GetAllModels(held);
        for (QAbstractItemModel* sub : held) {
            if (QStandardItemModel* list = memberList(*sub, role)) return list;
        }
    }
    return nullptr;
}

// The signal of that name among the list's signals.
inline QMetaMethod namedSignal(const QObject& list, const char* name) {
    const QMetaObject* meta = list.metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == name) return method;
    }
    return QMetaMethod();
}

inline void CLayerList::raiseAMove() {
    QStandardItemModel* list = memberList(*m_model, roles().front());
    if (list) {
        const int role = roles().front();
        for (int row = 0; row + 1 < list->rowCount(); ++row) {
            if (!list->index(row, 0).data(role).isValid() ||
                !list->index(row + 1, 0).data(role).isValid()) {
                continue;
            }
            list->insertRow(row, list->takeRow(row + 1));
            break;
        }
    }
    apply(add("N"));
}

// A host slot on the list's public signal that waits for the GUI thread, as a host may: with
// Qt::BlockingQueuedConnection, or as a direct slot that makes a blocking call to the GUI thread.
// In a child process under a time bound, so that a hang fails the case: "" when the list follows
// a move the layer's events call for, with the host's slot called, else what went wrong.
template <class Kind>
std::string hostWaitsForTheGuiThread(bool blockingQueued) {
    return RunBounded(20, 1LL << 31, [blockingQueued]() -> std::string {
        Kind list;
        list.reset({"A", "B", "C", "D"});
        QAbstractItemModel& model = list.build();
        list.settle();
        QStandardItemModel* shown = memberList(model, list.roles().front());
        if (!shown) return "no list of members";
        const QMetaMethod signal = namedSignal(*shown, list.hostSignal());
        if (!signal.isValid()) return std::string("no signal ") + list.hostSignal();
        std::atomic<int> calls{0};
        QObject gui;
        const auto count = [&calls] { calls.fetch_add(1); };
        CHostSlot host(blockingQueued ? std::function<void()>(count) : [&gui, count] {
            QMetaObject::invokeMethod(&gui, count, Qt::BlockingQueuedConnection);
        });
        const QMetaObject::Connection connection = host.connect(
            *shown, signal, blockingQueued ? Qt::BlockingQueuedConnection : Qt::DirectConnection);
        if (!connection) return "not connected";
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        list.raiseAMove();
        // Delivered on this thread alone: the layer's thread may be waiting on it.
        const auto until = [&](const std::function<bool()>& done) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!done() && std::chrono::steady_clock::now() < deadline) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            return done();
        };
        const bool followed =
            until([&] { return calls.load() > 0 && list.shownOrder() == list.orderAfterMove(); });
        QObject::disconnect(connection);
        std::atomic<bool> idle{false};
        list.thread().post([&idle] { idle = true; });
        until([&] { return idle.load(); });
        list.settle();
        if (!followed) {
            return "expected " + describe(list.orderAfterMove()) + ", model " +
                   describe(list.shownOrder()) + ", host slot called " +
                   std::to_string(calls.load()) + " times";
        }
        return std::string();
    });
}

// Empty when the model ends equal to the layer and told its mirror every change; else what
// differs.
inline std::string probe(CProbedList& list, const ProbeCase& probe) {
    list.reset(probe.members);
    std::atomic<bool> ran{false};
    list.thread().setBeforeRead([&](int read, const char* what, const std::string& of) {
        if (probe.what.empty() ? read != probe.read : (probe.what != what || probe.of != of)) {
            return;
        }
        if (ran.exchange(true)) return;
        for (const ProbeStep& step : probe.window) list.apply(step);
    });
    QAbstractItemModel& model = list.build();
    std::string result;
    {
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        CModelMirror mirror(model, list.roles());
        for (const ProbeStep& step : probe.after) list.apply(step);
        list.settle();
        list.thread().setBeforeRead(nullptr);
        list.settle();
        const std::vector<std::string> layer = list.layerOrder();
        const std::vector<std::string> shown = list.shownOrder();
        if (shown != layer) {
            result = "layer " + describe(layer) + ", model " + describe(shown);
        } else if (!mirror.difference().empty()) {
            result = "mirror " + mirror.difference();
        } else if (mirror.resets() > 0) {
            result = "the model reset itself";
        }
    }
    list.thread().setBeforeRead(nullptr);
    list.reset({});
    return result;
}

// A random probe over a few GUIDs, some of them added, removed and added again as new objects.
inline ProbeCase randomProbe(std::mt19937& random, bool positions, int reads) {
    static const char* const kKeys[] = {"A", "B", "C", "D", "E", "N1", "N2", "N3"};
    const auto pick = [&](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    ProbeCase probe;
    const int members = 2 + pick(4);
    for (int i = 0; i < members; ++i) probe.members.push_back(kKeys[i]);
    probe.read = 1 + pick(reads);
    const auto steps = [&](int fewest, int most) {
        std::vector<ProbeStep> list(static_cast<std::size_t>(fewest + pick(most - fewest + 1)));
        for (ProbeStep& step : list) {
            const int kind = pick(positions ? 3 : 2);
            step.kind = kind == 0   ? ProbeStep::Add
                        : kind == 1 ? ProbeStep::Remove
                                    : ProbeStep::Move;
            step.key = kKeys[pick(8)];
            if (positions && pick(6) != 0) step.position = static_cast<unsigned int>(pick(8));
        }
        return list;
    };
    probe.window = steps(1, 4);
    probe.after = steps(0, 4);
    return probe;
}

// Random probes of a kind, each reproducible from its number: empty when every one passes, else
// what the first failing one found.
inline std::string randomProbes(CProbedList& list, int cases, int reads) {
    for (int n = 0; n < cases; ++n) {
        std::mt19937 random(static_cast<std::mt19937::result_type>(n + 1));
        const ProbeCase probe = randomProbe(random, list.positions(), reads);
        const std::string result = KovrelTest::probe(list, probe);
        if (!result.empty()) {
            return "random probe " + std::to_string(n + 1) + ": " + describe(probe) + ": " + result;
        }
    }
    return std::string();
}

}  // namespace KovrelTest
