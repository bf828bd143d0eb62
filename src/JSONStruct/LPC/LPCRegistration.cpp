#include <Kovrel/JSONStruct/AccessGroup/SubDevice.h>
#include <Kovrel/JSONStruct/LPC/ComponentMessages.h>
#include <Kovrel/JSONStruct/LPC/ControlMessages.h>
#include <Kovrel/JSONStruct/LPC/DeviceInfoMessages.h>
#include <Kovrel/JSONStruct/LPC/DownloadProgressMessages.h>
#include <Kovrel/JSONStruct/LPC/FrameMessages.h>
#include <Kovrel/JSONStruct/LPC/GroupStatusMessages.h>
#include <Kovrel/JSONStruct/LPC/ImportGroupMessages.h>
#include <Kovrel/JSONStruct/LPC/LPCJSONStructFactory.h>
#include <Kovrel/JSONStruct/LPC/OskelConnectMessages.h>
#include <Kovrel/JSONStruct/LPC/RefreshResourceMessages.h>
#include <Kovrel/JSONStruct/LPC/ShadeFrameMessages.h>
#include <Kovrel/JSONStruct/LPC/SystemConfigMessages.h>
#include <Kovrel/JSONStruct/LPC/UserSettingMessages.h>

namespace protocol {

namespace {

using F = LPCJSONStructFactory;

// The requests and responses of the local-procedure-call records, in the registration table's
// order. Three methods are registered in lower case although their records' names begin with a
// capital: "syncTime", "joystickKeyboardCtrl", "joystickKeyboard3DPtzCtrl".
const LPCRegistration kLPCRows[] = {
    {"loadComponents", F::Request, &F::CreateRecord<LoadComponentsRequestData>},
    {"loadComponents", F::Response, &F::CreateRecord<LoadComponentsResponseData>},
    {"getWndHandle", F::Request, &F::CreateRecord<GetWndHandleRequestData>},
    {"getWndHandle", F::Response, &F::CreateRecord<GetWndHandleResponseData>},
    {"getPermCode", F::Request, &F::CreateRecord<PermissionCodeRequestData>},
    {"getPermCode", F::Response, &F::CreateRecord<PermissionCodeResponseData>},
    {"componentClosed", F::Response, &F::CreateRecord<ComponentClosedResponseData>},
    {"importGroup", F::Request, &F::CreateRecord<ImportGroupRequestData>},
    {"importGroup", F::Response, &F::CreateRecord<ImportGroupResponseData>},
    {"systemConfigPageChanged", F::Request, &F::CreateRecord<SystemConfigPageChangedRequestData>},
    {"systemConfigPageChanged", F::Response, &F::CreateRecord<SystemConfigPageChangedResponseData>},
    {"systemConfigPageSave", F::Request, &F::CreateRecord<SystemConfigPageSaveRequestData>},
    {"systemConfigPageSave", F::Response, &F::CreateRecord<SystemConfigPageSaveResponseData>},
    {"getResourceOverview", F::Response, &F::CreateRecord<GetResourceOverviewResponseData>},
    {"showWnd", F::Request, &F::CreateRecord<ShowWndRequestData>},
    {"ShowTipWidget", F::Request, &F::CreateRecord<ShowTIPWndRequestData>},
    {"getDeviceInfo", F::Request, &F::CreateRecord<GetDeviceInfoRequestData>},
    {"getDeviceInfo", F::Response, &F::CreateRecord<GetDeviceInfoResponseData>},
    {"showDownloadProgress", F::Request, &F::CreateRecord<ShowDownloadProgressRequestData>},
    {"operateDownload", F::Request, &F::CreateRecord<OperateDownloadRequestData>},
    {"syncTime", F::Request, &F::CreateRecord<SyncTimeRequestData>},
    {"joystickKeyboardCtrl", F::Request, &F::CreateRecord<JoystickKeyboardCtrlRequestData>},
    {"joystickKeyboard3DPtzCtrl", F::Request,
     &F::CreateRecord<JoystickKeyboard3DPtzCtrlRequestData>},
    {"componentStateNotify", F::Request, &F::CreateRecord<ComponentStateNotifyRequestData>},
    {"showShadeFrame", F::Request, &F::CreateRecord<ShowShadeFrameRequestData>},
    {"CloseOpenTab", F::Request, &F::CreateRecord<CloseOpenTabData>},
    {"hideShadeFrame", F::Request, &F::CreateRecord<HideShadeFrameRequestData>},
    {"exportConfigurationFiles", F::Request, &F::CreateRecord<ExportConfigurationFilesRequestData>},
    {"importConfigurationFiles", F::Request, &F::CreateRecord<ImportConfigurationFilesRequestData>},
    {"refreshResourceName", F::Request, &F::CreateRecord<RefreshResourceNameRequestData>},
    {"refreshResourceName", F::Response, &F::CreateRecord<RefreshResourceNameResponseData>},
    {"getAuxiliaryScreenApp", F::Request, &F::CreateRecord<GetAuxiliaryScreenAppRequestData>},
    {"getAuxiliaryScreenApp", F::Response, &F::CreateRecord<GetAuxiliaryScreenAppResponseData>},
    {"appTabRemoved", F::Request, &F::CreateRecord<AppTabRemovedRequestData>},
    {"unloadAllComponents", F::Request, &F::CreateRecord<UnloadAllComponentsRequestData>},
    {"unloadComponents", F::Response, &F::CreateRecord<UnloadComponentsResponseData>},
    {"switchUserStopWorking", F::Request, &F::CreateRecord<SwitchUserStopWorkingRequestData>},
    {"switchUserUpdateFrame", F::Request, &F::CreateRecord<SwitchUserUpdateFrameRequestData>},
    {"jumpWnd", F::Request, &F::CreateRecord<JumpWndRequestData>},
    {"accessGroupStatusDownload", F::Request,
     &F::CreateRecord<AccessGroupStatusDownloadRequestData>},
    {"consumpGroupStatusDownload", F::Request,
     &F::CreateRecord<ConsumpGroupStatusDownloadRequestData>},
    {"changeLanguageType", F::Request, &F::CreateRecord<ChangeLanguageTypeRequestData>},
    {"checkPassword", F::Request, &F::CreateRecord<CheckPasswordRequestData>},
    {"calendartype", F::Request, &F::CreateRecord<CalendarTypeRequestData>},
    {"tabSwitch", F::Request, &F::CreateRecord<TabSwitchRequestData>},
    {"purePwdVerifyAutoGen", F::Request, &F::CreateRecord<PurePwdVerifyAutoGenRequestData>},
    {"enableGdpr", F::Request, &F::CreateRecord<GDPRRequestData>},
    {"enableExportPersonInfor", F::Request, &F::CreateRecord<EnableExportPersonInforRequestData>},
    {"openOskelConnectWeb", F::Request, &F::CreateRecord<OpenOskelConnectWebData>},
    {"getOskelConnectWebState", F::Request, &F::CreateRecord<GetOskelConnectWebRequestState>},
    {"getOskelConnectWebState", F::Response, &F::CreateRecord<GetOskelConnectWebResponseState>},
    {"initByQuorixAppKey", F::Request, &F::CreateRecord<InitSDKByCorvaneData>},
    {"initByOskelLinkAppKey", F::Request, &F::CreateRecord<InitSDKByOskelLinkData>},
    {"accessGroupStatusChanged", F::Request, &F::CreateRecord<AccessGroupStatusChangedRequestData>},
};

// The one access-group record of the table: a request, with no response registered.
const LPCRegistration kAccessGroupRows[] = {
    {"cardReadMode", F::Request, &F::CreateRecord<CardReadMode>},
};

}  // namespace

void RegisterLPCRecords(LPCJSONStructFactory& factory) {
    factory.Register(kLPCRows);
}

void RegisterAccessGroupRecords(LPCJSONStructFactory& factory) {
    factory.Register(kAccessGroupRows);
}

}  // namespace protocol
