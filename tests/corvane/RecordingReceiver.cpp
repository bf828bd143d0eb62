/*
 * Passes records from the observer operations to slots that store them, and counts which thread
 * each side ran on. The operations touch only atomic counters and emit; the vectors are left to
 * the slots, so they need no lock as long as the object lives on the GUI thread.
 */
#include "RecordingReceiver.h"

#include <QCoreApplication>

#include "corvane/MetaTypes.h"

CRecordingReceiver::CRecordingReceiver() {
    // Qt looks up a queued argument's type by its name in the signature and drops the call, with a
    // warning, if that name is unknown, so the names are registered before anything can be
    // emitted.
    corvane::registerParamMetaTypes();
    // The text says const reference while the signal takes a value; Qt normalizes both to the same
    // signature, so they match.
    connect(this, SIGNAL(signalVideoDeviceEvent(const IAbstractDeviceObserver::Param&)), this,
            SLOT(onDeviceEvent(const IAbstractDeviceObserver::Param&)), Qt::AutoConnection);
    // The same type spelled with its namespace is another name to Qt, so this route tests a
    // registration of its own.
    connect(this, SIGNAL(signalDeviceEvent(const corvane::IAbstractDeviceObserver::Param&)), this,
            SLOT(onFullNameDeviceEvent(const corvane::IAbstractDeviceObserver::Param&)),
            Qt::AutoConnection);
    connect(this, SIGNAL(SignalUpdateDevMgr(const IAbstractDeviceManagerObserver::Param&)), this,
            SLOT(OnUpdateDevMgr(const IAbstractDeviceManagerObserver::Param&)), Qt::AutoConnection);
    connect(this, SIGNAL(signalElementEvent(const IElementObserver::Param&)), this,
            SLOT(onElementEvent(const IElementObserver::Param&)), Qt::AutoConnection);
    connect(this, SIGNAL(signalOrganizationEvent(const IOrganizationObserver::Param&)), this,
            SLOT(onOrganizationEvent(const IOrganizationObserver::Param&)), Qt::AutoConnection);
}

void CRecordingReceiver::countOperation() {
    // Needs a living application object, whose thread counts as the GUI thread.
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        ++operationsOnGuiThread;
    } else {
        ++operationsOffGuiThread;
    }
}

void CRecordingReceiver::checkSlotThread() {
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        ++slotsOffGuiThread;
    }
}

void CRecordingReceiver::updateAbstractDeviceState(const IAbstractDeviceObserver::Param& param) {
    countOperation();
    // A queued emission copies the record, so the caller's reference need not outlive this call.
    emit signalVideoDeviceEvent(param);
    emit signalDeviceEvent(param);
}

void CRecordingReceiver::updateAbstractDeviceManagerState(
    const IAbstractDeviceManagerObserver::Param& param) {
    countOperation();
    emit SignalUpdateDevMgr(param);
}

void CRecordingReceiver::UpdateElementState(const IElementObserver::Param& param) {
    countOperation();
    emit signalElementEvent(param);
}

void CRecordingReceiver::updateOrganizationState(const IOrganizationObserver::Param& param) {
    countOperation();
    emit signalOrganizationEvent(param);
}

void CRecordingReceiver::onDeviceEvent(IAbstractDeviceObserver::Param struParam) {
    checkSlotThread();
    deviceEvents.push_back(struParam);
}

void CRecordingReceiver::onFullNameDeviceEvent(corvane::IAbstractDeviceObserver::Param struParam) {
    checkSlotThread();
    fullNameDeviceEvents.push_back(struParam);
}

void CRecordingReceiver::OnUpdateDevMgr(IAbstractDeviceManagerObserver::Param struParam) {
    checkSlotThread();
    managerEvents.push_back(struParam);
}

void CRecordingReceiver::onElementEvent(IElementObserver::Param parma) {
    checkSlotThread();
    elementEvents.push_back(parma);
}

void CRecordingReceiver::onOrganizationEvent(IOrganizationObserver::Param struParam) {
    checkSlotThread();
    organizationEvents.push_back(struParam);
}
