#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <memory>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/LogicIcon.h>
#include <Kovrel/DeviceModel/ObserverLink.h>
#include "QuorixGUIToolkit/StandardItem.h"
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

// A rule row: observes its rule; the record is handed to the GUI thread as it came.
class KOVREL_EXPORT CAbstractRuleItem : public QObject,
                                        public QuorixGUIToolkit::CStandardItem,
                                        public corvane::IRuleObserver,
                                        public CLogicIcon {
    Q_OBJECT

public:
    CAbstractRuleItem();
    ~CAbstractRuleItem() override;

signals:
    void SignalRuleEvent(IRuleObserver::Param struParam);

protected slots:
    virtual void OnRuleEvent(const IRuleObserver::Param& struParam) = 0;

protected:
    virtual bool AcceptsEvents() const { return true; }

private:
    void UpdateRuleState(const corvane::IRuleObserver::Param& param) override;
};

// A host must not destroy this row's model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal the row emits on
// the layer's thread may run: the destruction waits for the emission in progress, which waits for
// the GUI thread.
class KOVREL_EXPORT CRuleItem : public CAbstractRuleItem {
    Q_OBJECT

public:
    explicit CRuleItem(std::shared_ptr<corvane::IRule> rule);
    ~CRuleItem() override;

    // Detaches from the rule and lets it go; again: nothing.
    void Clear();
    corvane::IRule* GetRule() const { return m_rule.get(); }

protected:
    bool AcceptsEvents() const override { return m_link.IsOpen(); }
    // The most derived row calls it first thing in its constructor body, once the layer's thread
    // can call it whole; no base constructor does.
    void Attach() { m_link.Attach(m_rule, this); }

    std::shared_ptr<corvane::IRule> m_rule;

private:
    CObserverLink<corvane::IRule, corvane::IRuleObserver> m_link;
};

// The default rule row: the rule's name, GUIDs, ID and event type.
class KOVREL_EXPORT CRuleNickNameItem : public CRuleItem {
    Q_OBJECT

public:
    explicit CRuleNickNameItem(std::shared_ptr<corvane::IRule> rule);
    ~CRuleNickNameItem() override;

signals:
    void signalRuleEventType(QString strOldEventType, QString strNewEventType);

protected:
    void OnRuleEvent(const IRuleObserver::Param& struParam) override;

private:
    void UpdateRuleName();

    QColor m_onlineColor{"#CCCCCC"};
    QColor m_offlineColor{"#808080"};
};

}  // namespace Kovrel
