/*
 * Checks how task rows, rule rows and analyze channel rows follow a fake logic layer, both when a
 * model is built and when the layer changes afterwards. A test builds fake elements, wraps them in
 * a model under watch, changes the fakes, calls deliver(), and then reads the model's rows through
 * item roles. Changes made through the layer must be delivered before the rows are compared,
 * whereas slots called directly on a model take effect at once. Rule event types matter at two
 * levels: a rule row holds its own type, and the task or channel row above holds the joined text
 * of them, which is why many tests compare strings such as "A,B,".
 */
#include <gtest/gtest.h>

#include <QStandardItemModel>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include "Fundra/Log.h"
#include <Kovrel/LogicModel/AnalyzeChannel/AnalyzeChannelElementModel.h>
#include <Kovrel/LogicModel/AnalyzeChannel/AnalyzeChannelListModel.h>
#include <Kovrel/LogicModel/Element/RuleListModel.h>
#include <Kovrel/LogicModel/Element/TaskElementModel.h>
#include <Kovrel/LogicModel/Element/TaskListModel.h>
#include "LogicTestUtil.h"

namespace {

using namespace Kovrel;
using namespace LogicTest;
using E = corvane::IElement;

// Returns the node's own top row, which carries the roles under test. The result is null when the
// root model is missing or is not a QStandardItemModel, because qobject_cast yields null in both
// cases, and also when the root has no item at row 0.
template <class Node>
QStandardItem* ownRow(const Node& node) {
    auto* root = qobject_cast<QStandardItemModel*>(node.GetRootModel());
    return root ? root->item(0) : nullptr;
}

// Picks the sub-models of one type out of a combined model, in the order GetAllModels reports
// them. The pointers are borrowed from the model, so they must not be used after it is destroyed.
// An empty result means that no such part was created, which some tests check for.
template <class Part>
std::vector<Part*> partsOf(const QuorixGUIToolkit::CCombination_Model& model) {
    QVector<QAbstractItemModel*> models;
    model.GetAllModels(models);
    std::vector<Part*> parts;
    for (QAbstractItemModel* sub : models) {
        if (auto* part = qobject_cast<Part*>(sub)) parts.push_back(part);
    }
    return parts;
}

// Fixture with one fake layer and one group, "area". The builders only create elements: a task or
// channel is in the area, or under a task, only once a test adds it there.
class TaskBranchTest : public ::testing::Test {
protected:
    TaskBranchTest() { m_area = manager().addGroup("area", "Hall"); }

    CFakeGroupManager& manager() { return *m_layer.groupManager(); }
    // Builds a task with one rule per entry of ruleTypes. Rule GUIDs are derived from the task's,
    // so task("task", {"A", "B"}) has rules "task-r0" of type A and "task-r1" of type B, and tests
    // look rules up by those names. The task type 42 is what the row later shows as the text "42".
    std::shared_ptr<CFakeTask> task(const std::string& guid,
                                    const std::vector<std::string>& ruleTypes = {}) {
        ElementSpec spec = elementSpec(guid, E::Task, "Task " + guid);
        spec.taskInfo.iTaskType = 42;
        auto fake = manager().newElement<CFakeTask>(spec);
        for (std::size_t i = 0; i < ruleTypes.size(); ++i) {
            fake->addRule(
                manager().newRule(ruleSpec(guid + "-r" + std::to_string(i), ruleTypes[i], guid)));
        }
        return fake;
    }
    // Builds an analyze channel in the same way, with rules named after it, such as "ch1-r0". Its
    // task GUID is always "task", so tests that attach it to a task name that task "task" too. The
    // value 23 is there to be read back through the row's role.
    std::shared_ptr<CFakeAnalyzeChannel> channel(const std::string& guid,
                                                 const std::vector<std::string>& ruleTypes = {}) {
        ElementSpec spec = elementSpec(guid, E::EncodingChannel, "Channel " + guid);
        spec.taskGUID = "task";
        spec.property23 = 23;
        auto fake = manager().newElement<CFakeAnalyzeChannel>(spec);
        for (std::size_t i = 0; i < ruleTypes.size(); ++i) {
            fake->addRule(
                manager().newRule(ruleSpec(guid + "-r" + std::to_string(i), ruleTypes[i])));
        }
        return fake;
    }
    // Loads tasks, channels and rules but asks for no header rows, so row 0 of a model is a real
    // node and not a header.
    static LogicNodeParam everything() {
        LogicNodeParam p;
        p.loadTasks = true;
        p.loadAnalyzeChannels = true;
        p.loadRules = true;
        return p;
    }
    // Takes the base element type, so a test can also pass something that is not a task and see
    // how the node copes.
    Watched<CTaskElementModel> node(std::shared_ptr<E> element,
                                    const LogicNodeParam& p = everything()) {
        return watch(new CTaskElementModel(p, std::move(element), nullptr));
    }
    // Brings pending layer events to the models; expectations on rows after a layer change hold
    // only once this has run. The qualified name is required, since inside the class this member
    // hides the free function of the same name.
    void deliver() { LogicTest::deliver(m_layer); }

    CFakeLogicalLayer m_layer;
    std::shared_ptr<CFakeGroup> m_area;
};

// Flattens the list to its GUIDs in list order, so that one comparison checks content, order and
// the absence of duplicates.
std::vector<std::string> taskGUIDs(CITaskListModel& list) {
    QVector<corvane::IElement*> elements;
    list.GetAllElements(elements);
    std::vector<std::string> out;
    for (auto* element : elements) out.push_back(element->getGUID());
    return out;
}

// ---------------------------------------------------------------------------------------------
// Task list

TEST_F(TaskBranchTest, TaskListHoldsTheAreasTasksInOrderAndFollowsAdditions) {
    // These exist before the list is built, so the list has to pick them up at construction. The
    // camera is in the same area to show that the initial load filters by kind as well.
    for (const char* guid : {"t1", "t2", "t3"}) manager().addElement("area", task(guid));
    manager().addElement(
        "area", manager().newElement<CFakeElement>(elementSpec("cam", E::EncodingChannel)));
    deliver();
    LogicNodeParam p;
    p.loadTasks = true;
    auto list = watch(new CITaskListModel(p, m_layer.groupManager(), m_area, nullptr));
    EXPECT_EQ(list->GetLogicModelType(), CAbstractLogicModelType::TaskList);
    EXPECT_EQ(taskGUIDs(*list), (std::vector<std::string>{"t1", "t2", "t3"}));
    EXPECT_EQ(list->rowCount(), 3);

    // Tasks take the area's order, as the other elements do; other kinds pass by.
    manager().addElement("area", task("t4"), "", 0);
    manager().addElement("area",
                         manager().newElement<CFakeElement>(elementSpec("in", E::AlarmInput)));
    deliver();
    EXPECT_EQ(taskGUIDs(*list), (std::vector<std::string>{"t4", "t1", "t2", "t3"}));
    // 99 lies past the end of the area, and the task ends up in the last place.
    manager().moveElement("area", "t4", 99);
    deliver();
    EXPECT_EQ(taskGUIDs(*list), (std::vector<std::string>{"t1", "t2", "t3", "t4"}));

    // A second added event for a listed task adds nothing.
    corvane::IGroupObserver::Param again;
    again.state = corvane::IGroupObserver::ElementAdded;
    again.strElementGUID = "t2";
    again.elementType = E::Task;
    // Fires the event by hand without changing the group, so t2 is announced again while already
    // listed. The comparison below would show t2 twice if the list did not check for it.
    m_area->fire(again);
    manager().removeElement("area", "t1");
    manager().removeElement("area", "cam");
    deliver();
    EXPECT_EQ(taskGUIDs(*list), (std::vector<std::string>{"t2", "t3", "t4"}));

    EXPECT_TRUE(list->IsExistElement("t3"));
    // An empty GUID must match nothing in any of the lookups, and the index returned for it is
    // invalid.
    EXPECT_FALSE(list->IsExistElement(""));
    EXPECT_EQ(list->getElementByGuid(""), nullptr);
    ASSERT_NE(list->getElementByGuid("t3"), nullptr);
    EXPECT_EQ(list->getElementByGuid("t3")->getGUID(), "t3");
    const QModelIndex index = list->GetElementIndex("t3");
    ASSERT_TRUE(index.isValid());
    EXPECT_EQ(index.data(ElementGUIDRole).toString(), "t3");
    EXPECT_FALSE(list->GetElementIndex("").isValid());
}

// With only the header requested, the area's task t1 must not appear and the list must not
// register with the area.
TEST_F(TaskBranchTest, TaskHeaderAloneObservesNothing) {
    manager().addElement("area", task("t1"));
    // Supplies the header's text: the key "Task" has to come out as "Tasks" below.
    CKeyTranslator translator({{"Task", "Tasks"}});
    LogicNodeParam p;
    p.showTaskHeader = true;
    auto list = watch(new CITaskListModel(p, m_layer.groupManager(), m_area, nullptr));
    ASSERT_EQ(list->rowCount(), 1);
    const QModelIndex header = list->index(0, 0);
    EXPECT_EQ(header.data().toString(), "Tasks");
    EXPECT_EQ(header.data(NodeTypeRole).toInt(), TaskListHeader);
    EXPECT_TRUE(shows(header.data(Qt::DecorationRole).value<QIcon>(), "Task.svg"));
    EXPECT_FALSE(m_area->hasObservers());
    QVector<corvane::IElement*> none;
    // The call still reports success when there are no elements to return; an empty list is not an
    // error.
    EXPECT_TRUE(list->GetAllElements(none));
    EXPECT_TRUE(none.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Task node: the task row and the joined event types of its rules

TEST_F(TaskBranchTest, TaskNodeHoldsChannelsThenRulesUnderTheTaskRow) {
    auto fake = task("task", {"A", "B"});
    fake->addAnalyzeChannel(channel("ch1"));
    auto model = node(fake);
    QStandardItem* row = ownRow(*model);
    ASSERT_NE(row, nullptr);
    // Each entry in the joined text ends with a comma, the last one included, so two rules give
    // "A,B,".
    EXPECT_EQ(row->data(RuleEventTypeRole).toString(), "A,B,");
    EXPECT_EQ(row->data(TaskInfoRole).toString(), "42");
    // The flag is "1" because the task has an analyze channel; the next test shows "0" for a task
    // without one.
    EXPECT_EQ(row->data(TaskAnalyzeFlagRole).toString(), "1");
    EXPECT_TRUE(shows(row->icon(), "Task.svg"));
    // Under the task row: the analyze channel, then the two rules.
    const QModelIndex taskRow = model->index(0, 0);
    ASSERT_EQ(model->rowCount(taskRow), 3);
    EXPECT_EQ(model->index(0, 0, taskRow).data(NodeTypeRole).toInt(), AnalyzeChannelRow);
    EXPECT_EQ(model->index(1, 0, taskRow).data(NodeTypeRole).toInt(), RuleRow);
    // Row 2 is the second rule, since the channel takes row 0. A rule row holds its bare type,
    // "B", without the comma used in the joined text.
    EXPECT_EQ(model->index(2, 0, taskRow).data(RuleEventTypeRole).toString(), "B");
}

TEST_F(TaskBranchTest, TaskWithoutChannelsOrRulesAndAnElementThatIsNoTask) {
    auto plain = node(task("task"));
    EXPECT_EQ(ownRow(*plain)->data(RuleEventTypeRole).toString(), "");
    EXPECT_EQ(ownRow(*plain)->data(TaskAnalyzeFlagRole).toString(), "0");
    // No channel list is created for a task that has no channels when the node is built.
    EXPECT_TRUE(partsOf<CAnalyzeChannelListModel>(*plain).empty());

    // An element that is not a task still gets a row, but with "-1" as task info, no analyze flag
    // at all, and no sub-models beneath it.
    auto camera = node(manager().newElement<CFakeElement>(elementSpec("cam", E::EncodingChannel)));
    QStandardItem* row = ownRow(*camera);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->data(TaskInfoRole).toString(), "-1");
    EXPECT_FALSE(row->data(TaskAnalyzeFlagRole).isValid());
    EXPECT_EQ(camera->GetModelCount(), 0);
}

// One change of a rule's type: the joined text before it, the old and new type, the text expected
// afterwards, and whether a log record must be written.
struct EventTypeCase {
    const char* before;
    const char* oldType;
    const char* newType;
    const char* after;
    bool logged;
};

// The joined text keeps one entry per rule, each followed by a comma; a change replaces the
// first equal entry only and rewrites the text even when nothing matched.
TEST_F(TaskBranchTest, EventTypeChangesReplaceTheFirstEqualEntry) {
    // In "A,,B," the second entry is empty, so an old type of "" matches it and gives "A,X,B,". In
    // "A,A," only the first A changes, as the other belongs to another rule. An empty text has no
    // entry to replace and stays empty, yet is still logged. Only an unchanged type, A to A, is
    // skipped without a record.
    const EventTypeCase cases[] = {
        {"A,B,", "A", "C", "C,B,", true},   {"A,A,", "A", "C", "C,A,", true},
        {"A,B,", "D", "E", "A,B,", true},   {"A,B,", "A", "A", "A,B,", false},
        {"A,,B,", "", "X", "A,X,B,", true}, {"", "A", "B", "", true},
    };
    // The task has no rules of its own, so nothing but the loop writes the joined text. One node
    // serves all cases because each case sets its starting text first.
    auto model = node(task("task"));
    QStandardItem* row = ownRow(*model);
    for (const EventTypeCase& c : cases) {
        SCOPED_TRACE(c.before);
        row->setData(QString::fromLatin1(c.before), RuleEventTypeRole);
        // A new capture for each case keeps the record count at 0 or 1; one shared by the loop
        // would add up.
        Fundra::details::ScopedLogCapture capture;
        model->onRuleEventTypeChanage(c.oldType, c.newType);
        EXPECT_EQ(row->data(RuleEventTypeRole).toString(), c.after);
        const auto records = capture.Records();
        // Must be an ASSERT: the lines below index records[0], which would be out of range if
        // nothing had been logged.
        ASSERT_EQ(records.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_EQ(records[0].message, std::string("task: Task task, ruleEvent: ") + c.after);
            EXPECT_EQ(records[0].fileName, "LogicModel\\Element\\TaskElementModel");
            EXPECT_EQ(records[0].shortFileName, "TaskElementModel");
        }
    }
}

// Covers the whole path, from a change in the fake layer through the rule list to the joined text
// on the task row, where the previous test calls the slot directly.
TEST_F(TaskBranchTest, RulesFromTheLayerReachTheTaskRow) {
    auto fake = task("task", {"A", "B"});
    auto model = node(fake);
    QStandardItem* row = ownRow(*model);
    auto rules = partsOf<CRuleListModel>(*model);
    ASSERT_EQ(rules.size(), 1u);

    fake->addRule(manager().newRule(ruleSpec("r-new", "C")));
    deliver();
    EXPECT_EQ(row->data(RuleEventTypeRole).toString(), "A,B,C,");
    EXPECT_EQ(rules[0]->rowCount(), 3);

    fake->rule("task-r0")->setEventType("Z");
    deliver();
    // The new type takes the old one's place, so "A,B,C," becomes "Z,B,C," and the order of the
    // rules is kept.
    EXPECT_EQ(row->data(RuleEventTypeRole).toString(), "Z,B,C,");

    // A second added event for a listed rule, and removal.
    corvane::IElementObserver::Param again;
    again.state = corvane::IElementObserver::RuleAdded;
    again.strChildGUID = "r-new";
    fake->fire(again);
    fake->removeRule("task-r1");
    deliver();
    // Three rules less the removed one leave two; a repeated "r-new" would have made it three.
    EXPECT_EQ(rules[0]->rowCount(), 2);
    EXPECT_EQ(rules[0]->FindRuleByRuleID("task-r1"), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Rule rows and lists

TEST_F(TaskBranchTest, RuleRowsFollowNameIDAndEventType) {
    auto fake = task("task", {"A"});
    auto model = node(fake);
    // at() throws if the node has no rule list, so the test fails there instead of reading past
    // the end of the vector.
    CRuleListModel* list = partsOf<CRuleListModel>(*model).at(0);
    QStandardItem* row = list->item(0);
    EXPECT_EQ(row->text(), "rule task-r0");
    EXPECT_EQ(row->data(RuleGUIDRole).toString(), "task-r0");
    EXPECT_EQ(row->data(TaskGUIDRole).toString(), "task");
    EXPECT_EQ(row->data(RuleIDRole).toString(), "id-task-r0");
    EXPECT_EQ(row->data(RuleEventTypeRole).toString(), "A");
    EXPECT_EQ(row->data(NodeTypeRole).toInt(), RuleRow);
    EXPECT_EQ(row->data(CheckedRole).toInt(), 0);
    EXPECT_TRUE(row->icon().isNull());
    EXPECT_FALSE(row->isEditable());

    // Appends a suffix to the tooltip to show that a rename swaps only the name inside it: "rule
    // task-r0 [armed]" becomes "Line crossing [armed]".
    row->setData(QStringLiteral("rule task-r0 [armed]"), Qt::ToolTipRole);
    auto rule = fake->rule("task-r0");
    rule->rename("Line crossing");
    rule->setRuleID("id-2");
    deliver();
    EXPECT_EQ(row->text(), "Line crossing");
    EXPECT_EQ(row->data(Qt::ToolTipRole).toString(), "Line crossing [armed]");
    EXPECT_EQ(row->data(RuleIDRole).toString(), "id-2");
    EXPECT_EQ(row->data(RuleEventTypeRole).toString(), "A");

    // Rules are found by their rule ID, not by their GUID.
    EXPECT_EQ(list->FindRuleByRuleID("id-2"), rule.get());
    EXPECT_EQ(list->FindRuleByRuleID("task-r0"), nullptr);
    EXPECT_EQ(list->FindRuleByRuleID("id-task-r0"), nullptr);  // the old ID is gone
    EXPECT_EQ(list->FindRuleByRuleID(""), nullptr);
    QVector<corvane::IRule*> all;
    EXPECT_TRUE(list->GetAllRules(all));
    EXPECT_EQ(all, QVector<corvane::IRule*>{rule.get()});
}

// Without loadRules the list ignores the rules handed to its constructor as well as those added to
// the task later.
TEST_F(TaskBranchTest, RuleListWithoutLoadRulesStaysEmptyAndDeaf) {
    auto fake = task("task", {"A"});
    LogicNodeParam p;
    std::vector<std::shared_ptr<corvane::IRule>> rules;
    fake->getRules(rules);
    auto list = watch(new CRuleListModel(p, fake, rules, nullptr));
    EXPECT_EQ(list->rowCount(), 0);
    fake->addRule(manager().newRule(ruleSpec("late", "B")));
    deliver();
    EXPECT_EQ(list->rowCount(), 0);
    // Starts with one null entry, so the check for an empty result also proves that GetAllRules
    // clears what the caller passed in.
    QVector<corvane::IRule*> all{nullptr};
    EXPECT_TRUE(list->GetAllRules(all));
    EXPECT_TRUE(all.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Analyze channels

TEST_F(TaskBranchTest, AnalyzeChannelListFollowsTheTask) {
    auto fake = task("task");
    fake->addAnalyzeChannel(channel("ch1", {"A", "B"}));
    auto model = node(fake);
    CAnalyzeChannelListModel* list = partsOf<CAnalyzeChannelListModel>(*model).at(0);
    EXPECT_EQ(list->GetLogicModelType(), CAbstractLogicModelType::AnalyzeChannelList);
    EXPECT_TRUE(list->IsExistAnalyzeChannel("ch1"));

    fake->addAnalyzeChannel(channel("ch2"));
    corvane::IElementObserver::Param again;
    again.state = corvane::IElementObserver::AnalyzeChannelAdded;
    again.strGUID = "ch1";
    // Announces ch1 a second time without adding it; the row count of 2 below stands for ch1 and
    // ch2 alone.
    fake->fire(again);
    deliver();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->index(1, 0).data(AnalyzeChannelGUIDRole).toString(), "ch2");

    fake->removeAnalyzeChannel("ch1");
    deliver();
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_FALSE(list->IsExistAnalyzeChannel("ch1"));
    EXPECT_EQ(list->getElementByGuid(""), nullptr);
    ASSERT_NE(list->getElementByGuid("ch2"), nullptr);
    EXPECT_EQ(list->getElementByGuid("ch2")->getGUID(), "ch2");
}

// Uses a channel node on its own, without a task model above it, to show that it keeps its own
// joined text just as a task row does.
TEST_F(TaskBranchTest, AnalyzeChannelRowAndItsJoinedEventTypes) {
    auto ch = channel("ch1", {"A", "B"});
    auto model = watch(new CAnalyzeChannelElementModel(everything(), ch, nullptr));
    QStandardItem* row = ownRow(*model);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(), "Channel ch1");
    EXPECT_EQ(row->data(Qt::ToolTipRole).toString(), "Channel ch1");
    EXPECT_EQ(row->data(ElementGUIDRole).toString(), "ch1");
    EXPECT_EQ(row->data(AnalyzeChannelGUIDRole).toString(), "ch1");
    EXPECT_EQ(row->data(ElementTypeRole).toInt(), 1);
    EXPECT_EQ(row->data(TaskGUIDRole).toString(), "task");
    EXPECT_EQ(row->data(AnalyzeChannelProperty23Role).toInt(), 23);
    EXPECT_EQ(row->data(AnalyzeChannelNameRole).toString(), "Channel ch1");
    EXPECT_EQ(row->data(NodeTypeRole).toInt(), AnalyzeChannelRow);
    EXPECT_EQ(row->data(RuleEventTypeRole).toString(), "A,B,");
    EXPECT_TRUE(shows(row->icon(), "Camera.svg"));

    // Its rules come and change through the analyze channel, and its renames show.
    row->setData(QStringLiteral("Channel ch1 [busy]"), Qt::ToolTipRole);
    ch->addRule(manager().newRule(ruleSpec("late", "C")));
    // Together with the rule added above, this turns "A,B," into "X,B,C,": the new rule is
    // appended, and the changed one keeps its place.
    ch->rule("ch1-r0")->setEventType("X");
    ch->rename("Renamed");
    deliver();
    EXPECT_EQ(row->data(RuleEventTypeRole).toString(), "X,B,C,");
    EXPECT_EQ(row->text(), "Renamed");
    EXPECT_EQ(row->data(Qt::ToolTipRole).toString(), "Renamed [busy]");
    EXPECT_EQ(row->data(AnalyzeChannelNameRole).toString(), "Renamed");

    // This capture lives until the end of the test, so records add up: one after the first direct
    // call, two after the second.
    Fundra::details::ScopedLogCapture capture;
    // Called directly, this changes the row's joined text but not the rule itself, and needs no
    // deliver().
    model->onRuleEventTypeChanage("B", "Y");
    ASSERT_EQ(capture.Records().size(), 1u);
    EXPECT_EQ(capture.Records()[0].message, "task: Renamed, ruleEvent: X,Y,C,");
    EXPECT_EQ(capture.Records()[0].fileName,
              "LogicModel\\AnalyzeChannel\\AnalyzeChannelElementModel");
    // A name comes from the device: its line breaks are written as escapes.
    ch->rename("Renamed\nERROR Forged");
    deliver();
    model->onRuleEventTypeChanage("Y", "Z");
    ASSERT_EQ(capture.Records().size(), 2u);
    // The expected text holds a backslash followed by the letter n, two characters, so the record
    // stays on one line whatever the name contains.
    EXPECT_EQ(capture.Records()[1].message, "task: Renamed\\nERROR Forged, ruleEvent: X,Z,C,");

    // The same channel still has its rules, so the empty text and the missing sub-model come from
    // the parameter alone.
    LogicNodeParam noRules = everything();
    noRules.loadRules = false;
    auto bare = watch(new CAnalyzeChannelElementModel(noRules, ch, nullptr));
    EXPECT_EQ(ownRow(*bare)->data(RuleEventTypeRole).toString(), "");
    EXPECT_EQ(bare->GetModelCount(), 0);
}

TEST_F(TaskBranchTest, DestroyingTheBranchDetachesEveryObserver) {
    auto fake = task("task", {"A"});
    auto ch = channel("ch1", {"B"});
    fake->addAnalyzeChannel(ch);
    manager().addElement("area", fake);
    LogicNodeParam p = everything();
    auto list = watch(new CITaskListModel(p, m_layer.groupManager(), m_area, nullptr));
    // These two checks give the ones after reset() their meaning: without them, the test would
    // also pass if nothing had ever been attached.
    EXPECT_TRUE(fake->hasObservers());
    EXPECT_TRUE(ch->hasObservers());
    // Destroying the list alone must take the nested task, channel and rule models with it, so the
    // channel two levels down is checked as well as the area.
    list.reset();
    EXPECT_FALSE(m_area->hasObservers());
    EXPECT_FALSE(fake->hasObservers());
    EXPECT_FALSE(ch->hasObservers());
}

}  // namespace
