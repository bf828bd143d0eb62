#pragma once

// Card readers, on the pattern of AlarmInputModel.h. A reader list is bound to one door number and
// keeps only the readers that report it: each door's list takes the door's number, and the
// device-level list takes 4294967295.

#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/ResourceListModel.h>

namespace Kovrel {

class KOVREL_EXPORT CZoreCardReaderItem
    : public CZoreResourceItem<corvane::IAbstractCardReader, corvane::IAbstractCardReaderObserver> {
    Q_OBJECT

public:
    CZoreCardReaderItem();
    ~CZoreCardReaderItem() override;

    virtual void updateCardReaderEvent(const IAbstractCardReaderObserver::Param& struParam) = 0;

    void updateCardReaderState(const IAbstractCardReaderObserver::Param& struParam) override;

signals:
    void signalCardReaderEvent(IAbstractCardReaderObserver::Param struParam);

private slots:
    void onCardReaderEvent(IAbstractCardReaderObserver::Param struParam);
};

template <class T>
using CCardReaderItem = CResourceHolder<CZoreCardReaderItem, T>;

template <class T>
class CCardReaderNickNameItem;

struct CardReaderKind : ResourceKindDefaults, DeviceEventDefaults {
    using Interface = corvane::IAbstractCardReader;
    using Zore = CZoreCardReaderItem;
    template <class T>
    using Row = CCardReaderNickNameItem<T>;

    static constexpr TreeNodeType nodeType = CardReaderRow;
    static constexpr int guidRole = CardReaderGUIDRole;
    static constexpr int numberRole = CardReaderNoRole;
    static constexpr DeviceIconType onlineIcon = DeviceIconType::ReaderOnline;
    static constexpr DeviceIconType offlineIcon = DeviceIconType::ReaderOffline;
    static constexpr int onlineEvent = 1;
    static constexpr int offlineEvent = 2;
    static constexpr int renamedEvent = 3;
    static constexpr bool ownerRole = false;
    static constexpr bool checkable = false;

    static constexpr int addedEvent = 41;
    static constexpr int removedEvents[] = {19, 42};
    static constexpr bool removalNeedsShown = true;
    static constexpr bool removalNeedsManager = true;
    static constexpr CopyAll<Interface> copyAll =
        &corvane::IAbstractDeviceManager::createAllCardReaderCopys;
    static constexpr CopyByGUID<Interface> copyByGUID =
        &corvane::IAbstractDeviceManager::createCardReaderCopy;
    static std::shared_ptr<Interface> createCopy(corvane::IAbstractDeviceManager& manager,
                                                 const std::string& deviceGUID,
                                                 const std::string& text2,
                                                 const std::string& text1) {
        return manager.createCardReaderCopy(deviceGUID, text2, text1);
    }
};

template <class T>
class CCardReaderNickNameItem : public CResourceRow<CardReaderKind, T> {
public:
    explicit CCardReaderNickNameItem(T cardReader)
        : CResourceRow<CardReaderKind, T>(std::move(cardReader)) {
        this->attachAndFill();
    }
    ~CCardReaderNickNameItem() override { this->detach(); }

    void updateCardReaderEvent(
        const corvane::IAbstractCardReaderObserver::Param& struParam) override {
        this->applyRowEvent(struParam.type);
    }
};

class KOVREL_EXPORT CICardReaderModel : public CResourceListModel<CardReaderKind> {
    Q_OBJECT

public:
    // The door number of the device-level list: the readers that serve no door.
    static constexpr unsigned int kNoDoor = 4294967295u;

    // Takes the device's readers from the manager.
    CICardReaderModel(std::shared_ptr<corvane::IAbstractDevice> device,
                      std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                      const std::string& deviceGUID, unsigned int doorNo,
                      QObject* parent = nullptr);
    // Takes the readers given.
    CICardReaderModel(std::shared_ptr<corvane::IAbstractDevice> device,
                      std::vector<std::shared_ptr<corvane::IAbstractCardReader>> cardReaders,
                      std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                      const std::string& deviceGUID, unsigned int doorNo,
                      QObject* parent = nullptr);
    ~CICardReaderModel() override;

    // The reader of that GUID, copied from the manager, at `row`.
    virtual void addCardReader(const std::string& guid, unsigned int row);
    virtual void removeCardReader(const std::string& guid);

    // Puts the reader's row at `row` when it serves this list's door; nothing for an empty pointer
    // or a reader already shown.
    void addCardReader(std::shared_ptr<corvane::IAbstractCardReader> cardReader, unsigned int row);
    bool isExistCardReader(const std::string& guid) const { return holdsGUID(guid); }
    unsigned int doorNo() const { return m_doorNo; }

    void updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) override;

signals:
    void signalDeviceEvent(IAbstractDeviceObserver::Param struParam);

private slots:
    void onDeviceEvent(IAbstractDeviceObserver::Param struParam);

private:
    void fill(std::vector<std::shared_ptr<corvane::IAbstractCardReader>> cardReaders);

    unsigned int m_doorNo;
};

}  // namespace Kovrel
