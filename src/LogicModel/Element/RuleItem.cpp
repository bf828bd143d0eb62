/*
 * Turns the records of one observed rule into updates of the row that shows it. A record enters
 * through UpdateRuleState(), is emitted as a signal, and reaches OnRuleEvent() on the row's own
 * thread. The record only says what kind of change happened; the new value is read from the rule
 * itself. Clear() ends the observation and then releases the rule, and it may run more than once.
 */
#include <Kovrel/LogicModel/Element/RuleItem.h>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/LogicEvent.h>
#include <Kovrel/LogicModel/LogicModelDefine.h>
#include <Kovrel/LogicModel/LogicModelUtil.h>

namespace Kovrel {

CAbstractRuleItem::CAbstractRuleItem() : QObject(nullptr) {
    RegisterLogicParamMetaTypes();
    connect(this, &CAbstractRuleItem::SignalRuleEvent, this, &CAbstractRuleItem::OnRuleEvent,
            Qt::AutoConnection);
}

CAbstractRuleItem::~CAbstractRuleItem() = default;

void CAbstractRuleItem::UpdateRuleState(const corvane::IRuleObserver::Param& param) {
    // CRuleItem answers with the state of its link, so a record that comes in once the link is
    // closed is dropped before it is emitted.
    if (!AcceptsEvents()) return;
    emit SignalRuleEvent(param);
}

CRuleItem::CRuleItem(std::shared_ptr<corvane::IRule> rule) : m_rule(std::move(rule)) {}

CRuleItem::~CRuleItem() {
    Clear();
}

void CRuleItem::Clear() {
    // The link goes first, while the row still holds the rule it was attached to.
    m_link.Detach();
    m_rule.reset();
}

CRuleNickNameItem::CRuleNickNameItem(std::shared_ptr<corvane::IRule> rule)
    : CRuleItem(std::move(rule)) {
    // Observed before it is read: a change made while the row fills arrives as an event queued
    // behind the fill.
    Attach();
    if (!m_rule) return;
    setEditable(false);
    setData(0, CheckedRole);
    m_onlineColor = GetOnlineColor();
    m_offlineColor = GetOfflineColor();
    setData(FromUtf8(m_rule->getGUID()), RuleGUIDRole);
    setData(FromUtf8(m_rule->getTaskGUID()), TaskGUIDRole);
    setData(FromUtf8(m_rule->getRuleID()), RuleIDRole);
    setData(FromUtf8(m_rule->getEventType()), RuleEventTypeRole);
    setData(static_cast<int>(RuleRow), NodeTypeRole);
    const QString name = FromUtf8(m_rule->getName());
    setText(name);
    setData(name, Qt::ToolTipRole);
}

// Cleared here although the base destructor does it too: once this body ends, OnRuleEvent() is
// pure virtual again, so no record may be on its way by then.
CRuleNickNameItem::~CRuleNickNameItem() {
    Clear();
}

void CRuleNickNameItem::OnRuleEvent(const IRuleObserver::Param& struParam) {
    // A queued record can be delivered after Clear(), when there is no rule left to read.
    if (!m_rule) return;
    switch (static_cast<int>(struParam.state)) {
        case corvane::IRuleObserver::RuleNameChanged:
            UpdateRuleName();
            break;
        case corvane::IRuleObserver::RuleIDChanged:
            setData(FromUtf8(m_rule->getRuleID()), RuleIDRole);
            break;
        case corvane::IRuleObserver::EventTypeChanged: {
            // The old type must be taken from the row before it is overwritten. If a rule goes
            // from A to B to C before the first record is handled, that record yields (A, C) and
            // the second (C, C).
            const QString oldType = data(RuleEventTypeRole).toString();
            setData(FromUtf8(m_rule->getEventType()), RuleEventTypeRole);
            // Sent also when nothing changed; the nodes above ignore equal texts.
            emit signalRuleEventType(oldType, FromUtf8(m_rule->getEventType()));
            break;
        }
        default:
            break;
    }
}

void CRuleNickNameItem::UpdateRuleName() {
    if (!m_rule) return;
    RenameRow(*this, FromUtf8(m_rule->getName()));
}

}  // namespace Kovrel
