#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <vector>

#include "corvane/DeviceInterfaces.h"
#include "corvane/LogicInterfaces.h"
#include "corvane/MediaOrganizationInterfaces.h"

// An observer built the way the library's models are: each observer operation, called on the
// logical layer's thread, only emits a signal carrying the record by value; the signal is wired by
// its text signature, with the automatic connection type, to a slot of the same object, which
// runs on the GUI thread and keeps the record.
class CRecordingReceiver : public QObject,
                           public corvane::IAbstractDeviceObserver,
                           public corvane::IAbstractDeviceManagerObserver,
                           public corvane::IElementObserver,
                           public corvane::IOrganizationObserver {
    Q_OBJECT

public:
    CRecordingReceiver();

    void updateAbstractDeviceState(const IAbstractDeviceObserver::Param& param) override;
    void updateAbstractDeviceManagerState(
        const IAbstractDeviceManagerObserver::Param& param) override;
    void UpdateElementState(const IElementObserver::Param& param) override;
    void updateOrganizationState(const IOrganizationObserver::Param& param) override;

    // Filled by the slots, on the GUI thread.
    std::vector<IAbstractDeviceObserver::Param> deviceEvents;
    std::vector<IAbstractDeviceObserver::Param> fullNameDeviceEvents;
    std::vector<IAbstractDeviceManagerObserver::Param> managerEvents;
    std::vector<IElementObserver::Param> elementEvents;
    std::vector<IOrganizationObserver::Param> organizationEvents;
    int slotsOffGuiThread = 0;

    // Counted by the observer operations.
    std::atomic<int> operationsOnGuiThread{0};
    std::atomic<int> operationsOffGuiThread{0};

signals:
    void signalVideoDeviceEvent(IAbstractDeviceObserver::Param struParam);
    void signalDeviceEvent(corvane::IAbstractDeviceObserver::Param struParam);
    void SignalUpdateDevMgr(IAbstractDeviceManagerObserver::Param struParam);
    void signalElementEvent(IElementObserver::Param parma);
    void signalOrganizationEvent(IOrganizationObserver::Param struParam);

private slots:
    void onDeviceEvent(IAbstractDeviceObserver::Param struParam);
    void onFullNameDeviceEvent(corvane::IAbstractDeviceObserver::Param struParam);
    void OnUpdateDevMgr(IAbstractDeviceManagerObserver::Param struParam);
    void onElementEvent(IElementObserver::Param parma);
    void onOrganizationEvent(IOrganizationObserver::Param struParam);

private:
    void countOperation();
    void checkSlotThread();
};
