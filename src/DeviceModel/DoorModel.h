#pragma once

// Doors of an access-control device node: a composite with one door element per door, each the
// door's row and, below it, the readers that serve that door. Rows on the pattern of
// AlarmInputModel.h.

#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/CardReaderModel.h>
#include <Kovrel/DeviceModel/ResourceListModel.h>
#include <Kovrel/DeviceModel/VideoDeviceNodeParam.h>
#include "QuorixGUIToolkit/Combination_Model.h"

namespace Kovrel {

class KOVREL_EXPORT CZoreDoorItem
    : public CZoreResourceItem<corvane::IAbstractDoor, corvane::IAbstractDoorObserver> {
    Q_OBJECT

public:
    CZoreDoorItem();
    ~CZoreDoorItem() override;

    virtual void updateDoorEvent(const IAbstractDoorObserver::Param& struParam) = 0;

    void updateAbstractDoorState(const IAbstractDoorObserver::Param& struParam) override;

signals:
    void signalDoorEvent(IAbstractDoorObserver::Param struParam);

private slots:
    void onDoorEvent(IAbstractDoorObserver::Param struParam);
};

template <class T>
using CDoorItem = CResourceHolder<CZoreDoorItem, T>;

template <class T>
class CDoorNickNameItem;

struct DoorKind : ResourceKindDefaults, DeviceEventDefaults {
    using Interface = corvane::IAbstractDoor;
    using Zore = CZoreDoorItem;
    template <class T>
    using Row = CDoorNickNameItem<T>;

    static constexpr TreeNodeType nodeType = DoorRow;
    static constexpr int guidRole = DoorGUIDRole;
    static constexpr int numberRole = DoorNoRole;
    static constexpr DeviceIconType onlineIcon = DeviceIconType::DoorOnline;
    static constexpr DeviceIconType offlineIcon = DeviceIconType::DoorOffline;
    static constexpr int onlineEvent = 1;
    static constexpr int offlineEvent = 2;
    static constexpr int renamedEvent = 3;
    static constexpr bool checkable = false;

    static constexpr int addedEvent = 43;
    static constexpr int removedEvents[] = {21};
    static constexpr int batchKind = 8;
    static constexpr bool addNeedsDevice = true;
    static constexpr CopyAll<Interface> copyAll =
        &corvane::IAbstractDeviceManager::createAllDoorCopys;
    static constexpr CopyByGUID<Interface> copyByGUID =
        &corvane::IAbstractDeviceManager::createDoorCopy;
    static std::shared_ptr<Interface> createCopy(corvane::IAbstractDeviceManager& manager,
                                                 const std::string& deviceGUID,
                                                 const std::string& text2,
                                                 const std::string& text1) {
        return manager.createDoorCopy(deviceGUID, text2, text1);
    }
};

template <class T>
class CDoorNickNameItem : public CResourceRow<DoorKind, T> {
public:
    explicit CDoorNickNameItem(T door) : CResourceRow<DoorKind, T>(std::move(door)) {
        this->attachAndFill();
    }
    ~CDoorNickNameItem() override { this->detach(); }

    void updateDoorEvent(const corvane::IAbstractDoorObserver::Param& struParam) override {
        this->applyRowEvent(struParam.type);
    }
};

// One door: its row when bDoor is set, and its readers below it when bCardReader is set.
class KOVREL_EXPORT IDoorCardReaderModel : public QuorixGUIToolkit::CCombination_Model {
    Q_OBJECT

public:
    IDoorCardReaderModel(const VideoDeviceNodeParam& param,
                         std::shared_ptr<corvane::IAbstractDevice> device,
                         std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                         const std::string& deviceGUID,
                         std::shared_ptr<corvane::IAbstractDoor> door, QObject* parent = nullptr);
    ~IDoorCardReaderModel() override;

    std::shared_ptr<corvane::IAbstractDoor> getDoor() const { return m_door; }

private:
    using Row = CDoorNickNameItem<std::shared_ptr<corvane::IAbstractDoor>>;

    std::shared_ptr<corvane::IAbstractDeviceManager> m_manager;
    std::shared_ptr<corvane::IAbstractDoor> m_door;
};

class KOVREL_EXPORT CIDoorModel
    : public CDeviceResourceModel<QuorixGUIToolkit::CCombination_Model> {
    Q_OBJECT

public:
    CIDoorModel(const VideoDeviceNodeParam& param,
                std::vector<std::shared_ptr<corvane::IAbstractDoor>> doors,
                std::shared_ptr<corvane::IAbstractDevice> device,
                std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                const std::string& deviceGUID, QObject* parent = nullptr);
    ~CIDoorModel() override;

    // The door of that GUID, copied from the manager.
    virtual void addDoor(const std::string& guid, unsigned int number);
    virtual void removeDoor(const std::string& guid);

    // Appends the door's element; nothing for an empty pointer, a door already shown, or a model
    // without device. The number is not used.
    void addDoor(std::shared_ptr<corvane::IAbstractDoor> door, unsigned int number);
    bool isExistDoor(const std::string& guid) const { return holdsGUID(guid); }

    void updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) override;

signals:
    void signalDeviceEvent(IAbstractDeviceObserver::Param struParam);

private slots:
    void onDeviceEvent(IAbstractDeviceObserver::Param struParam);

private:
    class Source;

    VideoDeviceNodeParam m_param;
    // The door elements follow the device's doors, in its order (see ResourceListModel.h).
    std::unique_ptr<Source> m_source;
    std::unique_ptr<CDeviceListOrder> m_order;
};

}  // namespace Kovrel
