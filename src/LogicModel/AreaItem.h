#pragma once

#include <QObject>
#include <memory>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/LogicEvent.h>
#include <Kovrel/LogicModel/LogicIcon.h>
#include <Kovrel/DeviceModel/ObserverLink.h>
#include "QuorixGUIToolkit/StandardItem.h"
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

// The area row of an area model: observes its area and follows its renames.
class KOVREL_EXPORT CAbstractAreaItem : public QObject,
                                        public QuorixGUIToolkit::CStandardItem,
                                        public IUiAreaObserver,
                                        public CLogicIcon {
    Q_OBJECT

public:
    explicit CAbstractAreaItem(QObject* parent = nullptr);
    ~CAbstractAreaItem() override;

    virtual void Clear() = 0;
    virtual void UpdateAreaEvent(const Kovrel::CAreaEvent& eventArea) = 0;

signals:
    void SignalAreaEvent(const Kovrel::CAreaEvent& eventArea);

protected:
    virtual bool AcceptsEvents() const { return true; }

private slots:
    void OnAreaEvent(const Kovrel::CAreaEvent& eventArea);

private:
    void UpdateUiAreaState(const corvane::IGroupObserver::Param& param) override;
};

// A host must not destroy this row's model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal the row emits on
// the layer's thread may run: the destruction waits for the emission in progress, which waits for
// the GUI thread.
class KOVREL_EXPORT CAreaItem : public CAbstractAreaItem {
    Q_OBJECT

public:
    CAreaItem(std::shared_ptr<corvane::IGroup> area, QObject* parent);
    ~CAreaItem() override;

    // Detaches from the area and lets it go; again: nothing.
    void Clear() override;
    corvane::IGroup* GetArea() const { return m_area.get(); }

protected:
    bool AcceptsEvents() const override { return m_link.IsOpen(); }
    // The most derived row calls it first thing in its constructor body, once the layer's thread
    // can call it whole; no base constructor does.
    void Attach() { m_link.Attach(m_area, this); }

    std::shared_ptr<corvane::IGroup> m_area;

private:
    CObserverLink<corvane::IGroup, corvane::IGroupObserver> m_link;
};

// The default area row: the area's name with the group icon, its GUID and name under the roles.
class KOVREL_EXPORT CAreaNickNameItem : public CAreaItem {
    Q_OBJECT

public:
    CAreaNickNameItem(std::shared_ptr<corvane::IGroup> area, QObject* parent);
    ~CAreaNickNameItem() override;

private:
    void UpdateAreaEvent(const Kovrel::CAreaEvent& eventArea) override;
};

}  // namespace Kovrel
