/*
 * Defines the radar row, the constants that fit it to the generic resource templates, and the list
 * model that shows such rows. RadarKind is the hub: CResourceRow reads its roles, icons and row
 * codes, and CResourceListModel takes it as its parameter. A row attaches to its radar and fills
 * itself on construction, then changes only through events or a rebind.
 */
#pragma once

// Radars of a device node, on the pattern of AlarmInputModel.h.

#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/ResourceListModel.h>

namespace Kovrel {

class KOVREL_EXPORT CZoreRadarItem
    : public CZoreResourceItem<corvane::IAbstractRadar, corvane::IAbstractRadarObserver> {
    Q_OBJECT

public:
    CZoreRadarItem();
    ~CZoreRadarItem() override;

    // Reached from onRadarEvent on the row's thread, so an implementation may change row data
    // directly.
    virtual void updateRadarEvent(const IAbstractRadarObserver::Param& eventRadar) = 0;

    void updateRadarState(const IAbstractRadarObserver::Param& eventRadar) override;

signals:
    void signalRadarEvent(IAbstractRadarObserver::Param eventRadar);

private slots:
    void onRadarEvent(IAbstractRadarObserver::Param eventRadar);
};

template <class T>
using CRadarItem = CResourceHolder<CZoreRadarItem, T>;

template <class T>
class CRadarNickNameItem;

struct RadarKind : ResourceKindDefaults, DeviceEventDefaults {
    using Interface = corvane::IAbstractRadar;
    using Zore = CZoreRadarItem;
    template <class T>
    using Row = CRadarNickNameItem<T>;

    static constexpr TreeNodeType nodeType = RadarRow;
    static constexpr int guidRole = RadarGUIDRole;
    static constexpr int numberRole = RadarNoRole;
    static constexpr DeviceIconType onlineIcon = DeviceIconType::RadarOnline;
    static constexpr DeviceIconType offlineIcon = DeviceIconType::RadarOffline;
    // Codes of the radar's own events, apart from the device codes below. Type 1, for example,
    // gives the row the offline icon and colour without asking the radar; type 2 reads the name
    // again.
    static constexpr int onlineEvent = 0;
    static constexpr int offlineEvent = 1;
    static constexpr int renamedEvent = 2;
    // A row built around a null radar still gets 0 under CheckedRole, and no other role.
    static constexpr bool checkedWithoutResource = true;
    // Names keep their full length: one of three characters with a zero byte in the middle stays
    // three long, where the default would cut it to one.
    static constexpr bool nameEndsAtZero = false;

    static constexpr int addedEvent = 49;
    static constexpr int removedEvents[] = {27};
    static constexpr int batchKind = 32;
    static constexpr CopyAll<Interface> copyAll =
        &corvane::IAbstractDeviceManager::createAllRadarCopys;
    static constexpr CopyByGUID<Interface> copyByGUID =
        &corvane::IAbstractDeviceManager::createRadarCopy;
    // All three texts have the same type, so a swapped order would compile unnoticed; they go on
    // exactly as received.
    static std::shared_ptr<Interface> createCopy(corvane::IAbstractDeviceManager& manager,
                                                 const std::string& deviceGUID,
                                                 const std::string& text2,
                                                 const std::string& text1) {
        return manager.createRadarCopy(deviceGUID, text2, text1);
    }
};

template <class T>
class CRadarNickNameItem : public CResourceRow<RadarKind, T> {
public:
    explicit CRadarNickNameItem(T radar) : CResourceRow<RadarKind, T>(std::move(radar)) {
        // Runs only in this class's constructor because updateRadarEvent is still pure in the
        // bases; an event delivered earlier would find no implementation.
        this->attachAndFill();
    }
    // Leaves the radar while this class's updateRadarEvent is still in place.
    ~CRadarNickNameItem() override { this->detach(); }

    void updateRadarEvent(const corvane::IAbstractRadarObserver::Param& eventRadar) override {
        this->applyRowEvent(eventRadar.type);
    }
};

class KOVREL_EXPORT CIRadarModel : public CResourceListModel<RadarKind> {
    Q_OBJECT

public:
    CIRadarModel(std::shared_ptr<corvane::IAbstractDevice> device,
                 std::vector<std::shared_ptr<corvane::IAbstractRadar>> radars,
                 std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                 const std::string& deviceGUID, QObject* parent = nullptr);
    ~CIRadarModel() override;

    void addRadar(std::shared_ptr<corvane::IAbstractRadar> radar) { addResource(std::move(radar)); }
    bool isExitRadar(const std::string& guid) const { return holdsGUID(guid); }
    // Matches by object, the mode removeResource is given for radars.
    void removeRadar(const std::string& guid) { removeResource(guid, RemovalMatch::ByObject); }

    void updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) override;

signals:
    void SignalDeviceEvent(IAbstractDeviceObserver::Param struParam);

private slots:
    void onDeviceEvent(IAbstractDeviceObserver::Param struParam);
};

}  // namespace Kovrel
