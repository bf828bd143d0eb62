/*
 * Assembles the node of one task from an optional analyze-channel list, an optional rule list and
 * the task's own row. The constructor reads the rules once to compose the event-type text and
 * hands the same rules to the rule list. After that the list's signals drive the inherited slots,
 * which edit the text on the row. Those slots find the row at cell (0, 0) of the root model, so it
 * must stay there.
 */
#include <Kovrel/LogicModel/Element/TaskElementModel.h>

#include <QStandardItemModel>
#include <new>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/AnalyzeChannel/AnalyzeChannelListModel.h>
#include <Kovrel/LogicModel/Element/ElementItem.h>
#include <Kovrel/LogicModel/Element/RuleListModel.h>
#include <Kovrel/LogicModel/LogicModelUtil.h>

namespace Kovrel {

CTaskElementModel::CTaskElementModel(const LogicNodeParam& param,
                                     std::shared_ptr<corvane::IElement> element, QObject* parent)
    : CRuleEventNodeModel(parent), m_element(std::move(element)), m_param(param) {
    // Without an element the node stays empty: no sub-model and no row, so RuleEventRow() returns
    // null.
    if (!m_element) return;
    SetColumnCount(1);
    auto* root = qobject_cast<QStandardItemModel*>(GetRootModel());
    if (!root) return;
    auto* task = dynamic_cast<corvane::ITask*>(m_element.get());

    if (m_param.loadAnalyzeChannels && task && task->hasAnalyzeChannels()) {
        std::vector<std::shared_ptr<corvane::IAnalyzeChannel>> channels;
        task->getAnalyzeChannels(channels);
        auto* list = new (std::nothrow)
            CAnalyzeChannelListModel(m_param, m_element, std::move(channels), this);
        if (list) {
            connect(list, &CAnalyzeChannelListModel::signalAnalyzeChannelAdded, this,
                    &CTaskElementModel::onAnalyzeChannelAdded, Qt::AutoConnection);
            AddModel(list);
        }
    }

    QString eventTypes;
    if (m_param.loadRules && task) {
        std::vector<std::shared_ptr<corvane::IRule>> rules;
        task->getRules(rules);
        for (const auto& rule : rules) {
            // Rules of types A and B give "A,B,", the same format the inherited slots expect. Null
            // entries are skipped.
            if (rule) eventTypes = AppendRuleEventType(eventTypes, FromUtf8(rule->getEventType()));
        }
        auto* list = new (std::nothrow) CRuleListModel(m_param, m_element, rules, this);
        if (list) {
            // Connected after the list has filled itself, so only later additions arrive here; the
            // rules read above are already in eventTypes.
            connect(list, &CAbstractRuleListModel::signalRuleAdded, this,
                    &CRuleEventNodeModel::onRuleAdded, Qt::AutoConnection);
            connect(list, &CAbstractRuleListModel::signalRuleEventTypeChange, this,
                    &CRuleEventNodeModel::onRuleEventTypeChanage, Qt::AutoConnection);
            AddModel(list);
        }
    }

    // An element that is no task still gets a row, with "-1" as its task info, no event types and
    // no analyze flag.
    const int taskInfo = task ? task->getTaskInfo().iTaskType : -1;
    auto* row = new (std::nothrow) CElementNickNameItem(m_element, m_param.groupQueryFlag, nullptr);
    if (!row) return;
    MoveToMainThread(row);
    // Until this append RuleEventRow() finds nothing, and a rule signal handled earlier would be
    // lost.
    root->appendRow(row);
    row->setData(eventTypes, RuleEventTypeRole);
    row->setData(QString::number(taskInfo), TaskInfoRole);
    if (task) {
        row->setData(task->hasAnalyzeChannels() ? QStringLiteral("1") : QStringLiteral("0"),
                     TaskAnalyzeFlagRole);
    }
}

// The row still belongs to the root model at this point, so it is told to let go explicitly before
// the node drops its own hold on the element.
CTaskElementModel::~CTaskElementModel() {
    auto* root = qobject_cast<QStandardItemModel*>(GetRootModel());
    if (root) {
        if (auto* row = dynamic_cast<CElementItem*>(root->item(0, 0))) row->Clear();
    }
    m_element.reset();
}

void CTaskElementModel::onAnalyzeChannelAdded(corvane::IAnalyzeChannel*) {}

QStandardItem* CTaskElementModel::RuleEventRow() const {
    auto* root = qobject_cast<QStandardItemModel*>(GetRootModel());
    return root ? dynamic_cast<CAbstractElementItem*>(root->item(0, 0)) : nullptr;
}

std::string CTaskElementModel::NodeName() const {
    return m_element ? m_element->getName() : std::string();
}

}  // namespace Kovrel
