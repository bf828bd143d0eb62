#include <Kovrel/DeviceModel/CardReaderModel.h>

namespace Kovrel {

CZoreCardReaderItem::CZoreCardReaderItem() {
    registerEventRecord<IAbstractCardReaderObserver::Param>("IAbstractCardReaderObserver::Param");
}

CZoreCardReaderItem::~CZoreCardReaderItem() = default;

void CZoreCardReaderItem::updateCardReaderState(
    const IAbstractCardReaderObserver::Param& struParam) {
    if (m_link.IsOpen()) {
        emit signalCardReaderEvent(struParam);
        postRowEvent(this, "onCardReaderEvent(IAbstractCardReaderObserver::Param)", struParam);
    }
}

void CZoreCardReaderItem::onCardReaderEvent(IAbstractCardReaderObserver::Param struParam) {
    updateCardReaderEvent(struParam);
}

CICardReaderModel::CICardReaderModel(std::shared_ptr<corvane::IAbstractDevice> device,
                                     std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                                     const std::string& deviceGUID, unsigned int doorNo,
                                     QObject* /*parent: the list takes none*/)
    : CResourceListModel(nullptr, std::move(device), std::move(manager), deviceGUID),
      m_doorNo(doorNo) {
    fill({});
    // Listed only once the device is observed, so that no reader added meanwhile is lost.
    std::vector<std::shared_ptr<corvane::IAbstractCardReader>> cardReaders;
    if (m_manager) {
        m_manager->createAllCardReaderCopys(cardReaders, deviceGUID);
    }
    for (auto& cardReader : cardReaders) {
        addCardReader(std::move(cardReader), static_cast<unsigned int>(rowCount()));
    }
}

CICardReaderModel::CICardReaderModel(
    std::shared_ptr<corvane::IAbstractDevice> device,
    std::vector<std::shared_ptr<corvane::IAbstractCardReader>> cardReaders,
    std::shared_ptr<corvane::IAbstractDeviceManager> manager, const std::string& deviceGUID,
    unsigned int doorNo, QObject* /*parent: the list takes none*/)
    : CResourceListModel(nullptr, std::move(device), std::move(manager), deviceGUID),
      m_doorNo(doorNo) {
    fill(std::move(cardReaders));
}

CICardReaderModel::~CICardReaderModel() {
    shutDown();
}

void CICardReaderModel::fill(
    std::vector<std::shared_ptr<corvane::IAbstractCardReader>> cardReaders) {
    // The list shows the device's readers that serve its door.
    m_accepts = [this](corvane::IAbstractCardReader& cardReader) {
        return cardReader.getDoorNo() == m_doorNo;
    };
    connect(this, &CICardReaderModel::signalDeviceEvent, this, &CICardReaderModel::onDeviceEvent,
            Qt::AutoConnection);
    attachDevice();
    for (auto& cardReader : cardReaders) {
        addCardReader(std::move(cardReader), static_cast<unsigned int>(rowCount()));
    }
}

void CICardReaderModel::addCardReader(std::shared_ptr<corvane::IAbstractCardReader> cardReader,
                                      unsigned int row) {
    if (cardReader && cardReader->getDoorNo() == m_doorNo) {
        addResource(std::move(cardReader), static_cast<int>(row));
    }
}

void CICardReaderModel::addCardReader(const std::string& guid, unsigned int row) {
    if (m_manager && m_device) {
        addCardReader(m_manager->createCardReaderCopy(m_device->getGUID(), guid), row);
    }
}

void CICardReaderModel::removeCardReader(const std::string& guid) {
    if (m_manager) {
        removeResource(guid, RemovalMatch::ByObject);
    }
}

void CICardReaderModel::updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) {
    if (raising()) {
        emit signalDeviceEvent(struParam);
    }
}

void CICardReaderModel::onDeviceEvent(IAbstractDeviceObserver::Param struParam) {
    applyDeviceEvent(struParam);
}

}  // namespace Kovrel
