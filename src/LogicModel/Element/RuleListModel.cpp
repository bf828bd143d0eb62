#include <Kovrel/LogicModel/Element/RuleListModel.h>

#include <QList>
#include <new>
#include <unordered_set>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/Element/RuleItem.h>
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

void CAbstractRuleListModel::AttachAndFill(std::vector<std::shared_ptr<corvane::IRule>> rules) {
    if (!m_param.loadRules) return;
    // Observed before it is listed: a rule added or removed while the list fills arrives as an
    // event queued behind the fill. The rules handed in were read before that, so they only stand
    // in when the element cannot list its rules again.
    m_link.Attach(m_element, this);
    std::vector<std::shared_ptr<corvane::IRule>> current;
    auto* task = dynamic_cast<corvane::ITask*>(m_element.get());
    if (task && task->getRules(current)) rules = std::move(current);
    QList<QStandardItem*> rows;
    std::unordered_set<std::string> added;  // one row per rule GUID
    for (const auto& rule : rules) {
        if (!rule || !added.insert(rule->getGUID()).second) continue;
        if (QStandardItem* row = CreateRuleRow(rule)) rows.append(row);
    }
    if (!rows.isEmpty()) invisibleRootItem()->insertRows(rowCount(), rows);
}

CAbstractRuleListModel::~CAbstractRuleListModel() {
    Detach();
    for (int row = 0; row < rowCount(); ++row) {
        if (auto* item = dynamic_cast<CRuleItem*>(this->item(row))) item->Clear();
    }
}

QStandardItem* CAbstractRuleListModel::CreateRuleRow(const std::shared_ptr<corvane::IRule>& rule) {
    auto* row = new (std::nothrow) CRuleNickNameItem(rule);
    if (!row) return nullptr;
    connect(row, &CRuleNickNameItem::signalRuleEventType, this,
            &CAbstractRuleListModel::onChangeRuleEventType, Qt::AutoConnection);
    return row;
}

void CAbstractRuleListModel::UpdateElementState(const corvane::IElementObserver::Param& param) {
    if (!m_link.IsOpen()) return;
    emit signalElementEvent(param);
}

void CAbstractRuleListModel::onElementEvent(IElementObserver::Param parma) {
    const std::string& guid =
        m_field == RuleGUIDField::ChildGUID ? parma.strChildGUID : parma.strGUID;
    switch (static_cast<int>(parma.state)) {
        case corvane::IElementObserver::RuleAdded:
            if (!IsExistRule(guid)) AddRule(guid);
            break;
        case corvane::IElementObserver::RuleRemoved:
            RemoveRule(guid);
            break;
        default:
            break;
    }
}

void CAbstractRuleListModel::onChangeRuleEventType(QString strOldEvnetType,
                                                   QString strNewEventType) {
    emit signalRuleEventTypeChange(strOldEvnetType, strNewEventType);
}

void CAbstractRuleListModel::AddRule(const std::string& ruleGUID) {
    // An analyze channel answers for its rules as a task does.
    auto* task = dynamic_cast<corvane::ITask*>(m_element.get());
    if (!task) return;
    std::shared_ptr<corvane::IRule> rule = task->getRule(ruleGUID);
    if (!rule) return;
    QStandardItem* row = CreateRuleRow(rule);
    if (!row) return;
    insertRow(rowCount(), row);
    emit signalRuleAdded(rule.get());
}

QModelIndex CAbstractRuleListModel::GetRuleIndex(const std::string& ruleGUID) const {
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex index = this->index(row, 0);
        const QVariant value = index.data(RuleGUIDRole);
        if (value.isValid() && ToUtf8(value.toString()) == ruleGUID) return index;
    }
    return QModelIndex();
}

bool CAbstractRuleListModel::IsExistRule(const std::string& ruleGUID) const {
    return GetRuleIndex(ruleGUID).isValid();
}

void CAbstractRuleListModel::RemoveRule(const std::string& ruleGUID) {
    if (ruleGUID.empty()) return;
    const QModelIndex index = GetRuleIndex(ruleGUID);
    if (!index.isValid()) return;
    auto* row = dynamic_cast<CRuleItem*>(itemFromIndex(index));
    if (row && row->GetRule()) removeRow(index.row());
}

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
