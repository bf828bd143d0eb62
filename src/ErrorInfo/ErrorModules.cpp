// The modules that report errors: their names and the table that turns their codes into text.

#include <algorithm>
#include <iterator>

#include <Kovrel/ErrorInfo/ErrorTables.h>

namespace Kovrel {
namespace ErrorInfo {

namespace {

constexpr ModuleKind Process = ModuleKind::Process;
constexpr ModuleKind Library = ModuleKind::Library;

// clang-format off
constexpr ModuleEntry kModuleRows[] = {
    {1, Process, ".Framework.S.exe", &kFrameworkSTable},
    {2, Process, ".Framework.C.exe", &kFrameworkCTable},
    {3, Process, ".Video.S.exe", &kVideoSTable},
    {4, Process, ".Video.C.exe", &kVideoCTable},
    {5, Process, ".Log.S.exe", &kLogSTable},
    {6, Process, ".Log.C.exe", &kLogCTable},
    {7, Process, ".Alarm.S.exe", nullptr},
    {8, Process, ".Alarm.C.exe", nullptr},
    {13, Process, ".DataStatistics.S.exe", &kDatastatisticsSTable},
    {15, Process, ".AlarmCenter.S.exe", &kAlarmSTable},
    {16, Process, ".AlarmCenter.C.exe", &kAlarmCTable},
    {17, Process, ".DeviceManagement.S.exe", &kDeviceManagementSTable},
    {18, Process, ".DeviceManagement.C.exe", nullptr},
    {19, Process, ".Attendance.S.exe", &kAttendanceSTable},
    {20, Process, ".Attendance.C.exe", &kAttendanceCTable},
    {21, Process, ".PersonalManagement.S.exe", &kPersonnelSTable},
    {22, Process, ".PersonalManagement.C.exe", &kPersonnelCTable},
    {23, Process, ".AccessController.S.exe", &kAccessControllerSTable},
    {26, Process, ".IRS.C.exe", &kIRSTable},
    {35, Process, ".Consumption.S.exe", &kConsumerSTable},
    {50, Library, "VuvoNetSDK.dll", &kVuvoNetSDKTable},
    {51, Library, "Filmor.dll", &kFilmorTable},
    {52, Library, "SMS", &kSMSTable},
    {53, Library, "SQLite", nullptr},
    {54, Library, "Spoolan.dll", &kPlaybackTable},
    {55, Library, "KLT.dll", nullptr},
    {56, Library, "Datrix.dll", nullptr},
    {57, Library, "LocalStorage", &kLocalStorageTable},
    {58, Library, "VuvoTalvoCMS.dll", &kVuvoNetSDKTable},
    {59, Library, "Cordel.dll", &kCordelTable},
    {60, Library, "Quelm.dll", &kQuelmExTable},
    {61, Library, "Veska.dll", &kVeskaTable},
    {62, Library, "OpenSDK", &kPeloraOpenSdkTable},
    {63, Library, "OpenAPI", &kPeloraOpenApiTable},
    {64, Library, "VuvoNetUtils.dll", &kVuvoNetUtilsTable},
    {65, Library, "OpenSDK StringError", &kPeloraOpenSdkNewTable},
    {66, Library, "Casvel.dll", nullptr},
    {67, Library, "", &kLPCTable},
    {68, Library, "Dorix", &kDorixTable},
    {69, Library, "Tranzo.dll", &kTranzoTable},
    {71, Library, "", &kStateTable},
    {72, Library, "VuvoNetSDK.dll Common", &kSDKCommonTable},
    {73, Library, "VuvoNetSDK.dll Upgrade", &kUpgradeStateTable},
    {74, Library, "Tivora.dll", &kTivoraTable},
    {76, Library, "OskelLinkApp", &kOskelLinkTable},
    {77, Library, "Strovia.dll", &kStroviaTable},
    {78, Library, "RTSP", &kSDKRTSPTable},
    {79, Library, "", &kTembraDCMTable},
    {80, Library, "", &kVuvoNetSDKTable},
    {81, Library, "libcurl.dll", &kCURLTable},
    {6900, Library, "", &kAttendanceCTable},
    {6901, Library, "", &kAttendanceCTable},
};
// clang-format on

constexpr bool SortedModules() {
    for (std::size_t i = 1; i < std::size(kModuleRows); ++i) {
        if (kModuleRows[i - 1].module >= kModuleRows[i].module) {
            return false;
        }
    }
    return true;
}
static_assert(SortedModules());

}  // namespace

const ModuleEntry* FindModule(int32_t module) {
    const ModuleEntry* end = std::end(kModuleRows);
    const ModuleEntry* found = std::lower_bound(
        std::begin(kModuleRows), end, module,
        [](const ModuleEntry& entry, int32_t wanted) { return entry.module < wanted; });
    return found != end && found->module == module ? found : nullptr;
}

}  // namespace ErrorInfo
}  // namespace Kovrel
