#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/VideoDeviceNodeParam.h>
#include <Kovrel/KovrelExport.h>
#include <Kovrel/DeviceModel/ObserverLink.h>
#include "QuorixGUIToolkit/Combination_Model.h"
#include "corvane/DeviceInterfaces.h"

namespace Kovrel {

class CIDeviceChannelModel;

// The node of one device: its root model holds the device row, and one list model per wanted
// resource kind is stacked below it. The node fetches the device, lets the row and the lists
// observe it, then fetches the resources in one call; it relays the device's events upward.
//
// A host must not destroy this model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal it emits on the
// layer's thread may run: the destruction waits for the emission in progress, which waits for the
// GUI thread.
class KOVREL_EXPORT CIDeviceModel : public QuorixGUIToolkit::CCombination_Model,
                                    public corvane::IAbstractDeviceObserver {
    Q_OBJECT

public:
    CIDeviceModel(VideoDeviceNodeParam param,
                  std::shared_ptr<corvane::IAbstractDeviceManager> deviceManager,
                  const std::string& deviceGUID, QObject* parent, bool popup,
                  QWidget* parentWidget);
    ~CIDeviceModel() override;

    using QuorixGUIToolkit::CCombination_Model::parent;

    // Null when the device could not be fetched.
    std::shared_ptr<corvane::IAbstractDevice> getDevice();
    // The device's GUID; for a node without device, the GUID it was built for.
    std::string getGUID();
    CIDeviceChannelModel* getEncodeChannelModel() const;

    void updateAbstractDeviceState(const IAbstractDeviceObserver::Param& param) override;

signals:
    void signalVideoDeviceEvent(IAbstractDeviceObserver::Param param);
    void SignalUpdateDev();

private:
    void buildLists();

    std::shared_ptr<corvane::IAbstractDeviceManager> m_pDeviceManager;
    std::shared_ptr<corvane::IAbstractDevice> m_pDevice;
    VideoDeviceNodeParam m_param;
    QWidget* m_pParentWidget = nullptr;
    std::string m_strDeviceGUID;
    // What fills each list from the resource copy, in the order of the lists.
    std::vector<std::function<void(const corvane::DevcieAndResourceCopy&)>> m_fills;
    CObserverLink<corvane::IAbstractDevice, corvane::IAbstractDeviceObserver> m_link;
};

}  // namespace Kovrel
