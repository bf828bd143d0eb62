#include <Kovrel/DeviceModel/ISMSModel.h>

#include <new>

#include <Kovrel/DeviceModel/StreamMediaServerItem.h>

namespace Kovrel {

using ServerPtr = std::shared_ptr<corvane::IAbstractStreamMediaServer>;

CISMSModel::CISMSModel(std::shared_ptr<corvane::IAbstractSMSManager> manager,
                       std::string serverGUID, QObject* /*parent*/)
    : QuorixGUIToolkit::CStandardItemModel(nullptr), m_pManager(std::move(manager)) {
    if (m_pManager) m_pServer = m_pManager->createStreamMediaServerCopy(serverGUID);
    if (!m_pServer) return;
    auto* item = new (std::nothrow) CStreamMediaServerNickNameItem<ServerPtr>(m_pServer);
    if (!item) return;
    m_pItem = item;
    connect(item, &CZoreStreamMediaServerItem::signalUpdateSMSManager, this,
            &CISMSModel::signalUpdateSMSManager, Qt::AutoConnection);
    appendRow(item);
}

CISMSModel::~CISMSModel() {
    // The row leaves its server before anything goes, so no call of the layer reaches it.
    if (auto* item = dynamic_cast<CStreamMediaServerItem<ServerPtr>*>(m_pItem.data())) {
        item->detach();
    }
    m_pServer.reset();
    m_pManager.reset();
}

std::string CISMSModel::getGUID() const {
    return m_pServer ? m_pServer->getGUID() : std::string();
}

}  // namespace Kovrel
