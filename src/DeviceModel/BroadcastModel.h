#pragma once

// Broadcasts of a device node, on the pattern of AlarmInputModel.h.

#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/ResourceListModel.h>

namespace Kovrel {

class KOVREL_EXPORT CZoreBroadcastItem
    : public CZoreResourceItem<corvane::IAbstractBroadcast, corvane::IAbstractBroadcastObserver> {
    Q_OBJECT

public:
    CZoreBroadcastItem();
    ~CZoreBroadcastItem() override;

    virtual void updateBroadcastEvent(const IAbstractBroadcastObserver::Param& eventBroadcast) = 0;

    void updateBroadcastState(const IAbstractBroadcastObserver::Param& eventBroadcast) override;

signals:
    void signalBroadcastEvent(IAbstractBroadcastObserver::Param eventBroadcast);

private slots:
    void onBroadcastEvent(IAbstractBroadcastObserver::Param eventBroadcast);
};

template <class T>
using CBroadcastItem = CResourceHolder<CZoreBroadcastItem, T>;

template <class T>
class CBroadcastNickNameItem;

struct BroadcastKind : ResourceKindDefaults, DeviceEventDefaults {
    using Interface = corvane::IAbstractBroadcast;
    using Zore = CZoreBroadcastItem;
    template <class T>
    using Row = CBroadcastNickNameItem<T>;

    static constexpr TreeNodeType nodeType = BroadcastRow;
    static constexpr int guidRole = BroadcastGUIDRole;
    static constexpr int numberRole = BroadcastNoRole;
    static constexpr DeviceIconType onlineIcon = DeviceIconType::BroadcastOnline;
    static constexpr DeviceIconType offlineIcon = DeviceIconType::BroadcastOffline;
    static constexpr int onlineEvent = 0;
    static constexpr int offlineEvent = 1;
    static constexpr int renamedEvent = 2;
    static constexpr bool checkedWithoutResource = true;
    static constexpr bool nameEndsAtZero = false;

    static constexpr int addedEvent = 54;
    static constexpr int removedEvents[] = {31};
    static constexpr int batchKind = 256;
    static constexpr CopyAll<Interface> copyAll =
        &corvane::IAbstractDeviceManager::createAllBroadcastCopys;
    static constexpr CopyByGUID<Interface> copyByGUID =
        &corvane::IAbstractDeviceManager::createBroadcastCopy;
    static std::shared_ptr<Interface> createCopy(corvane::IAbstractDeviceManager& manager,
                                                 const std::string& deviceGUID,
                                                 const std::string& text2,
                                                 const std::string& text1) {
        return manager.createBroadcastCopy(deviceGUID, text2, text1);
    }
};

template <class T>
class CBroadcastNickNameItem : public CResourceRow<BroadcastKind, T> {
public:
    explicit CBroadcastNickNameItem(T broadcast)
        : CResourceRow<BroadcastKind, T>(std::move(broadcast)) {
        this->attachAndFill();
    }
    ~CBroadcastNickNameItem() override { this->detach(); }

    void updateBroadcastEvent(
        const corvane::IAbstractBroadcastObserver::Param& eventBroadcast) override {
        this->applyRowEvent(eventBroadcast.type);
    }
};

class KOVREL_EXPORT CIBroadcastModel : public CResourceListModel<BroadcastKind> {
    Q_OBJECT

public:
    CIBroadcastModel(std::shared_ptr<corvane::IAbstractDevice> device,
                     std::vector<std::shared_ptr<corvane::IAbstractBroadcast>> broadcasts,
                     std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                     const std::string& deviceGUID, QObject* parent = nullptr);
    ~CIBroadcastModel() override;

    void addBroadcast(std::shared_ptr<corvane::IAbstractBroadcast> broadcast) {
        addResource(std::move(broadcast));
    }
    bool isExitBroadcast(const std::string& guid) const { return holdsGUID(guid); }
    void removeBroadcast(const std::string& guid) {
        removeResource(guid, RemovalMatch::ShownAndObject);
    }

    void updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) override;

signals:
    void SignalDeviceEvent(IAbstractDeviceObserver::Param struParam);

private slots:
    void onDeviceEvent(IAbstractDeviceObserver::Param struParam);
};

}  // namespace Kovrel
