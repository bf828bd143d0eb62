/*
 * Checks what an observer may rely on when it leaves a subject: a synchronous unregister waits for
 * a call under way, an asynchronous one does not, and no later call arrives after either. The
 * tests steer the timing with observers that block, leave from inside their own call, or count
 * late calls. Other tests cover repeated registration and which events a newly registered observer
 * gets. Most checks follow a wait for the layer to go idle, so that a wrongly delivered event
 * would have shown up by then.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "Recorders.h"
#include "support/FakeLogicalLayer.h"

namespace {

using KovrelTest::CFakeLogicalLayer;
using KovrelTest::DeviceSpec;

// Holds its first call until the test lets it go.
template <class Observer>
class CBlocking : public Observer {
public:
    void block() {
        inCall = true;
        // Only the first call signals and blocks. A second set_value on the promise would throw,
        // and later calls must run through so that they can be counted.
        if (++calls == 1) {
            entered.set_value();
            releaseCall.wait();
        }
        inCall = false;
    }
    void release() { released.set_value(); }

    std::promise<void> entered;
    std::promise<void> released;
    // Has to stay below released, since members are initialized in the order of declaration and
    // this one takes its future.
    std::shared_future<void> releaseCall = released.get_future().share();
    std::atomic<bool> inCall{false};
    std::atomic<int> calls{0};
};

class CBlockingDeviceObserver : public CBlocking<corvane::IAbstractDeviceObserver> {
public:
    void updateAbstractDeviceState(const Param&) override { block(); }
};

class CBlockingManagerObserver : public CBlocking<corvane::IAbstractDeviceManagerObserver> {
public:
    void updateAbstractDeviceManagerState(const Param&) override { block(); }
};

// Spins until the condition holds; false after a limit that only stops a broken test hanging.
template <class Condition>
bool waitFor(Condition condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

std::shared_ptr<KovrelTest::CFakeDevice> addDevice(CFakeLogicalLayer& layer) {
    DeviceSpec spec;
    spec.guid = "dev-1";
    spec.name = "Camera";
    return layer.deviceManager()->addDevice(spec);
}

TEST(SyncUnregister, WaitsForTheCallUnderWayAndNoCallFollows) {
    CFakeLogicalLayer layer;
    auto device = addDevice(layer);
    CBlockingDeviceObserver observer;
    ASSERT_TRUE(device->registerObserver(&observer));
    for (int i = 0; i < 20; ++i) {
        device->rename("name " + std::to_string(i));
    }
    // From here the first rename is held inside the observer and the other 19 cannot be delivered,
    // which makes the rest of the test independent of timing.
    observer.entered.get_future().wait();

    std::atomic<bool> returned{false};
    // Both start with values that fail the checks below, so those pass only if the thread has
    // written them. They are plain variables, read after join().
    bool inCallWhenReturned = true;
    int callsWhenReturned = -1;
    std::thread leaving([&] {
        EXPECT_TRUE(device->syncUnregisterObserver(&observer));
        inCallWhenReturned = observer.inCall;
        callsWhenReturned = observer.calls;
        returned = true;
    });
    // Without this wait, returned could be false merely because the thread had not yet reached the
    // unregister.
    ASSERT_TRUE(waitFor([&] { return layer.thread().waitingUnregisters() == 1; }));
    EXPECT_FALSE(returned.load());

    observer.release();
    leaving.join();
    layer.waitIdle();

    EXPECT_FALSE(inCallWhenReturned);
    EXPECT_EQ(callsWhenReturned, 1);
    EXPECT_EQ(observer.calls.load(), 1);  // the 19 queued renames did not reach it
}

TEST(SyncUnregister, AsyncUnregisterReturnsWhileTheCallIsStillUnderWay) {
    CFakeLogicalLayer layer;
    CBlockingManagerObserver observer;
    auto manager = layer.deviceManager();
    ASSERT_TRUE(manager->registerObserver(&observer));
    manager->addDevice({});
    manager->deleteDevice("");
    observer.entered.get_future().wait();

    // The first call is still held, so getting past this line at all shows that the unregister did
    // not wait. Releasing the observer earlier would prove nothing.
    EXPECT_TRUE(manager->asyncUnregisterObserver(&observer));
    EXPECT_TRUE(observer.inCall.load());

    observer.release();
    // The held call may still be running after release(), and the observer is destroyed before the
    // layer, so the layer must finish with it first.
    layer.waitIdle();
    EXPECT_EQ(observer.calls.load(), 1);
}

class CSelfLeavingObserver : public corvane::IAbstractDeviceObserver {
public:
    explicit CSelfLeavingObserver(std::shared_ptr<KovrelTest::CFakeDevice> device)
        : m_device(std::move(device)) {}
    void updateAbstractDeviceState(const Param&) override {
        ++calls;
        // Runs on the delivering thread, inside the very call that a synchronous unregister would
        // normally wait for.
        left = m_device->syncUnregisterObserver(this);
    }
    std::atomic<int> calls{0};
    std::atomic<bool> left{false};

private:
    std::shared_ptr<KovrelTest::CFakeDevice> m_device;
};

TEST(SyncUnregister, AnObserverLeavingInsideItsOwnCallDoesNotWaitForItself) {
    CFakeLogicalLayer layer;
    auto device = addDevice(layer);
    CSelfLeavingObserver observer(device);
    ASSERT_TRUE(device->registerObserver(&observer));
    device->goOffline();
    // This second event may already be queued when the observer leaves during the first; the count
    // must stay at 1 either way.
    device->goOnline();
    layer.waitIdle();  // would hang if the observer waited for its own call

    EXPECT_TRUE(observer.left.load());
    EXPECT_EQ(observer.calls.load(), 1);
}

class CWatchedObserver : public corvane::IAbstractDeviceObserver {
public:
    void updateAbstractDeviceState(const Param&) override {
        if (left) {
            ++callsAfterLeaving;
        }
        ++calls;
    }
    std::atomic<bool> left{false};
    std::atomic<int> calls{0};
    // Shared by all instances, so one check at the end covers all 200 observers.
    static std::atomic<int> callsAfterLeaving;
};
std::atomic<int> CWatchedObserver::callsAfterLeaving{0};

TEST(SyncUnregister, ObserversLeavingWhileEventsStreamInAreNeverCalledAfterwards) {
    CFakeLogicalLayer layer;
    auto device = addDevice(layer);
    std::atomic<bool> stop{false};
    std::thread raiser([&] {
        // Waiting at i = 0, 64, 128 and so on leaves at most 64 renames pending from this thread.
        for (int i = 0; !stop; ++i) {
            device->rename("n");
            if (i % 64 == 0) {
                layer.waitIdle();  // keeps the queue short
            }
        }
    });

    // Keeps every observer alive until the raiser has ended and the layer is idle, so a late call
    // would reach a live object and be counted.
    std::vector<std::unique_ptr<CWatchedObserver>> observers;
    for (int i = 0; i < 200; ++i) {
        observers.push_back(std::make_unique<CWatchedObserver>());
        CWatchedObserver& observer = *observers.back();
        ASSERT_TRUE(device->registerObserver(&observer));
        // Makes sure that events are really reaching this observer before it leaves.
        ASSERT_TRUE(waitFor([&] { return observer.calls > 0; }));
        ASSERT_TRUE(device->syncUnregisterObserver(&observer));
        // Set only after the unregister has returned, because calls made while it was still
        // waiting are allowed.
        observer.left = true;
    }
    stop = true;
    raiser.join();
    layer.waitIdle();
    EXPECT_EQ(CWatchedObserver::callsAfterLeaving.load(), 0);
}

TEST(SyncUnregister, RegistrationIsOncePerObserverAndOnlyKnownObserversLeave) {
    CFakeLogicalLayer layer;
    auto device = addDevice(layer);
    CDeviceRecorder observer;
    EXPECT_FALSE(device->syncUnregisterObserver(&observer));
    EXPECT_FALSE(device->registerObserver(nullptr));
    EXPECT_TRUE(device->registerObserver(&observer));
    EXPECT_FALSE(device->registerObserver(&observer));

    device->goOffline();
    layer.waitIdle();
    EXPECT_EQ(observer.size(), 1u);  // registered twice, called once

    EXPECT_TRUE(device->syncUnregisterObserver(&observer));
    EXPECT_FALSE(device->syncUnregisterObserver(&observer));
}

// Receivers are settled when an event is raised, not when it is delivered. The offline event was
// raised with only early registered, so early gets two records and late gets one, the online event
// of type 0.
TEST(SyncUnregister, AnObserverGetsOnlyTheEventsRaisedWhileItIsRegistered) {
    CFakeLogicalLayer layer;
    auto device = addDevice(layer);
    CDeviceRecorder early;
    CDeviceRecorder late;
    device->registerObserver(&early);
    device->goOffline();
    device->registerObserver(&late);  // before the first event is delivered, probably
    device->goOnline();
    layer.waitIdle();

    ASSERT_EQ(early.size(), 2u);
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late.params()[0].type, 0);
    for (auto thread : early.threads()) {
        EXPECT_NE(thread, std::this_thread::get_id());
    }
    device->syncUnregisterObserver(&early);
    device->syncUnregisterObserver(&late);
}

}  // namespace
