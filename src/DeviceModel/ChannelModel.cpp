#include <Kovrel/DeviceModel/ChannelModel.h>

namespace Kovrel {

CZoreChannelItem::CZoreChannelItem() {
    registerEventRecord<IAbstractChannelObserver::Param>("IAbstractChannelObserver::Param");
}

CZoreChannelItem::~CZoreChannelItem() = default;

void CZoreChannelItem::updateChannelState(const IAbstractChannelObserver::Param& struParam) {
    if (m_link.IsOpen()) {
        emit signalChannelEvent(struParam);
        postRowEvent(this, "onChannelEvent(IAbstractChannelObserver::Param)", struParam);
    }
}

void CZoreChannelItem::onChannelEvent(IAbstractChannelObserver::Param struParam) {
    updateChannelEvent(struParam);
}

CIDeviceChannelModel::CIDeviceChannelModel(
    VideoDeviceNodeParam::ChannelParam /*channelParam*/,
    std::vector<std::shared_ptr<corvane::IAbstractChannel>> channels,
    std::shared_ptr<corvane::IAbstractDevice> device,
    std::shared_ptr<corvane::IAbstractDeviceManager> manager, const std::string& deviceGUID,
    QObject* /*parent: the list takes none*/)
    : CResourceListModel(nullptr, std::move(device), std::move(manager), deviceGUID) {
    connect(this, &CIDeviceChannelModel::SignalDeviceEvent, this,
            &CIDeviceChannelModel::onDeviceEvent, Qt::AutoConnection);
    attachDevice();
    for (auto& channel : channels) {
        AddChannel(std::move(channel));
    }
}

CIDeviceChannelModel::~CIDeviceChannelModel() {
    shutDown();
}

void CIDeviceChannelModel::updateAbstractDeviceState(
    const IAbstractDeviceObserver::Param& struParam) {
    if (raising()) {
        emit SignalDeviceEvent(struParam);
    }
}

void CIDeviceChannelModel::onDeviceEvent(IAbstractDeviceObserver::Param struParam) {
    applyDeviceEvent(struParam);
}

}  // namespace Kovrel
