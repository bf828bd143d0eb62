#pragma once

// The error-message tables, one per operation of the error-info manager, and the list of
// modules that selects them.

#include <Kovrel/ErrorInfo/MessageTable.h>

namespace Kovrel {
namespace ErrorInfo {

// The client suite's processes, and the common table.
extern const MessageTable kCommonTable;
extern const MessageTable kFrameworkSTable;
extern const MessageTable kFrameworkCTable;
extern const MessageTable kVideoSTable;
extern const MessageTable kVideoCTable;
extern const MessageTable kLogSTable;
extern const MessageTable kLogCTable;
extern const MessageTable kDatastatisticsSTable;
extern const MessageTable kAlarmSTable;
extern const MessageTable kAlarmCTable;
extern const MessageTable kDeviceManagementSTable;
extern const MessageTable kAttendanceSTable;
extern const MessageTable kAttendanceCTable;
extern const MessageTable kPersonnelSTable;
extern const MessageTable kPersonnelCTable;
extern const MessageTable kAccessControllerSTable;
extern const MessageTable kIRSTable;
extern const MessageTable kConsumerSTable;

// The device network SDK family.
extern const MessageTable kVuvoNetSDKTable;
extern const MessageTable kVuvoNetUtilsTable;
extern const MessageTable kStateTable;
extern const MessageTable kSDKCommonTable;
extern const MessageTable kUpgradeStateTable;
extern const MessageTable kSDKRTSPTable;

// The devices' HTTP API and the IoT access protocol.
extern const MessageTable kDorixTable;
extern const MessageTable kTembraDCMTable;

// The other libraries and services.
extern const MessageTable kFilmorTable;
extern const MessageTable kSMSTable;
extern const MessageTable kPlaybackTable;
extern const MessageTable kLocalStorageTable;
extern const MessageTable kCordelTable;
extern const MessageTable kQuelmExTable;
extern const MessageTable kVeskaTable;
extern const MessageTable kPeloraOpenSdkTable;
extern const MessageTable kPeloraOpenApiTable;
extern const MessageTable kPeloraOpenSdkNewTable;
extern const MessageTable kLPCTable;
extern const MessageTable kTranzoTable;
extern const MessageTable kTivoraTable;
extern const MessageTable kOskelLinkTable;
extern const MessageTable kStroviaTable;
extern const MessageTable kCURLTable;

// A client process is named after the application (customisation or brand) plus its suffix; a
// library has a fixed name, which may be empty.
enum class ModuleKind : uint8_t { Process, Library };

struct ModuleEntry {
    int32_t module;
    ModuleKind kind;
    const char* name;           // the process suffix, or the library's whole name
    const MessageTable* table;  // null: the module's messages are empty
};

// The module's entry, or null for a module that is not in the list.
const ModuleEntry* FindModule(int32_t module);

}  // namespace ErrorInfo
}  // namespace Kovrel
