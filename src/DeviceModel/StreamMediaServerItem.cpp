#include <Kovrel/DeviceModel/StreamMediaServerItem.h>
#include <Kovrel/Managers/SkinImage.h>

namespace Kovrel {

QIcon streamMediaServerIcon() {
    return LoadSkinIcon(QStringLiteral(":/Kovrel/Images/Public/Tree/ServerStreamMedia.png"));
}

CZoreStreamMediaServerItem::CZoreStreamMediaServerItem() {
    registerEventRecord<IAbstractSMSObserver::Param>("IAbstractSMSObserver::Param");
    connect(this, SIGNAL(signalStreamMediaServerEvent(IAbstractSMSObserver::Param)), this,
            SLOT(onStreamMediaServerEvent(IAbstractSMSObserver::Param)), Qt::AutoConnection);
}

CZoreStreamMediaServerItem::~CZoreStreamMediaServerItem() = default;

void CZoreStreamMediaServerItem::updateStreamMediaServerState(
    const IAbstractSMSObserver::Param& struParam) {
    if (!m_link.IsOpen()) return;
    emit signalStreamMediaServerEvent(struParam);
    emit signalUpdateSMSManager();
}

void CZoreStreamMediaServerItem::onStreamMediaServerEvent(IAbstractSMSObserver::Param struParam) {
    updateStreamMediaServerEvent(struParam);
}

}  // namespace Kovrel
