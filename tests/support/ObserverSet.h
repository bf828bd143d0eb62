/*
 * Routes an event raised on a fake object to its observers by way of a CEventThread. The
 * ObserverCall specialisations tie an observer type to the method that takes its Param, so one set
 * template serves them all. fire copies the registrations and posts a task, and deliver later
 * checks each copy against the live list before calling out. One mutex guards the list and the
 * record of the call in progress, and remove waits on that record. The record has room for one
 * call, so deliveries of one set must not overlap.
 */
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "corvane/DeviceInterfaces.h"
#include "corvane/LogicInterfaces.h"
#include "corvane/MediaOrganizationInterfaces.h"
#include "support/EventThread.h"

namespace KovrelTest {

// How each observer kind is called.
template <class Observer>
struct ObserverCall;

// Takes bare names and adds the corvane namespace itself. The callback's argument type comes from
// the observer's own Param.
#define KOVREL_TEST_OBSERVER_CALL(Observer, operation)                              \
    template <>                                                                     \
    struct ObserverCall<corvane::Observer> {                                        \
        static void call(corvane::Observer* o, const corvane::Observer::Param& p) { \
            o->operation(p);                                                        \
        }                                                                           \
    };

// This line makes ObserverCall<corvane::IAbstractDeviceManagerObserver>::call(o, p) run
// o->updateAbstractDeviceManagerState(p). A type without such a line has only the declared
// template, so using fire on its set does not compile.
KOVREL_TEST_OBSERVER_CALL(IAbstractDeviceManagerObserver, updateAbstractDeviceManagerState)
KOVREL_TEST_OBSERVER_CALL(IAbstractDeviceObserver, updateAbstractDeviceState)
KOVREL_TEST_OBSERVER_CALL(IAbstractChannelObserver, updateChannelState)
KOVREL_TEST_OBSERVER_CALL(IAbstractTaskObserver, updateTaskState)
KOVREL_TEST_OBSERVER_CALL(IAbstractAnalyzeChannelObserver, updateAnalyzeChannelState)
KOVREL_TEST_OBSERVER_CALL(IAbstractAlarmInputObserver, updateAlarmInputState)
KOVREL_TEST_OBSERVER_CALL(IAbstractAlarmOutputObserver, updateAlarmOutputState)
KOVREL_TEST_OBSERVER_CALL(IAbstractAudioInputObserver, updateAudioInputState)
KOVREL_TEST_OBSERVER_CALL(IAbstractBroadcastObserver, updateBroadcastState)
KOVREL_TEST_OBSERVER_CALL(IAbstractCardReaderObserver, updateCardReaderState)
KOVREL_TEST_OBSERVER_CALL(IAbstractDoorObserver, updateAbstractDoorState)
KOVREL_TEST_OBSERVER_CALL(IAbstractLaneControllerObserver, updateAbstractLaneControllerState)
KOVREL_TEST_OBSERVER_CALL(IAbstractZoneObserver, updateAbstractZoneState)
KOVREL_TEST_OBSERVER_CALL(IAbstractRadarObserver, updateRadarState)
KOVREL_TEST_OBSERVER_CALL(IAbstractSMSManagerObserver, updateSMSManagerState)
KOVREL_TEST_OBSERVER_CALL(IAbstractSMSObserver, updateStreamMediaServerState)
KOVREL_TEST_OBSERVER_CALL(IGroupManagerObserver, UpdateGroupManagerState)
KOVREL_TEST_OBSERVER_CALL(IGroupObserver, UpdateGroupState)
KOVREL_TEST_OBSERVER_CALL(IElementObserver, UpdateElementState)
KOVREL_TEST_OBSERVER_CALL(IRuleObserver, UpdateRuleState)
KOVREL_TEST_OBSERVER_CALL(IMediaGroupManagerObserver, MediaGroupManagerStateChanged)
KOVREL_TEST_OBSERVER_CALL(IMediaGroupObserver, UpdateMediaGroupState)
KOVREL_TEST_OBSERVER_CALL(IMediaElementObserver, UpdateMediaElementState)
KOVREL_TEST_OBSERVER_CALL(IOrganizationManagerObserver, UpdateOrganizationManagerState)
KOVREL_TEST_OBSERVER_CALL(IOrganizationObserver, updateOrganizationState)
KOVREL_TEST_OBSERVER_CALL(IPersonelObserver, updatePersonelState)

#undef KOVREL_TEST_OBSERVER_CALL

// The observers of one fake object.
//
// An event goes to the observers registered when it is raised, on the layer's thread, and only to
// those that are still registered when their turn comes. remove with waitForCall returns only
// once a call to that observer under way on the layer's thread has ended, so an observer that has
// left is never called again. An observer that leaves from inside its own call does not wait.
template <class Observer>
class CObserverSet : public std::enable_shared_from_this<CObserverSet<Observer>> {
public:
    using Param = typename Observer::Param;

    // The constructor is private, so every set is owned by a shared_ptr, which shared_from_this in
    // fire depends on. std::make_shared could not reach that constructor.
    static std::shared_ptr<CObserverSet> create(std::weak_ptr<CEventThread> thread) {
        return std::shared_ptr<CObserverSet>(new CObserverSet(std::move(thread)));
    }

    // Refuses null and an observer already in the list, so an observer has at most one entry and
    // gets an event once.
    bool add(Observer* observer) {
        if (observer == nullptr) {
            return false;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (find(observer) != m_entries.end()) {
            return false;
        }
        // Serials start at 1 and are not reused. If an observer with serial 1 leaves and another
        // is added at the same address as serial 2, an event queued for serial 1 skips the
        // newcomer.
        m_entries.push_back({observer, ++m_lastSerial});
        return true;
    }

    bool remove(Observer* observer, bool waitForCall) {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto it = find(observer);
        if (it == m_entries.end()) {
            return false;
        }
        // Erased before any waiting, so events still queued for this observer find no entry and
        // pass it over.
        m_entries.erase(it);
        // The thread check prevents a deadlock: a callback waiting for its own end would never
        // return to let CallEnd run.
        if (waitForCall && m_calling == observer && m_callingThread != std::this_thread::get_id()) {
            auto thread = m_thread.lock();
            if (thread) {
                thread->addWaitingUnregister(1);
            }
            // Waiting releases the mutex, which CallEnd needs to clear m_calling. The predicate
            // also covers spurious wakeups and notifications about other observers.
            m_callEnded.wait(lock, [&] { return m_calling != observer; });
            if (thread) {
                thread->addWaitingUnregister(-1);
            }
        }
        return true;
    }

    bool empty() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries.empty();
    }

    // Queues the event for the observers registered now. Without a layer thread it is dropped.
    void fire(const Param& param) {
        auto thread = m_thread.lock();
        if (!thread) {
            return;
        }
        // The copy fixes who gets this event: an observer added after it is not called, even if
        // the task has yet to run.
        std::vector<Entry> targets;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            targets = m_entries;
        }
        if (targets.empty()) {
            return;
        }
        // The task holds the set alive until delivery ends. Observers are held as raw pointers, so
        // each must be removed before it is destroyed.
        auto self = this->shared_from_this();
        thread->post(
            [self, targets = std::move(targets), param] { self->deliver(targets, param); });
    }

private:
    struct Entry {
        Observer* observer;
        std::uint64_t serial;  // tells a new registration at a reused address from the old one
    };

    explicit CObserverSet(std::weak_ptr<CEventThread> thread) : m_thread(std::move(thread)) {}

    // The caller must hold m_mutex, and the iterator is good only until the list changes.
    typename std::vector<Entry>::iterator find(Observer* observer) {
        return std::find_if(m_entries.begin(), m_entries.end(),
                            [observer](const Entry& e) { return e.observer == observer; });
    }

    void deliver(const std::vector<Entry>& targets, const Param& param) {
        for (const Entry& target : targets) {
            {
                // The check and the marking of the call share one lock. A concurrent remove
                // therefore either erases the entry first, and the call is skipped, or sees
                // m_calling set and can wait.
                std::lock_guard<std::mutex> lock(m_mutex);
                auto it = find(target.observer);
                if (it == m_entries.end() || it->serial != target.serial) {
                    continue;
                }
                m_calling = target.observer;
                m_callingThread = std::this_thread::get_id();
            }
            // Built after the lock is released, because its destructor takes the same mutex. The
            // callback also runs unlocked, so it may add, remove or fire on this set.
            CallEnd end{*this};
            ObserverCall<Observer>::call(target.observer, param);
        }
    }

    // Ends the call also when the observer throws, so that no unregistering thread hangs.
    struct CallEnd {
        CObserverSet& set;
        ~CallEnd() {
            {
                std::lock_guard<std::mutex> lock(set.m_mutex);
                set.m_calling = nullptr;
                set.m_callingThread = std::thread::id();
            }
            set.m_callEnded.notify_all();
        }
    };

    // Weak, so a set does not prolong the thread's life.
    std::weak_ptr<CEventThread> m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_callEnded;
    std::vector<Entry> m_entries;
    std::uint64_t m_lastSerial = 0;
    // Set and cleared together with m_callingThread under m_mutex; null between calls.
    Observer* m_calling = nullptr;
    std::thread::id m_callingThread;
};

template <class Observer>
using ObserverSetPtr = std::shared_ptr<CObserverSet<Observer>>;

}  // namespace KovrelTest
