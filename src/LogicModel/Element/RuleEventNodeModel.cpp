/*
 * Keeps the comma-terminated text of rule event types on a node's own row in step with its rules.
 * A slot for a joined rule and a slot for a changed event type each fetch the row from the derived
 * class, pass its text through a static helper, write it back and log the result. The row's data
 * is the only store, so while the derived class returns no row both slots do nothing.
 */
#include <Kovrel/LogicModel/Element/RuleEventNodeModel.h>

#include <QStandardItem>
#include <QStringList>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include "Fundra/Log.h"
#include <Kovrel/LogicModel/LogicModelDefine.h>

namespace Kovrel {

CRuleEventNodeModel::CRuleEventNodeModel(QObject* parent) : CCombination_Model(parent) {}

CRuleEventNodeModel::~CRuleEventNodeModel() = default;

QString CRuleEventNodeModel::AppendRuleEventType(const QString& text, const QString& eventType) {
    return text + eventType + QLatin1Char(',');
}

QString CRuleEventNodeModel::ReplaceRuleEventType(const QString& text, const QString& oldType,
                                                  const QString& newType) {
    // Empty pieces are kept because a rule may have an empty event type: "A,,B," splits into "A",
    // "", "B", "", and dropping only the last piece lets the rebuild give "A,,B," again.
    QStringList entries = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // The text ends with a comma (or is empty): the piece after the last one is no entry.
    if (!entries.isEmpty() && entries.last().isEmpty()) entries.removeLast();
    const int at = entries.indexOf(oldType);
    // One entry changes per call, since several rules may share a type: "A,A,B," with A to C
    // becomes "C,A,B,". An unknown old type leaves the entries as they were.
    if (at >= 0) entries[at] = newType;
    QString result;
    for (const QString& entry : entries) result = AppendRuleEventType(result, entry);
    return result;
}

void CRuleEventNodeModel::onRuleAdded(corvane::IRule* pRule) {
    if (!pRule) return;
    QStandardItem* row = RuleEventRow();
    if (!row) return;
    const QString text = row->data(RuleEventTypeRole).toString();
    row->setData(AppendRuleEventType(text, FromUtf8(pRule->getEventType())), RuleEventTypeRole);
    WriteDebugLine("onRuleAdded", *row);
}

void CRuleEventNodeModel::onRuleEventTypeChanage(QString strOldEvnetType, QString strNewEventType) {
    if (strOldEvnetType == strNewEventType) return;
    QStandardItem* row = RuleEventRow();
    if (!row) return;
    const QString text = row->data(RuleEventTypeRole).toString();
    row->setData(ReplaceRuleEventType(text, strOldEvnetType, strNewEventType), RuleEventTypeRole);
    WriteDebugLine("onRuleEventTypeChanage", *row);
}

void CRuleEventNodeModel::WriteDebugLine(const char* slot, const QStandardItem& row) const {
    const std::string source = LogSource();
    // "LogicModel\Element\TaskElementModel" is cut to "TaskElementModel"; a name without a
    // backslash is used whole.
    const std::string::size_type cut = source.find_last_of('\\');
    const std::string shortName = cut == std::string::npos ? source : source.substr(cut + 1);
    const std::string function = std::string(metaObject()->className()) + "::" + slot;
    const std::string name = NodeName();
    const std::string events = ToUtf8(row.data(RuleEventTypeRole).toString());
    Fundra::CSingleton<Fundra::details::CLog>::Instance().Debug(
        std::string(),
        Fundra::StringUtil::FormatString("task: %s, ruleEvent: %s", name.c_str(), events.c_str()),
        log4cxx::spi::LocationInfo(source.c_str(), shortName.c_str(), function.c_str(), __LINE__));
}

}  // namespace Kovrel
