#pragma once

// A list model that runs a hook at the moment it moves one of its rows (it is asked then for a
// parent index, as the move's bookkeeping walks the indexes that views hold), and the layer change
// that a test makes at that moment: what the layer's thread emits then must still reach the list.

#include <QAbstractItemModel>
#include <QModelIndex>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <utility>

#include "support/EventThread.h"

namespace KovrelTest {

template <class Model>
class CRowMoveHook : public Model {
public:
    template <class... Args>
    explicit CRowMoveHook(Args&&... args) : Model(std::forward<Args>(args)...) {
        QObject::connect(this, &QAbstractItemModel::rowsAboutToBeMoved, this,
                         [this] { m_moving = true; });
        QObject::connect(this, &QAbstractItemModel::rowsMoved, this, [this] { m_moving = false; });
    }
    using Model::parent;

    // Runs once, on the model's thread, the next time the model is asked anything while it moves
    // a row.
    void WhileMoving(std::function<void()> hook) { m_hook = std::move(hook); }
    bool Fired() const { return m_fired; }

    QModelIndex parent(const QModelIndex& child) const override {
        fire();
        return Model::parent(child);
    }

private:
    void fire() const {
        if (!m_hook || !m_moving) return;
        const std::function<void()> hook = std::move(m_hook);
        m_hook = nullptr;
        m_fired = true;
        hook();
    }

    mutable std::function<void()> m_hook;
    mutable bool m_fired = false;
    bool m_moving = false;
};

// Makes the layer change (its events raised on its own thread), then waits for that thread to
// have made its calls: at most a moment.
inline void ChangeAndWaitForTheLayer(CEventThread& thread, const std::function<void()>& change) {
    change();
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> called = done->get_future();
    thread.post([done] { done->set_value(); });
    called.wait_for(std::chrono::milliseconds(200));
}

}  // namespace KovrelTest
