/*
 * Maintains one row per rule of a task or analyze channel and reports changes to the node above.
 * Records from the element enter through UpdateElementState(), cross to the model's thread as a
 * signal and end in onElementEvent(), which passes them as hints to the live list in m_rules. That
 * list asks RuleRows for the rules, the lookup of one rule and new rows. Derived constructors must
 * fill the model last, and derived destructors must detach first. Without loadRules, or when the
 * element is no task, m_rules stays null and the handlers do nothing.
 */
#include <Kovrel/LogicModel/Element/RuleListModel.h>

#include <QList>
#include <new>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/Element/RuleItem.h>
#include <Kovrel/LiveList/LiveList.h>
#include <Kovrel/LogicModel/LogicEvent.h>

namespace Kovrel {

CAbstractRuleListModel::CAbstractRuleListModel(const LogicNodeParam& param,
                                               std::shared_ptr<corvane::IElement> element,
                                               RuleGUIDField field, QObject* parent)
    : CStandardItemModel(parent), m_param(param), m_element(std::move(element)), m_field(field) {
    RegisterLogicParamMetaTypes();
    connect(this, &CAbstractRuleListModel::signalElementEvent, this,
            &CAbstractRuleListModel::onElementEvent, Qt::AutoConnection);
}

// The rule rows.
class CAbstractRuleListModel::RuleRows : public CObjectRows<CItemListRows, corvane::IRule> {
public:
    RuleRows(CAbstractRuleListModel& list, corvane::ITask& element)
        : CObjectRows(list), m_list(list), m_element(element) {}

    void Reconciled(std::vector<CLiveList::Member>& shown, int built) override {
        CItemListRows::Reconciled(shown, built);
        // The node above learns of the rules that join after the fill.
        std::vector<corvane::IRule*> joined;
        // Emptied before any signal goes out, so a slot that sets off another reconcile neither
        // changes the vector being walked nor has the same rules announced twice.
        joined.swap(m_built);
        // During the fill the collected rules are dropped unannounced: the list is still under
        // construction, so the node above has not connected to it yet.
        if (given) return;
        for (corvane::IRule* added : joined) emit m_list.signalRuleAdded(added);
    }

    // Rules handed in stand in for the fill when the element cannot list its rules.
    const std::vector<std::shared_ptr<corvane::IRule>>* given = nullptr;

private:
    bool List(std::vector<std::shared_ptr<corvane::IRule>>& rules) override {
        // The element's own answer wins, even if it is an empty list. The substitute exists only
        // while AttachAndFill() runs; afterwards a failed listing is reported as false and not
        // taken for "no rules".
        if (m_element.getRules(rules)) return true;
        if (!given) return false;
        rules = *given;
        return true;
    }
    std::shared_ptr<corvane::IRule> Find(const std::string& key) override {
        return m_element.getRule(key);
    }
    bool RowMember(QStandardItem& item, CLiveList::Member& member) const override {
        return ItemMember<CRuleItem>(item, RuleGUIDRole, member,
                                     [](CRuleItem& row) { return row.GetRule(); });
    }
    QStandardItem* BuildItem(const CLiveList::Member& member, std::size_t) override {
        auto rule = ObjectOf(member);
        // A member without an object, or a failed allocation, gives a null row, and such a rule is
        // not noted for signalRuleAdded.
        QStandardItem* row = rule ? m_list.CreateRuleRow(rule) : nullptr;
        if (row) m_built.push_back(rule.get());
        return row;
    }

    CAbstractRuleListModel& m_list;
    corvane::ITask& m_element;
    std::vector<corvane::IRule*> m_built;
};

void CAbstractRuleListModel::AttachAndFill(std::vector<std::shared_ptr<corvane::IRule>> rules) {
    if (!m_param.loadRules) return;
    // An analyze channel answers for its rules as a task does.
    auto* task = dynamic_cast<corvane::ITask*>(m_element.get());
    if (!task) return;
    // Must exist before the link is attached, because UpdateElementState() uses it from the first
    // record on, and that may come on another thread.
    m_rules = std::make_unique<RuleRows>(*this, *task);
    // Observed before it is listed: a rule added or removed while the list fills arrives as an
    // event queued behind the fill. The rules handed in were read before that, so they only stand
    // in when the element cannot list its rules.
    m_link.Attach(m_element, this);
    // Points at this function's own parameter, so it has to be reset before the function returns;
    // it also marks the reconcile as the fill.
    m_rules->given = &rules;
    m_rules->order.Reconcile();
    m_rules->given = nullptr;
}

// Stops the element's records first, then cuts each row off from its rule. The rows themselves are
// destroyed later, by the base model, and by then none of them observes a rule.
CAbstractRuleListModel::~CAbstractRuleListModel() {
    Detach();
    for (int row = 0; row < rowCount(); ++row) {
        if (auto* item = dynamic_cast<CRuleItem*>(this->item(row))) item->Clear();
    }
}

QStandardItem* CAbstractRuleListModel::CreateRuleRow(const std::shared_ptr<corvane::IRule>& rule) {
    auto* row = new (std::nothrow) CRuleNickNameItem(rule);
    if (!row) return nullptr;
    // The row reports its change to this list, which only relays it, so the node above connects
    // once to the list and not to each row.
    connect(row, &CRuleNickNameItem::signalRuleEventType, this,
            &CAbstractRuleListModel::onChangeRuleEventType, Qt::AutoConnection);
    return row;
}

void CAbstractRuleListModel::UpdateElementState(const corvane::IElementObserver::Param& param) {
    if (!m_link.IsOpen()) return;
    // Each record passes Raised() before it is emitted and Arrived() once it is handled. Call it
    // before the emit: with a direct connection the handler has already finished when the emit
    // returns.
    if (m_rules) m_rules->order.Raised();
    emit signalElementEvent(param);
}

void CAbstractRuleListModel::onElementEvent(IElementObserver::Param parma) {
    if (!m_rules) return;
    // For the same two states a task list reads the rule's GUID from strChildGUID and an
    // analyze-channel list reads it from strGUID. With the wrong field the live list would be
    // given a GUID that is not the rule's.
    const std::string& guid =
        m_field == RuleGUIDField::ChildGUID ? parma.strChildGUID : parma.strGUID;
    switch (static_cast<int>(parma.state)) {
        case corvane::IElementObserver::RuleAdded:
            m_rules->order.Added(guid);
            break;
        case corvane::IElementObserver::RuleRemoved:
            m_rules->order.Removed(guid);
            break;
        default:
            break;
    }
    // Reached for states that are ignored above as well, so that it matches the Raised() made for
    // every record.
    m_rules->order.Arrived();
}

void CAbstractRuleListModel::onChangeRuleEventType(QString strOldEvnetType,
                                                   QString strNewEventType) {
    emit signalRuleEventTypeChange(strOldEvnetType, strNewEventType);
}

// An empty text is refused up front, as it would otherwise match a row whose rule ID is empty. The
// returned pointer is borrowed: the row holds the rule, so it must not be kept beyond the row's
// life.
corvane::IRule* CAbstractRuleListModel::FindRuleByRuleID(const std::string& text) const {
    if (text.empty()) return nullptr;
    for (int row = 0; row < rowCount(); ++row) {
        const QVariant value = index(row, 0).data(RuleIDRole);
        if (!value.isValid() || ToUtf8(value.toString()) != text) continue;
        auto* item = dynamic_cast<CRuleItem*>(this->item(row));
        return item ? item->GetRule() : nullptr;
    }
    return nullptr;
}

bool CAbstractRuleListModel::GetAllRules(QVector<corvane::IRule*>& out) const {
    out.resize(0);  // keeps the capacity
    for (int row = 0; row < rowCount(); ++row) {
        // The pointers are borrowed from the rows. A row that has been cleared still adds an
        // entry, which is null.
        if (auto* item = dynamic_cast<CRuleItem*>(this->item(row))) out.append(item->GetRule());
    }
    return true;
}

CRuleListModel::CRuleListModel(const LogicNodeParam& param, std::shared_ptr<corvane::IElement> task,
                               std::vector<std::shared_ptr<corvane::IRule>> rules, QObject* parent)
    : CAbstractRuleListModel(param, std::move(task), RuleGUIDField::ChildGUID, parent) {
    AttachAndFill(std::move(rules));
}

CRuleListModel::~CRuleListModel() {
    Detach();
}

// The base is initialised before m_analyzeChannel, so it copies the pointer while the parameter
// still holds it; only then is the parameter moved from.
CAnalyzeChannelRuleListModel::CAnalyzeChannelRuleListModel(
    const LogicNodeParam& param, std::shared_ptr<corvane::IAnalyzeChannel> analyzeChannel,
    std::vector<std::shared_ptr<corvane::IRule>> rules, QObject* parent)
    : CAbstractRuleListModel(param, analyzeChannel, RuleGUIDField::GUID, parent),
      m_analyzeChannel(std::move(analyzeChannel)) {
    AttachAndFill(std::move(rules));
}

CAnalyzeChannelRuleListModel::~CAnalyzeChannelRuleListModel() {
    Detach();
}

}  // namespace Kovrel
