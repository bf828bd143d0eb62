#include <gtest/gtest.h>

#include <Kovrel/DeviceModel/ItemDataRole.h>

namespace {

using namespace Kovrel;

// Views, filters and stored layouts compare these as plain numbers; a slip in one value would
// silently make a row unfindable.
TEST(ItemDataRole, ValuesAreTheAbsoluteOnesReadersCompare) {
    const struct {
        int role;
        int value;
    } cases[] = {
        {CheckedRole, 360},
        {NodeTypeRole, 657},
        {OwnerGUIDRole, 668},
        {DeviceGUIDRole, 706},
        {DeviceStatusIconRole, 358},
        {DeviceNameRole, 707},
        {StatusColorRole, 719},
        {DeviceRowMarkRole, 721},
        {Property8Role, 729},
        {Property31Role, 734},
        {UpgradeInfo4Role, 743},
        {UpgradeDetailRole, 745},
        {UpgradeMarkRole, 748},
        {RefreshTextRole, 760},
        {ApplicationIconRole, 763},
        {ApplicationTextRole, 764},
        {Property28Role, 767},
        {ChannelGUIDRole, 765},
        {StreamMediaServerGUIDRole, 766},
        {TaskGUIDRole, 770},
        {AnalyzeChannelGUIDRole, 773},
        {AlarmInputNoRole, 781},
        {AlarmOutputGUIDRole, 783},
        {CardReaderNoRole, 786},
        {DoorGUIDRole, 787},
        {LaneControllerNoRole, 791},
        {ZoneGUIDRole, 792},
        {RadarNoRole, 796},
        {AudioInputGUIDRole, 1008},
        {BroadcastNoRole, 1011},
        {PCDeviceGUIDRole, 1257},
        {PCRowLevelRole, 1258},
        {PCGroupIDRole, 1261},
        {PCChannelNoRole, 1264},
        {PCGroupFlagRole, 1267},
        {MaxCheckCountRole, 365},
        {HeaderCheckableRole, 386},
    };
    for (const auto& c : cases) EXPECT_EQ(c.role, c.value);
    EXPECT_EQ(DeviceRow, 14);
    EXPECT_EQ(ChannelRow, 19);
    EXPECT_EQ(DeviceAnalyzeChannelRow, 27);
}

}  // namespace
