#include <Kovrel/DeviceModel/BroadcastModel.h>

namespace Kovrel {

CZoreBroadcastItem::CZoreBroadcastItem() {
    registerEventRecord<IAbstractBroadcastObserver::Param>("IAbstractBroadcastObserver::Param");
}

CZoreBroadcastItem::~CZoreBroadcastItem() = default;

void CZoreBroadcastItem::updateBroadcastState(
    const IAbstractBroadcastObserver::Param& eventBroadcast) {
    if (m_link.IsOpen()) {
        emit signalBroadcastEvent(eventBroadcast);
        postRowEvent(this, "onBroadcastEvent(IAbstractBroadcastObserver::Param)", eventBroadcast);
    }
}

void CZoreBroadcastItem::onBroadcastEvent(IAbstractBroadcastObserver::Param eventBroadcast) {
    updateBroadcastEvent(eventBroadcast);
}

CIBroadcastModel::CIBroadcastModel(
    std::shared_ptr<corvane::IAbstractDevice> device,
    std::vector<std::shared_ptr<corvane::IAbstractBroadcast>> broadcasts,
    std::shared_ptr<corvane::IAbstractDeviceManager> manager, const std::string& deviceGUID,
    QObject* /*parent: the list takes none*/)
    : CResourceListModel(nullptr, std::move(device), std::move(manager), deviceGUID) {
    connect(this, &CIBroadcastModel::SignalDeviceEvent, this, &CIBroadcastModel::onDeviceEvent,
            Qt::AutoConnection);
    attachDevice();
    for (auto& broadcast : broadcasts) {
        addBroadcast(std::move(broadcast));
    }
}

CIBroadcastModel::~CIBroadcastModel() {
    shutDown();
}

void CIBroadcastModel::updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) {
    if (raising()) {
        emit SignalDeviceEvent(struParam);
    }
}

void CIBroadcastModel::onDeviceEvent(IAbstractDeviceObserver::Param struParam) {
    applyDeviceEvent(struParam);
}

}  // namespace Kovrel
