#pragma once

// Audio inputs of a device node, on the pattern of AlarmInputModel.h.

#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/ResourceListModel.h>

namespace Kovrel {

class KOVREL_EXPORT CZoreAudioInputItem
    : public CZoreResourceItem<corvane::IAbstractAudioInput, corvane::IAbstractAudioInputObserver> {
    Q_OBJECT

public:
    CZoreAudioInputItem();
    ~CZoreAudioInputItem() override;

    virtual void updateAudioInputEvent(
        const IAbstractAudioInputObserver::Param& eventAudioInput) = 0;

    void updateAudioInputState(const IAbstractAudioInputObserver::Param& eventAudioInput) override;

signals:
    void signalAudioInputEvent(IAbstractAudioInputObserver::Param eventAudioInput);

private slots:
    void onAudioInputEvent(IAbstractAudioInputObserver::Param eventAudioInput);
};

template <class T>
using CAudioInputItem = CResourceHolder<CZoreAudioInputItem, T>;

template <class T>
class CAudioInputNickNameItem;

struct AudioInputKind : ResourceKindDefaults, DeviceEventDefaults {
    using Interface = corvane::IAbstractAudioInput;
    using Zore = CZoreAudioInputItem;
    template <class T>
    using Row = CAudioInputNickNameItem<T>;

    static constexpr TreeNodeType nodeType = AudioInputRow;
    static constexpr int guidRole = AudioInputGUIDRole;
    static constexpr int numberRole = AudioInputNoRole;
    static constexpr DeviceIconType onlineIcon = DeviceIconType::AudioInputOnline;
    static constexpr DeviceIconType offlineIcon = DeviceIconType::AudioInputOffline;
    static constexpr int onlineEvent = 0;
    static constexpr int offlineEvent = 1;
    static constexpr int renamedEvent = 2;
    static constexpr bool checkedWithoutResource = true;
    static constexpr bool nameEndsAtZero = false;

    static constexpr int addedEvent = 51;
    static constexpr int removedEvents[] = {29};
    static constexpr int batchKind = 128;
    static constexpr CopyAll<Interface> copyAll =
        &corvane::IAbstractDeviceManager::createAllAudioInputCopys;
    static constexpr CopyByGUID<Interface> copyByGUID =
        &corvane::IAbstractDeviceManager::createAudioInputCopy;
    static std::shared_ptr<Interface> createCopy(corvane::IAbstractDeviceManager& manager,
                                                 const std::string& deviceGUID,
                                                 const std::string& text2,
                                                 const std::string& text1) {
        return manager.createAudioInputCopy(deviceGUID, text2, text1);
    }
};

template <class T>
class CAudioInputNickNameItem : public CResourceRow<AudioInputKind, T> {
public:
    explicit CAudioInputNickNameItem(T audioInput)
        : CResourceRow<AudioInputKind, T>(std::move(audioInput)) {
        this->attachAndFill();
    }
    ~CAudioInputNickNameItem() override { this->detach(); }

    void updateAudioInputEvent(
        const corvane::IAbstractAudioInputObserver::Param& eventAudioInput) override {
        this->applyRowEvent(eventAudioInput.type);
    }
};

class KOVREL_EXPORT CIAudioInputModel : public CResourceListModel<AudioInputKind> {
    Q_OBJECT

public:
    CIAudioInputModel(std::shared_ptr<corvane::IAbstractDevice> device,
                      std::vector<std::shared_ptr<corvane::IAbstractAudioInput>> audioInputs,
                      std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                      const std::string& deviceGUID, QObject* parent = nullptr);
    ~CIAudioInputModel() override;

    void addAudioInput(std::shared_ptr<corvane::IAbstractAudioInput> audioInput) {
        addResource(std::move(audioInput));
    }
    bool isExitAudioInput(const std::string& guid) const { return holdsGUID(guid); }
    void removeAudioInput(const std::string& guid) {
        removeResource(guid, RemovalMatch::ShownAndObject);
    }

    void updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) override;

signals:
    void SignalDeviceEvent(IAbstractDeviceObserver::Param struParam);

private slots:
    void onDeviceEvent(IAbstractDeviceObserver::Param struParam);
};

}  // namespace Kovrel
