#pragma once

#include <atomic>
#include <memory>

namespace Kovrel {

// One observer's attachment to one logical-layer object.
//
// The layer calls observers on its own threads, so a model or row that goes away must stop them
// before any of its state does. Detach closes the gate and then unregisters synchronously, which
// waits for a call under way to end; the observer operation tests IsOpen before it emits, so no
// call that starts afterwards touches the object. Owners detach first thing in their destructor.
template <class Subject, class Observer>
class CObserverLink {
public:
    CObserverLink() = default;
    CObserverLink(const CObserverLink&) = delete;
    CObserverLink& operator=(const CObserverLink&) = delete;
    ~CObserverLink() { Detach(); }

    // Registers the observer with the subject; nothing when either is null or already attached.
    bool Attach(const std::shared_ptr<Subject>& subject, Observer* observer) {
        if (!subject || observer == nullptr || m_subject) return false;
        m_subject = subject;
        m_observer = observer;
        // Open before registering: the first event may arrive before registerObserver returns.
        m_open.store(true, std::memory_order_release);
        if (!m_subject->registerObserver(m_observer)) {
            m_open.store(false, std::memory_order_release);
            m_subject.reset();
            m_observer = nullptr;
            return false;
        }
        return true;
    }

    // Closes the gate and unregisters; once it returns no call of the layer runs in the observer.
    void Detach() {
        m_open.store(false, std::memory_order_release);
        if (!m_subject) return;
        std::shared_ptr<Subject> subject = std::move(m_subject);
        m_subject.reset();
        subject->syncUnregisterObserver(m_observer);
        m_observer = nullptr;
    }

    bool IsAttached() const { return static_cast<bool>(m_subject); }
    // Tested by the observer operation on the layer's thread.
    bool IsOpen() const { return m_open.load(std::memory_order_acquire); }

private:
    std::shared_ptr<Subject> m_subject;
    Observer* m_observer = nullptr;
    std::atomic<bool> m_open{false};
};

}  // namespace Kovrel
