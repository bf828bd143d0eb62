/*
 * Gives device-model tests a fixture with a fake device, helpers that turn an item model into
 * text, and case records that let one templated test body run against several model classes. The
 * fixture puts the device into the layer; a test then adds items through a case's add(), converts
 * them with list() and hands them to make(). Events reach a model as queued slots, so settle() has
 * to come between an event and a look at the rows. A case needs no object: its types come from
 * CaseTypes and its values are static.
 */
#pragma once

// What the resource-model tests share: a device in an in-memory logical layer whose events reach
// the models from the layer's own thread, a way to let the queued slots run, and one case record
// per list kind that says how to build its model and what its rows must hold. The expected codes
// are written out here from the event table, not taken from the fake layer.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QStandardItemModel>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/AlarmInputModel.h>
#include <Kovrel/DeviceModel/AlarmOutputModel.h>
#include <Kovrel/DeviceModel/AudioInputModel.h>
#include <Kovrel/DeviceModel/BroadcastModel.h>
#include <Kovrel/DeviceModel/CardReaderModel.h>
#include <Kovrel/DeviceModel/ChannelModel.h>
#include <Kovrel/DeviceModel/DeviceIconManager.h>
#include <Kovrel/DeviceModel/LaneControllerModel.h>
#include <Kovrel/DeviceModel/RadarModel.h>
#include <Kovrel/DeviceModel/ZoneModel.h>
#include "QuorixGUIToolkit/Combination_Model.h"
#include "support/FakeLogicalLayer.h"

namespace DeviceModelTest {

using KovrelTest::CFakeDevice;
using KovrelTest::CFakeLogicalLayer;
using KovrelTest::ResourceKind;
using KovrelTest::ResourceSpec;

// The two GUIDs differ, so a row that hands out the device's GUID where the owner's belongs does
// not pass by accident.
inline const std::string kDeviceGUID = "dev-1";
inline const std::string kOwnerGUID = "owner-1";

// One layer with one device.
class LayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        KovrelTest::DeviceSpec spec;
        spec.ownerGUID = kOwnerGUID;
        spec.guid = kDeviceGUID;
        spec.name = "Gate house";
        device = layer.deviceManager()->addDevice(spec);
        // Runs off whatever adding the device raised, so the first event a test sees is one of its
        // own.
        settle();
    }

    // Lets every event raised so far reach its observers, then runs the queued slots.
    void settle() {
        // The order matters. The layer's thread must first have notified its observers, since that
        // is what posts the slots; with the calls swapped, a slot posted after the flush would
        // stay queued and the test would read old rows. Call this from the thread the models live
        // in, as sendPostedEvents() serves only the calling thread's objects.
        layer.waitIdle();
        QCoreApplication::sendPostedEvents();
    }

    // Converts the fake manager to the interface the models take, so a model under test talks to
    // the same manager that holds the device.
    std::shared_ptr<corvane::IAbstractDeviceManager> manager() const {
        return layer.deviceManager();
    }

    // Passes the event on exactly as the test filled it in, so its code and GUIDs need not match
    // what the device really holds. The queued slots have run by the time this returns.
    void fireDeviceEvent(const corvane::IAbstractDeviceObserver::Param& param) {
        device->fire(param);
        settle();
    }

    // Declared before the device pointer and therefore destroyed after it. A model that is local
    // to a test body is gone before either.
    CFakeLogicalLayer layer;
    std::shared_ptr<CFakeDevice> device;
};

// The tree below `parent` as text: each row's text, its children in brackets.
inline QString treeText(const QAbstractItemModel& model,
                        const QModelIndex& parent = QModelIndex()) {
    // Reads column 0 only. Task 1 with children a-1 and a-2, followed by a childless Task 2, gives
    // "Task 1[a-1 a-2] Task 2"; a level without rows gives an empty string.
    QStringList parts;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QString text = index.data().toString();
        // The brackets depend on there being child rows now, so a composite whose child list is
        // empty reads the same as a plain row.
        if (model.rowCount(index) > 0) {
            text += "[" + treeText(model, index) + "]";
        }
        parts << text;
    }
    // Texts are joined unescaped: two rows "a" and "b" read the same as one row "a b". Use
    // rowTexts() where that difference counts.
    return parts.join(' ');
}

// Puts a model and, for a composite, every sub-model below it under model testers of their own.
inline void watchTree(QAbstractItemModel* model,
                      std::vector<std::unique_ptr<QAbstractItemModelTester>>& testers) {
    // The caller's vector owns the testers, and they may outlive the model, whose destruction
    // drops its signal connections. In Warning mode a broken model rule goes to Qt's log and the
    // test runs on, whereas the default mode would abort the process.
    testers.push_back(std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Warning));
    // A plain list fails the cast, which ends the recursion. The walk happens once, so sub-models
    // that join the composite later get no tester of their own; call it after the tree has been
    // built.
    if (auto* composite = qobject_cast<QuorixGUIToolkit::CCombination_Model*>(model)) {
        QVector<QAbstractItemModel*> subModels;
        composite->GetAllModels(subModels);
        for (QAbstractItemModel* subModel : subModels) {
            watchTree(subModel, testers);
        }
    }
}

// The texts of a list's top-level rows, in order.
inline QStringList rowTexts(const QAbstractItemModel& model,
                            const QModelIndex& parent = QModelIndex()) {
    // Given a parent, this reads that row's direct children instead, and deeper levels are left
    // out either way. One list entry per row keeps texts with spaces in them apart.
    QStringList texts;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        texts << model.index(row, 0, parent).data().toString();
    }
    return texts;
}

// Tests compare icons by cacheKey(), and two icons loaded separately have different keys even for
// the same picture. The expected icon is therefore asked for here and not loaded by the test.
inline Kovrel::CDeviceIconManager& icons() {
    return Kovrel::CDeviceIconManager::Instance();
}

// Set once per case. Channel, alarm input and alarm output have the first value, audio input and
// broadcast the last, and the remaining four cases ByObject.
enum class Removal { ShownRowConfirmed, ByObject, ShownAndObject };

// The codes a list reacts to, from the device event table.
struct EventCodes {
    int added;
    // A list because the lane controller and the card reader have two such codes, 23 and 46 or 19
    // and 42. A test has to go through all entries to cover these kinds.
    std::vector<int> removed;
    // The two kinds that have 0 here are the same two that have a second removal code.
    int batchKind;  // 0: none
};

// What every case record has: its types and the usual way to build its model. The row codes of a
// case are the kind's online, offline and new-name codes.
template <class ModelT, class FakeT, class ObserverT>
struct CaseTypes {
    using Model = ModelT;
    using Fake = FakeT;
    using Interface = typename Fake::InterfaceType;
    using RowParam = typename ObserverT::Param;
    using List = std::vector<std::shared_ptr<Interface>>;

    // A vector of fake pointers does not convert to a vector of interface pointers, so the range
    // constructor converts them one by one. The result shares ownership with the fakes and keeps
    // their order, and an entry given twice stays in twice, which lets a test hand a model
    // duplicates.
    static List list(std::initializer_list<std::shared_ptr<Fake>> fakes) {
        return List(fakes.begin(), fakes.end());
    }
    // Fits models whose constructor takes device, items, manager and GUID in this order. A case
    // whose model differs declares its own make() with the same signature, which hides this one.
    // Nothing here is virtual, so the call has to be made through the case type and not through
    // CaseTypes.
    static std::unique_ptr<Model> make(std::shared_ptr<corvane::IAbstractDevice> device, List items,
                                       std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                                       const std::string& guid) {
        return std::make_unique<Model>(device, items, manager, guid);
    }
};

struct AlarmInputCase : CaseTypes<Kovrel::CIAlarmInputModel, KovrelTest::CFakeAlarmInput,
                                  corvane::IAbstractAlarmInputObserver> {
    static constexpr ResourceKind kind = ResourceKind::AlarmInput;
    static constexpr const char* rowSignal =
        "signalAlarmInputEvent(IAbstractAlarmInputObserver::Param)";
    // The first letter differs by kind: a capital here and for audio input, broadcast, radar and
    // channel, a small one for the other four. Qt looks signatures up by their text and minds the
    // case, so evening out the spelling would make the signal impossible to find.
    static constexpr const char* deviceSignal = "SignalDeviceEvent(IAbstractDeviceObserver::Param)";
    static constexpr const char* name = "alarm input";
    // Written as plain numbers, so that renumbering a role or node type in the model headers makes
    // a comparison fail instead of changing both sides of it.
    static constexpr int nodeType = 16, guidRole = 780, numberRole = 781;
    static constexpr Kovrel::DeviceIconType online = Kovrel::DeviceIconType::AlarmInputOnline,
                                            offline = Kovrel::DeviceIconType::AlarmInputOffline;
    // Read by position. An alarm input reports online with 0, offline with 1 and a new name with
    // 2.
    static constexpr int rowCodes[3] = {0, 1, 2};
    static constexpr bool owner = true, nameToZero = false, editable = true, checkable = true;
    static constexpr Removal removal = Removal::ShownRowConfirmed;
    // EventCodes holds a vector and cannot be a constexpr member like the values above, so it is
    // built anew on each call.
    static EventCodes events() { return {37, {15}, 2}; }
    // Gives templated code one name for the kind's own add call on the device, and returns the
    // fake so that the test can raise events from it later.
    static std::shared_ptr<Fake> add(CFakeDevice& d, ResourceSpec s) { return d.addAlarmInput(s); }
    // The removal the model used for the kind's removal events.
    static void removeByRule(Model& m, const std::string& guid) { m.RemoveAlarmInputEx(guid); }
    // Asks the model's own lookup instead of reading rows. The method names vary between isExit,
    // isExist and IsExist, and this wrapper keeps that out of the shared tests.
    static bool shows(const Model& m, const std::string& guid) { return m.isExitAlarmInput(guid); }
};

struct AlarmOutputCase : CaseTypes<Kovrel::CIAlarmOutputModel, KovrelTest::CFakeAlarmOutput,
                                   corvane::IAbstractAlarmOutputObserver> {
    static constexpr ResourceKind kind = ResourceKind::AlarmOutput;
    static constexpr const char* rowSignal =
        "signalAlarmOutputEvent(IAbstractAlarmOutputObserver::Param)";
    static constexpr const char* deviceSignal = "signalDeviceEvent(IAbstractDeviceObserver::Param)";
    static constexpr const char* name = "alarm output";
    static constexpr int nodeType = 17, guidRole = 783, numberRole = 784;
    static constexpr Kovrel::DeviceIconType online = Kovrel::DeviceIconType::AlarmOutputOnline,
                                            offline = Kovrel::DeviceIconType::AlarmOutputOffline;
    // Shifted by one against the alarm input: code 1 means online here but offline there. Tests
    // must take the codes from the case and not share literals between kinds.
    static constexpr int rowCodes[3] = {1, 2, 3};
    static constexpr bool owner = true, nameToZero = false, editable = true, checkable = true;
    static constexpr Removal removal = Removal::ShownRowConfirmed;
    // These are codes of the device's observer, 39 for a new alarm output and 17 for a removed
    // one. They are numbered apart from rowCodes, which arrive through the observer named in
    // RowParam.
    static EventCodes events() { return {39, {17}, 4}; }
    static std::shared_ptr<Fake> add(CFakeDevice& d, ResourceSpec s) { return d.addAlarmOutput(s); }
    // The removal the model used for the kind's removal events.
    static void removeByRule(Model& m, const std::string& guid) { m.RemoveAlarmOutputEx(guid); }
    static bool shows(const Model& m, const std::string& guid) { return m.isExitAlarmOutput(guid); }
};

struct AudioInputCase : CaseTypes<Kovrel::CIAudioInputModel, KovrelTest::CFakeAudioInput,
                                  corvane::IAbstractAudioInputObserver> {
    static constexpr ResourceKind kind = ResourceKind::AudioInput;
    static constexpr const char* rowSignal =
        "signalAudioInputEvent(IAbstractAudioInputObserver::Param)";
    static constexpr const char* deviceSignal = "SignalDeviceEvent(IAbstractDeviceObserver::Param)";
    static constexpr const char* name = "audio input";
    // The GUID roles of audio input and broadcast lie well away from the 765 to 795 span of the
    // other cases, so a role cannot be worked out from a neighbouring kind.
    static constexpr int nodeType = 25, guidRole = 1008, numberRole = 1009;
    static constexpr Kovrel::DeviceIconType online = Kovrel::DeviceIconType::AudioInputOnline,
                                            offline = Kovrel::DeviceIconType::AudioInputOffline;
    static constexpr int rowCodes[3] = {0, 1, 2};
    static constexpr bool owner = true, nameToZero = false, editable = true, checkable = true;
    static constexpr Removal removal = Removal::ShownAndObject;
    static EventCodes events() { return {51, {29}, 128}; }
    static std::shared_ptr<Fake> add(CFakeDevice& d, ResourceSpec s) { return d.addAudioInput(s); }
    // The removal the model used for the kind's removal events.
    static void removeByRule(Model& m, const std::string& guid) { m.removeAudioInput(guid); }
    static bool shows(const Model& m, const std::string& guid) { return m.isExitAudioInput(guid); }
};

struct BroadcastCase : CaseTypes<Kovrel::CIBroadcastModel, KovrelTest::CFakeBroadcast,
                                 corvane::IAbstractBroadcastObserver> {
    static constexpr ResourceKind kind = ResourceKind::Broadcast;
    static constexpr const char* rowSignal =
        "signalBroadcastEvent(IAbstractBroadcastObserver::Param)";
    static constexpr const char* deviceSignal = "SignalDeviceEvent(IAbstractDeviceObserver::Param)";
    static constexpr const char* name = "broadcast";
    static constexpr int nodeType = 26, guidRole = 1010, numberRole = 1011;
    static constexpr Kovrel::DeviceIconType online = Kovrel::DeviceIconType::BroadcastOnline,
                                            offline = Kovrel::DeviceIconType::BroadcastOffline;
    static constexpr int rowCodes[3] = {0, 1, 2};
    static constexpr bool owner = true, nameToZero = false, editable = true, checkable = true;
    static constexpr Removal removal = Removal::ShownAndObject;
    static EventCodes events() { return {54, {31}, 256}; }
    static std::shared_ptr<Fake> add(CFakeDevice& d, ResourceSpec s) { return d.addBroadcast(s); }
    // The removal the model used for the kind's removal events.
    static void removeByRule(Model& m, const std::string& guid) { m.removeBroadcast(guid); }
    static bool shows(const Model& m, const std::string& guid) { return m.isExitBroadcast(guid); }
};

struct RadarCase
    : CaseTypes<Kovrel::CIRadarModel, KovrelTest::CFakeRadar, corvane::IAbstractRadarObserver> {
    static constexpr ResourceKind kind = ResourceKind::Radar;
    static constexpr const char* rowSignal = "signalRadarEvent(IAbstractRadarObserver::Param)";
    static constexpr const char* deviceSignal = "SignalDeviceEvent(IAbstractDeviceObserver::Param)";
    static constexpr const char* name = "radar";
    static constexpr int nodeType = 24, guidRole = 795, numberRole = 796;
    static constexpr Kovrel::DeviceIconType online = Kovrel::DeviceIconType::RadarOnline,
                                            offline = Kovrel::DeviceIconType::RadarOffline;
    static constexpr int rowCodes[3] = {0, 1, 2};
    static constexpr bool owner = true, nameToZero = false, editable = true, checkable = true;
    static constexpr Removal removal = Removal::ByObject;
    static EventCodes events() { return {49, {27}, 32}; }
    static std::shared_ptr<Fake> add(CFakeDevice& d, ResourceSpec s) { return d.addRadar(s); }
    // The removal the model used for the kind's removal events.
    static void removeByRule(Model& m, const std::string& guid) { m.removeRadar(guid); }
    static bool shows(const Model& m, const std::string& guid) { return m.isExitRadar(guid); }
};

struct LaneControllerCase
    : CaseTypes<Kovrel::CILaneControllerModel, KovrelTest::CFakeLaneController,
                corvane::IAbstractLaneControllerObserver> {
    static constexpr ResourceKind kind = ResourceKind::LaneController;
    static constexpr const char* rowSignal =
        "signalLaneControllerEvent(IAbstractLaneControllerObserver::Param)";
    static constexpr const char* deviceSignal = "signalDeviceEvent(IAbstractDeviceObserver::Param)";
    static constexpr const char* name = "lane controller";
    static constexpr int nodeType = 22, guidRole = 790, numberRole = 791;
    static constexpr Kovrel::DeviceIconType online = Kovrel::DeviceIconType::LaneControllerOnline,
                                            offline = Kovrel::DeviceIconType::LaneControllerOffline;
    static constexpr int rowCodes[3] = {1, 2, 3};
    // Lane controller and card reader are the two cases with owner set to false; both also set
    // nameToZero.
    static constexpr bool owner = false, nameToZero = true, editable = true, checkable = true;
    static constexpr Removal removal = Removal::ByObject;
    // Both 23 and 46 count as removals, the second being the added code plus one. The card
    // reader's codes 41 and 42 are paired in the same way.
    static EventCodes events() { return {45, {23, 46}, 0}; }
    static std::shared_ptr<Fake> add(CFakeDevice& d, ResourceSpec s) {
        return d.addLaneController(s);
    }
    // The removal the model used for the kind's removal events.
    static void removeByRule(Model& m, const std::string& guid) { m.removeLaneController(guid); }
    static bool shows(const Model& m, const std::string& guid) {
        return m.isExistLaneController(guid);
    }
};

struct ChannelCase : CaseTypes<Kovrel::CIDeviceChannelModel, KovrelTest::CFakeChannel,
                               corvane::IAbstractChannelObserver> {
    static constexpr ResourceKind kind = ResourceKind::Channel;
    static constexpr const char* rowSignal = "signalChannelEvent(IAbstractChannelObserver::Param)";
    static constexpr const char* deviceSignal = "SignalDeviceEvent(IAbstractDeviceObserver::Param)";
    static constexpr const char* name = "channel";
    // The other cases have a number role one above their GUID role. The 0 here equals
    // Qt::DisplayRole, so shared code that reads numberRole without checking for 0 would get the
    // row's display data back.
    static constexpr int nodeType = 19, guidRole = 765, numberRole = 0;
    static constexpr Kovrel::DeviceIconType online = Kovrel::DeviceIconType::Camera,
                                            offline = Kovrel::DeviceIconType::CameraOffline;
    // The triple starts at 2, so the code that brings a new name for an alarm input means online
    // for a channel.
    static constexpr int rowCodes[3] = {2, 3, 4};
    static constexpr bool owner = true, nameToZero = false, editable = true, checkable = true;
    static constexpr Removal removal = Removal::ShownRowConfirmed;
    static EventCodes events() { return {33, {11}, 1}; }
    static std::shared_ptr<Fake> add(CFakeDevice& d, ResourceSpec s) { return d.addChannel(s); }
    // Hides the base version, because this model's constructor takes an extra leading argument and
    // wants the items before the device. Keeping the parameters of the base version lets shared
    // tests build a channel list like the others.
    static std::unique_ptr<Model> make(std::shared_ptr<corvane::IAbstractDevice> device, List items,
                                       std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                                       const std::string& guid) {
        return std::make_unique<Model>(static_cast<Kovrel::VideoDeviceNodeParam::ChannelParam>(1),
                                       items, device, manager, guid);
    }
    // The removal the model used for the kind's removal events.
    static void removeByRule(Model& m, const std::string& guid) { m.RemoveChannelEx(guid); }
    static bool shows(const Model& m, const std::string& guid) { return m.IsExistChannel(guid); }
};

struct ZoneCase
    : CaseTypes<Kovrel::CIZoneModel, KovrelTest::CFakeZone, corvane::IAbstractZoneObserver> {
    static constexpr ResourceKind kind = ResourceKind::Zone;
    static constexpr const char* rowSignal = "signalZoneEvent(IAbstractZoneObserver::Param)";
    static constexpr const char* deviceSignal = "signalDeviceEvent(IAbstractDeviceObserver::Param)";
    static constexpr const char* name = "zone";
    static constexpr int nodeType = 23, guidRole = 792, numberRole = 793;
    static constexpr Kovrel::DeviceIconType online = Kovrel::DeviceIconType::ZoneOnline,
                                            offline = Kovrel::DeviceIconType::ZoneOffline;
    static constexpr int rowCodes[3] = {0, 1, 2};
    // The one case with editable set to false, so a shared rename test has to look at this flag
    // first.
    static constexpr bool owner = true, nameToZero = true, editable = false, checkable = true;
    static constexpr Removal removal = Removal::ByObject;
    static EventCodes events() { return {47, {25}, 128}; }
    static std::shared_ptr<Fake> add(CFakeDevice& d, ResourceSpec s) { return d.addZone(s); }
    // The removal the model used for the kind's removal events.
    static void removeByRule(Model& m, const std::string& guid) { m.removeZone(guid); }
    static bool shows(const Model& m, const std::string& guid) { return m.isExistZone(guid); }
};

// The device-level reader list: it keeps the readers that serve no door.
struct CardReaderCase : CaseTypes<Kovrel::CICardReaderModel, KovrelTest::CFakeCardReader,
                                  corvane::IAbstractCardReaderObserver> {
    static constexpr ResourceKind kind = ResourceKind::CardReader;
    static constexpr const char* rowSignal =
        "signalCardReaderEvent(IAbstractCardReaderObserver::Param)";
    static constexpr const char* deviceSignal = "signalDeviceEvent(IAbstractDeviceObserver::Param)";
    static constexpr const char* name = "card reader";
    static constexpr int nodeType = 18, guidRole = 785, numberRole = 786;
    static constexpr Kovrel::DeviceIconType online = Kovrel::DeviceIconType::ReaderOnline,
                                            offline = Kovrel::DeviceIconType::ReaderOffline;
    static constexpr int rowCodes[3] = {1, 2, 3};
    // The one case with checkable set to false. Shared tests have to consult the flag before they
    // expect a check state.
    static constexpr bool owner = false, nameToZero = true, editable = true, checkable = false;
    static constexpr Removal removal = Removal::ByObject;
    static EventCodes events() { return {41, {19, 42}, 0}; }
    static std::shared_ptr<Fake> add(CFakeDevice& d, ResourceSpec s) {
        // The spec is the function's own copy, so the caller's stays as it was. Any door number
        // given is overwritten, because make() builds the list for kNoDoor and a reader with a
        // door would not belong in it.
        s.doorNo = Model::kNoDoor;
        return d.addCardReader(s);
    }
    static std::unique_ptr<Model> make(std::shared_ptr<corvane::IAbstractDevice> device, List items,
                                       std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                                       const std::string& guid) {
        // Has to be the same door value that add() writes into the spec, or the list and its
        // readers would no longer match.
        return std::make_unique<Model>(device, items, manager, guid, Model::kNoDoor);
    }
    // The removal the model used for the kind's removal events.
    static void removeByRule(Model& m, const std::string& guid) { m.removeCardReader(guid); }
    static bool shows(const Model& m, const std::string& guid) { return m.isExistCardReader(guid); }
};

}  // namespace DeviceModelTest
