#pragma once

#include <QString>
#include <string>

#include <Kovrel/KovrelExport.h>
#include "QuorixGUIToolkit/Combination_Model.h"
#include "corvane/LogicInterfaces.h"

class QStandardItem;

namespace Kovrel {

// What the task node and the analyze-channel node share: their own row keeps the event types of
// their rules in RuleEventTypeRole, each followed by one comma ("A,B,"), and follows the rule
// list's additions and event-type changes.
class KOVREL_EXPORT CRuleEventNodeModel : public QuorixGUIToolkit::CCombination_Model {
    Q_OBJECT

public:
    explicit CRuleEventNodeModel(QObject* parent);
    ~CRuleEventNodeModel() override;

    // "A,B," with the type added: every entry ends with a comma.
    static QString AppendRuleEventType(const QString& text, const QString& eventType);
    // The first entry equal to the old type (exact) becomes the new type; the rest stay.
    static QString ReplaceRuleEventType(const QString& text, const QString& oldType,
                                        const QString& newType);

public slots:
    void onRuleAdded(corvane::IRule* pRule);
    void onRuleEventTypeChanage(QString strOldEvnetType, QString strNewEventType);

protected:
    // The node's own row, when the root model's first row is one of the node's kind; else null.
    virtual QStandardItem* RuleEventRow() const = 0;
    // The node's name for the debug line, and the source file that the line names.
    virtual std::string NodeName() const = 0;
    virtual const char* LogSource() const = 0;

private:
    void WriteDebugLine(const char* slot, const QStandardItem& row) const;
};

}  // namespace Kovrel
