#pragma once

// Zones of a device node, on the pattern of AlarmInputModel.h: rows can be put at a given row and
// cannot be edited in place, and the list takes the node as its Qt parent.

#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/ResourceListModel.h>

namespace Kovrel {

class KOVREL_EXPORT CZoreZoneItem
    : public CZoreResourceItem<corvane::IAbstractZone, corvane::IAbstractZoneObserver> {
    Q_OBJECT

public:
    CZoreZoneItem();
    ~CZoreZoneItem() override;

    virtual void updateZoneEvent(const IAbstractZoneObserver::Param& struParam) = 0;

    void updateAbstractZoneState(const IAbstractZoneObserver::Param& struParam) override;

signals:
    void signalZoneEvent(IAbstractZoneObserver::Param struParam);

private slots:
    void onZoneEvent(IAbstractZoneObserver::Param struParam);
};

template <class T>
using CZoneItem = CResourceHolder<CZoreZoneItem, T>;

template <class T>
class CZoneNickNameItem;

struct ZoneKind : ResourceKindDefaults, DeviceEventDefaults {
    using Interface = corvane::IAbstractZone;
    using Zore = CZoreZoneItem;
    template <class T>
    using Row = CZoneNickNameItem<T>;

    static constexpr TreeNodeType nodeType = ZoneRow;
    static constexpr int guidRole = ZoneGUIDRole;
    static constexpr int numberRole = ZoneNoRole;
    static constexpr DeviceIconType onlineIcon = DeviceIconType::ZoneOnline;
    static constexpr DeviceIconType offlineIcon = DeviceIconType::ZoneOffline;
    static constexpr int onlineEvent = 0;
    static constexpr int offlineEvent = 1;
    static constexpr int renamedEvent = 2;
    static constexpr bool editable = false;

    static constexpr int addedEvent = 47;
    static constexpr int removedEvents[] = {25};
    static constexpr int batchKind = 128;  // the audio inputs' code too
    static constexpr bool addNeedsDevice = true;
    static constexpr CopyAll<Interface> copyAll =
        &corvane::IAbstractDeviceManager::createAllZoneCopys;
    static constexpr CopyByGUID<Interface> copyByGUID =
        &corvane::IAbstractDeviceManager::createZoneCopy;
    static std::shared_ptr<Interface> createCopy(corvane::IAbstractDeviceManager& manager,
                                                 const std::string& deviceGUID,
                                                 const std::string& text2,
                                                 const std::string& text1) {
        return manager.createZoneCopy(deviceGUID, text2, text1);
    }
};

template <class T>
class CZoneNickNameItem : public CResourceRow<ZoneKind, T> {
public:
    explicit CZoneNickNameItem(T zone) : CResourceRow<ZoneKind, T>(std::move(zone)) {
        this->attachAndFill();
    }
    ~CZoneNickNameItem() override { this->detach(); }

    void updateZoneEvent(const corvane::IAbstractZoneObserver::Param& struParam) override {
        this->applyRowEvent(struParam.type);
    }
};

class KOVREL_EXPORT CIZoneModel : public CResourceListModel<ZoneKind> {
    Q_OBJECT

public:
    CIZoneModel(std::shared_ptr<corvane::IAbstractDevice> device,
                std::vector<std::shared_ptr<corvane::IAbstractZone>> zones,
                std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                const std::string& deviceGUID, QObject* parent = nullptr);
    ~CIZoneModel() override;

    // Puts the zone's row at `row`; nothing for an empty pointer or a zone already shown.
    void addZone(std::shared_ptr<corvane::IAbstractZone> zone, unsigned int row) {
        addResource(std::move(zone), static_cast<int>(row));
    }
    // The zone of that GUID, copied from the manager, at `row`.
    void addZone(const std::string& guid, unsigned int row);
    void removeZone(const std::string& guid) { removeResource(guid, RemovalMatch::ByObject); }
    bool isExistZone(const std::string& guid) const { return holdsGUID(guid); }

    void updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) override;

signals:
    void signalDeviceEvent(IAbstractDeviceObserver::Param struParam);

private slots:
    void onDeviceEvent(IAbstractDeviceObserver::Param struParam);
};

}  // namespace Kovrel
