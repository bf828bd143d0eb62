// The lists of the logic tree against the layer's order, with changes landing just before the
// model reads the layer: areas, the elements and the tasks of an area, the analyze channels and
// the rules of a task. Each kind runs the shortest known failing cases where it has them, then
// random windows and post-sequences of additions, removals, moves and returns of the same GUID.

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/AnalyzeChannel/AnalyzeChannelListModel.h>
#include <Kovrel/LogicModel/Element/ElementListModel.h>
#include <Kovrel/LogicModel/Element/RuleListModel.h>
#include <Kovrel/LogicModel/Element/TaskListModel.h>
#include <Kovrel/LogicModel/LogicModel.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>
#include <vector>

#include "LogicTestUtil.h"
#include "support/ListProbe.h"

namespace {

using namespace Kovrel;
using namespace LogicTest;
using KovrelTest::add;
using KovrelTest::kEnd;
using KovrelTest::move;
using KovrelTest::ProbeCase;
using KovrelTest::ProbeStep;
using KovrelTest::remove;
using E = corvane::IElement;
using T = CAbstractLogicModelType;

class CLogicList : public KovrelTest::CLayerList {
protected:
    CFakeGroupManager& manager() { return *m_layer->groupManager(); }
};

// The areas of a logic model, each shown by its area row.
class CAreas : public CLogicList {
public:
    void reset(const std::vector<std::string>& members) override {
        fresh();
        for (const std::string& key : members) manager().addGroup(key, key);
        settle();
    }
    void apply(const ProbeStep& step) override {
        switch (step.kind) {
            case ProbeStep::Add:
                manager().deleteGroup(step.key);
                manager().addGroup(step.key, step.key, step.position);
                break;
            case ProbeStep::Remove:
                manager().deleteGroup(step.key);
                break;
            case ProbeStep::Move:
                manager().moveGroup(step.key, step.position);
                break;
        }
    }
    std::vector<std::string> layerOrder() override {
        std::vector<std::string> keys;
        for (const auto& group : manager().groups()) keys.push_back(group->getGUID());
        return keys;
    }
    QAbstractItemModel& build() override {
        LogicNodeParam param;
        param.showAreaRow = true;
        return own(std::make_unique<CLogicModel>(param, m_layer->groupManager(), nullptr));
    }
    std::vector<std::string> shownOrder() override { return rows(*m_model, GroupGUIDRole); }
    bool positions() const override { return true; }
    std::vector<int> roles() const override { return {GroupGUIDRole}; }
};

// What the kinds that live in one area share: the area, where a camera stands among the members,
// so that the layer's positions count more than the list's rows.
class CInArea : public CLogicList {
public:
    void reset(const std::vector<std::string>& members) override {
        fresh();
        m_area = manager().addGroup("area", "Hall");
        manager().addElement(
            "area", manager().newElement<CFakeCamera>(elementSpec("cam", E::EncodingChannel)));
        for (const std::string& key : members) add(key, kEnd);
        settle();
    }
    void apply(const ProbeStep& step) override {
        switch (step.kind) {
            case ProbeStep::Add:
                manager().removeElement("area", step.key);
                add(step.key, step.position);
                break;
            case ProbeStep::Remove:
                manager().removeElement("area", step.key);
                break;
            case ProbeStep::Move:
                manager().moveElement("area", step.key, step.position);
                break;
        }
    }
    std::vector<std::string> layerOrder() override {
        std::vector<std::string> keys;
        for (const auto& element : m_area->elements(m_type)) keys.push_back(element->getGUID());
        return keys;
    }
    bool positions() const override { return true; }

protected:
    explicit CInArea(E::ElementType type) : m_type(type) {}
    virtual void add(const std::string& key, unsigned int position) = 0;

    const E::ElementType m_type;
    std::shared_ptr<CFakeGroup> m_area;
};

// The zones of an area, below the list's header row.
class CElements : public CInArea {
public:
    CElements() : CInArea(E::Zone) {}
    QAbstractItemModel& build() override {
        LogicNodeParam param;
        param.loadZones = true;
        param.showZoneHeader = true;
        return own(std::make_unique<CElementListModel>(T::ZoneList, param, m_layer->groupManager(),
                                                       m_area, nullptr, nullptr,
                                                       StruResouceOfElementParam()));
    }
    std::vector<std::string> shownOrder() override { return rows(*m_model, ElementGUIDRole); }
    std::vector<int> roles() const override { return {ElementGUIDRole}; }
    const char* hostSignal() const override { return "SignalAreaEvent"; }
    // The layer moves the first zone last.
    void raiseAMove() override { apply(move("A", kEnd)); }

private:
    void add(const std::string& key, unsigned int position) override {
        manager().addElement("area", manager().newElement<CFakeElement>(elementSpec(key, E::Zone)),
                             "info", position);
    }
};

// The tasks of an area, one node each.
class CTasks : public CInArea {
public:
    CTasks() : CInArea(E::Task) {}
    QAbstractItemModel& build() override {
        LogicNodeParam param;
        param.loadTasks = true;
        return own(
            std::make_unique<CITaskListModel>(param, m_layer->groupManager(), m_area, nullptr));
    }
    std::vector<std::string> shownOrder() override { return rows(*m_model, ElementGUIDRole); }
    std::vector<int> roles() const override { return {ElementGUIDRole}; }

private:
    void add(const std::string& key, unsigned int position) override {
        ElementSpec spec = elementSpec(key, E::Task);
        manager().addElement("area", manager().newElement<CFakeTask>(spec), "", position);
    }
};

// What the lists of a task share: the task, which appends what it is given.
class COfTask : public CLogicList {
public:
    void reset(const std::vector<std::string>& members) override {
        fresh();
        m_task = manager().newElement<CFakeTask>(elementSpec("task", E::Task));
        for (const std::string& key : members) add(key);
        settle();
    }
    void apply(const ProbeStep& step) override {
        if (step.kind == ProbeStep::Move) return;
        remove(step.key);
        if (step.kind == ProbeStep::Add) add(step.key);
    }
    bool positions() const override { return false; }

protected:
    virtual void add(const std::string& key) = 0;
    virtual void remove(const std::string& key) = 0;

    std::shared_ptr<CFakeTask> m_task;
};

class CAnalyzeChannels : public COfTask {
public:
    std::vector<std::string> layerOrder() override {
        std::vector<std::shared_ptr<corvane::IAnalyzeChannel>> channels;
        m_task->getAnalyzeChannels(channels);
        std::vector<std::string> keys;
        for (const auto& channel : channels) keys.push_back(channel->getGUID());
        return keys;
    }
    QAbstractItemModel& build() override {
        LogicNodeParam param;
        param.loadAnalyzeChannels = true;
        return own(std::make_unique<CAnalyzeChannelListModel>(
            param, m_task, std::vector<std::shared_ptr<corvane::IAnalyzeChannel>>(), nullptr));
    }
    std::vector<std::string> shownOrder() override {
        return rows(*m_model, AnalyzeChannelGUIDRole);
    }
    std::vector<int> roles() const override { return {AnalyzeChannelGUIDRole}; }

private:
    void add(const std::string& key) override {
        ElementSpec spec = elementSpec(key, E::Task);
        spec.taskGUID = "task";
        m_task->addAnalyzeChannel(manager().newElement<CFakeAnalyzeChannel>(spec));
    }
    void remove(const std::string& key) override { m_task->removeAnalyzeChannel(key); }
};

class CRules : public COfTask {
public:
    std::vector<std::string> layerOrder() override {
        std::vector<std::shared_ptr<corvane::IRule>> rules;
        m_task->getRules(rules);
        std::vector<std::string> keys;
        for (const auto& rule : rules) keys.push_back(rule->getGUID());
        return keys;
    }
    QAbstractItemModel& build() override {
        LogicNodeParam param;
        param.loadRules = true;
        return own(std::make_unique<CRuleListModel>(
            param, m_task, std::vector<std::shared_ptr<corvane::IRule>>(), nullptr));
    }
    std::vector<std::string> shownOrder() override { return rows(*m_model, RuleGUIDRole); }
    std::vector<int> roles() const override { return {RuleGUIDRole}; }
    const char* hostSignal() const override { return "signalElementEvent"; }

private:
    void add(const std::string& key) override {
        m_task->addRule(manager().newRule(ruleSpec(key, "motion")));
    }
    void remove(const std::string& key) override { m_task->removeRule(key); }
};

// The area list, while it fills and while the GUI thread lags behind the layer.
TEST(ListProbe, Areas) {
    CAreas areas;
    const std::vector<std::string> abcd{"A", "B", "C", "D"};
    const ProbeCase table[] = {
        // Between the attach and the listing: two moves, then a move and an addition.
        {abcd, 0, "getAllGroupsAndElements", "", {move("D", 1), move("A", 2)}, {}},
        {abcd, 0, "getAllGroupsAndElements", "", {move("C", 2), add("N1", 2)}, {}},
        // Built and idle; three events delivered together, the first one's area gone already.
        {abcd, 0, "none", "", {}, {add("N2", 0), add("N3"), remove("N2")}},
    };
    for (const ProbeCase& probe : table) {
        EXPECT_EQ(KovrelTest::probe(areas, probe), "") << KovrelTest::describe(probe);
    }
    EXPECT_EQ(KovrelTest::randomProbes(areas, 400, 4), "");
}

TEST(ListProbe, ElementsOfAnArea) {
    CElements elements;
    EXPECT_EQ(KovrelTest::randomProbes(elements, 800, 4), "");
}

TEST(ListProbe, TasksOfAnArea) {
    CTasks tasks;
    EXPECT_EQ(KovrelTest::randomProbes(tasks, 300, 4), "");
}

TEST(ListProbe, AnalyzeChannelsOfATask) {
    CAnalyzeChannels channels;
    EXPECT_EQ(KovrelTest::randomProbes(channels, 200, 4), "");
}

TEST(ListProbe, RulesOfATask) {
    CRules rules;
    EXPECT_EQ(KovrelTest::randomProbes(rules, 200, 4), "");
}

// A host's slot on a list's public signal may wait for the GUI thread while the list moves a row.
TEST(ListProbe, AHostSlotThatWaitsForTheGuiThreadHangsNoList) {
    for (const bool blockingQueued : {true, false}) {
        SCOPED_TRACE(blockingQueued ? "blocking queued slot" : "direct slot, blocking call");
        EXPECT_EQ(KovrelTest::hostWaitsForTheGuiThread<CElements>(blockingQueued), "")
            << "elements";
        EXPECT_EQ(KovrelTest::hostWaitsForTheGuiThread<CRules>(blockingQueued), "") << "rules";
    }
}

}  // namespace
