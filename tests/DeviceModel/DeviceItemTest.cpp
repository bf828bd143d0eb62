/*
 * Checks how one device's row in a Qt item model turns device state into roles. A test builds the
 * row from a fake device, changes that device and reads the roles back through the model. An event
 * raised on the device passes through the fake layer's own thread and reaches the row when the GUI
 * thread's queue runs, so event tests call deliver(layer) between raising and checking. Column
 * tests skip that path: they change the device and call the row's setters directly. Without an
 * installed translator a text shows its translation key, so many expected strings are keys.
 * Edition flag, brand flag and skin live in a process-wide configuration that the fixture resets
 * around every test.
 */
#include <Fundra/Log.h>
#include <Fundra/TimeUtil.h>
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <algorithm>
#include <cstring>
#include <functional>

#include <Kovrel/DeviceModel/DeviceIconManager.h>
#include <Kovrel/DeviceModel/DeviceItem.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include "DeviceTreeTestUtil.h"
#include <Kovrel/ErrorInfoMgr.h>
#include <Kovrel/InformationMgr.h>
#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>
#include "QuorixGUIToolkit/ColorManager.h"
#include "QuorixGUIToolkit/InformationDlg.h"
#include "support/RecordingRelnetHandler.h"
#include "vastrel/ConfigMgr.h"

namespace {

using namespace Kovrel;
using DeviceTreeTest::deliver;
using DeviceTreeTest::DevicePtr;
using DeviceTreeTest::deviceSpec;
using KovrelTest::DeviceSpec;
using Row = CDeviceNickNameItem<DevicePtr>;

// Expected pixmaps, icons and colours come from this shared manager, so the tests can check that a
// role holds the manager's own image instead of comparing pixels.
CDeviceIconManager& icons() {
    return QuorixGUIToolkit::CUiSingleton<CDeviceIconManager>::Instance();
}

// The expected message is looked up by module and code, so the tests keep working when the wording
// in the error table changes.
QString offlineText(int module, int code) {
    return Fundra::CSingleton<CErrorInfoMgr>::Instance().GetErrorInfoForOffLineByCode(module, code);
}

// Copies of a QPixmap share one cache key until one of them is modified, so equal keys mean the
// same image. A variant without a pixmap converts to a null pixmap, whose key is 0.
qint64 pixmapKey(const QVariant& value) {
    return value.value<QPixmap>().cacheKey();
}

// N is deduced from the array, so a plain pointer does not compile here and the room's size cannot
// be given wrongly.
template <std::size_t N>
void copyText(char (&room)[N], const char* text) {
    // strncpy writes no terminator when the text has N - 1 characters or more, so the last byte is
    // set by hand. In a room of 8, "50-7" is followed by zeros, and a text of ten characters would
    // be cut to seven.
    std::strncpy(room, text, N - 1);
    room[N - 1] = '\0';
}

// Members are destroyed in reverse order of declaration, and that order matters. The model goes
// before the widget and the layer, so the rows it owns are deleted while the parent widget they
// point to and the layer that sends their events still exist.
class DeviceRowTest : public ::testing::Test {
protected:
    // Tests set the edition flag, the brand flag and the skin in this singleton. Resetting it
    // before and after keeps those values from leaking in either direction between tests.
    void SetUp() override { vastrel::CConfigMgr::Instance().reset(); }
    void TearDown() override { vastrel::CConfigMgr::Instance().reset(); }

    // The device is added first because the row fills its roles from it during construction. The
    // model takes ownership of the row on appendRow, so `row` is a plain pointer that dangles once
    // the model is cleared. A second call leaves the earlier row in the model, while `device` and
    // `row` then refer to the newest one.
    Row* makeRow(const DeviceSpec& spec, bool withParentWidget = false) {
        device = layer.deviceManager()->addDevice(spec);
        row = new Row(device, &model, true);
        if (withParentWidget) row->setParentWidget(&widget);
        model.appendRow(row);
        return row;
    }
    // Reads the first row, whichever row makeRow built last; tests with several rows index the
    // model themselves. With no row the index is invalid and the result is an invalid variant.
    QVariant role(int r) const { return model.index(0, 0).data(r); }
    QString text(int r) const { return role(r).toString(); }

    // Declared first so that it is destroyed last, after the rows that observe its devices.
    KovrelTest::CFakeLogicalLayer layer;
    QWidget widget;
    QStandardItemModel model;
    // In Warning mode a breach of the item model contract is written to the log and does not fail
    // the test.
    QAbstractItemModelTester tester{&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning};
    std::shared_ptr<KovrelTest::CFakeDevice> device;
    Row* row = nullptr;
};

TEST_F(DeviceRowTest, OnlineDeviceFillsItsIdentityAndStateRoles) {
    DeviceSpec spec = deviceSpec("dev-1", "Lobby NVR");
    spec.address = "10.1.2.3";
    spec.port = 80;
    spec.cloudAccessType = 0;
    spec.property8 = 8;
    spec.property28 = true;
    spec.property30 = true;
    spec.property31 = 31;
    spec.supportApplication = true;
    makeRow(spec);

    EXPECT_EQ(role(NodeTypeRole).toInt(), DeviceRow);
    EXPECT_EQ(role(CheckedRole).toInt(), 0);
    EXPECT_EQ(text(OwnerGUIDRole), "owner-dev-1");
    EXPECT_EQ(text(DeviceGUIDRole), "dev-1");
    EXPECT_EQ(text(Qt::DisplayRole), "Lobby NVR");
    EXPECT_EQ(text(DeviceNameRole), "Lobby NVR");
    // With the ability available there is no warning pixmap, and the tip falls back to the device
    // name.
    EXPECT_FALSE(role(AbilityPixmapRole).isValid());
    EXPECT_EQ(text(AbilityTipRole), "Lobby NVR");
    EXPECT_EQ(text(DeviceAddressRole), "10.1.2.3");
    EXPECT_EQ(text(SerialNumberRole), "SN-dev-1");
    EXPECT_EQ(role(ApplicationSupportRole).toBool(), true);
    EXPECT_EQ(role(Property8Role).toInt(), 8);
    EXPECT_EQ(role(Property28Role).toBool(), true);
    EXPECT_EQ(role(Property30Role).toBool(), true);
    EXPECT_EQ(role(Property31Role).toInt(), 31);
    EXPECT_EQ(role(DeviceRowMarkRole).toInt(), 2);
    EXPECT_EQ(text(StatusTextRole), "Online");
    EXPECT_EQ(text(StatusDetailRole), "");
    EXPECT_EQ(role(StatusColorRole).value<QColor>(), QColor(52, 209, 78));
    EXPECT_EQ(role(Qt::ForegroundRole).value<QColor>(), icons().GetOnlineColor());
    EXPECT_EQ(pixmapKey(role(StatusPixmapRole)), icons().GetOnlinePixmap().cacheKey());
    EXPECT_EQ(role(DeviceStatusIconRole).value<QIcon>().cacheKey(),
              icons().GetIcon(DeviceIconType::Device).cacheKey());
    EXPECT_EQ(role(UpgradeMarkRole).toInt(), 2);
    EXPECT_EQ(role(BridgeRegionRole).toInt(), 0);
    // A QStandardItem is editable by default, so the row has to clear that flag itself.
    EXPECT_FALSE(model.index(0, 0).flags() & Qt::ItemIsEditable);
}

TEST_F(DeviceRowTest, OfflineDeviceShowsTheReasonWithTheLoginLock) {
    // Installed before makeRow because the detail text is put together while the row is built. The
    // leading space in the translation is what separates the reason from the lock text.
    DeviceTreeTest::CKeyTranslator translator(
        {{"Corvane_Client.9c23328f27254bbbbd33cb7ea6d77368.msg", " %1 attempts left"}});
    DeviceSpec spec = deviceSpec("dev-1", "Gate");
    spec.online = false;
    spec.lastError = "50-1";
    // The second field is the number of attempts left. It replaces %1, so the detail becomes the
    // reason for 50-1 followed by " 3 attempts left".
    spec.loginLock = {true, 3, 0};
    makeRow(spec);

    EXPECT_EQ(text(StatusTextRole), "Offline");
    EXPECT_EQ(text(StatusDetailRole), offlineText(50, 1) + " 3 attempts left");
    EXPECT_EQ(role(StatusColorRole).value<QColor>(), QColor(128, 128, 128));
    EXPECT_EQ(role(Qt::ForegroundRole).value<QColor>(), icons().GetOfflineColor());
    EXPECT_EQ(pixmapKey(role(StatusPixmapRole)), icons().GetOfflinePixmap().cacheKey());
    EXPECT_EQ(role(DeviceStatusIconRole).value<QIcon>().cacheKey(),
              icons().GetIcon(DeviceIconType::DeviceOffline).cacheKey());
}

// Every device row shows the same operation and state texts: the rows share one copy of each,
// and a row built after the translators changed shows the new language.
TEST_F(DeviceRowTest, RowsShareTheirTextsAndFollowTheTranslators) {
    makeRow(deviceSpec("dev-1", "Gate"));
    makeRow(deviceSpec("dev-2", "Door"));
    const auto shown = [this](int row, int r) { return model.index(row, 0).data(r).toString(); };
    for (int r : {int(EditTextRole), int(RefreshTextRole), int(StatusTextRole)}) {
        // This compares addresses, not characters. Reading a QString out of a variant shares its
        // data, so equal pointers prove that both rows hold one copy, which equal text alone would
        // not show.
        EXPECT_EQ(shown(0, r).constData(), shown(1, r).constData()) << r;
    }
    {
        // The inner scope limits the translator's life: the third row is built while it is
        // installed, the fourth after it is gone. The first row keeps "Modify" throughout, as its
        // texts were fixed when it was built.
        DeviceTreeTest::CKeyTranslator translator({{"Modify", "Edit it"}, {"Online", "Up"}});
        makeRow(deviceSpec("dev-3", "Hall"));
        EXPECT_EQ(shown(2, EditTextRole), "Edit it");
        EXPECT_EQ(shown(2, StatusTextRole), "Up");
        EXPECT_EQ(shown(0, EditTextRole), "Modify");
    }
    makeRow(deviceSpec("dev-4", "Yard"));
    EXPECT_EQ(shown(3, EditTextRole), "Modify");
    EXPECT_EQ(shown(3, StatusTextRole), "Online");
}

// Module 79 locks only on a login event; at construction only module 50 does.
TEST_F(DeviceRowTest, LockTimeCountsStartedMinutes) {
    DeviceTreeTest::CKeyTranslator translator(
        {{"TheDeviceIsLockedPleaseTryAgainAfter%1Minutes", " locked for %1 min"}});
    makeRow(deviceSpec("dev-1", "Gate"));
    // Seconds are rounded up to whole minutes: 61 gives 2, 60 gives 1, 1 gives 1 and 0 stays 0.
    // The last case shows that code 153 alone is not enough, because module 51 gets no lock text.
    const struct {
        const char* error;
        int seconds;
        const char* suffix;
    } cases[] = {
        {"50-153", 61, " locked for 2 min"},
        {"50-153", 60, " locked for 1 min"},
        {"50-153", 0, " locked for 0 min"},
        {"79-153", 1, " locked for 1 min"},
        {"51-153", 61, ""},
    };
    for (const auto& c : cases) {
        // After the first pass the device is already offline, yet the detail must be written anew
        // each time. If it were appended to, the suffix of the case before would still be there.
        device->goOfflineWithLoginError(c.error, {true, 0, c.seconds});
        deliver(layer);
        const auto code = protocol::Str2ErrorCode(c.error);
        EXPECT_EQ(text(StatusDetailRole),
                  offlineText(int(code.module), int(code.code)) + QString::fromUtf8(c.suffix))
            << c.error << " " << c.seconds;
    }
}

// Error 0-0 still moves the row to Offline but brings no reason, so the detail is left alone
// instead of being emptied.
TEST_F(DeviceRowTest, LoginErrorWithoutCodeKeepsTheEarlierDetail) {
    makeRow(deviceSpec("dev-1", "Gate"));
    device->raiseFault("fan stopped");
    deliver(layer);
    device->goOfflineWithLoginError("0-0");
    deliver(layer);
    EXPECT_EQ(text(StatusTextRole), "Offline");
    EXPECT_EQ(text(StatusDetailRole), "fan stopped");
}

// Follows the detail text through a chain of states. A fault sets it and uses the offline icon,
// going offline without an error keeps it, and the authentication state clears it. The steps
// depend on each other, so their order matters.
TEST_F(DeviceRowTest, OfflineAfterFaultKeepsTheFaultText) {
    makeRow(deviceSpec("dev-1", "Gate"));
    device->raiseFault("fan stopped");
    deliver(layer);
    EXPECT_EQ(text(StatusTextRole), "Fault");
    EXPECT_EQ(text(StatusDetailRole), "fan stopped");
    EXPECT_EQ(role(DeviceStatusIconRole).value<QIcon>().cacheKey(),
              icons().GetIcon(DeviceIconType::DeviceOffline).cacheKey());
    device->goOffline();
    deliver(layer);
    EXPECT_EQ(text(StatusTextRole), "Offline");
    EXPECT_EQ(text(StatusDetailRole), "fan stopped");
    device->raiseAuthenticationState();
    deliver(layer);
    EXPECT_EQ(text(StatusTextRole), "MIgOKadraaeAIJfZOs");
    EXPECT_EQ(text(StatusDetailRole), "");
}

// Online, offline and upgrade events change many roles at once; the view must hear of them
// once, for this row alone.
TEST_F(DeviceRowTest, BatchedEventsAnnounceTheRowOnce) {
    makeRow(deviceSpec("dev-1", "Gate"));
    // The second row makes too wide an announcement visible: a signal for the whole model would
    // end at row 1 and fail the check on the bottom-right index.
    model.appendRow(new QStandardItem("other"));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    DeviceTreeTest::CStructureCounter structure(&model);
    const struct {
        const char* name;
        std::function<void()> raise;
    } events[] = {
        {"offline", [&] { device->goOffline(); }},
        {"online", [&] { device->goOnline(); }},
        {"login error", [&] { device->goOfflineWithLoginError("50-1"); }},
        {"upgrade",
         [&] {
             device->setUpgradeInfo(corvane::UpgradeInfo{2, 0, {}, {}, {}, {}});
         }},
    };
    for (const auto& event : events) {
        // The spy keeps adding up signals, so it is emptied before each event to count that event
        // alone.
        changed.clear();
        event.raise();
        deliver(layer);
        // ASSERT stops the test here when there is no signal, because the next lines read the
        // first recorded one.
        ASSERT_EQ(changed.count(), 1) << event.name;
        EXPECT_EQ(changed[0][0].toModelIndex(), model.index(0, 0)) << event.name;
        EXPECT_EQ(changed[0][1].toModelIndex(), model.index(0, 0)) << event.name;
    }
    EXPECT_EQ(structure.layouts, 0);
    EXPECT_EQ(structure.resets, 0);
    // If a row gathers its changes by blocking the model's signals, it has to unblock them
    // afterwards, or views would miss all later changes.
    EXPECT_FALSE(model.signalsBlocked());
}

TEST_F(DeviceRowTest, NameAddressCloudAndAbilityEvents) {
    DeviceSpec spec = deviceSpec("dev-1", "Gate");
    spec.accessMode = 7;
    spec.accessIdentifier = "P2P-1";
    makeRow(spec);

    device->rename("Gate East");
    deliver(layer);
    EXPECT_EQ(text(Qt::DisplayRole), "Gate East");
    EXPECT_EQ(text(DeviceNameRole), "Gate East");

    device->modify([](DeviceSpec& s) {
        s.name = "Gate West";
        s.address = "10.9.9.9";
        s.accessMode = 0;
        s.port = 8000;
        s.passwordLevel = 1;
    });
    deliver(layer);
    EXPECT_EQ(text(DeviceNameRole), "Gate West");
    EXPECT_EQ(text(DeviceAddressRole), "10.9.9.9");
    EXPECT_EQ(text(ConnectionAddressRole), "10.9.9.9:8000");
    EXPECT_EQ(role(PasswordSecurityLevelRole).toInt(), 1);
    EXPECT_EQ(text(PasswordSecurityTextRole), "WeakPasswor");

    // The mode is switched and delivered first, so that the cloud access event that follows is
    // handled in mode 7. With cloud access type 2 the row then shows the identifier "P2P-1", and
    // the connection text puts the mode in front: "7-P2P-1".
    device->modify([](DeviceSpec& s) { s.accessMode = 7; });
    deliver(layer);
    device->setCloudAccessType(2);
    deliver(layer);
    EXPECT_EQ(role(CloudAccessTypeRole).toInt(), 2);
    EXPECT_EQ(text(ConnectionAddressRole), "P2P-1");
    EXPECT_EQ(text(ConnectionTextRole), "7-P2P-1");

    device->setAbilityAvailable(false);
    deliver(layer);
    EXPECT_EQ(pixmapKey(role(AbilityPixmapRole)), icons().GetWarningPixmap().cacheKey());
    EXPECT_EQ(text(AbilityTipRole), "TheDeviceDoesNotHaveqACgUbyC");
}

// The same device shows its strength while offline and hides it once online. With cloud access
// type 1 the row then stores level 255 in place of the device's 3, and 255 has no text, flag or
// icon.
TEST_F(DeviceRowTest, OnlineCloudDeviceShowsNoPasswordStrength) {
    DeviceSpec spec = deviceSpec("dev-1", "Cloud cam");
    spec.online = false;
    spec.passwordLevel = 3;
    spec.cloudAccessType = 1;
    makeRow(spec);
    EXPECT_EQ(text(PasswordSecurityTextRole), "StrongPassword");
    device->goOnline();
    deliver(layer);
    EXPECT_EQ(role(PasswordSecurityLevelRole).toInt(), 255);
    EXPECT_EQ(text(PasswordSecurityTextRole), "");
    EXPECT_EQ(role(PasswordSecurityFlagRole).toInt(), 0);
    EXPECT_FALSE(role(PasswordSecurityIconRole).isValid());
}

TEST_F(DeviceRowTest, UnknownEventTypesChangeNothing) {
    makeRow(deviceSpec("dev-1", "Gate"));
    // Only the keys of this snapshot are compared later, which catches a role that was added or
    // removed. The values are compared separately for a chosen set of roles.
    const QMap<int, QVariant> before = model.itemData(model.index(0, 0));
    const auto allRoles = [&] {
        QMap<int, QVariant> roles;
        for (int r : {int(StatusTextRole), int(StatusDetailRole), int(DeviceNameRole),
                      int(Qt::DisplayRole), int(PasswordSecurityLevelRole), int(UpgradeStateRole)})
            roles[r] = role(r);
        return roles;
    }();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    for (int type : {-1, 10, 11, 12, 20, 31, 33, 54, 58, 100}) {
        corvane::IAbstractDeviceObserver::Param param;
        // The event carries the row's own device GUID, so its type is the only reason left for
        // ignoring it.
        param.strDeviceGUID = "dev-1";
        param.type = type;
        device->fire(param);
    }
    deliver(layer);
    EXPECT_EQ(changed.count(), 0);
    for (auto it = allRoles.begin(); it != allRoles.end(); ++it) {
        EXPECT_EQ(role(it.key()), it.value()) << it.key();
    }
    EXPECT_EQ(model.itemData(model.index(0, 0)).keys(), before.keys());
}

// Counts the bottom-right pop-ups that the information manager is asked for.
struct CPopupRecorder {
    CPopupRecorder() {
        // The lambda captures `this`, so the connection is tied to `context`, a member. When the
        // recorder is destroyed the connection goes with it, and the longer-lived manager cannot
        // call into a dead object.
        QObject::connect(&QuorixGUIToolkit::CUiSingleton<CInformationMgr>::Instance(),
                         &CInformationMgr::SignalShowInformationAtScreenRightBottom, &context,
                         [this](const QString& text) { texts << text; });
    }
    QObject context;
    QStringList texts;
};

// Levels 4 and 5 cause a pop-up made of the device name and a request text, and only when the row
// has a parent widget. Level 3 causes none even with the widget.
TEST_F(DeviceRowTest, PasswordPopupOnLoginForWeakInitialPasswords) {
    const struct {
        int level;
        bool parentWidget;
        QStringList expected;
    } cases[] = {
        {4, true, {"GatePleaseChangeTheInitialLoginPassword"}},
        {5, true, {"GatePleaseResetYourLoginPassword"}},
        {5, false, {}},
        {3, true, {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        DeviceSpec spec = deviceSpec("dev-" + std::to_string(++n), "Gate");
        spec.passwordLevel = c.level;
        // Deletes the row of the case before, so its device no longer has a row that could add
        // pop-ups to the new recorder.
        model.clear();
        makeRow(spec, c.parentWidget);
        CPopupRecorder popups;
        device->goOnline();
        deliver(layer);
        EXPECT_EQ(popups.texts, c.expected) << c.level;
    }
}

// The first login failure after the row is built pops up; later ones only after the device was
// modified, or for the lock codes 1 and 153.
TEST_F(DeviceRowTest, LoginFailurePopsUpOnceUntilRearmed) {
    makeRow(deviceSpec("dev-1", "Gate"), true);
    CPopupRecorder popups;
    // 17-5 is not one of the lock codes, so it obeys the once-only rule: the two failures below
    // give a single pop-up.
    const QString reason = offlineText(17, 5);
    device->goOfflineWithLoginError("17-5");
    deliver(layer);
    device->goOfflineWithLoginError("17-5");
    deliver(layer);
    EXPECT_EQ(popups.texts, QStringList{"Gate" + reason});

    // Changing nothing is enough, because it is the modification event itself that arms the pop-up
    // again.
    device->modify([](DeviceSpec&) {});
    deliver(layer);
    device->goOfflineWithLoginError("0-0");  // no error: disarms without a pop-up
    deliver(layer);
    device->goOfflineWithLoginError("17-5");
    deliver(layer);
    EXPECT_EQ(popups.texts.size(), 1);

    // The pop-up is disarmed at this point, yet codes 1 and 153 still get through, which brings
    // the total from one to three.
    device->goOfflineWithLoginError("79-1");
    deliver(layer);
    device->goOfflineWithLoginError("50-153");
    deliver(layer);
    EXPECT_EQ(popups.texts, (QStringList{"Gate" + reason, "Gate" + offlineText(79, 1),
                                         "Gate" + offlineText(50, 153)}));
}

TEST_F(DeviceRowTest, LoginFailureWithoutParentWidgetNeverPopsUp) {
    makeRow(deviceSpec("dev-1", "Gate"));
    CPopupRecorder popups;
    // Code 1 would pop up even when disarmed, so the missing parent widget is the only thing that
    // holds it back.
    device->goOfflineWithLoginError("50-1");
    deliver(layer);
    EXPECT_TRUE(popups.texts.isEmpty());
}

TEST_F(DeviceRowTest, NoticePopupJoinsItsParts) {
    DeviceTreeTest::CKeyTranslator translator(
        {{"douhao", ","},
         {"maohao", ":"},
         {"Corvane_Client.b5d0863eee95414c89027032f47d711a.name", "Time"},
         {"Corvane_Client.57666bd82c8f4a788066abd7c59c4bc6.name", "Event"},
         {"Corvane_Client.cd09ca2e13cf4e05ada1d40b8aff6603.name", "Count"}});
    makeRow(deviceSpec("dev-1", "Gate"), true);
    const auto shown = [&](const corvane::EventNotice& notice) {
        // Silenced keys are cleared and an open window is hidden first. Otherwise a key silenced
        // earlier could suppress the notice, or a window left from the previous call could pass
        // for a new one.
        QuorixGUIToolkit::CAbnormalNoTipInfoWnd::ClearSilencedKeys();
        if (auto* window = QuorixGUIToolkit::CAbnormalNoTipInfoWnd::Current()) window->hide();
        device->raiseNotice(notice);
        deliver(layer);
        auto* window = QuorixGUIToolkit::CAbnormalNoTipInfoWnd::Current();
        if (!window || !window->isVisible()) return QString("<none>");
        EXPECT_EQ(window->GetKey(), "dev-1");
        return window->GetText();
    };
    const std::string iso = "2024-03-01T08:30:00";
    // The expected time goes through the same conversion to local time, so the check holds in any
    // time zone.
    const QString local = QString::fromStdString(
        Fundra::TimeUtil::TimeT2StrDatetime(Fundra::TimeUtil::ISODatetime2TimeT(iso)));
    // "NA" is not a date and is shown as it is. The count depends on the event text: without one
    // it is left out even when it is 2. A count of 0 is shown and -1 is not. When the time is
    // empty the separator before the event stays, and with neither time nor event no window opens,
    // whatever the count.
    EXPECT_EQ(shown({0, "NA", "door held", 2}), "Time:NA,\nEvent:door held,\nCount:2");
    EXPECT_EQ(shown({0, iso, "", 2}), "Time:" + local);
    EXPECT_EQ(shown({0, "", "door held", 0}), ",\nEvent:door held,\nCount:0");
    EXPECT_EQ(shown({0, "", "door held", -1}), ",\nEvent:door held");
    EXPECT_EQ(shown({0, "", "", 5}), "<none>");
}

TEST_F(DeviceRowTest, NoticeWithoutParentWidgetIsLogged) {
    makeRow(deviceSpec("dev-1", "Gate"));
    Fundra::details::ScopedLogCapture log;
    device->raiseNotice(corvane::EventNotice{0, "NA", "door held", 2});
    deliver(layer);
    // Messages are taken into one local list so that the begin and end passed to find belong to
    // the same container.
    const auto messages = log.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "[log2.0]CDeviceNickNameItem::updateDeviceEvent m_pParentWidget is NULL."),
              messages.end());
}

// The row leaves its device before anything of it is torn down: events that are raised, or
// already queued for the GUI thread, while it goes reach nothing.
struct ConnectionPeek : QObject {
    using QObject::receivers;
};

// A layer event reaches the row's slot on the GUI thread, queued behind what that thread has to
// do, without a connection of the row's own (a tree holds one row per object).
TEST_F(DeviceRowTest, LayerEventsAreQueuedToTheRowWithoutAConnection) {
    makeRow(deviceSpec("dev-1", "Gate"));
    // receivers is protected in QObject. The using declaration in ConnectionPeek makes it public,
    // and the pointer taken through it still has type member of QObject, so it can be called on a
    // row that is not a ConnectionPeek.
    const auto receivers = &ConnectionPeek::receivers;
    QObject* rowObject = row;
    // The leading 2 is the code that Qt's SIGNAL macro puts before a signature. The count has to
    // be taken before the spy below is created, because the spy connects to this signal and would
    // be counted as a receiver.
    EXPECT_EQ((rowObject->*receivers)("2signalVideoDeviceEvent(IAbstractDeviceObserver::Param)"),
              0);
    QSignalSpy signalled(row, &CZoreDeviceItem::signalVideoDeviceEvent);

    device->goOffline();
    // Waits for the layer's thread only and leaves the GUI queue alone. That gives a moment when
    // the signal has been emitted but the row still says "Online"; running the posted events then
    // applies the change.
    layer.waitIdle();
    EXPECT_EQ(signalled.count(), 1);  // still emitted, on the layer's thread
    EXPECT_EQ(text(StatusTextRole), "Online");
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(text(StatusTextRole), "Offline");
}

TEST_F(DeviceRowTest, DestroyedRowGetsNoMoreEvents) {
    makeRow(deviceSpec("dev-1", "Gate"));
    for (int i = 0; i < 200; ++i) {
        device->rename("name " + std::to_string(i));
        // The row is deleted halfway, after 101 renames, with nothing delivered in the loop. Some
        // events may still be queued for it and 99 more are raised afterwards. From here on `row`
        // dangles, so only the device and the model are used.
        if (i == 100) model.clear();
    }
    deliver(layer);
    EXPECT_FALSE(device->hasObservers());
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(DeviceRowTest, RowWithoutDeviceIgnoresEvents) {
    // Built by hand because makeRow always supplies a device. With no device to raise an event,
    // the slot is called directly, and the row must neither dereference the null device nor write
    // any role.
    auto* empty = new Row(nullptr, &model, true);
    model.appendRow(empty);
    corvane::IAbstractDeviceObserver::Param param;
    param.type = 0;
    empty->updateDeviceEvent(param);
    EXPECT_FALSE(role(NodeTypeRole).isValid());
    EXPECT_FALSE(role(StatusTextRole).isValid());
}

// ---------------------------------------------------------------------------------------------
// List columns

TEST_F(DeviceRowTest, ConnectionColumnsFollowTheAccessMode) {
    const struct {
        int mode;
        int cloudAccessType;
        int editionFlag;
        const char* modeText;
        const char* addressPart;
        const char* connection;
    } cases[] = {
        {0, 0, 0, "IPDomain", "10.1.2.3:80", "0-010.001.002.003:00080"},
        {3, 0, 0, "IPDomain", "10.1.2.3:ID-7", "3-10.1.2.3:ID-7"},
        {6, 0, 0, "Tembra CMS", "ID-7", "6-ID-7"},
        {7, 1, 0, "OskelTheConnectwhklbdGk", "", ""},
        {7, 1, 1, "CloudP2P", "", ""},
        {7, 2, 0, "ParseDeviceDomain", "ID-7", "7-ID-7"},
        {7, 0, 0, "ParseDeviceDomain", "", ""},
        {8, 0, 0, "Tembra", "10.1.2.3:80", "8-010.001.002.003:00080"},
        {9, 0, 0, "Tembra", "ID-7", "9-ID-7"},
        {5, 0, 0, "", "", ""},
    };
    DeviceSpec spec = deviceSpec("dev-1", "Gate");
    spec.address = "10.1.2.3";
    spec.port = 80;
    spec.accessIdentifier = "ID-7";
    makeRow(spec);
    for (const auto& c : cases) {
        vastrel::CConfigMgr::Instance().setEditionFlag(c.editionFlag);
        device->modify([&](DeviceSpec& s) {
            s.accessMode = c.mode;
            s.cloudAccessType = c.cloudAccessType;
        });
        // Called directly, so the columns are up to date at once and need no event delivery. The
        // edition flag is set before it because the mode text depends on it.
        row->setDeviceConnnectionInfo(device);
        EXPECT_EQ(text(AccessModeTextRole), c.modeText) << c.mode;
        EXPECT_EQ(text(ConnectionAddressRole), c.addressPart) << c.mode;
        EXPECT_EQ(text(ConnectionTextRole), c.connection) << c.mode;
    }
    // A host name is not an address: it stays as it is.
    device->modify([](DeviceSpec& s) {
        s.accessMode = 0;
        s.address = "nvr.example";
    });
    row->setDeviceConnnectionInfo(device);
    EXPECT_EQ(text(ConnectionTextRole), "0-nvr.example:00080");
}

TEST_F(DeviceRowTest, CategoryColumnNamesKnownCategoriesOnly) {
    makeRow(deviceSpec("dev-1", "Gate"));
    // The order of the last two cases matters: category 50 has no text of its own, so the column
    // keeps what 190 wrote, while the value role still changes to 50. For category 100 the brand
    // flag selects the text.
    const struct {
        int category;
        int brandFlag;
        const char* text;
    } cases[] = {
        {-1, 0, "Device"},
        {182, 0, "StorageServer"},
        {102, 0, "AccessController"},
        {100, 0, "DQprFGsIdilwrNicNx"},
        {100, 1, "CloudP2PDevice"},
        {190, 0, "Corvane_Client.5ef2f3bd71b948a6a0ed3e2326d487f1.name"},
        {50, 0, "Corvane_Client.5ef2f3bd71b948a6a0ed3e2326d487f1.name"},  // unchanged
    };
    for (const auto& c : cases) {
        vastrel::CConfigMgr::Instance().setBrandFlag(c.brandFlag);
        row->setDeviceCategotyInfo(static_cast<corvane::Device::DeviceCategory>(c.category));
        EXPECT_EQ(text(DeviceCategoryTextRole), c.text) << c.category;
        EXPECT_EQ(role(DeviceCategoryValueRole).toInt(), c.category);
    }
}

TEST_F(DeviceRowTest, PasswordColumnsByLevel) {
    makeRow(deviceSpec("dev-1", "Gate"));
    // Level 6 comes first because it sets the tip, the flag and the icon together. The levels
    // after it then have something to clear: flag and icon must go, while the tip must stay.
    row->setDeviceSaftyStatus(6);
    EXPECT_EQ(text(PasswordSecurityTextRole),
              "Corvane_Client.bb376b8b3bcf4b0cb1f8a95e22b17e9d.name");
    EXPECT_EQ(text(PasswordSecurityTipRole),
              "Corvane_Client.ba63a3c61e41479fbe30831975a5a793.name");
    EXPECT_EQ(role(PasswordSecurityFlagRole).toInt(), 1);
    EXPECT_EQ(pixmapKey(role(PasswordSecurityIconRole)), icons().GetWarningPixmap().cacheKey());

    const struct {
        int level;
        const char* text;
    } cases[] = {
        {0, "Risky"},
        {2, "InThePassword"},
        {4, "PleaseChangeTheInitialLoginPassword"},
        {5, "PleaseResetYourLoginPassword"},
        {255, ""},
        {-3, ""},
    };
    for (const auto& c : cases) {
        row->setDeviceSaftyStatus(c.level);
        EXPECT_EQ(role(PasswordSecurityLevelRole).toInt(), c.level);
        EXPECT_EQ(text(PasswordSecurityTextRole), c.text) << c.level;
        EXPECT_EQ(role(PasswordSecurityFlagRole).toInt(), 0);
        EXPECT_FALSE(role(PasswordSecurityIconRole).isValid());
        // Only level 6 writes the tip.
        EXPECT_EQ(text(PasswordSecurityTipRole),
                  "Corvane_Client.ba63a3c61e41479fbe30831975a5a793.name");
    }
}

TEST_F(DeviceRowTest, OperationColumnsByCategoryAndAccess) {
    using DevicePixmapsFile = const char*;
    // Pixmaps loaded separately have different cache keys, so these icons are compared by pixel
    // content as images.
    const auto key = [](DevicePixmapsFile file) {
        return QPixmap(QStringLiteral(":/Kovrel/Images/Public/VideoDevice/") + QLatin1String(file))
            .toImage();
    };
    const auto image = [&](int r) { return role(r).value<QPixmap>().toImage(); };

    DeviceSpec spec = deviceSpec("dev-1", "Analyzer", 4);
    spec.cloudAccessType = 1;
    spec.accessMode = 6;
    // Set before makeRow because the constructor already fills the operation columns.
    vastrel::CConfigMgr::Instance().setEditionFlag(1);
    makeRow(spec);
    EXPECT_EQ(image(EditIconRole), key("EditDis.svg"));
    EXPECT_EQ(image(ConfigIconRole), key("ConfigDis.svg"));
    EXPECT_EQ(image(RefreshIconRole), key("RefreshDis.svg"));
    EXPECT_EQ(image(OnlineUserIconRole), key("OnlineUserDis.svg"));
    EXPECT_EQ(image(PasswordIconRole), key("Password.svg"));
    EXPECT_EQ(text(PasswordTextRole), "Corvane_Client.72aa05d0745c4823a7260e0235b1c8b8.name");
    // A device without application support gets no icon, but the text is written all the same.
    EXPECT_FALSE(role(ApplicationIconRole).isValid());
    EXPECT_EQ(text(ApplicationTextRole), "Application");
    EXPECT_FALSE(role(DeviceStatusOpIconRole).isValid());

    device->modify([](DeviceSpec& s) {
        s.category = 182;
        s.cloudAccessType = 0;
        s.accessMode = 0;
        s.supportApplication = true;
    });
    // Changing the device does not touch the row until its event is delivered, so the columns are
    // rebuilt by hand. The edition flag is still 1 here; category, cloud access type and access
    // mode are enough to enable the icons.
    row->setOperationItems(device);
    EXPECT_EQ(image(EditIconRole), key("Edit.svg"));
    EXPECT_EQ(image(ConfigIconRole), key("Config.svg"));
    EXPECT_EQ(image(RefreshIconRole), key("Refresh.svg"));
    EXPECT_EQ(image(OnlineUserIconRole), key("OnlineUser.svg"));
    EXPECT_EQ(image(ApplicationIconRole), key("common_menu.svg"));
    EXPECT_EQ(image(DeviceStatusOpIconRole), key("DeviceStatus.svg"));
    EXPECT_EQ(text(DeviceStatusOpTextRole), "DeviceStatus");
    // Roles written only for some devices keep what an earlier call wrote.
    EXPECT_EQ(image(PasswordIconRole), key("Password.svg"));
}

// One firmware check: the version text, the upgrade state and the two configuration flags go in,
// and `warn` is the expected result.
struct UpgradeCase {
    const char* firmware;
    int state;
    int editionFlag;
    int brandFlag;
    bool warn;
};

TEST_F(DeviceRowTest, FirmwareInTheRiskRangeWarns) {
    // The version's digits are joined and scaled by ten up to six digits, so the way parts are
    // written matters: 5.02.005 gives 502005 as it stands, while 5.01.10 gives 501100 and 5.1.10
    // gives 511000, which lies outside the range. Blank text and a number too large for 32 bits
    // give no warning.
    const UpgradeCase cases[] = {
        {"V5.01.10 build 240406", 0, 0, 0, true},  // 50110 scaled to 501100
        {"V5.01.10 build 240406", 1, 0, 0, true},
        {"V5.01.10 build 240406", 6, 0, 0, true},
        {"V5.01.10 build 240406", 2, 0, 0, false},   // only states 0, 1 and 6
        {"V5.01.10 build 240406", 0, 1, 0, false},   // edition 1 never warns
        {"V5.01.10 build 240406", 0, 0, 1, false},   // nor does the OEM brand
        {"V5.02.005 build 240407", 0, 0, 0, false},  // build not below 240407
        {"V5.02.005 build 240406", 0, 0, 0, true},
        {"V5.1.10", 0, 0, 0, false},  // 5110 scaled twice: 511000
        {"  ", 0, 0, 0, false},
        {"V5.01.10 build", 0, 0, 0, true},  // empty build number reads 0
        {"V99999999999.0 build 1", 0, 0, 0, false},
    };
    makeRow(deviceSpec("dev-1", "Gate"));
    for (const auto& c : cases) {
        vastrel::CConfigMgr::Instance().setEditionFlag(c.editionFlag);
        vastrel::CConfigMgr::Instance().setBrandFlag(c.brandFlag);
        device->modify([&](DeviceSpec& s) {
            s.firmwareVersion = c.firmware;
            s.upgrade.iState = c.state;
        });
        row->setUpgrade(device);
        EXPECT_EQ(role(UpgradeWarnRole).toBool(), c.warn) << c.firmware << " " << c.state;
        // The warning takes the place of the normal state text: states 0 and 1 would otherwise
        // show a text of their own.
        if (c.warn) {
            EXPECT_EQ(text(UpgradeStateTextRole), "");
            EXPECT_EQ(role(UpgradeValueRole).toInt(), -1);
        }
    }
}

TEST_F(DeviceRowTest, UpgradeColumnsByState) {
    // The trailing dots test the trimming: "No version." is shown as "No version" and
    // "Downloading..." as "Downloading".
    DeviceTreeTest::CKeyTranslator translator({{"NoAvailableVersion", "No version."},
                                               {"Downloading", "Downloading..."},
                                               {"CurrentVersion", "Current:"},
                                               {"UpgradedVersion", "New:"}});
    makeRow(deviceSpec("dev-1", "Gate"));
    corvane::UpgradeInfo upgrade;
    copyText(upgrade.szErrorCode, "50-7");
    copyText(upgrade.szCurrentVersion, "V1");
    copyText(upgrade.szNewVersion, "V2");
    copyText(upgrade.szText4, "four");
    upgrade.iProgress = 40;

    // Progress appears as the value only in states 3 and 4 and is -1 elsewhere. State 5 lists the
    // new version V2 as the current one. A null detail, used for state 6, means that the expected
    // text is the error message for module 50, code 7. State 9 is unknown and leaves the texts
    // empty.
    const struct {
        int state;
        const char* stateText;
        const char* detail;
        const char* tip;
        int value;
        const char* color;
    } cases[] = {
        {0, "No version", "", "", -1, "#666666"},
        {1, "Upgradeable", "Current:\nV1\n\nNew:\nV2", "", -1, "#666666"},
        {2, "Waiting", "", "", -1, "#666666"},
        {3, "", "", "Downloading", 40, "#666666"},
        {4, "", "", "InTheUpgrade", 40, "#666666"},
        {5, "Upgraded", "Current:V2", "", -1, "#34D14E"},
        {6, "UpgradingFailed", nullptr, "", -1, "#F5252C"},
        {9, "", "", "", -1, "#666666"},
    };
    for (const auto& c : cases) {
        upgrade.iState = c.state;
        device->modify([&](DeviceSpec& s) { s.upgrade = upgrade; });
        row->setUpgrade(device);
        EXPECT_EQ(role(UpgradeStateRole).toInt(), c.state);
        EXPECT_EQ(text(UpgradeStateTextRole), c.stateText) << c.state;
        const QString detail =
            c.detail ? QString::fromUtf8(c.detail)
                     : Fundra::CSingleton<CErrorInfoMgr>::Instance().GetErrorMessageByCode(50, 7);
        EXPECT_EQ(text(UpgradeDetailRole), detail) << c.state;
        EXPECT_EQ(text(UpgradeTipRole), c.tip) << c.state;
        EXPECT_EQ(role(UpgradeValueRole).toInt(), c.value) << c.state;
        EXPECT_EQ(role(UpgradeColorRole).value<QColor>(), QColor(c.color)) << c.state;
        // The device's raw texts are passed on in every state, including those that show no
        // detail.
        EXPECT_EQ(text(UpgradeInfo1Role), "50-7");
        EXPECT_EQ(text(UpgradeInfo4Role), "four");
    }
    // Offline greys the colour out whatever the state; the dark skin swaps the greys.
    device->modify([](DeviceSpec& s) { s.online = false; });
    row->setUpgrade(device);
    EXPECT_EQ(role(UpgradeColorRole).value<QColor>(), QColor("#CCCCCC"));
    // The row is still offline here, so under this skin offline takes the grey that online rows
    // had in the loop above.
    vastrel::CConfigMgr::Instance().setSkinType("BlackRedSkin");
    row->setUpgrade(device);
    EXPECT_EQ(role(UpgradeColorRole).value<QColor>(), QColor("#666666"));
}

// The device's texts fill fixed room; one that fills it without a terminator is cut there.
TEST_F(DeviceRowTest, UpgradeTextsThatFillTheirRoomAreCut) {
    makeRow(deviceSpec("dev-1", "Gate"));
    corvane::UpgradeInfo upgrade;
    // Fills the whole array, leaving no room for a terminator. Reading it as an ordinary C string
    // would run on into the memory behind it, so the reader has to stop at the array's size: 8
    // characters here and 64 for the version.
    std::memset(upgrade.szErrorCode, '7', sizeof upgrade.szErrorCode);
    std::memset(upgrade.szCurrentVersion, 'v', sizeof upgrade.szCurrentVersion);
    device->modify([&](DeviceSpec& s) { s.upgrade = upgrade; });
    row->setUpgrade(device);
    EXPECT_EQ(text(UpgradeInfo1Role), QString(8, '7'));
    EXPECT_EQ(text(UpgradeInfo2Role), QString(64, 'v'));
}

TEST_F(DeviceRowTest, BridgeRegionAsksTheServiceOnlyForBridgesOutsideMode8) {
    KovrelTest::CScopedRelnetHandler service;
    // The reply is in place before the row is built and would also give region 1. The result alone
    // therefore cannot show whether the service was asked, which is why the calls are counted too.
    service->setReply("CDeviceCapabilitiesComm",
                      R"({"capabilities":{"SwitchCapabilities":{"supportRegion":1}}})");
    DeviceSpec bridge = deviceSpec("dev-1", "Bridge", 121);
    // In mode 8 a bridge of category 121 gets region 1 without a request. Category 120, tried
    // next, gets 0, also without one.
    bridge.accessMode = 8;
    makeRow(bridge);
    EXPECT_EQ(role(BridgeRegionRole).toInt(), 1);
    EXPECT_EQ(service->calls().size(), 0u);

    device->modify([](DeviceSpec& s) { s.category = 120; });
    row->setConfigRegion(device);
    EXPECT_EQ(role(BridgeRegionRole).toInt(), 0);
    EXPECT_EQ(service->calls().size(), 0u);

    // Capture starts only now, so the log holds just the three requests that follow: supported,
    // not supported and failed.
    Fundra::details::ScopedLogCapture log;
    device->modify([](DeviceSpec& s) {
        s.category = 121;
        s.accessMode = 0;
    });
    row->setConfigRegion(device);
    EXPECT_EQ(role(BridgeRegionRole).toInt(), 1);
    const auto calls = service->calls();
    // The list has grown since the start of the test, so a size of 1 also confirms that the
    // earlier steps sent nothing.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].guids, std::vector<std::string>{"dev-1"});
    EXPECT_EQ(calls[0].requests[0], R"({"capabilitiesFieldFilterList":["SwitchCapabilities"]})");

    // A reply without the switch capabilities counts as not supported. A failed request gives the
    // same 0, and only the log message tells the two apart.
    service->setReply("CDeviceCapabilitiesComm", R"({"capabilities":{}})");
    row->setConfigRegion(device);
    EXPECT_EQ(role(BridgeRegionRole).toInt(), 0);
    service->setError("CDeviceCapabilitiesComm", 17, 1);
    row->setConfigRegion(device);
    EXPECT_EQ(role(BridgeRegionRole).toInt(), 0);

    const std::vector<std::string> expected = {
        "DeviceItem:Bridge Device Support Region; sn[SN-dev-1],category[121]",
        "DeviceItem:Bridge Device is not Support Region; sn[SN-dev-1],category[121]",
        "Bridge Device region :get deviceCapabilitiesData failed; sn[SN-dev-1],category[121]",
    };
    // Compares the whole list, so an extra message or a different order fails as well.
    EXPECT_EQ(log.Messages(), expected);
}

}  // namespace
