#pragma once

// Encoding channels of a device node (the cameras of the device tree), on the pattern of
// AlarmInputModel.h.

#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/ResourceListModel.h>
#include <Kovrel/DeviceModel/VideoDeviceNodeParam.h>

namespace Kovrel {

class KOVREL_EXPORT CZoreChannelItem
    : public CZoreResourceItem<corvane::IAbstractChannel, corvane::IAbstractChannelObserver> {
    Q_OBJECT

public:
    CZoreChannelItem();
    ~CZoreChannelItem() override;

    virtual void updateChannelEvent(const IAbstractChannelObserver::Param& struParam) = 0;

    void updateChannelState(const IAbstractChannelObserver::Param& struParam) override;

signals:
    void signalChannelEvent(IAbstractChannelObserver::Param struParam);

private slots:
    void onChannelEvent(IAbstractChannelObserver::Param struParam);
};

template <class T>
using CChannelItem = CResourceHolder<CZoreChannelItem, T>;

template <class T>
class CChannelNickNameItem;

struct ChannelKind : ResourceKindDefaults, DeviceEventDefaults {
    using Interface = corvane::IAbstractChannel;
    using Zore = CZoreChannelItem;
    template <class T>
    using Row = CChannelNickNameItem<T>;

    static constexpr TreeNodeType nodeType = ChannelRow;
    static constexpr int guidRole = ChannelGUIDRole;
    static constexpr DeviceIconType onlineIcon = DeviceIconType::Camera;
    static constexpr DeviceIconType offlineIcon = DeviceIconType::CameraOffline;
    static constexpr int onlineEvent = 2;
    static constexpr int offlineEvent = 3;
    static constexpr int renamedEvent = 4;
    static constexpr bool nameEndsAtZero = false;

    static constexpr int addedEvent = 33;
    static constexpr int removedEvents[] = {11};
    static constexpr int batchKind = 1;
    static constexpr CopyAll<Interface> copyAll =
        &corvane::IAbstractDeviceManager::createAllChannelCopys;
    static constexpr CopyByGUID<Interface> copyByGUID =
        &corvane::IAbstractDeviceManager::createChannelCopy;
    static std::shared_ptr<Interface> createCopy(corvane::IAbstractDeviceManager& manager,
                                                 const std::string& deviceGUID,
                                                 const std::string& text2,
                                                 const std::string& text1) {
        return manager.createChannelCopy(deviceGUID, text2, text1);
    }
};

template <class T>
class CChannelNickNameItem : public CResourceRow<ChannelKind, T> {
public:
    explicit CChannelNickNameItem(T channel) : CResourceRow<ChannelKind, T>(std::move(channel)) {
        this->attachAndFill();
    }
    ~CChannelNickNameItem() override { this->detach(); }

    void updateChannelEvent(const corvane::IAbstractChannelObserver::Param& struParam) override {
        this->applyRowEvent(struParam.type);
    }
};

class KOVREL_EXPORT CIDeviceChannelModel : public CResourceListModel<ChannelKind> {
    Q_OBJECT

public:
    // The channel parameter is the device node's; the list itself does not read it.
    CIDeviceChannelModel(VideoDeviceNodeParam::ChannelParam channelParam,
                         std::vector<std::shared_ptr<corvane::IAbstractChannel>> channels,
                         std::shared_ptr<corvane::IAbstractDevice> device,
                         std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                         const std::string& deviceGUID, QObject* parent = nullptr);
    ~CIDeviceChannelModel() override;

    void AddChannel(std::shared_ptr<corvane::IAbstractChannel> channel) {
        addResource(std::move(channel));
    }
    bool IsExistChannel(const std::string& guid) const { return holdsGUID(guid); }
    void RemoveChannelEx(const std::string& guid) {
        removeResource(guid, RemovalMatch::ShownRowConfirmed);
    }
    void RemoveChannel(const std::string& guid) { removeResource(guid, RemovalMatch::ByObject); }

    void updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) override;

signals:
    void SignalDeviceEvent(IAbstractDeviceObserver::Param struParam);

private slots:
    void onDeviceEvent(IAbstractDeviceObserver::Param struParam);
};

}  // namespace Kovrel
