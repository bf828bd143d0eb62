#pragma once

// Lane controllers of a device node, on the pattern of AlarmInputModel.h.

#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/ResourceListModel.h>

namespace Kovrel {

class KOVREL_EXPORT CZoreLaneControllerItem
    : public CZoreResourceItem<corvane::IAbstractLaneController,
                               corvane::IAbstractLaneControllerObserver> {
    Q_OBJECT

public:
    CZoreLaneControllerItem();
    ~CZoreLaneControllerItem() override;

    virtual void updateLaneControllerEvent(
        const IAbstractLaneControllerObserver::Param& struParam) = 0;

    void updateAbstractLaneControllerState(
        const IAbstractLaneControllerObserver::Param& struParam) override;

signals:
    void signalLaneControllerEvent(IAbstractLaneControllerObserver::Param struParam);

private slots:
    void onLaneControllerEvent(IAbstractLaneControllerObserver::Param struParam);
};

template <class T>
using CLaneControllerItem = CResourceHolder<CZoreLaneControllerItem, T>;

template <class T>
class CControllerNickNameItem;

struct LaneControllerKind : ResourceKindDefaults, DeviceEventDefaults {
    using Interface = corvane::IAbstractLaneController;
    using Zore = CZoreLaneControllerItem;
    template <class T>
    using Row = CControllerNickNameItem<T>;

    static constexpr TreeNodeType nodeType = LaneControllerRow;
    static constexpr int guidRole = LaneControllerGUIDRole;
    static constexpr int numberRole = LaneControllerNoRole;
    static constexpr DeviceIconType onlineIcon = DeviceIconType::LaneControllerOnline;
    static constexpr DeviceIconType offlineIcon = DeviceIconType::LaneControllerOffline;
    static constexpr int onlineEvent = 1;
    static constexpr int offlineEvent = 2;
    static constexpr int renamedEvent = 3;
    static constexpr bool ownerRole = false;

    static constexpr int addedEvent = 45;
    static constexpr int removedEvents[] = {23, 46};
    static constexpr bool removalNeedsShown = true;
    static constexpr bool addNeedsDevice = true;
    static constexpr CopyAll<Interface> copyAll =
        &corvane::IAbstractDeviceManager::createAllLaneControllerCopys;
    static constexpr CopyByGUID<Interface> copyByGUID =
        &corvane::IAbstractDeviceManager::createLaneControllerCopy;
    static std::shared_ptr<Interface> createCopy(corvane::IAbstractDeviceManager& manager,
                                                 const std::string& deviceGUID,
                                                 const std::string& text2,
                                                 const std::string& text1) {
        return manager.createLaneControllerCopy(deviceGUID, text2, text1);
    }
};

template <class T>
class CControllerNickNameItem : public CResourceRow<LaneControllerKind, T> {
public:
    explicit CControllerNickNameItem(T laneController)
        : CResourceRow<LaneControllerKind, T>(std::move(laneController)) {
        this->attachAndFill();
    }
    ~CControllerNickNameItem() override { this->detach(); }

    void updateLaneControllerEvent(
        const corvane::IAbstractLaneControllerObserver::Param& struParam) override {
        this->applyRowEvent(struParam.type);
    }
};

class KOVREL_EXPORT CILaneControllerModel : public CResourceListModel<LaneControllerKind> {
    Q_OBJECT

public:
    CILaneControllerModel(
        std::shared_ptr<corvane::IAbstractDevice> device,
        std::vector<std::shared_ptr<corvane::IAbstractLaneController>> laneControllers,
        std::shared_ptr<corvane::IAbstractDeviceManager> manager, const std::string& deviceGUID,
        QObject* parent = nullptr);
    ~CILaneControllerModel() override;

    void addLaneController(std::shared_ptr<corvane::IAbstractLaneController> laneController) {
        addResource(std::move(laneController));
    }
    bool isExistLaneController(const std::string& guid) const { return holdsGUID(guid); }
    void removeLaneController(const std::string& guid) {
        removeResource(guid, RemovalMatch::ByObject);
    }

    void updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) override;

signals:
    void signalDeviceEvent(IAbstractDeviceObserver::Param struParam);

private slots:
    void onDeviceEvent(IAbstractDeviceObserver::Param struParam);

private:
    // Adds the lane controller of that GUID, copied from the manager; the number is not used.
    void addLaneController(const std::string& guid, unsigned int number);
};

}  // namespace Kovrel
