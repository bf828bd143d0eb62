#pragma once

#include <QModelIndex>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/LogicModelDefine.h>
#include <Kovrel/DeviceModel/ObserverLink.h>
#include "QuorixGUIToolkit/Combination_Model.h"
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

// The analyze channels of one task, one node each, in the task's order. The list observes the
// task element and follows its analyze channels as they come and go.
//
// A host must not destroy this model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal it emits on the
// layer's thread may run: the destruction waits for the emission in progress, which waits for the
// GUI thread.
class KOVREL_EXPORT CAnalyzeChannelListModel : public QuorixGUIToolkit::CCombination_Model,
                                               public corvane::IElementObserver,
                                               public CAbstractLogicModelType {
    Q_OBJECT

public:
    // The channels are read from the task itself; the vector is not looked at.
    CAnalyzeChannelListModel(const LogicNodeParam& param, std::shared_ptr<corvane::IElement> task,
                             std::vector<std::shared_ptr<corvane::IAnalyzeChannel>> analyzeChannels,
                             QObject* parent);
    ~CAnalyzeChannelListModel() override;

    bool IsExistAnalyzeChannel(const std::string& guid) const;
    corvane::IElement* getElementByGuid(const std::string& guid) const;
    LogicModelType GetLogicModelType() const override { return AnalyzeChannelList; }

signals:
    void signalElementEvent(IElementObserver::Param parma);
    // Never emitted: the list adds later channels itself.
    void signalAnalyzeChannelAdded(corvane::IAnalyzeChannel* pRule);

private slots:
    void onElementEvent(IElementObserver::Param parma);

private:
    class ChannelRows;

    QModelIndex GetAnalyzeChannelIndex(const std::string& guid) const;
    void UpdateElementState(const corvane::IElementObserver::Param& param) override;

    LogicNodeParam m_param;
    std::shared_ptr<corvane::IElement> m_task;
    // The nodes follow the task's analyze channels, in its order; its events are hints.
    std::unique_ptr<ChannelRows> m_channels;
    CObserverLink<corvane::IElement, corvane::IElementObserver> m_link;
};

}  // namespace Kovrel
