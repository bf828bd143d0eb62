#pragma once

#include <QColor>
#include <QObject>
#include <memory>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/LogicIcon.h>
#include <Kovrel/DeviceModel/ObserverLink.h>
#include "QuorixGUIToolkit/StandardItem.h"
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

// An analyze-channel row: observes its analyze channel; the record is handed to the GUI thread
// as it came.
class KOVREL_EXPORT CAbstractAnalyzeChannelItem : public QObject,
                                                  public QuorixGUIToolkit::CStandardItem,
                                                  public corvane::IElementObserver,
                                                  public CLogicIcon {
    Q_OBJECT

public:
    CAbstractAnalyzeChannelItem();
    ~CAbstractAnalyzeChannelItem() override;

signals:
    void SignalAnalyzeChannelEvent(IElementObserver::Param struParam);

protected slots:
    virtual void OnAnalyzeChannelEvent(const IElementObserver::Param& struParam) = 0;

protected:
    virtual bool AcceptsEvents() const { return true; }

private:
    void UpdateElementState(const corvane::IElementObserver::Param& param) override;
};

// A host must not destroy this row's model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal the row emits on
// the layer's thread may run: the destruction waits for the emission in progress, which waits for
// the GUI thread.
class KOVREL_EXPORT CAnalyzeChannelItem : public CAbstractAnalyzeChannelItem {
    Q_OBJECT

public:
    explicit CAnalyzeChannelItem(std::shared_ptr<corvane::IAnalyzeChannel> analyzeChannel);
    ~CAnalyzeChannelItem() override;

    // Detaches from the analyze channel and lets it go; again: nothing.
    void Clear();
    corvane::IAnalyzeChannel* GetAnalyzeChannel() const { return m_analyzeChannel.get(); }

protected:
    bool AcceptsEvents() const override { return m_link.IsOpen(); }
    // The most derived row calls it first thing in its constructor body, once the layer's thread
    // can call it whole; no base constructor does.
    void Attach() { m_link.Attach(m_analyzeChannel, this); }

    std::shared_ptr<corvane::IAnalyzeChannel> m_analyzeChannel;

private:
    CObserverLink<corvane::IAnalyzeChannel, corvane::IElementObserver> m_link;
};

// The default analyze-channel row. It keeps the name, GUIDs and values it was built with.
class KOVREL_EXPORT CAnalyzeChannelNickNameItem : public CAnalyzeChannelItem {
    Q_OBJECT

public:
    explicit CAnalyzeChannelNickNameItem(std::shared_ptr<corvane::IAnalyzeChannel> analyzeChannel);
    ~CAnalyzeChannelNickNameItem() override;

protected:
    void OnAnalyzeChannelEvent(const IElementObserver::Param& struParam) override;

private:
    QColor m_onlineColor{"#CCCCCC"};
    QColor m_offlineColor{"#808080"};
};

}  // namespace Kovrel
