/*
 * Carries an alarm output's events to its row, and its device's events to the list of rows. The
 * item class turns an observer callback into a signal and a posted slot call, and the slot ends in
 * the row template's updateAlarmOutputEvent. The list model forwards its public calls to
 * CResourceListModel, which is parameterised by AlarmOutputKind. Adding or changing an event code
 * therefore happens in the kind record, not in the classes.
 */
#pragma once

// Alarm outputs of a device node, on the pattern of AlarmInputModel.h.

#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/ResourceListModel.h>

namespace Kovrel {

class KOVREL_EXPORT CZoreAlarmOutputItem
    : public CZoreResourceItem<corvane::IAbstractAlarmOutput,
                               corvane::IAbstractAlarmOutputObserver> {
    Q_OBJECT

public:
    CZoreAlarmOutputItem();
    ~CZoreAlarmOutputItem() override;

    // The slot calls this without knowing the row's template argument; the row template below
    // supplies the body.
    virtual void updateAlarmOutputEvent(
        const IAbstractAlarmOutputObserver::Param& eventAlarmOutput) = 0;

    void updateAlarmOutputState(
        const IAbstractAlarmOutputObserver::Param& eventAlarmOutput) override;

signals:
    void signalAlarmOutputEvent(IAbstractAlarmOutputObserver::Param eventAlarmOutput);

private slots:
    void onAlarmOutputEvent(IAbstractAlarmOutputObserver::Param eventAlarmOutput);
};

template <class T>
using CAlarmOutputItem = CResourceHolder<CZoreAlarmOutputItem, T>;

// The kind and the row refer to each other, and this declaration breaks the circle.
template <class T>
class CAlarmOutputNickNameItem;

struct AlarmOutputKind : ResourceKindDefaults, DeviceEventDefaults {
    using Interface = corvane::IAbstractAlarmOutput;
    using Zore = CZoreAlarmOutputItem;
    template <class T>
    using Row = CAlarmOutputNickNameItem<T>;

    static constexpr TreeNodeType nodeType = AlarmOutputRow;
    static constexpr int guidRole = AlarmOutputGUIDRole;
    static constexpr int numberRole = AlarmOutputNoRole;
    static constexpr DeviceIconType onlineIcon = DeviceIconType::AlarmOutputOnline;
    static constexpr DeviceIconType offlineIcon = DeviceIconType::AlarmOutputOffline;
    // One higher than the alarm input's codes throughout: 1, 2 and 3 against 0, 1 and 2. Copying
    // the values from one kind to the other would show an online output as offline.
    static constexpr int onlineEvent = 1;
    static constexpr int offlineEvent = 2;
    static constexpr int renamedEvent = 3;
    static constexpr bool checkedWithoutResource = true;
    static constexpr bool nameEndsAtZero = false;

    // Matched against events of the device, not of the output, so they may not be mixed with the
    // codes above.
    static constexpr int addedEvent = 39;
    // An array even for a single code, so code that reads it has to go through its elements.
    static constexpr int removedEvents[] = {17};
    static constexpr int batchKind = 4;
    static constexpr CopyAll<Interface> copyAll =
        &corvane::IAbstractDeviceManager::createAllAlarmOutputCopys;
    static constexpr CopyByGUID<Interface> copyByGUID =
        &corvane::IAbstractDeviceManager::createAlarmOutputCopy;
    // Keeps the manager's argument order, the second text ahead of the first; a caller that passes
    // them the other way round gets no compile error.
    static std::shared_ptr<Interface> createCopy(corvane::IAbstractDeviceManager& manager,
                                                 const std::string& deviceGUID,
                                                 const std::string& text2,
                                                 const std::string& text1) {
        return manager.createAlarmOutputCopy(deviceGUID, text2, text1);
    }
};

template <class T>
class CAlarmOutputNickNameItem : public CResourceRow<AlarmOutputKind, T> {
public:
    explicit CAlarmOutputNickNameItem(T alarmOutput)
        : CResourceRow<AlarmOutputKind, T>(std::move(alarmOutput)) {
        // Waits for the most derived constructor, so that an event arriving from now on finds
        // updateAlarmOutputEvent overridden.
        this->attachAndFill();
    }
    // Has to happen in this destructor: in the base's, the override would already be gone.
    ~CAlarmOutputNickNameItem() override { this->detach(); }

    void updateAlarmOutputEvent(
        const corvane::IAbstractAlarmOutputObserver::Param& eventAlarmOutput) override {
        // An event of type 3 reaches the row as a bare 3, which the kind defines as renamed.
        this->applyRowEvent(eventAlarmOutput.type);
    }
};

class KOVREL_EXPORT CIAlarmOutputModel : public CResourceListModel<AlarmOutputKind> {
    Q_OBJECT

public:
    CIAlarmOutputModel(std::shared_ptr<corvane::IAbstractDevice> device,
                       std::vector<std::shared_ptr<corvane::IAbstractAlarmOutput>> alarmOutputs,
                       std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                       const std::string& deviceGUID, QObject* parent = nullptr);
    ~CIAlarmOutputModel() override;

    void addAlarmOutput(std::shared_ptr<corvane::IAbstractAlarmOutput> alarmOutput) {
        addResource(std::move(alarmOutput));
    }
    bool isExitAlarmOutput(const std::string& guid) const { return holdsGUID(guid); }
    void RemoveAlarmOutputEx(const std::string& guid) {
        removeResource(guid, RemovalMatch::ShownRowConfirmed);
    }
    // Matches by the object held in the row, where RemoveAlarmOutputEx goes by the row shown and
    // confirms it.
    void removeAlarmOutput(const std::string& guid) {
        removeResource(guid, RemovalMatch::ByObject);
    }

    void updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) override;

signals:
    void signalDeviceEvent(IAbstractDeviceObserver::Param struParam);

private slots:
    void onDeviceEvent(IAbstractDeviceObserver::Param struParam);
};

}  // namespace Kovrel
