#include <Kovrel/DeviceModel/ZoneModel.h>

namespace Kovrel {

CZoreZoneItem::CZoreZoneItem() {
    registerEventRecord<IAbstractZoneObserver::Param>("IAbstractZoneObserver::Param");
}

CZoreZoneItem::~CZoreZoneItem() = default;

void CZoreZoneItem::updateAbstractZoneState(const IAbstractZoneObserver::Param& struParam) {
    if (m_link.IsOpen()) {
        emit signalZoneEvent(struParam);
        postRowEvent(this, "onZoneEvent(IAbstractZoneObserver::Param)", struParam);
    }
}

void CZoreZoneItem::onZoneEvent(IAbstractZoneObserver::Param struParam) {
    updateZoneEvent(struParam);
}

CIZoneModel::CIZoneModel(std::shared_ptr<corvane::IAbstractDevice> device,
                         std::vector<std::shared_ptr<corvane::IAbstractZone>> zones,
                         std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                         const std::string& deviceGUID, QObject* parent)
    : CResourceListModel(parent, std::move(device), std::move(manager), deviceGUID) {
    connect(this, &CIZoneModel::signalDeviceEvent, this, &CIZoneModel::onDeviceEvent,
            Qt::AutoConnection);
    attachDevice();
    for (auto& zone : zones) {
        addZone(std::move(zone), static_cast<unsigned int>(rowCount()));
    }
}

CIZoneModel::~CIZoneModel() {
    shutDown();
}

void CIZoneModel::addZone(const std::string& guid, unsigned int row) {
    if (m_device && m_manager) {
        addZone(m_manager->createZoneCopy(m_device->getGUID(), guid), row);
    }
}

void CIZoneModel::updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) {
    if (raising()) {
        emit signalDeviceEvent(struParam);
    }
}

void CIZoneModel::onDeviceEvent(IAbstractDeviceObserver::Param struParam) {
    applyDeviceEvent(struParam);
}

}  // namespace Kovrel
