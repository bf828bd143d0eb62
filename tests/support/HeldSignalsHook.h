#pragma once

// A list model that runs a hook at the moment it holds its own signals while it changes its rows
// (it is asked then for a parent index, or to sort), and the layer change that a test makes at
// that moment: what the layer's thread emits then must still reach the list.

#include <QModelIndex>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <utility>

#include "support/EventThread.h"

namespace KovrelTest {

template <class Model>
class CHeldSignalsHook : public Model {
public:
    using Model::Model;
    using Model::parent;

    // Runs once, on the model's thread, the next time the model is asked anything with its
    // signals held.
    void WhileHeld(std::function<void()> hook) { m_hook = std::move(hook); }
    bool Fired() const { return m_fired; }

    QModelIndex parent(const QModelIndex& child) const override {
        fire();
        return Model::parent(child);
    }
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override {
        fire();
        Model::sort(column, order);
    }

private:
    void fire() const {
        if (!m_hook || !this->signalsBlocked()) return;
        const std::function<void()> hook = std::move(m_hook);
        m_hook = nullptr;
        m_fired = true;
        hook();
    }

    mutable std::function<void()> m_hook;
    mutable bool m_fired = false;
};

// Makes the layer change (its events raised on its own thread), then waits for that thread to
// have made its calls: at most a moment, since a list may let an emission wait for its signals
// to be let go.
inline void ChangeAndWaitForTheLayer(CEventThread& thread, const std::function<void()>& change) {
    change();
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> called = done->get_future();
    thread.post([done] { done->set_value(); });
    called.wait_for(std::chrono::milliseconds(200));
}

}  // namespace KovrelTest
