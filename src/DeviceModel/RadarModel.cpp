/*
 * Carries radar and device events from the observer callbacks to the row and the list. A radar's
 * record passes through updateRadarState to onRadarEvent and on to the row's virtual
 * updateRadarEvent; a device's record travels as SignalDeviceEvent to onDeviceEvent, which hands
 * it to the base list.
 */
#include <Kovrel/DeviceModel/RadarModel.h>

namespace Kovrel {

CZoreRadarItem::CZoreRadarItem() {
    registerEventRecord<IAbstractRadarObserver::Param>("IAbstractRadarObserver::Param");
}

CZoreRadarItem::~CZoreRadarItem() = default;

void CZoreRadarItem::updateRadarState(const IAbstractRadarObserver::Param& eventRadar) {
    // Once the link is closed the record is dropped whole, for outside listeners and for the row's
    // own slot alike.
    if (m_link.IsOpen()) {
        emit signalRadarEvent(eventRadar);
        postRowEvent(this, "onRadarEvent(IAbstractRadarObserver::Param)", eventRadar);
    }
}

void CZoreRadarItem::onRadarEvent(IAbstractRadarObserver::Param eventRadar) {
    updateRadarEvent(eventRadar);
}

CIRadarModel::CIRadarModel(std::shared_ptr<corvane::IAbstractDevice> device,
                           std::vector<std::shared_ptr<corvane::IAbstractRadar>> radars,
                           std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                           const std::string& deviceGUID, QObject* /*parent: the list takes none*/)
    : CResourceListModel(nullptr, std::move(device), std::move(manager), deviceGUID) {
    connect(this, &CIRadarModel::SignalDeviceEvent, this, &CIRadarModel::onDeviceEvent,
            Qt::AutoConnection);
    // Attached after the connection is made, so a device event raised from here on finds its slot.
    attachDevice();
    for (auto& radar : radars) {
        addRadar(std::move(radar));
    }
}

CIRadarModel::~CIRadarModel() {
    shutDown();
}

void CIRadarModel::updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) {
    if (raising()) {
        emit SignalDeviceEvent(struParam);
    }
}

void CIRadarModel::onDeviceEvent(IAbstractDeviceObserver::Param struParam) {
    applyDeviceEvent(struParam);
}

}  // namespace Kovrel
