#include <Kovrel/Managers/PermissionTables.h>

#include <algorithm>
#include <iterator>

namespace Kovrel {

namespace {

// One row per line, flags in the order flag1 flag2 flag3 resourceScoped.
// clang-format off
#define ROW(module, id, name, f1, f2, f3, scoped) {name, id, module, f1, f2, f3, scoped}

constexpr PermissionResourceItem kModule1[] = {
    ROW(1, 1, "SendEmail", 1, 1, 1, 0),
    ROW(1, 2, "SyncDeviceTime", 1, 1, 1, 1),
    ROW(1, 3, "Group Management", 0, 1, 1, 0),
    ROW(1, 4, "CloseSoftware", 1, 1, 1, 0),
    ROW(1, 5, "LocalParamCfg", 0, 1, 1, 0),
    ROW(1, 6, "ImportAndExportCfgFile", 0, 1, 1, 0),
    ROW(1, 7, "User Management", 0, 1, 1, 0),
    ROW(1, 8, "CameraCfg", 1, 1, 1, 1),
};
constexpr PermissionResourceItem kModule2[] = {
    ROW(2, 1, "preview", 1, 1, 1, 1),
    ROW(2, 2, "PTZCtrl", 1, 1, 1, 1),
    ROW(2, 3, "Snapshot", 1, 1, 1, 1),
    ROW(2, 4, "Record", 1, 1, 1, 1),
    ROW(2, 5, "RemotePlayback", 1, 1, 1, 1),
    ROW(2, 6, "PreviewRecordOpenSound", 1, 1, 1, 1),
    ROW(2, 7, "RemoteDownload", 1, 1, 1, 1),
    ROW(2, 8, "PlaybackRecord", 1, 1, 1, 1),
    ROW(2, 9, "VoiceTalk", 1, 1, 1, 1),
    ROW(2, 10, "PlaybackPrivacy", 1, 1, 1, 1),
    ROW(2, 11, "LocalSnapshotFileBackup", 1, 1, 1, 1),
    ROW(2, 12, "LocalRecordFileBackup", 1, 1, 1, 1),
    ROW(2, 13, "RecordPlan", 0, 1, 1, 0),
    ROW(2, 14, "CustomSplitConfig", 0, 1, 1, 0),
    ROW(2, 16, "AlarmoutputControl", 0, 1, 1, 1),
    ROW(2, 18, "Broadcast", 1, 1, 1, 1),
};
constexpr PermissionResourceItem kModule3[] = {
    ROW(3, 0, "Operator all log", 0, 0, 1, 0),
};
constexpr PermissionResourceItem kModule4[] = {
    ROW(4, 1, "Emap Config", 0, 1, 1, 0),
};
constexpr PermissionResourceItem kModule5[] = {
    ROW(5, 101, "Alarm Host Operator", 1, 1, 1, 0),
    ROW(5, 102, "Event Management Operator", 1, 1, 1, 0),
};
constexpr PermissionResourceItem kModule6[] = {
    ROW(6, 0, "DeviceParamCfg", 1, 1, 1, 1),
    ROW(6, 1, "DeviceManagement", 0, 1, 1, 0),
    ROW(6, 2, "SMSManagement", 0, 1, 1, 0),
    ROW(6, 17, "WiperControl", 0, 1, 1, 0),
};
constexpr PermissionResourceItem kModule7[] = {
    ROW(7, 0, "PersonnelManagement", 1, 1, 1, 0),
};
constexpr PermissionResourceItem kModule8[] = {
    ROW(8, 0, "Attendance Management", 1, 1, 1, 0),
};
constexpr PermissionResourceItem kModule9[] = {
    ROW(9, 0, "PlanTemplate", 1, 1, 1, 0),
    ROW(9, 1, "AccessGroup", 1, 1, 1, 0),
    ROW(9, 2, "AccessParams", 1, 1, 1, 0),
    ROW(9, 3, "EventCardLink", 1, 1, 1, 0),
    ROW(9, 4, "Intercom", 1, 1, 1, 0),
    ROW(9, 5, "DoorDoControl", 1, 1, 1, 0),
    ROW(9, 6, "Visitor Management", 1, 1, 1, 0),
};
constexpr PermissionResourceItem kModule12[] = {
    ROW(12, 0, "ConsumerGroupManager", 1, 1, 1, 0),
    ROW(12, 1, "ConsumerPlanConfig", 1, 1, 1, 0),
    ROW(12, 2, "ImportConsumptionRecord", 1, 1, 1, 0),
};
constexpr PermissionResourceItem kModule13[] = {
    ROW(13, 0, "DataStatistics", 1, 1, 1, 0),
    ROW(13, 1, "DataRetrieval", 1, 1, 1, 0),
};

// clang-format on

#undef ROW

struct ModuleTable {
    int moduleType;
    const PermissionResourceItem* begin;
    const PermissionResourceItem* end;
};

#define TABLE(module, rows) \
    { module, std::begin(rows), std::end(rows) }

// Modules 10 and 11 guard nothing of their own.
constexpr ModuleTable kTables[] = {
    TABLE(1, kModule1), TABLE(2, kModule2),   TABLE(3, kModule3),   TABLE(4, kModule4),
    TABLE(5, kModule5), TABLE(6, kModule6),   TABLE(7, kModule7),   TABLE(8, kModule8),
    TABLE(9, kModule9), TABLE(12, kModule12), TABLE(13, kModule13),
};

#undef TABLE

// Each table keyed by id in increasing order, each row of its own module: the lookup below
// relies on both.
constexpr bool TablesAreOrdered() {
    for (const ModuleTable& table : kTables) {
        for (const PermissionResourceItem* row = table.begin; row != table.end; ++row) {
            if (row->moduleType != table.moduleType) return false;
            if (row + 1 != table.end && row->id >= (row + 1)->id) return false;
        }
    }
    return true;
}
static_assert(TablesAreOrdered(), "permission tables keyed by id, one module each");

}  // namespace

const PermissionResourceItem* FindPermissionResource(int moduleType, int resourceId) {
    for (const ModuleTable& table : kTables) {
        if (table.moduleType != moduleType) continue;
        const PermissionResourceItem* row = std::lower_bound(
            table.begin, table.end, resourceId,
            [](const PermissionResourceItem& item, int id) { return item.id < id; });
        return row != table.end && row->id == resourceId ? row : nullptr;
    }
    return nullptr;
}

uint32_t PermissionCode(const PermissionResourceItem& item, uint32_t extra) {
    uint32_t code = (item.resourceScoped ? 2048u : 0u) + (item.flag3 ? 1024u : 0u) +
                    (item.flag2 ? 512u : 0u) + (item.flag1 ? 256u : 0u);
    code = (code | static_cast<uint32_t>(item.moduleType)) << 8;
    code = (code | static_cast<uint32_t>(item.id)) << 11;
    return code | extra | 1024u;
}

std::string PermissionText(const PermissionResourceItem& item, uint32_t extra,
                           const std::string& resourceGUID) {
    const std::string code = std::to_string(PermissionCode(item, extra));
    if (item.resourceScoped && !resourceGUID.empty()) return resourceGUID + "," + code;
    return code;
}

}  // namespace Kovrel
