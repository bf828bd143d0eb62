/*
 * Carries an alarm input's events to its row, and its device's events to the list of rows. An
 * object's event enters updateAlarmInputState and comes back through the slot to
 * updateAlarmInputEvent, which the row template implements with applyRowEvent. Device events take
 * a like path through the list model's own signal and slot. AlarmInputKind supplies both sides
 * with roles, icons and event codes at compile time.
 */
#pragma once

// Alarm inputs of a device node: the pattern of every resource kind in full. A kind is its zore
// item (the Q_OBJECT with the kind's signal, slot and pure row update), its holder and row
// templates over the object's shared pointer, its kind record, and its list model (the Q_OBJECT
// with the kind's names over CResourceListModel).

#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/ResourceListModel.h>

namespace Kovrel {

class KOVREL_EXPORT CZoreAlarmInputItem
    : public CZoreResourceItem<corvane::IAbstractAlarmInput, corvane::IAbstractAlarmInputObserver> {
    Q_OBJECT

public:
    CZoreAlarmInputItem();
    ~CZoreAlarmInputItem() override;

    // Pure here and implemented in the row template: Qt's meta-object compiler accepts no class
    // templates, so the signal and slot have to live in this plain class.
    virtual void updateAlarmInputEvent(
        const IAbstractAlarmInputObserver::Param& eventAlarmInput) = 0;

    void updateAlarmInputState(const IAbstractAlarmInputObserver::Param& eventAlarmInput) override;

signals:
    void signalAlarmInputEvent(IAbstractAlarmInputObserver::Param eventAlarmInput);

private slots:
    void onAlarmInputEvent(IAbstractAlarmInputObserver::Param eventAlarmInput);
};

template <class T>
using CAlarmInputItem = CResourceHolder<CZoreAlarmInputItem, T>;

// Declared ahead because the kind names it as Row, while the template itself derives from
// CResourceRow of that kind.
template <class T>
class CAlarmInputNickNameItem;

// Holds types, constants and a static function only, so no object of it is needed.
struct AlarmInputKind : ResourceKindDefaults, DeviceEventDefaults {
    using Interface = corvane::IAbstractAlarmInput;
    using Zore = CZoreAlarmInputItem;
    template <class T>
    using Row = CAlarmInputNickNameItem<T>;

    static constexpr TreeNodeType nodeType = AlarmInputRow;
    static constexpr int guidRole = AlarmInputGUIDRole;
    static constexpr int numberRole = AlarmInputNoRole;
    static constexpr DeviceIconType onlineIcon = DeviceIconType::AlarmInputOnline;
    static constexpr DeviceIconType offlineIcon = DeviceIconType::AlarmInputOffline;
    // Codes of the alarm input's own events. They differ from kind to kind: 1 means offline here
    // but online for alarm outputs.
    static constexpr int onlineEvent = 0;
    static constexpr int offlineEvent = 1;
    static constexpr int renamedEvent = 2;
    static constexpr bool checkedWithoutResource = true;
    static constexpr bool nameEndsAtZero = false;

    // These codes belong to the device's events, a numbering apart from the three above.
    static constexpr int addedEvent = 37;
    static constexpr int removedEvents[] = {15};
    static constexpr int batchKind = 2;
    static constexpr CopyAll<Interface> copyAll =
        &corvane::IAbstractDeviceManager::createAllAlarmInputCopys;
    static constexpr CopyByGUID<Interface> copyByGUID =
        &corvane::IAbstractDeviceManager::createAlarmInputCopy;
    // The second text comes before the first, here and in the call. Both are strings, so swapping
    // them would compile without a word.
    static std::shared_ptr<Interface> createCopy(corvane::IAbstractDeviceManager& manager,
                                                 const std::string& deviceGUID,
                                                 const std::string& text2,
                                                 const std::string& text1) {
        return manager.createAlarmInputCopy(deviceGUID, text2, text1);
    }
};

template <class T>
class CAlarmInputNickNameItem : public CResourceRow<AlarmInputKind, T> {
public:
    explicit CAlarmInputNickNameItem(T alarmInput)
        : CResourceRow<AlarmInputKind, T>(std::move(alarmInput)) {
        // Called here and not in a base constructor, where updateAlarmInputEvent would still be
        // pure if an event came in.
        this->attachAndFill();
    }
    // Detached while this class's override still exists, the mirror of the constructor.
    ~CAlarmInputNickNameItem() override { this->detach(); }

    void updateAlarmInputEvent(
        const corvane::IAbstractAlarmInputObserver::Param& eventAlarmInput) override {
        // Only the code is passed on; 2, for instance, is this kind's renamedEvent.
        this->applyRowEvent(eventAlarmInput.type);
    }
};

class KOVREL_EXPORT CIAlarmInputModel : public CResourceListModel<AlarmInputKind> {
    Q_OBJECT

public:
    CIAlarmInputModel(std::shared_ptr<corvane::IAbstractDevice> device,
                      std::vector<std::shared_ptr<corvane::IAbstractAlarmInput>> alarmInputs,
                      std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                      const std::string& deviceGUID, QObject* parent = nullptr);
    ~CIAlarmInputModel() override;

    void addAlarmInput(std::shared_ptr<corvane::IAbstractAlarmInput> alarmInput) {
        addResource(std::move(alarmInput));
    }
    bool isExitAlarmInput(const std::string& guid) const { return holdsGUID(guid); }
    // Differs from removeAlarmInput only in how the row is matched: by the shown row, confirmed,
    // against by the object.
    void RemoveAlarmInputEx(const std::string& guid) {
        removeResource(guid, RemovalMatch::ShownRowConfirmed);
    }
    void removeAlarmInput(const std::string& guid) { removeResource(guid, RemovalMatch::ByObject); }

    void updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) override;

signals:
    void SignalDeviceEvent(IAbstractDeviceObserver::Param struParam);

private slots:
    void onDeviceEvent(IAbstractDeviceObserver::Param struParam);
};

}  // namespace Kovrel
