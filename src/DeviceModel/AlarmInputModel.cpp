/*
 * Moves alarm input events and device events from their observer callbacks, through signals and
 * slots, to the row and the list that show them.
 */
#include <Kovrel/DeviceModel/AlarmInputModel.h>

namespace Kovrel {

CZoreAlarmInputItem::CZoreAlarmInputItem() {
    registerEventRecord<IAbstractAlarmInputObserver::Param>("IAbstractAlarmInputObserver::Param");
}

CZoreAlarmInputItem::~CZoreAlarmInputItem() = default;

void CZoreAlarmInputItem::updateAlarmInputState(
    const IAbstractAlarmInputObserver::Param& eventAlarmInput) {
    if (m_link.IsOpen()) {
        emit signalAlarmInputEvent(eventAlarmInput);
        // The text must match the slot's name and parameter type; renaming either means changing
        // it here as well.
        postRowEvent(this, "onAlarmInputEvent(IAbstractAlarmInputObserver::Param)",
                     eventAlarmInput);
    }
}

void CZoreAlarmInputItem::onAlarmInputEvent(IAbstractAlarmInputObserver::Param eventAlarmInput) {
    updateAlarmInputEvent(eventAlarmInput);
}

CIAlarmInputModel::CIAlarmInputModel(
    std::shared_ptr<corvane::IAbstractDevice> device,
    std::vector<std::shared_ptr<corvane::IAbstractAlarmInput>> alarmInputs,
    std::shared_ptr<corvane::IAbstractDeviceManager> manager, const std::string& deviceGUID,
    QObject* /*parent: the list takes none*/)
    : CResourceListModel(nullptr, std::move(device), std::move(manager), deviceGUID) {
    // Connected before attachDevice, since a signal emitted without a connection is lost. An auto
    // connection queues the event when it is raised on a thread other than the model's.
    connect(this, &CIAlarmInputModel::SignalDeviceEvent, this, &CIAlarmInputModel::onDeviceEvent,
            Qt::AutoConnection);
    attachDevice();
    for (auto& alarmInput : alarmInputs) {
        addAlarmInput(std::move(alarmInput));
    }
}

CIAlarmInputModel::~CIAlarmInputModel() {
    // Runs in this destructor because the updateAbstractDeviceState override is gone once the base
    // destructor starts.
    shutDown();
}

void CIAlarmInputModel::updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) {
    if (raising()) {
        emit SignalDeviceEvent(struParam);
    }
}

void CIAlarmInputModel::onDeviceEvent(IAbstractDeviceObserver::Param struParam) {
    applyDeviceEvent(struParam);
}

}  // namespace Kovrel
