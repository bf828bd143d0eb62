#pragma once

#include <QObject>
#include <QStandardItemModel>
#include <QWidget>
#include <atomic>
#include <memory>

#include <Kovrel/KovrelExport.h>
#include <Kovrel/DeviceModel/ObserverLink.h>
#include "QuorixGUIToolkit/StandardItem.h"
#include "corvane/DeviceInterfaces.h"

namespace Kovrel {

// The top row of a device node: the device's name, state, identity and list columns under the
// item-data roles, kept up to date from the device's events.
//
// The logical layer calls updateAbstractDeviceState on its own thread; that only emits
// signalVideoDeviceEvent, and the queued slot applies the event on the GUI thread, where the row
// lives. Pending events of a destroyed row are dropped with its QObject part.
//
// A host must not destroy this row's model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal the row emits on
// the layer's thread may run: the destruction waits for the emission in progress, which waits for
// the GUI thread.
class KOVREL_EXPORT CZoreDeviceItem : public QObject,
                                      public QuorixGUIToolkit::CStandardItem,
                                      public corvane::IAbstractDeviceObserver {
    Q_OBJECT

public:
    CZoreDeviceItem();
    ~CZoreDeviceItem() override;

    // The widget that the row's pop-ups belong to.
    void setParentWidget(QWidget* parentWidget);

    void updateAbstractDeviceState(const IAbstractDeviceObserver::Param& param) override;
    virtual void updateDeviceEvent(const IAbstractDeviceObserver::Param& param) = 0;

    // The device-list columns.
    void setDeviceConnnectionInfo(std::shared_ptr<corvane::IAbstractDevice> device);
    void setDeviceCategotyInfo(corvane::Device::DeviceCategory category);
    void setDeviceSaftyStatus(int level);
    void setOperationItems(std::shared_ptr<corvane::IAbstractDevice> device);
    void setUpgrade(std::shared_ptr<corvane::IAbstractDevice> device);
    // May ask the client service, blocking the calling thread for the call.
    void setConfigRegion(std::shared_ptr<corvane::IAbstractDevice> device);

signals:
    void signalVideoDeviceEvent(IAbstractDeviceObserver::Param param);

private slots:
    void onDeviceEvent(IAbstractDeviceObserver::Param param);

protected:
    QWidget* m_pParentWidget = nullptr;
    // Open while the row observes its device; the observer operation emits only then.
    CObserverLink<corvane::IAbstractDevice, corvane::IAbstractDeviceObserver> m_link;
};

// The row with its device, attached as the device's observer while it lives.
template <class Device>
class KOVREL_EXPORT CDeviceItem : public CZoreDeviceItem {
public:
    CDeviceItem(Device device, bool popup);
    ~CDeviceItem() override;

protected:
    // The most derived row attaches first thing in its constructor body, before it reads the
    // device, and detaches first thing in its destructor.
    void attach();
    void detach();

    Device m_pDevice;
    // When set, the next login failure pops up.
    bool m_bPopup = false;
};

// The row as the device tree builds it: roles filled from the device, events applied.
template <class Device>
class KOVREL_EXPORT CDeviceNickNameItem : public CDeviceItem<Device> {
public:
    // rowModel is the model that holds the row (may be null): its signals are held back while a
    // batch of roles changes, then one dataChanged names the row.
    CDeviceNickNameItem(Device device, QStandardItemModel* rowModel, bool popup);
    ~CDeviceNickNameItem() override;

    void updateDeviceEvent(const corvane::IAbstractDeviceObserver::Param& param) override;

private:
    void setAbility();
    void setOnline();
    void setOffline();
    void setFault(const QString& text, const QString& detail);
    // The offline text of the device's last error, with the login-lock state for lock errors. On
    // a login event module 79 locks too, and a lock error with a parent widget arms the pop-up.
    QString offlineReason(int& module, int& code, bool loginEvent);
    void showPasswordPopup();
    void showNoticePopup();
    void beginBatch();
    void endBatch();

    QStandardItemModel* m_pRowModel = nullptr;
    bool m_bBatchBlocked = false;
};

extern template class CDeviceItem<std::shared_ptr<corvane::IAbstractDevice>>;
extern template class CDeviceNickNameItem<std::shared_ptr<corvane::IAbstractDevice>>;

}  // namespace Kovrel
