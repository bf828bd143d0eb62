#include <Kovrel/ErrorInfoMgr.h>

#include <Fundra/Error.h>

#include <Kovrel/ErrorInfo/ErrorInfoSources.h>
#include <Kovrel/ErrorInfo/ErrorTables.h>
#include <Kovrel/ErrorInfo/ErrorText.h>

template class Fundra::CSingleton<Kovrel::CErrorInfoMgr>;

namespace Kovrel {

namespace {

// The last error keeps unsigned numbers; the tables and callers speak signed ones.
void LastError(int& module, int& code) {
    const Fundra::Error::ErrorCode error = Fundra::Error::GetLastError();
    module = static_cast<int>(error.module);
    code = static_cast<int>(error.code);
}

}  // namespace

CErrorInfoMgr::CErrorInfoMgr(QObject* parent) : QObject(parent) {}

CErrorInfoMgr::~CErrorInfoMgr() = default;

QString CErrorInfoMgr::GetErrorInfo() {
    int module = 0;
    int code = 0;
    LastError(module, code);
    return GetErrorInfoByCode(module, code);
}

QString CErrorInfoMgr::GetErrorInfoByCode(int module, int code) {
    return ErrorInfo::OnLineText(module, code, GetModuleMessage(module, code));
}

QString CErrorInfoMgr::GetErrorInfoForOffLine() {
    int module = 0;
    int code = 0;
    LastError(module, code);
    return GetErrorInfoForOffLineByCode(module, code);
}

QString CErrorInfoMgr::GetErrorInfoForOffLineByCode(int module, int code) {
    return ErrorInfo::OffLineText(module, code, GetModuleMessage(module, code));
}

QString CErrorInfoMgr::GetErrorMessageByCode(int module, int code) {
    return ErrorInfo::MessageWithCode(module, code, GetModuleMessage(module, code));
}

QString CErrorInfoMgr::GetErrorMessageNoCodeByCode(int module, int code) {
    return GetCodeMessage(module, code);
}

void CErrorInfoMgr::GetErrorCode(int& module, int& code) {
    LastError(module, code);
}

QString CErrorInfoMgr::GetQuelmErrorInfoByCode(int code) {
    return GetQuelmErrorInfoEx(code);
}

QString CErrorInfoMgr::GetCodeMessage(int module, int code) {
    return ErrorInfo::CodeMessage(module, code);
}

// Asked on every call, so a new customisation or brand shows at once; libraries have fixed names
// and leave the customisation alone.
QString CErrorInfoMgr::GetModuleMessage(int module, int /*code*/) {
    if (!ErrorInfo::IsProcessModule(module)) {
        return ErrorInfo::ModuleName(module, QVariant(), 0);
    }
    return ErrorInfo::ModuleName(module, ErrorInfo::CustomApplicationName(),
                                 ErrorInfo::BrandFlag());
}

QString CErrorInfoMgr::GetCommonErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kCommonTable, code);
}
QString CErrorInfoMgr::GetFrameworkSErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kFrameworkSTable, code);
}
QString CErrorInfoMgr::GetFrameworkCErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kFrameworkCTable, code);
}
QString CErrorInfoMgr::GetVideoSErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kVideoSTable, code);
}
QString CErrorInfoMgr::GetVideoCErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kVideoCTable, code);
}
QString CErrorInfoMgr::GetLogSErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kLogSTable, code);
}
QString CErrorInfoMgr::GetLogCErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kLogCTable, code);
}
QString CErrorInfoMgr::GetDatastatisticsSErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kDatastatisticsSTable, code);
}
QString CErrorInfoMgr::GetAlarmSErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kAlarmSTable, code);
}
QString CErrorInfoMgr::GetAlarmCErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kAlarmCTable, code);
}
QString CErrorInfoMgr::getDeviceManagementSErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kDeviceManagementSTable, code);
}
QString CErrorInfoMgr::GetAttendanceSErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kAttendanceSTable, code);
}
QString CErrorInfoMgr::GetAttendanceCErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kAttendanceCTable, code);
}
QString CErrorInfoMgr::GetPersonnelSErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kPersonnelSTable, code);
}
QString CErrorInfoMgr::GetPersonnelCErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kPersonnelCTable, code);
}
QString CErrorInfoMgr::GetAccessControllerSErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kAccessControllerSTable, code);
}
QString CErrorInfoMgr::GetIRSErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kIRSTable, code);
}
QString CErrorInfoMgr::GetConsumerSErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kConsumerSTable, code);
}
QString CErrorInfoMgr::GetVuvoNetSDKErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kVuvoNetSDKTable, code);
}
QString CErrorInfoMgr::GetVuvoNetUtilsErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kVuvoNetUtilsTable, code);
}
QString CErrorInfoMgr::GetStateErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kStateTable, code);
}
QString CErrorInfoMgr::GetSDKCommonErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kSDKCommonTable, code);
}
QString CErrorInfoMgr::GetUpgradeStateInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kUpgradeStateTable, code);
}
QString CErrorInfoMgr::GetSDKRTSPErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kSDKRTSPTable, code);
}
QString CErrorInfoMgr::GetDorixErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kDorixTable, code);
}
QString CErrorInfoMgr::GetTembraDCMErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kTembraDCMTable, code);
}
QString CErrorInfoMgr::GetFilmorErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kFilmorTable, code);
}
QString CErrorInfoMgr::GetSMSErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kSMSTable, code);
}
QString CErrorInfoMgr::GetPlaybackErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kPlaybackTable, code);
}
QString CErrorInfoMgr::GetLocalStorage(int code) {
    return ErrorInfo::TableText(ErrorInfo::kLocalStorageTable, code);
}
QString CErrorInfoMgr::GetCordelErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kCordelTable, code);
}
QString CErrorInfoMgr::GetQuelmErrorInfoEx(int code) {
    return ErrorInfo::TableText(ErrorInfo::kQuelmExTable, code);
}
QString CErrorInfoMgr::GetVeskaErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kVeskaTable, code);
}
QString CErrorInfoMgr::GetPeloraOpenSdkErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kPeloraOpenSdkTable, code);
}
QString CErrorInfoMgr::GetPeloraOpenApiErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kPeloraOpenApiTable, code);
}
QString CErrorInfoMgr::GetPeloraOpenSdkNewError(int code) {
    return ErrorInfo::TableText(ErrorInfo::kPeloraOpenSdkNewTable, code);
}
QString CErrorInfoMgr::GetLPCErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kLPCTable, code);
}
QString CErrorInfoMgr::GetTranzoErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kTranzoTable, code);
}
QString CErrorInfoMgr::GetTivoraInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kTivoraTable, code);
}
QString CErrorInfoMgr::GetOskelLinkErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kOskelLinkTable, code);
}
QString CErrorInfoMgr::GetStroviaErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kStroviaTable, code);
}
QString CErrorInfoMgr::GetCURLErrorInfo(int code) {
    return ErrorInfo::TableText(ErrorInfo::kCURLTable, code);
}

}  // namespace Kovrel
