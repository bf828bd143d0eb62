#pragma once

#include <QColor>
#include <QIcon>
#include <QObject>
#include <memory>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/LogicEvent.h>
#include <Kovrel/LogicModel/LogicIcon.h>
#include <Kovrel/DeviceModel/ObserverLink.h>
#include "QuorixGUIToolkit/StandardItem.h"
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

// An element row: observes its element and applies the element's events on the thread that owns
// the row (the GUI thread).
class KOVREL_EXPORT CAbstractElementItem : public QObject,
                                           public QuorixGUIToolkit::CStandardItem,
                                           public corvane::IElementObserver,
                                           public CLogicIcon {
    Q_OBJECT

public:
    CAbstractElementItem(bool withAddress, QObject* parent);
    ~CAbstractElementItem() override;

    virtual void UpdateElementEvent(const Kovrel::CElementEvent& eventElement) = 0;

signals:
    void SignalElementEvent(const Kovrel::CElementEvent& eventElement);

protected:
    // Whether a call of the layer may still emit; false once the row has let its element go.
    virtual bool AcceptsEvents() const { return true; }

    bool m_withAddress = false;

private slots:
    void OnElementEvent(const Kovrel::CElementEvent& eventElement);

private:
    void UpdateElementState(const corvane::IElementObserver::Param& param) override;
};

// A host must not destroy this row's model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal the row emits on
// the layer's thread may run: the destruction waits for the emission in progress, which waits for
// the GUI thread.
class KOVREL_EXPORT CElementItem : public CAbstractElementItem {
    Q_OBJECT

public:
    CElementItem(std::shared_ptr<corvane::IElement> element, bool withAddress, QObject* parent);
    ~CElementItem() override;

    // Detaches from the element and lets it go; the row keeps its data. Again: nothing.
    void Clear();
    corvane::IElement* GetElement() const { return m_element.get(); }

protected:
    bool AcceptsEvents() const override { return m_link.IsOpen(); }
    // The most derived row calls it first thing in its constructor body, once the layer's thread
    // can call it whole; no base constructor does.
    void Attach() { m_link.Attach(m_element, this); }

    std::shared_ptr<corvane::IElement> m_element;

private:
    CObserverLink<corvane::IElement, corvane::IElementObserver> m_link;
};

// The default element row: name, kind and online icon, skin colour, identifiers, address and
// battery state.
class KOVREL_EXPORT CElementNickNameItem : public CElementItem {
    Q_OBJECT

public:
    CElementNickNameItem(std::shared_ptr<corvane::IElement> element, bool withAddress,
                         QObject* parent);
    ~CElementNickNameItem() override;

protected:
    void UpdateElementEvent(const Kovrel::CElementEvent& eventElement) override;

private:
    void UpdateElementName();
    void UpdateElementCap();
    void UpdateBattery(int percentage);
    void UpdateAddress(bool withCameraNumber);
    void UpdateOnline(bool online);
    QIcon getElementOnlineIcon();
    QIcon getElementOfflineIcon();

    QColor m_onlineColor{"#CCCCCC"};
    QColor m_offlineColor{"#808080"};
};

}  // namespace Kovrel
