#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <Kovrel/LogicModel/CheckedGroupModel.h>
#include <Kovrel/LogicModel/LogicModel.h>
#include "LogicTestUtil.h"

namespace {

using namespace Kovrel;
using namespace LogicTest;
using E = corvane::IElement;

// Models are destroyed on the GUI thread while the layer keeps calling their observers from its
// own. Every model, list and row detaches first thing in its destructor and tests its gate
// before it emits, so no call reaches freed state (the sanitizer build checks) and nothing
// stays registered.
class ShutdownTest : public ::testing::Test {
protected:
    ShutdownTest() {
        for (int a = 0; a < 3; ++a) {
            const std::string area = "a" + std::to_string(a);
            manager().addGroup(area, "Area " + area);
            for (int i = 0; i < 6; ++i) {
                const std::string guid = area + "-e" + std::to_string(i);
                m_elements.push_back(manager().newElement<CFakeElement>(
                    elementSpec(guid, i % 2 ? E::EncodingChannel : E::AlarmInput)));
                manager().addElement(area, m_elements.back());
            }
            auto task = manager().newElement<CFakeTask>(elementSpec(area + "-task", E::Task));
            auto channel = manager().newElement<CFakeAnalyzeChannel>(
                elementSpec(area + "-ch", E::EncodingChannel));
            channel->addRule(manager().newRule(ruleSpec(area + "-cr", "C")));
            task->addAnalyzeChannel(channel);
            task->addRule(manager().newRule(ruleSpec(area + "-tr", "T")));
            manager().addElement(area, task);
            m_tasks.push_back(task);
            m_channels.push_back(channel);
        }
        m_layer.waitIdle();
    }

    CFakeGroupManager& manager() { return *m_layer.groupManager(); }
    static LogicNodeParam everything() {
        LogicNodeParam p;
        p.showAreaRow = true;
        p.loadEncodingChannels = p.loadAlarmInputs = p.loadTasks = true;
        p.loadAnalyzeChannels = p.loadRules = true;
        p.showTaskHeader = p.showEncodingChannelHeader = true;
        return p;
    }

    // Runs the GUI thread's queued slots for a little while; the stream never lets the queue
    // run dry, so an unbounded processEvents would not return.
    static void spin() { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); }

    // Raises a stream of events of every kind, a bounded number of rounds, so that the GUI
    // thread (slowed down by the model testers) catches up in the end.
    void startStorm() {
        m_storm = std::thread([this] {
            int round = 0;
            while (!m_stop.load() && round < kRounds) {
                const bool online = (round++ % 2) == 0;
                for (auto& element : m_elements) element->setOnline(online);
                for (auto& task : m_tasks) {
                    task->rename("task " + std::to_string(round));
                    task->rule(task->guid().substr(0, 2) + "-tr")->setEventType(online ? "X" : "Y");
                    const std::string late = task->guid() + "-late" + std::to_string(round);
                    task->addRule(manager().newRule(ruleSpec(late, "L")));
                    task->removeRule(late);
                }
                for (auto& channel : m_channels) {
                    channel->rule(channel->guid().substr(0, 2) + "-cr")
                        ->rename("r" + std::to_string(round));
                }
                manager().renameGroup("a1", "Renamed " + std::to_string(round));
                const std::string extra = "extra" + std::to_string(round);
                manager().addElement("a2", manager().newElement<CFakeElement>(
                                               elementSpec(extra, E::EncodingChannel)));
                manager().removeElement("a2", extra);
                manager().addGroup("tmp", "Temporary");
                manager().deleteGroup("tmp");
                // Keep the layer's queue short, so that events stay in flight rather than pile up.
                m_layer.waitIdle();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            m_done = true;
        });
    }
    void stopStorm() {
        m_stop = true;
        if (m_storm.joinable()) m_storm.join();
        deliver(m_layer);
    }
    ~ShutdownTest() override { stopStorm(); }

    bool anyObserver() const {
        for (const auto& group : m_layer.groupManager()->groups()) {
            if (group->hasObservers()) return true;
        }
        for (const auto& element : m_elements) {
            if (element->hasObservers()) return true;
        }
        for (const auto& task : m_tasks) {
            if (task->hasObservers()) return true;
        }
        for (const auto& channel : m_channels) {
            if (channel->hasObservers()) return true;
        }
        return m_layer.groupManager()->hasObservers();
    }

    CFakeLogicalLayer m_layer;
    std::vector<std::shared_ptr<CFakeElement>> m_elements;
    std::vector<std::shared_ptr<CFakeTask>> m_tasks;
    std::vector<std::shared_ptr<CFakeAnalyzeChannel>> m_channels;
    std::thread m_storm;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    static constexpr int kRounds = 40;
};

TEST_F(ShutdownTest, ModelsDestroyedWhileEventsAreInFlight) {
    startStorm();
    for (int round = 0; round < 10 || !m_done; ++round) {
        auto model = watch(new CLogicModel(everything(), m_layer.groupManager(), nullptr, {}));
        auto checked = watch(new CCheckedGroupModel(everything(), m_layer.groupManager(), nullptr));
        // Let some events land, leave others queued or under way, then tear both down.
        for (int i = 0; i < 3; ++i) spin();
        model.reset();
        spin();
        checked.reset();
    }
    stopStorm();
    EXPECT_FALSE(anyObserver());
}

TEST_F(ShutdownTest, UnloadWhileEventsAreInFlight) {
    auto model = watch(new CLogicModel(everything(), m_layer.groupManager(), nullptr, {}));
    startStorm();
    for (int round = 0; round < 10 || !m_done; ++round) {
        spin();
        CLogicModelDataManager::Instance().UnloadAllLogicModelData();
        spin();
        CLogicModelDataManager::Instance().LoadAllLogicModelData();
    }
    stopStorm();
    EXPECT_EQ(model->rowCount(), 3);
    model.reset();
    EXPECT_FALSE(anyObserver());
}

}  // namespace
