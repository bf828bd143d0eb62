/*
 * Checks what a single element row shows and how it follows its element. The fixture's row() makes
 * an element, wraps it in a CElementNickNameItem and appends that to a model; a test then changes
 * the fake element and calls deliver(), after which the row's roles must hold the new values. Each
 * row() call replaces m_element, so element() means the element of the newest row. The expected
 * colours belong to one skin, which is set before each test.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <map>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/Element/ElementItem.h>
#include <Kovrel/LogicModel/LogicIcon.h>
#include "LogicTestUtil.h"
#include "QuorixGUIToolkit/ColorManager.h"
#include "QuorixGUIToolkit/StandardItemModel.h"

namespace {

using namespace Kovrel;
using namespace LogicTest;
using E = corvane::IElement;

// One element row in a model under the tester, fed by the in-memory layer.
class ElementItemTest : public ::testing::Test {
protected:
    void SetUp() override { QuorixGUIToolkit::setSkinType(QStringLiteral("WhiteBlueSkin")); }
    // The skin is not part of the fixture and outlives it, so whatever is set here is what later
    // tests in the same process start with.
    void TearDown() override { QuorixGUIToolkit::setSkinType(QStringLiteral("BlackRedSkin")); }

    // The model takes ownership of the item in appendRow(), so the returned pointer is borrowed
    // and is good as long as the row stays in m_model.
    template <class Fake = CFakeElement>
    CElementNickNameItem* row(ElementSpec spec, bool withAddress = false) {
        m_element = m_layer.groupManager()->newElement<Fake>(std::move(spec));
        auto* item = new CElementNickNameItem(m_element, withAddress, nullptr);
        m_model->appendRow(item);
        return item;
    }
    // Reaches the fake's controls from the interface pointer, which takes a dynamic cast. The
    // reference outlives the temporary pointer because m_element keeps the object alive; row()
    // must have been called before.
    KovrelTest::CFakeElementState& element() {
        return *std::dynamic_pointer_cast<KovrelTest::CFakeElementState>(m_element);
    }
    void deliver() { LogicTest::deliver(m_layer); }

    // Text colours expected under the skin that SetUp() chooses.
    static QColor online() { return QColor("#333333"); }
    static QColor offline() { return QColor("#CCCCCC"); }

    // Declared first and so destroyed last: the model and its rows go before the layer and can
    // still detach from its elements.
    CFakeLogicalLayer m_layer;
    std::shared_ptr<E> m_element;
    Watched<QuorixGUIToolkit::CStandardItemModel> m_model{new QuorixGUIToolkit::CStandardItemModel};
};

struct KindIcons {
    E::ElementType type;
    const char* online;
    const char* offline;
};

// Radars are the one kind whose files are named the other way round; tasks show one icon.
TEST_F(ElementItemTest, IconColourAndTextFollowKindAndOnlineState) {
    const KindIcons kinds[] = {
        {E::EncodingChannel, "Camera.svg", "CameraOffline.svg"},
        {E::AlarmInput, "AlarmInputOnline.svg", "AlarmInputOffline.svg"},
        {E::Zone, "ZoneOnline.svg", "ZoneOffline.svg"},
        {E::AccessControlPoint, "DoorOnline.svg", "DoorOffline.svg"},
        {E::AlarmOutput, "AlarmOutputOnline.svg", "AlarmOutputOffline.svg"},
        {E::Radar, "RadarOffline.svg", "RadarOnline.svg"},
        {E::Task, "Task.svg", "Task.svg"},
        {E::AudioInput, "audioinputonline.svg", "audioinputoffline.svg"},
        {E::TenthKind, "BroadcastOnline.svg", "BroadcastOffline.svg"},
    };
    // Rows of earlier kinds stay in the model, but element() has moved on to the newest one, so
    // the state changes below touch just that row.
    for (const KindIcons& kind : kinds) {
        SCOPED_TRACE(kind.online);
        CElementNickNameItem* item = row(elementSpec("e", kind.type));
        EXPECT_TRUE(shows(item->icon(), QString::fromLatin1(kind.online)));
        EXPECT_EQ(item->data(Qt::ForegroundRole).value<QColor>(), online());
        EXPECT_EQ(item->data(OnlineTextRole).toString(), "Online");

        element().setOnline(false);
        deliver();
        EXPECT_TRUE(shows(item->icon(), QString::fromLatin1(kind.offline)));
        EXPECT_EQ(item->data(Qt::ForegroundRole).value<QColor>(), offline());
        EXPECT_EQ(item->data(OnlineTextRole).toString(), "Offline");

        // Coming back online shows that the row handles both directions and that the offline
        // picture is not final.
        element().setOnline(true);
        deliver();
        EXPECT_TRUE(shows(item->icon(), QString::fromLatin1(kind.online)));
    }
    // A kind outside the table has no icon at all.
    EXPECT_TRUE(row(elementSpec("x", static_cast<E::ElementType>(16)))->icon().isNull());
}

// Each new QIcon puts entries of its own into Qt's shared pixmap cache: the skin has one icon per
// picture, and rows show that one through every change of state.
TEST_F(ElementItemTest, RowsShowTheSkinsOneIconPerState) {
    // Copies of one QIcon share a cache key, while icons made separately have different ones.
    // Equal keys therefore prove the same icon, where comparing pictures would prove only that
    // they look alike.
    const qint64 onlineIcon = CLogicIcon::GetCameraIcon().cacheKey();
    EXPECT_EQ(CLogicIcon::GetCameraIcon().cacheKey(), onlineIcon);
    EXPECT_EQ(CLogicIcon::GetElementIcon(E::EncodingChannel, true).cacheKey(), onlineIcon);
    CElementNickNameItem* item = row(elementSpec("e", E::EncodingChannel));
    EXPECT_EQ(item->icon().cacheKey(), onlineIcon);
    // The second round returns to states the row has already shown, which must bring back the same
    // icons and not new ones.
    for (int round = 0; round < 2; ++round) {
        element().setOnline(false);
        deliver();
        EXPECT_EQ(item->icon().cacheKey(), CLogicIcon::GetCameraOfflineIcon().cacheKey());
        element().setOnline(true);
        deliver();
        EXPECT_EQ(item->icon().cacheKey(), onlineIcon);
    }
}

TEST_F(ElementItemTest, RowCarriesTheElementUnderTheTreeRoles) {
    ElementSpec spec = elementSpec("cam-1", E::EncodingChannel, "Gate \xE5\x8D\x97");
    spec.groupGUID = "area-1";
    spec.groupName = "Hall";
    spec.property8 = "p8";
    spec.resourceNo = 7;
    spec.resourceSubtype = 1;
    spec.property11 = "p11";
    spec.capability.bCapability = true;
    CElementNickNameItem* item = row(spec);

    const QString name = QString::fromUtf8("Gate \xE5\x8D\x97");
    EXPECT_EQ(item->text(), name);
    EXPECT_EQ(item->data(Qt::ToolTipRole).toString(), name);
    EXPECT_EQ(item->data(ElementNameRole).toString(), name);
    EXPECT_FALSE(item->isEditable());
    EXPECT_EQ(item->data(CheckedRole).toInt(), 0);
    EXPECT_EQ(item->data(ElementGUIDRole).toString(), "cam-1");
    EXPECT_EQ(item->data(GroupGUIDRole).toString(), "area-1");
    EXPECT_EQ(item->data(GroupNameRole).toString(), "Hall");
    EXPECT_EQ(item->data(NodeTypeRole).toInt(), ElementRow);
    EXPECT_EQ(item->data(ElementTypeRole).toInt(), 1);
    // For a camera the resource subtype set above is found under this role and ResourceSubtypeRole
    // is unset. For the alarm input further down it is the other way round: 4 is under
    // ResourceSubtypeRole and this role is unset.
    EXPECT_EQ(item->data(Property28Role).toUInt(), 1u);
    EXPECT_FALSE(item->data(ResourceSubtypeRole).isValid());  // alarm inputs only
    EXPECT_EQ(item->data(ElementProperty8Role).toString(), "p8");
    EXPECT_EQ(item->data(ResourceNoRole).toUInt(), 7u);
    EXPECT_EQ(item->data(ElementProperty11Role).toString(), "p11");
    // Owner and device GUID are not set above; they come from elementSpec(), which was given
    // "cam-1".
    EXPECT_EQ(item->data(OwnerGUIDRole).toString(), "owner-cam-1");
    EXPECT_EQ(item->data(DeviceGUIDRole).toString(), "dev-cam-1");
    EXPECT_TRUE(item->data(ElementCapabilityRole).toBool());
    // No address without the flag.
    for (int role :
         {RawAddressRole, AddressRole, SerialNumberRole, DeviceNameRole, CameraNumberTextRole}) {
        // A role that was not set gives an invalid QVariant. One that was set to an empty text
        // would be valid and fail here.
        EXPECT_FALSE(item->data(role).isValid()) << role;
    }

    ElementSpec input = elementSpec("in-1", E::AlarmInput);
    input.resourceSubtype = 4;
    CElementNickNameItem* alarmInput = row(input);
    EXPECT_EQ(alarmInput->data(ResourceSubtypeRole).toUInt(), 4u);
    EXPECT_FALSE(alarmInput->data(Property28Role).isValid());
    EXPECT_FALSE(alarmInput->data(BatteryTextRole).isValid());  // cameras only
}

TEST_F(ElementItemTest, BatteryReadingPicksPictureAndText) {
    // The values stand on both sides of each limit: 25 still has the first picture and 26 the
    // second, and 50 and 51, 90 and 91 part in the same way. 0 and 100 are the ends of the valid
    // range.
    const struct {
        int percentage;
        const char* picture;
    } cases[] = {{0, "Battery_25.svg"},   {25, "Battery_25.svg"},  {26, "Battery_50.svg"},
                 {50, "Battery_50.svg"},  {51, "Battery_90.svg"},  {90, "Battery_90.svg"},
                 {91, "Battery_100.svg"}, {100, "Battery_100.svg"}};
    ElementSpec spec = elementSpec("cam", E::EncodingChannel);
    // The row begins without a reading, so there is no earlier picture to keep and the pixmap role
    // is unset. That differs from a reading lost later on.
    spec.batteryPercentage = 101;
    CElementNickNameItem* item = row(spec);
    EXPECT_EQ(item->data(BatteryTextRole).toString(), "");
    EXPECT_FALSE(item->data(BatteryPixmapRole).isValid());
    for (const auto& c : cases) {
        element().setBatteryPercentage(c.percentage);
        deliver();
        EXPECT_TRUE(
            shows(item->data(BatteryPixmapRole).value<QPixmap>(), QString::fromLatin1(c.picture)))
            << c.percentage;
        EXPECT_EQ(item->data(BatteryTextRole).toString(), QString::number(c.percentage) + "%");
    }
    // No reading (above 100, or negative): the text goes, the last picture stays.
    for (int none : {101, -1}) {
        element().setBatteryPercentage(none);
        deliver();
        EXPECT_EQ(item->data(BatteryTextRole).toString(), "") << none;
        // This is the picture of 100, the last valid reading in the table.
        EXPECT_TRUE(shows(item->data(BatteryPixmapRole).value<QPixmap>(), "Battery_100.svg"));
    }
}

TEST_F(ElementItemTest, CameraNumberLabelCountsFromTheFirstDigitalChannel) {
    // For subtype 1 the label is D and number - firstChannel + 1: 35 - 33 + 1 = 3, 33 - 33 + 1 = 1
    // and 2 - 33 + 1 = -30. Both inputs are unsigned, and 0 - 4294967295 + 1 = -4294967294 does
    // not fit in 32 signed bits, so the sum needs a wider signed type. Subtype 0 puts the plain
    // number after A, and 2 gets no label.
    const struct {
        unsigned int subtype;
        unsigned int number;
        unsigned int firstChannel;
        const char* label;
    } cases[] = {{0, 3, 0, "A3"},
                 {1, 35, 33, "D3"},
                 {1, 33, 33, "D1"},
                 {1, 2, 33, "D-30"},
                 {1, 0, 4294967295u, "D-4294967294"},
                 {2, 5, 0, ""}};  // below the first digital channel: no wrap
    for (const auto& c : cases) {
        ElementSpec spec = elementSpec("cam", E::EncodingChannel);
        spec.resourceSubtype = c.subtype;
        spec.resourceNo = c.number;
        // The order is device name, serial number, address and first digital channel.
        spec.deviceInfo = {"NVR", "SN1", "10.0.0.9", c.firstChannel};
        CElementNickNameItem* item = row(spec, true);
        EXPECT_EQ(item->data(CameraNumberTextRole).toString(), c.label);
        EXPECT_EQ(item->data(AddressRole).toString(), "10.0.0.9");
        EXPECT_EQ(item->data(SerialNumberRole).toString(), "SN1");
        EXPECT_EQ(item->data(DeviceNameRole).toString(), "NVR");
        // The raw address stays unset for these elements; the next test shows the kind that fills
        // it.
        EXPECT_FALSE(item->data(RawAddressRole).isValid());
    }
}

TEST_F(ElementItemTest, FrameworkElementsShowTheFullFormOfAnIPv4Address) {
    // Each part of a dotted address is filled up to three digits, so 1 becomes 001 and 5 becomes
    // 005, while 192 stays. A host name has no such parts and passes unchanged. The raw role keeps
    // the text as it was given in both cases.
    const struct {
        const char* address;
        const char* shown;
    } cases[] = {{"192.168.1.5", "192.168.001.005"}, {"camera.local", "camera.local"}};
    for (const auto& c : cases) {
        ElementSpec spec = elementSpec("fw", E::AlarmInput);
        spec.addressInfo = {c.address, "SN9"};
        CElementNickNameItem* item = row<CFakeFrameworkElement>(spec, true);
        EXPECT_EQ(item->data(RawAddressRole).toString(), c.address);
        EXPECT_EQ(item->data(AddressRole).toString(), c.shown);
        EXPECT_EQ(item->data(SerialNumberRole).toString(), "SN9");
        // The element was given an address and a serial number but no device name, and the role
        // stays unset instead of holding an empty text.
        EXPECT_FALSE(item->data(DeviceNameRole).isValid());
    }
}

TEST_F(ElementItemTest, RenameKeepsWhatFollowsTheOldNameInTheToolTip) {
    CElementNickNameItem* item = row(elementSpec("e", E::Zone, "Old"));
    // The tool tip gets an addition from outside the row. On the rename "Old" at its start is
    // exchanged for the new name and " (north wing)" stays; writing the new name over the whole
    // tip would lose it.
    item->setData(QStringLiteral("Old (north wing)"), Qt::ToolTipRole);
    element().rename("Renamed");
    deliver();
    EXPECT_EQ(item->text(), "Renamed");
    EXPECT_EQ(item->data(ElementNameRole).toString(), "Renamed");
    EXPECT_EQ(item->data(Qt::ToolTipRole).toString(), "Renamed (north wing)");
}

TEST_F(ElementItemTest, DeviceCapabilityAndAreaEventsRereadTheElement) {
    ElementSpec spec = elementSpec("cam", E::EncodingChannel);
    spec.resourceNo = 2;
    spec.deviceInfo = {"NVR", "SN1", "10.0.0.1", 0};
    CElementNickNameItem* item = row(spec, true);
    EXPECT_EQ(item->data(CameraNumberTextRole).toString(), "A2");

    // Three changes of different kinds are made before a single deliver(). Each is checked by the
    // roles it feeds, and none may undo what another has brought in.
    element().setDeviceInfo({"NVR-2", "SN2", "10.0.0.2", 0});
    element().setCapability({0, true});
    element().setGroup("area", "Renamed area", true);
    deliver();
    EXPECT_EQ(item->data(DeviceNameRole).toString(), "NVR-2");
    EXPECT_EQ(item->data(AddressRole).toString(), "10.0.0.2");
    EXPECT_EQ(item->data(SerialNumberRole).toString(), "SN2");
    EXPECT_TRUE(item->data(ElementCapabilityRole).toBool());
    EXPECT_EQ(item->data(GroupNameRole).toString(), "Renamed area");
}

// Without the address flag a device-information event changes nothing, and so do the states
// that the row has no action for.
TEST_F(ElementItemTest, EventsWithoutAnActionLeaveTheRowAlone) {
    CElementNickNameItem* item = row(elementSpec("cam", E::EncodingChannel));
    // Copies what the row holds under the roles 0 to 999, so that a change under a role this test
    // does not name is found as well.
    auto snapshot = [item] {
        std::map<int, QVariant> roles;
        for (int role = 0; role < 1000; ++role) roles[role] = item->data(role);
        return roles;
    };
    const auto before = snapshot();
    element().setDeviceInfo({"NVR-2", "SN2", "10.0.0.2", 0});
    // The states are sent as plain numbers cast to the enum, so the row also meets values that it
    // has no branch for.
    for (int state : {0, 1, 5, 9, 11, 15, 16, 42}) {
        corvane::IElementObserver::Param param;
        param.state = static_cast<corvane::IElementObserver::State>(state);
        element().fire(param);
    }
    deliver();
    const auto after = snapshot();
    for (const auto& entry : before) {
        EXPECT_EQ(after.at(entry.first), entry.second) << "role " << entry.first;
    }
}

TEST_F(ElementItemTest, ClearDetachesOnceAndLaterEventsChangeNothing) {
    CElementNickNameItem* item = row(elementSpec("e", E::AlarmOutput, "Siren"));
    EXPECT_TRUE(element().hasObservers());
    item->Clear();
    item->Clear();
    EXPECT_FALSE(element().hasObservers());
    // The row gives up its element but stays in the model, so code that walks the rows must be
    // ready for a null element.
    EXPECT_EQ(item->GetElement(), nullptr);
    // The fixture holds the element in m_element, so it can still be renamed after the row has let
    // it go.
    element().rename("Other");
    deliver();
    EXPECT_EQ(item->text(), "Siren");
}

TEST_F(ElementItemTest, NullElementLeavesAnEmptyRow) {
    // The address flag is on, so a null element has to get past the address step too.
    auto* item = new CElementNickNameItem(nullptr, true, nullptr);
    m_model->appendRow(item);
    EXPECT_EQ(item->text(), "");
    EXPECT_FALSE(item->data(ElementGUIDRole).isValid());
    // Even this role, which holds 0 in a row with an element, is left unset.
    EXPECT_FALSE(item->data(CheckedRole).isValid());
}

}  // namespace
