/*
 * Checks a people-counting device group model through its public calls, reading results back
 * through item roles, header data and signals. Groups sit at the top level and their cameras are
 * child rows. The tests share one fixture: a test calls build() first, fills the model with
 * group() and camera() values, changes it, then compares rows by position. One test also connects
 * the model to a logic tree, which then supplies the state behind the camera icons.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/DeviceModel/PeopleCounting/FCDeviceGroupModel.h>
#include "DeviceTreeTestUtil.h"
#include "PeopleCountingTestUtil.h"

namespace {

using namespace Kovrel;
using DeviceTreeTest::showsImage;
using PeopleCountingTest::camera;
using PeopleCountingTest::group;
using Tester = QAbstractItemModelTester;
using Texts = std::vector<std::string>;

// Resource paths that showsImage() compares with a row's decoration. Camera icons encode state
// (online, offline, playing), while the two group icons tell device groups from camera groups.
const char kCamera[] = ":/Kovrel/Images/Public/Tree/Camera.svg";
const char kCameraOffline[] = ":/Kovrel/Images/Public/Tree/CameraOffline.svg";
const char kCameraPlaying[] = ":/Kovrel/Images/Public/Tree/CameraPlaying.svg";
const char kDeviceGroup[] = ":/Kovrel/Images/Public/Tree/DeviceGroup.png";
const char kCameraGroup[] = ":/Kovrel/Images/Public/Tree/CameraGroup.png";

// Owns the model under test together with a QAbstractItemModelTester that watches it. The model
// exists only after build(), so the helpers below must not be called earlier.
class FCDeviceGroupModelTest : public ::testing::Test {
protected:
    // Creates a new model with the given options. By default rows have check boxes and cameras
    // appear as child rows.
    void build(bool checkable = true, bool showCamera = true) {
        FCDeviceGroupModelNodeParam param;
        param.bCheckable = checkable;
        param.bShowCamera = showCamera;
        // The tester refers to the current model, so it goes before the next line replaces that
        // model.
        tester.reset();
        model = std::make_unique<CFCDeviceGroupModel>(param);
        // In Warning mode a broken model contract is logged and does not fail the test; only the
        // EXPECT and ASSERT lines decide the result.
        tester = std::make_unique<Tester>(model.get(), Tester::FailureReportingMode::Warning);
    }
    QModelIndex row(int r) const { return model->index(r, 0); }
    // Collects the group IDs in row order, so one comparison covers content, order and row count.
    // std::string keeps failed comparisons readable.
    Texts groupIDs() const {
        Texts ids;
        for (int r = 0; r < model->rowCount(); ++r) {
            ids.push_back(row(r).data(PCGroupIDRole).toString().toStdString());
        }
        return ids;
    }
    // Reads the child rows of group r in order, using the display role. A group without cameras
    // gives an empty list.
    Texts cameraNames(int r) const {
        Texts names;
        for (int c = 0; c < model->rowCount(row(r)); ++c) {
            names.push_back(model->index(c, 0, row(r)).data().toString().toStdString());
        }
        return names;
    }

    std::unique_ptr<CFCDeviceGroupModel> model;
    // Declared after the model so that it is destroyed before it.
    std::unique_ptr<Tester> tester;
};

TEST_F(FCDeviceGroupModelTest, HeaderIsSetUpAndInitNodeParamAddsAColumn) {
    build();
    EXPECT_EQ(model->columnCount(), 1);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole), QVariant(0));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, HeaderCheckableRole), QVariant(true));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, MaxCheckCountRole), QVariant(100u));
    // The constructor has already set up one column, so a further call adds to the header instead
    // of resetting it: the count goes from 1 to 2.
    model->initNodeParam(FCDeviceGroupModelNodeParam());
    EXPECT_EQ(model->columnCount(), 2);
}

TEST_F(FCDeviceGroupModelTest, GroupAndCameraRowsCarryTheirRoles) {
    build();
    tag_FCGroupInfo entrance = group("g1", "Floor1", "dev", "Entrance",
                                     {camera(3, "c3", "Door cam"), camera(5, "c5", "Hall", false)});
    model->insertGroupItem(entrance);
    // With an empty device name the display text is the group name alone, "Floor2", with no
    // leading underscore. With one it is device name, underscore, group name, as in
    // "Entrance_Floor1".
    tag_FCGroupInfo custom = group("g2", "Floor2", "dev", "");
    custom.bCameraGroup = true;
    model->insertGroupItem(custom);

    ASSERT_EQ(model->rowCount(), 2);
    const QModelIndex g1 = row(0);
    EXPECT_EQ(g1.data().toString(), "Entrance_Floor1");
    EXPECT_EQ(row(1).data().toString(), "Floor2");
    EXPECT_EQ(g1.data(PCRowLevelRole), QVariant(0));
    EXPECT_EQ(g1.data(PCDeviceGUIDRole).toString(), "dev");
    EXPECT_EQ(g1.data(PCGroupNameRole).toString(), "Floor1");
    EXPECT_EQ(g1.data(PCGroupFlagRole), QVariant(false));
    EXPECT_EQ(g1.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(showsImage(g1.data(Qt::DecorationRole), kDeviceGroup));
    EXPECT_TRUE(showsImage(row(1).data(Qt::DecorationRole), kCameraGroup));

    EXPECT_EQ(cameraNames(0), (Texts{"Door cam", "Hall"}));
    // Child row 1 is the second camera passed in. Its channel number is 5, so row position and
    // channel number are unrelated.
    const QModelIndex hall = model->index(1, 0, g1);
    EXPECT_EQ(hall.data(PCRowLevelRole), QVariant(1));
    EXPECT_EQ(hall.data(PCGroupIDRole).toString(), "g1");
    EXPECT_EQ(hall.data(PCDeviceGUIDRole).toString(), "dev");
    EXPECT_EQ(hall.data(PCChannelNoRole), QVariant(5));
    EXPECT_EQ(hall.data(PCCameraIDRole).toString(), "c5");
    EXPECT_EQ(hall.data(PCCameraNameRole).toString(), "Hall");
    EXPECT_TRUE(showsImage(hall.data(Qt::DecorationRole), kCameraOffline));
    EXPECT_TRUE(showsImage(model->index(0, 0, g1).data(Qt::DecorationRole), kCamera));

    // The result is a partial group: ID, group name and device GUID are filled in, while the
    // device name "Entrance" and the two cameras given at insertion do not come back.
    const tag_FCGroupInfo found = model->findGroupByIndex(g1);
    EXPECT_EQ(found.strGroupID, "g1");
    EXPECT_EQ(found.strGroupName, "Floor1");
    EXPECT_EQ(found.strDeviceGUID, "dev");
    EXPECT_EQ(found.iIndex, -1);
    EXPECT_TRUE(found.strDeviceName.isEmpty());
    EXPECT_TRUE(found.vecChannels.empty());
    // A camera row names its group, but carries no group name.
    EXPECT_EQ(model->findGroupByIndex(hall).strGroupID, "g1");
    EXPECT_TRUE(model->findGroupByIndex(hall).strGroupName.isEmpty());
    EXPECT_TRUE(model->findGroupByIndex(QModelIndex()).strGroupID.isEmpty());
}

TEST_F(FCDeviceGroupModelTest, WithoutCamerasOrCheckBoxes) {
    build(false, false);
    // The group is given a camera, yet no child row appears because bShowCamera is false. With
    // bCheckable false the check state is an invalid QVariant, not Unchecked, and all three
    // getters return nothing.
    model->insertGroupItem(group("g1", "Floor1", "dev", "Entrance", {camera(3, "c3", "Cam")}));
    EXPECT_EQ(model->rowCount(row(0)), 0);
    EXPECT_FALSE(row(0).data(Qt::CheckStateRole).isValid());
    std::vector<tag_FCGroupInfo> groups;
    std::vector<std::string> ids;
    std::vector<QString> names;
    model->getCheckedGroups(groups);
    model->getCheckedGroupIDs(ids);
    model->getCheckedGroupNames(names);
    EXPECT_TRUE(groups.empty() && ids.empty() && names.empty());
}

TEST_F(FCDeviceGroupModelTest, UpdateKeepsKnownGroupsInPlaceAndAppendsNewOnes) {
    build();
    model->insertGroupItem(group("g1", "Floor1", "dev", "Entrance", {camera(3, "c3", "Old")}));
    model->insertGroupItem(group("g2", "Floor2", "dev", "Entrance"));
    // Both the group and its camera are checked before the update, to show that the group row
    // survives with its state while its camera rows are replaced.
    model->changeIndexCheckState(row(0), true);
    model->changeIndexCheckState(model->index(0, 0, row(0)), true);

    tag_FCGroupListInfo update;
    // The entry for g1 changes every field but the ID, which is what matches it to the existing
    // row. g2 is left out of the list and still keeps its place, so an update never removes a
    // group here.
    update.vecGroups = {group("g1", "Lobby", "other", "Gate",
                              {camera(1, "c1", "New", false), camera(2, "c2", "Newer")}),
                        group("g3", "Floor3", "dev", "Entrance")};
    model->updateGroupItem(update);

    EXPECT_EQ(groupIDs(), (Texts{"g1", "g2", "g3"}));
    EXPECT_EQ(row(0).data().toString(), "Gate_Lobby");
    EXPECT_EQ(row(0).data(PCGroupNameRole).toString(), "Lobby");
    EXPECT_EQ(row(0).data(Qt::CheckStateRole).toInt(), Qt::Checked);  // kept
    EXPECT_EQ(row(0).data(PCDeviceGUIDRole).toString(), "dev");       // kept
    EXPECT_EQ(cameraNames(0), (Texts{"New", "Newer"}));
    // Looked up after the update because the old camera row is gone. The new row starts unchecked.
    const QModelIndex fresh = model->index(0, 0, row(0));
    EXPECT_EQ(fresh.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(showsImage(fresh.data(Qt::DecorationRole), kCameraOffline));
}

TEST_F(FCDeviceGroupModelTest, DeletingGroupsTakesTheFirstRowOfEachIdentifier) {
    build();
    model->insertGroupItem(group("g1", "A", "dev", ""));
    model->insertGroupItem(group("g2", "B", "dev", ""));
    // Inserting does not merge by ID, so g1 now has two rows, named A and C.
    model->insertGroupItem(group("g1", "C", "dev", ""));
    QSignalSpy removed(model.get(), &CFCDeviceGroupModel::signalGroupRemoved);
    // "g1" removes only row 0 (A) and leaves C. "G2" differs from "g2" in case and matches
    // nothing, as does "missing", so a single signal is sent.
    model->delectGroupItem({"g1", "G2", "missing"});
    EXPECT_EQ(groupIDs(), (Texts{"g2", "g1"}));
    EXPECT_EQ(row(1).data(PCGroupNameRole).toString(), "C");
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][0].toString(), "g1");
}

TEST_F(FCDeviceGroupModelTest, RemovingADeviceTakesAllItsRows) {
    build();
    model->insertGroupItem(group("g1", "A", "dev", ""));
    model->insertGroupItem(group("g2", "B", "dev", ""));
    model->insertGroupItem(group("g3", "C", "other", ""));
    // The rows of "dev" are both adjacent (g1, g2) and separated by another device (g4 after g3),
    // so a scan that skips a row after a removal, or stops at the first gap, would fail here.
    model->insertGroupItem(group("g4", "D", "dev", ""));
    QSignalSpy groups(model.get(), &CFCDeviceGroupModel::signalGroupRemoved);
    QSignalSpy devices(model.get(), &CFCDeviceGroupModel::signalDevRemoved);
    model->removeDeviceFromList("dev");
    EXPECT_EQ(groupIDs(), (Texts{"g3"}));
    ASSERT_EQ(groups.count(), 3);
    EXPECT_EQ(groups[0][0].toString(), "g1");
    EXPECT_EQ(groups[1][0].toString(), "g2");
    EXPECT_EQ(groups[2][0].toString(), "g4");
    // The device signal is sent once per removed row, not once per device, so receivers must cope
    // with repeats.
    ASSERT_EQ(devices.count(), 3);
    EXPECT_EQ(devices[2][0].toString(), "dev");
}

TEST_F(FCDeviceGroupModelTest, CheckedGroupsCountPartlyCheckedAndSkipCameras) {
    build();
    model->insertGroupItem(group("g1", "A", "dev", "", {camera(1, "c1", "Cam")}));
    model->insertGroupItem(group("g2", "B", "dev", ""));
    model->insertGroupItem(group("g3", "C", "dev", ""));
    // g1 is partly checked, g2 unchecked and g3 checked. The getters take every state but
    // Unchecked, giving g1 and g3 in row order; the checked camera adds no entry of its own.
    model->setData(row(0), Qt::PartiallyChecked, Qt::CheckStateRole);
    model->changeIndexCheckState(row(2), true);
    model->changeIndexCheckState(model->index(0, 0, row(0)), true);

    std::vector<tag_FCGroupInfo> groups(4);  // cleared first
    model->getCheckedGroups(groups);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].strGroupID, "g1");
    EXPECT_EQ(groups[1].strGroupID, "g3");
    std::vector<std::string> ids;
    model->getCheckedGroupIDs(ids);
    EXPECT_EQ(ids, (Texts{"g1", "g3"}));
    std::vector<QString> names;
    model->getCheckedGroupNames(names);
    EXPECT_EQ(names, (std::vector<QString>{"A", "C"}));

    // Setting the limit also unchecks the group rows, even though two checked groups are below the
    // limit of 5. Camera rows keep their state.
    model->setMaxCheckCount(5);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, MaxCheckCountRole), QVariant(5));
    for (int r = 0; r < 3; ++r) EXPECT_EQ(row(r).data(Qt::CheckStateRole).toInt(), 0);
    EXPECT_EQ(model->index(0, 0, row(0)).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(FCDeviceGroupModelTest, SelectionMarksOnlyEverClearCameraRows) {
    build();
    model->insertGroupItem(group("g1", "A", "dev", "", {camera(1, "c1", "Cam")}));
    const QModelIndex cam = model->index(0, 0, row(0));
    model->setData(cam, true, PCSelectedRole);
    // Makes g1 the selected group. The camera's mark stays set, which the update below relies on.
    model->setGroupIsSelected(row(0), true);
    EXPECT_EQ(cam.data(PCSelectedRole), QVariant(true));
    // A group list that brings a new group gives up the selection marks of the selected one.
    tag_FCGroupListInfo update;
    update.vecGroups = {group("g2", "B", "dev", "")};
    model->updateGroupItem(update);
    EXPECT_EQ(cam.data(PCSelectedRole), QVariant(false));

    model->setData(cam, true, PCSelectedRole);
    // A camera index is accepted too, and clears the mark on that row.
    model->setGroupIsSelected(cam, false);
    EXPECT_EQ(cam.data(PCSelectedRole), QVariant(false));
    model->setData(cam, true, PCSelectedRole);
    model->setGroupAllCancel();
    EXPECT_EQ(cam.data(PCSelectedRole), QVariant(false));
}

TEST_F(FCDeviceGroupModelTest, OfflineDeviceChangesTheCamerasOfItsFirstGroupOnly) {
    build();
    model->insertGroupItem(group("g1", "A", "dev", "", {camera(1, "c1", "Cam")}));
    // A second group of the same device, also with an online camera, shows that the change stops
    // after the first matching group.
    model->insertGroupItem(group("g2", "B", "dev", "", {camera(2, "c2", "Cam")}));
    model->offLineDeice("dev");
    const char offline[] = ":/Corvane/Tree/Images/Public/Control/Tree/CameraOffline.png";
    EXPECT_TRUE(showsImage(model->index(0, 0, row(0)).data(Qt::DecorationRole), offline));
    EXPECT_TRUE(showsImage(model->index(0, 0, row(1)).data(Qt::DecorationRole), kCamera));
}

TEST_F(FCDeviceGroupModelTest, CameraIconsFollowTheLogicTreesElement) {
    // The logic tree is built from this layer, so the cameras are added first. Each ID is used
    // again as a camera ID in the model, which is how rows and elements are paired.
    KovrelTest::CFakeLogicalLayer layer;
    PeopleCountingTest::addCamera(layer, "cam-on", "On", "10.0.0.1", 8000, 1);
    PeopleCountingTest::addCamera(layer, "cam-off", "Off", "10.0.0.1", 8000, 2, false);
    PeopleCountingTest::addCamera(layer, "cam-dim", "Dim", "10.0.0.1", 8000, 3, true, false);
    auto logic = PeopleCountingTest::logicTree(layer);

    build();
    // All three cameras enter the model as online, so an offline icon seen later must come from
    // the logic tree's element.
    model->insertGroupItem(group(
        "g1", "A", "dev", "",
        {camera(1, "cam-on", "On"), camera(2, "cam-off", "Off"), camera(3, "cam-dim", "Dim")}));
    model->insertGroupItem(group("g2", "B", "dev", "", {camera(1, "cam-on", "On")}));
    const auto iconOf = [&](int r, int c) {
        return model->index(c, 0, row(r)).data(Qt::DecorationRole);
    };
    const auto logicIndex = [&](const char* guid) {
        return logic->GetElementIndexByElementID(guid);
    };
    // Stops the test if the lookup fails, since an invalid index changes no icon and would blur
    // the cases below.
    ASSERT_TRUE(logicIndex("cam-on").isValid());

    model->updateItemIcon(logicIndex("cam-on"), true, "cam-on");  // no logic tree yet
    EXPECT_TRUE(showsImage(iconOf(0, 0), kCamera));

    model->setGroupChannelMode(logic.get());
    model->updateItemIcon(logicIndex("cam-on"), true, "cam-on");
    EXPECT_TRUE(showsImage(iconOf(0, 0), kCameraPlaying));
    // The same camera is listed in both groups, and one call updates both rows.
    EXPECT_TRUE(showsImage(iconOf(1, 0), kCameraPlaying));
    model->updateItemIcon(logicIndex("cam-on"), false, "cam-on");
    EXPECT_TRUE(showsImage(iconOf(0, 0), kCamera));

    // The playing flag is true, but an offline element takes precedence over it.
    model->updateItemIcon(logicIndex("cam-off"), true, "cam-off");
    EXPECT_TRUE(showsImage(iconOf(0, 1), kCameraOffline));

    model->updateItemIcon(logicIndex("cam-dim"), true, "cam-dim");  // online, but property 6
    EXPECT_TRUE(showsImage(iconOf(0, 2), kCameraOffline));

    model->updateItemIcon(QModelIndex(), true, "cam-on");  // nothing to read
    EXPECT_TRUE(showsImage(iconOf(0, 0), kCamera));
    // The element decides the icon; the GUID only picks the rows.
    model->updateItemIcon(logicIndex("cam-on"), true, "cam-off");
    // Row 1 holds cam-off and showed the offline icon until now. The element passed is cam-on,
    // which is online, so with the flag true the row turns to playing.
    EXPECT_TRUE(showsImage(iconOf(0, 1), kCameraPlaying));
}

}  // namespace
