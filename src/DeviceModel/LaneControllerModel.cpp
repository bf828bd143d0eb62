#include <Kovrel/DeviceModel/LaneControllerModel.h>

namespace Kovrel {

CZoreLaneControllerItem::CZoreLaneControllerItem() {
    registerEventRecord<IAbstractLaneControllerObserver::Param>(
        "IAbstractLaneControllerObserver::Param");
}

CZoreLaneControllerItem::~CZoreLaneControllerItem() = default;

void CZoreLaneControllerItem::updateAbstractLaneControllerState(
    const IAbstractLaneControllerObserver::Param& struParam) {
    if (m_link.IsOpen()) {
        emit signalLaneControllerEvent(struParam);
        postRowEvent(this, "onLaneControllerEvent(IAbstractLaneControllerObserver::Param)",
                     struParam);
    }
}

void CZoreLaneControllerItem::onLaneControllerEvent(
    IAbstractLaneControllerObserver::Param struParam) {
    updateLaneControllerEvent(struParam);
}

CILaneControllerModel::CILaneControllerModel(
    std::shared_ptr<corvane::IAbstractDevice> device,
    std::vector<std::shared_ptr<corvane::IAbstractLaneController>> laneControllers,
    std::shared_ptr<corvane::IAbstractDeviceManager> manager, const std::string& deviceGUID,
    QObject* parent)
    : CResourceListModel(parent, std::move(device), std::move(manager), deviceGUID) {
    connect(this, &CILaneControllerModel::signalDeviceEvent, this,
            &CILaneControllerModel::onDeviceEvent, Qt::AutoConnection);
    attachDevice();
    for (auto& laneController : laneControllers) {
        addLaneController(std::move(laneController));
    }
}

CILaneControllerModel::~CILaneControllerModel() {
    shutDown();
}

void CILaneControllerModel::updateAbstractDeviceState(
    const IAbstractDeviceObserver::Param& struParam) {
    if (raising()) {
        emit signalDeviceEvent(struParam);
    }
}

void CILaneControllerModel::onDeviceEvent(IAbstractDeviceObserver::Param struParam) {
    applyDeviceEvent(struParam);
}

void CILaneControllerModel::addLaneController(const std::string& guid, unsigned int /*number*/) {
    if (m_device && m_manager) {
        addLaneController(m_manager->createLaneControllerCopy(m_device->getGUID(), guid));
    }
}

}  // namespace Kovrel
