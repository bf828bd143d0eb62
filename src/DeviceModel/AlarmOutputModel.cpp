/*
 * Moves alarm output events and device events from their observer callbacks, through signals and
 * slots, to the row and the list that show them.
 */
#include <Kovrel/DeviceModel/AlarmOutputModel.h>

namespace Kovrel {

CZoreAlarmOutputItem::CZoreAlarmOutputItem() {
    registerEventRecord<IAbstractAlarmOutputObserver::Param>("IAbstractAlarmOutputObserver::Param");
}

CZoreAlarmOutputItem::~CZoreAlarmOutputItem() = default;

void CZoreAlarmOutputItem::updateAlarmOutputState(
    const IAbstractAlarmOutputObserver::Param& eventAlarmOutput) {
    // Nothing is emitted or posted unless the link is open, so listeners to the signal and the row
    // see the same events.
    if (m_link.IsOpen()) {
        emit signalAlarmOutputEvent(eventAlarmOutput);
        postRowEvent(this, "onAlarmOutputEvent(IAbstractAlarmOutputObserver::Param)",
                     eventAlarmOutput);
    }
}

void CZoreAlarmOutputItem::onAlarmOutputEvent(
    IAbstractAlarmOutputObserver::Param eventAlarmOutput) {
    updateAlarmOutputEvent(eventAlarmOutput);
}

CIAlarmOutputModel::CIAlarmOutputModel(
    std::shared_ptr<corvane::IAbstractDevice> device,
    std::vector<std::shared_ptr<corvane::IAbstractAlarmOutput>> alarmOutputs,
    std::shared_ptr<corvane::IAbstractDeviceManager> manager, const std::string& deviceGUID,
    QObject* /*parent: the list takes none*/)
    : CResourceListModel(nullptr, std::move(device), std::move(manager), deviceGUID) {
    connect(this, &CIAlarmOutputModel::signalDeviceEvent, this, &CIAlarmOutputModel::onDeviceEvent,
            Qt::AutoConnection);
    // Follows the connection, so that an event raised from here on has a slot to reach, and
    // precedes the fill.
    attachDevice();
    // The vector is the constructor's own copy, so its pointers can be moved out into the rows.
    for (auto& alarmOutput : alarmOutputs) {
        addAlarmOutput(std::move(alarmOutput));
    }
}

CIAlarmOutputModel::~CIAlarmOutputModel() {
    // Must come before the base destructor, which no longer sees this class's
    // updateAbstractDeviceState.
    shutDown();
}

void CIAlarmOutputModel::updateAbstractDeviceState(
    const IAbstractDeviceObserver::Param& struParam) {
    if (raising()) {
        emit signalDeviceEvent(struParam);
    }
}

void CIAlarmOutputModel::onDeviceEvent(IAbstractDeviceObserver::Param struParam) {
    applyDeviceEvent(struParam);
}

}  // namespace Kovrel
