#pragma once

#include <QModelIndex>
#include <QString>
#include <QVector>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/LogicIcon.h>
#include <Kovrel/LogicModel/LogicModelDefine.h>
#include <Kovrel/DeviceModel/ObserverLink.h>
#include "QuorixGUIToolkit/StandardItemModel.h"
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

// The rules of a task or of an analyze channel, one row each, in the element's order. The list
// observes its element for rules coming and going, tells the node above of each rule that joins
// after the fill, and relays each rule's event-type change to it.
// The two lists differ only in the element they hold and in the record field that names a rule.
//
// A host must not destroy this model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal it emits on the
// layer's thread may run: the destruction waits for the emission in progress, which waits for the
// GUI thread.
class KOVREL_EXPORT CAbstractRuleListModel : public QuorixGUIToolkit::CStandardItemModel,
                                             public corvane::IElementObserver,
                                             public CLogicIcon {
    Q_OBJECT

public:
    ~CAbstractRuleListModel() override;

    // The rule whose rule ID (not GUID) is the text; the first such row decides.
    corvane::IRule* FindRuleByRuleID(const std::string& text) const;
    bool GetAllRules(QVector<corvane::IRule*>& out) const;

signals:
    void signalRuleEventTypeChange(QString strOldEvnetType, QString strNewEventType);
    void signalElementEvent(IElementObserver::Param parma);
    void signalRuleAdded(corvane::IRule* pRule);

protected:
    // Which field of the element's record names an added or removed rule.
    enum class RuleGUIDField { ChildGUID, GUID };

    CAbstractRuleListModel(const LogicNodeParam& param, std::shared_ptr<corvane::IElement> element,
                           RuleGUIDField field, QObject* parent);
    // The last step of the most derived constructor: observes the element, then lists its rules;
    // the rules handed in stand in when the element cannot list them.
    void AttachAndFill(std::vector<std::shared_ptr<corvane::IRule>> rules);
    // The first step of the most derived destructor; again: nothing.
    void Detach() { m_link.Detach(); }

    LogicNodeParam m_param;
    std::shared_ptr<corvane::IElement> m_element;

private slots:
    void onElementEvent(IElementObserver::Param parma);
    void onChangeRuleEventType(QString strOldEvnetType, QString strNewEventType);

private:
    class RuleRows;

    QStandardItem* CreateRuleRow(const std::shared_ptr<corvane::IRule>& rule);
    void UpdateElementState(const corvane::IElementObserver::Param& param) override;

    const RuleGUIDField m_field;
    // The rows follow the element's rules, in its order; its events are only hints.
    std::unique_ptr<RuleRows> m_rules;
    CObserverLink<corvane::IElement, corvane::IElementObserver> m_link;
};

// The rules of a task element.
class KOVREL_EXPORT CRuleListModel : public CAbstractRuleListModel {
    Q_OBJECT

public:
    CRuleListModel(const LogicNodeParam& param, std::shared_ptr<corvane::IElement> task,
                   std::vector<std::shared_ptr<corvane::IRule>> rules, QObject* parent);
    ~CRuleListModel() override;
};

// The rules of an analyze channel.
class KOVREL_EXPORT CAnalyzeChannelRuleListModel : public CAbstractRuleListModel {
    Q_OBJECT

public:
    CAnalyzeChannelRuleListModel(const LogicNodeParam& param,
                                 std::shared_ptr<corvane::IAnalyzeChannel> analyzeChannel,
                                 std::vector<std::shared_ptr<corvane::IRule>> rules,
                                 QObject* parent);
    ~CAnalyzeChannelRuleListModel() override;

    corvane::IAnalyzeChannel* GetAnalyzeChannel() const { return m_analyzeChannel.get(); }

private:
    std::shared_ptr<corvane::IAnalyzeChannel> m_analyzeChannel;
};

}  // namespace Kovrel
