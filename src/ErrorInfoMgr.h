#pragma once

#include <Fundra/Singleton.h>

#include <QObject>
#include <QString>

#include "KovrelExport.h"

namespace Kovrel {
class CErrorInfoMgr;
}  // namespace Kovrel

// One instance per process: instantiated and exported by the library, so the host and the
// library reach the same one. Declared before the class takes it as base.
extern template class KOVREL_EXPORT Fundra::CSingleton<Kovrel::CErrorInfoMgr>;

namespace Kovrel {

// Turns an error, a module number and a code, into the text the user sees: the module's message
// translated, the module's name and the code. Stateless, so any thread may use it; the last error
// read by GetErrorInfo and GetErrorInfoForOffLine is the calling thread's.
class KOVREL_EXPORT CErrorInfoMgr : public QObject, public Fundra::CSingleton<CErrorInfoMgr> {
    Q_OBJECT
    friend class Fundra::CSingleton<CErrorInfoMgr>;

public:
    ~CErrorInfoMgr() override;

    // The message with the label "ErrorCode", the module's name and the code.
    QString GetErrorInfo();
    QString GetErrorInfoByCode(int module, int code);
    // The message with the module's name and the code, without the label.
    QString GetErrorInfoForOffLine();
    QString GetErrorInfoForOffLineByCode(int module, int code);
    // The message followed by the module's name and the code in parentheses.
    QString GetErrorMessageByCode(int module, int code);
    QString GetErrorMessageNoCodeByCode(int module, int code);
    // The calling thread's last error.
    void GetErrorCode(int& module, int& code);
    // The data-aggregation gateway's text alone.
    QString GetQuelmErrorInfoByCode(int code);

private:
    explicit CErrorInfoMgr(QObject* parent = nullptr);

    QString GetCodeMessage(int module, int code);
    QString GetModuleMessage(int module, int code);

    // One per message table.
    QString GetCommonErrorInfo(int code);
    QString GetFrameworkSErrorInfo(int code);
    QString GetFrameworkCErrorInfo(int code);
    QString GetVideoSErrorInfo(int code);
    QString GetVideoCErrorInfo(int code);
    QString GetLogSErrorInfo(int code);
    QString GetLogCErrorInfo(int code);
    QString GetDatastatisticsSErrorInfo(int code);
    QString GetAlarmSErrorInfo(int code);
    QString GetAlarmCErrorInfo(int code);
    QString getDeviceManagementSErrorInfo(int code);
    QString GetAttendanceSErrorInfo(int code);
    QString GetAttendanceCErrorInfo(int code);
    QString GetPersonnelSErrorInfo(int code);
    QString GetPersonnelCErrorInfo(int code);
    QString GetAccessControllerSErrorInfo(int code);
    QString GetIRSErrorInfo(int code);
    QString GetConsumerSErrorInfo(int code);
    QString GetVuvoNetSDKErrorInfo(int code);
    QString GetVuvoNetUtilsErrorInfo(int code);
    QString GetStateErrorInfo(int code);
    QString GetSDKCommonErrorInfo(int code);
    QString GetUpgradeStateInfo(int code);
    QString GetSDKRTSPErrorInfo(int code);
    QString GetDorixErrorInfo(int code);
    QString GetTembraDCMErrorInfo(int code);
    QString GetFilmorErrorInfo(int code);
    QString GetSMSErrorInfo(int code);
    QString GetPlaybackErrorInfo(int code);
    QString GetLocalStorage(int code);
    QString GetCordelErrorInfo(int code);
    QString GetQuelmErrorInfoEx(int code);
    QString GetVeskaErrorInfo(int code);
    QString GetPeloraOpenSdkErrorInfo(int code);
    QString GetPeloraOpenApiErrorInfo(int code);
    QString GetPeloraOpenSdkNewError(int code);
    QString GetLPCErrorInfo(int code);
    QString GetTranzoErrorInfo(int code);
    QString GetTivoraInfo(int code);
    QString GetOskelLinkErrorInfo(int code);
    QString GetStroviaErrorInfo(int code);
    QString GetCURLErrorInfo(int code);
};

}  // namespace Kovrel
