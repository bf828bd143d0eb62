// The message factory and its registration table.

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <typeinfo>
#include <vector>

#include "JSONStruct/AccessGroup/SubDevice.h"
#include "JSONStruct/LPC/ComponentMessages.h"
#include "JSONStruct/LPC/ControlMessages.h"
#include "JSONStruct/LPC/DeviceInfoMessages.h"
#include "JSONStruct/LPC/DownloadProgressMessages.h"
#include "JSONStruct/LPC/FrameMessages.h"
#include "JSONStruct/LPC/GroupStatusMessages.h"
#include "JSONStruct/LPC/ImportGroupMessages.h"
#include "JSONStruct/LPC/LPCEnvelope.h"
#include "JSONStruct/LPC/LPCJSONStructFactory.h"
#include "JSONStruct/LPC/OskelConnectMessages.h"
#include "JSONStruct/LPC/RefreshResourceMessages.h"
#include "JSONStruct/LPC/ShadeFrameMessages.h"
#include "JSONStruct/LPC/SystemConfigMessages.h"
#include "JSONStruct/LPC/UserSettingMessages.h"
#include "JSONStruct/Record.h"

using namespace protocol;

namespace {

LPCJSONStructFactory& factory() {
    return Fundra::CSingleton<LPCJSONStructFactory>::Instance();
}

struct Row {
    const char* method;
    int32_t direction;
    int family;            // the message family whose records the row names
    const char* typeName;  // the record type
    // Whether a record is of exactly that type; null while its family is not built.
    bool (*isType)(const IJSONStruct&);
};

template <class T>
bool isExactly(const IJSONStruct& record) {
    return typeid(record) == typeid(T);
}

constexpr Row row(const char* method, int32_t direction, int family, const char* typeName,
                  bool (*isType)(const IJSONStruct&)) {
    return Row{method, direction, family, typeName, isType};
}

#define ROW(method, direction, Type) row(method, direction, 2, "protocol::" #Type, &isExactly<Type>)
#define LATER(method, direction, family, typeName) row(method, direction, family, typeName, nullptr)

// Every key of the registration table, in its order: the requests and responses, then the
// notifications. A family that is built turns its LATER rows into ROW rows.
const Row kTable[] = {
    ROW("loadComponents", 0, LoadComponentsRequestData),
    ROW("loadComponents", 1, LoadComponentsResponseData),
    ROW("getWndHandle", 0, GetWndHandleRequestData),
    ROW("getWndHandle", 1, GetWndHandleResponseData),
    ROW("getPermCode", 0, PermissionCodeRequestData),
    ROW("getPermCode", 1, PermissionCodeResponseData),
    ROW("componentClosed", 1, ComponentClosedResponseData),
    ROW("importGroup", 0, ImportGroupRequestData),
    ROW("importGroup", 1, ImportGroupResponseData),
    ROW("systemConfigPageChanged", 0, SystemConfigPageChangedRequestData),
    ROW("systemConfigPageChanged", 1, SystemConfigPageChangedResponseData),
    ROW("systemConfigPageSave", 0, SystemConfigPageSaveRequestData),
    ROW("systemConfigPageSave", 1, SystemConfigPageSaveResponseData),
    ROW("getResourceOverview", 1, GetResourceOverviewResponseData),
    ROW("showWnd", 0, ShowWndRequestData),
    ROW("ShowTipWidget", 0, ShowTIPWndRequestData),
    ROW("getDeviceInfo", 0, GetDeviceInfoRequestData),
    ROW("getDeviceInfo", 1, GetDeviceInfoResponseData),
    ROW("showDownloadProgress", 0, ShowDownloadProgressRequestData),
    ROW("operateDownload", 0, OperateDownloadRequestData),
    ROW("syncTime", 0, SyncTimeRequestData),
    ROW("joystickKeyboardCtrl", 0, JoystickKeyboardCtrlRequestData),
    ROW("joystickKeyboard3DPtzCtrl", 0, JoystickKeyboard3DPtzCtrlRequestData),
    ROW("componentStateNotify", 0, ComponentStateNotifyRequestData),
    ROW("showShadeFrame", 0, ShowShadeFrameRequestData),
    ROW("CloseOpenTab", 0, CloseOpenTabData),
    ROW("hideShadeFrame", 0, HideShadeFrameRequestData),
    ROW("exportConfigurationFiles", 0, ExportConfigurationFilesRequestData),
    ROW("importConfigurationFiles", 0, ImportConfigurationFilesRequestData),
    ROW("refreshResourceName", 0, RefreshResourceNameRequestData),
    ROW("refreshResourceName", 1, RefreshResourceNameResponseData),
    ROW("getAuxiliaryScreenApp", 0, GetAuxiliaryScreenAppRequestData),
    ROW("getAuxiliaryScreenApp", 1, GetAuxiliaryScreenAppResponseData),
    ROW("appTabRemoved", 0, AppTabRemovedRequestData),
    ROW("unloadAllComponents", 0, UnloadAllComponentsRequestData),
    ROW("unloadComponents", 1, UnloadComponentsResponseData),
    LATER("frameWindStatusNotify", 0, 17, "protocol::FrameWindStatusNotifyRequestData"),
    ROW("switchUserStopWorking", 0, SwitchUserStopWorkingRequestData),
    ROW("switchUserUpdateFrame", 0, SwitchUserUpdateFrameRequestData),
    ROW("jumpWnd", 0, JumpWndRequestData),
    ROW("accessGroupStatusDownload", 0, AccessGroupStatusDownloadRequestData),
    ROW("consumpGroupStatusDownload", 0, ConsumpGroupStatusDownloadRequestData),
    ROW("changeLanguageType", 0, ChangeLanguageTypeRequestData),
    ROW("checkPassword", 0, CheckPasswordRequestData),
    ROW("calendartype", 0, CalendarTypeRequestData),
    ROW("cardReadMode", 0, CardReadMode),
    ROW("tabSwitch", 0, TabSwitchRequestData),
    ROW("purePwdVerifyAutoGen", 0, PurePwdVerifyAutoGenRequestData),
    ROW("enableGdpr", 0, GDPRRequestData),
    LATER("purePwdVerifyLPCNotice", 0, 16, "protocol::PurePwdVerifyLPCNoticeRequestData"),
    ROW("enableExportPersonInfor", 0, EnableExportPersonInforRequestData),
    ROW("openOskelConnectWeb", 0, OpenOskelConnectWebData),
    ROW("getOskelConnectWebState", 0, GetOskelConnectWebRequestState),
    ROW("getOskelConnectWebState", 1, GetOskelConnectWebResponseState),
    ROW("initByQuorixAppKey", 0, InitSDKByCorvaneData),
    ROW("initByOskelLinkAppKey", 0, InitSDKByOskelLinkData),
    ROW("accessGroupStatusChanged", 0, AccessGroupStatusChangedRequestData),
    LATER("deviceGuard", 0, 17, "protocol::DeviceGuardRequestData"),
    LATER("deviceGuard", 1, 17, "protocol::DeviceGuardResponseData"),
    LATER("getGuardDevices", 1, 17, "protocol::GetGuardDevicesResponseData"),
    LATER("cameraCapture", 0, 17, "protocol::CameraCaptureRequestData"),
    LATER("cameraCapture", 1, 17, "protocol::CameraCaptureResponseData"),
    LATER("alarmMessage", 0, 17, "protocol::AlarmMessageRequestData"),
    LATER("alarmPicture", 0, 17, "protocol::AlarmPictureRequestData"),
    LATER("alarmEventSDKPass", 0, 17, "protocol::AlarmEventSDKPassRequestData"),
    LATER("alarmEventSDKPass", 1, 17, "protocol::AlarmEventSDKPassResponseData"),
    LATER("videoParamChanged", 0, 17, "protocol::AlarmEventSDKPassRequestData"),
    LATER("videoParamChanged", 1, 17, "protocol::AlarmEventSDKPassRequestData"),
    LATER("startframework", 0, 17, "protocol::StartframeworkRequestData"),
    LATER("stopVideoVoiceTalk", 0, 17, "protocol::AlarmEventSDKPassRequestData"),
    LATER("groupAdded", 2, 15, "protocol::GroupAddedNotifyData"),
    LATER("groupRemoved", 2, 15, "protocol::GroupRemovedNotifyData"),
    LATER("groupNameChanged", 2, 15, "protocol::GroupNameChangedNotifyData"),
    LATER("groupOrderChanged", 2, 15, "protocol::GroupOrderChangedNotifyData"),
    LATER("elementNameChanged", 2, 15, "protocol::ElementNameChangedNotifyData"),
    LATER("elementAdded", 2, 15, "protocol::ElementAddedNotifyData"),
    LATER("elementRemoved", 2, 15, "protocol::ElementRemovedNotifyData"),
    LATER("elementOrderChanged", 2, 15, "protocol::ElementOrderChangedNotifyData"),
    LATER("elementOnlineChanged", 2, 15, "protocol::ElementOnlineChangedNotifyData"),
    LATER("elementStorageServerChanged", 2, 15, "protocol::ElementStorageServerChangedNotifyData"),
    LATER("elementBatteryChanged", 2, 15, "protocol::ElementBatteryChangedNotifyData"),
    LATER("elementCapChanged", 2, 15, "protocol::ElementCapChangedNotifyData"),
    LATER("elementEnableChanged", 2, 15, "protocol::ElementEnableChangedNotifyData"),
    LATER("elementExtInfoChanged", 2, 15, "protocol::ElementExtInfoChangedNotifyData"),
    LATER("elementSmartRuleChanged", 2, 15, "protocol::ElementSmartRuleChangedNotifyData"),
    LATER("allElementSmartRuleChanged", 2, 15, "protocol::AllElementSmartRuleChangedNotifyData"),
    LATER("elementResourceNoChanged", 2, 15, "protocol::ElementResourceNoChangedNotifyData"),
    LATER("elementResourceIDChanged", 2, 15, "protocol::ElementResourceIDChangedNotifyData"),
    LATER("NetworkPerformance", 2, 15, "protocol::NetworkPerformanceNotifyData"),
    LATER("deviceToGroupFailed", 2, 15, "protocol::DeviceToGroupFailedNotifyData"),
    LATER("SynchronizationOperation", 2, 15, "protocol::SynchronizationOperationNotifyData"),
    LATER("AutoBackupNoEnoughSpace", 2, 15, "protocol::AutoBackupNoEnoughSpaceNotifyData"),
    LATER("UpdateUserInfo", 2, 15, "protocol::UpdateUserInfoNotifyData"),
    LATER("cloudP2PRegion", 2, 15, "protocol::CloudP2PRegionNotifyData"),
    LATER("elementFWAdded", 2, 15, "protocol::ElementFWAddedNotifyData"),
    LATER("elementFWRemoved", 2, 15, "protocol::ElementFWRemovedNotifyData"),
    LATER("elementBatchEnableChanged", 2, 15, "protocol::ElementBatchEnableChangedNotifyData"),
    LATER("elementBatchOnlineChanged", 2, 15, "protocol::ElementBatchOnlineChangedNotifyData"),
    LATER("elementBatchRemoved", 2, 15, "protocol::ElementBatchRemovedNotifyData"),
    LATER("mediaGroupAdded", 2, 15, "protocol::MediaGroupAddedNotifyData"),
    LATER("mediaGroupRemoved", 2, 15, "protocol::MediaGroupRemovedNotifyData"),
    LATER("mediaGroupNameChanged", 2, 15, "protocol::MediaGroupNameChangedNotifyData"),
    LATER("mediaElementNameChanged", 2, 15, "protocol::MediaElementNameChangedNotifyData"),
    LATER("mediaElementAdded", 2, 15, "protocol::MediaElementAddedNotifyData"),
    LATER("mediaElementRemoved", 2, 15, "protocol::MediaElementRemovedNotifyData"),
    LATER("templateState", 2, 15, "protocol::TemplateStateNotifyData"),
    LATER("deviceAdded", 2, 15, "protocol::DeviceAddedNotifyData"),
    LATER("deviceRemoved", 2, 15, "protocol::DeviceRemovedNotifyData"),
    LATER("deviceModified", 2, 15, "protocol::DeviceModifiedNotifyData"),
    LATER("deviceLogin", 2, 15, "protocol::DeviceLoginNotifyData"),
    LATER("deviceLoginFailed", 2, 15, "protocol::DeviceLoginFailedNotifyData"),
    LATER("deviceLogout", 2, 15, "protocol::DeviceLogoutNotifyData"),
    LATER("deviceAudioCompliance", 2, 15, "protocol::DeviceAudioComplianceNotifyData"),
    LATER("deviceStreamKeyChange", 2, 15, "protocol::DeviceStreamKeyChangeNotifyData"),
    LATER("elementRefresh", 2, 15, "protocol::ElementRefreshNotifyData"),
    LATER("elementRefreshFailed", 2, 15, "protocol::ElementRefreshFailedNotifyData"),
    LATER("resourceFWAdded", 2, 15, "protocol::ResourceFWAddedNotifyData"),
    LATER("resourceFWRemoved", 2, 15, "protocol::ResourceFWRemovedNotifyData"),
    LATER("channelAdded", 2, 15, "protocol::ChannelAddedNotifyData"),
    LATER("channelRemoved", 2, 15, "protocol::ChannelRemovedNotifyData"),
    LATER("channelNameChanged", 2, 15, "protocol::ChannelNameChangedNotifyData"),
    LATER("channelOnlineState", 2, 15, "protocol::ChannelOnlineStateNotifyData"),
    LATER("channelStorageServer", 2, 15, "protocol::ChannelStorageServerNotifyData"),
    LATER("channelBatteryChanged", 2, 15, "protocol::ChannelBatteryNotifyData"),
    LATER("channelCapChanged", 2, 15, "protocol::ChannelCapNotifyData"),
    LATER("channelEnableState", 2, 15, "protocol::ChannelEnableStateNotifyData"),
    LATER("channelNoChanged", 2, 15, "protocol::ChannelNoChangedNotifyData"),
    LATER("taskAdded", 2, 15, "protocol::TaskAddedNotifyData"),
    LATER("taskRemoved", 2, 15, "protocol::TaskRemovedNotifyData"),
    LATER("taskNameChanged", 2, 15, "protocol::TaskNameChangedNotifyData"),
    LATER("taskIDChanged", 2, 15, "protocol::TaskIDChangedNotifyData"),
    LATER("taskStateChanged", 2, 15, "protocol::TaskStateChangedNotifyData"),
    LATER("analyzeChannelAdded", 2, 15, "protocol::AnalyzeChannelAddedNotifyData"),
    LATER("analyzeChannelRemoved", 2, 15, "protocol::AnalyzeChannelRemovedNotifyData"),
    LATER("ruleAdded", 2, 15, "protocol::RuleAddedNotifyData"),
    LATER("ruleRemoved", 2, 15, "protocol::RuleRemovedNotifyData"),
    LATER("ruleIDChanged", 2, 15, "protocol::RuleIDChangedNotifyData"),
    LATER("ruleNameChanged", 2, 15, "protocol::RuleNameChangedNotifyData"),
    LATER("ruleEventTypeChanged", 2, 15, "protocol::RuleEventTypeChangedNotifyData"),
    LATER("alarmInputAdded", 2, 15, "protocol::AlarmInputAddedNotifyData"),
    LATER("alarmInputRemoved", 2, 15, "protocol::AlarmInputRemovedNotifyData"),
    LATER("alarmInputOnlineState", 2, 15, "protocol::AlarmInputOnlineStateNotifyData"),
    LATER("alarmInputNameChanged", 2, 15, "protocol::AlarmInputNameChangedNotifyData"),
    LATER("alarmInputNoChanged", 2, 15, "protocol::AlarmInputNoChangedNotifyData"),
    LATER("alarmOutputAdded", 2, 15, "protocol::AlarmOutputAddedNotifyData"),
    LATER("alarmOutputRemoved", 2, 15, "protocol::AlarmOutputRemovedNotifyData"),
    LATER("alarmOutputOnlineState", 2, 15, "protocol::AlarmOutputOnlineStateNotifyData"),
    LATER("alarmOutputNameChanged", 2, 15, "protocol::AlarmOutputNameChangedNotifyData"),
    LATER("doorAdded", 2, 15, "protocol::DoorAddedNotifyData"),
    LATER("doorRemoved", 2, 15, "protocol::DoorRemovedNotifyData"),
    LATER("doorOnlineState", 2, 15, "protocol::DoorOnlineStateNotifyData"),
    LATER("doorNameChanged", 2, 15, "protocol::DoorNameChangedNotifyData"),
    LATER("cardReaderAdded", 2, 15, "protocol::CardReaderAddedNotifyData"),
    LATER("cardReaderRemoved", 2, 15, "protocol::CardReaderRemovedNotifyData"),
    LATER("cardReaderOnlineState", 2, 15, "protocol::CardReaderOnlineStateNotifyData"),
    LATER("cardReaderNameChanged", 2, 15, "protocol::CardReaderNameChangedNotifyData"),
    LATER("laneControllerAdded", 2, 15, "protocol::LaneControllerAddedNotifyData"),
    LATER("laneControllerRemoved", 2, 15, "protocol::LaneControllerRemovedNotifyData"),
    LATER("laneControllerOnlineState", 2, 15, "protocol::LaneControllerOnlineStateNotifyData"),
    LATER("relayAdded", 2, 15, "protocol::RelayAddedNotifyData"),
    LATER("relayRemoved", 2, 15, "protocol::RelayRemovedNotifyData"),
    LATER("relayOnlineState", 2, 15, "protocol::RelayOnlineStateNotifyData"),
    LATER("partitionAdded", 2, 15, "protocol::PartitionAddedNotifyData"),
    LATER("partitionRemoved", 2, 15, "protocol::PartitionRemovedNotifyData"),
    LATER("partitionOnlineState", 2, 15, "protocol::PartitionOnlineStateNotifyData"),
    LATER("partitionNameChanged", 2, 15, "protocol::PartitionNameChangedNotifyData"),
    LATER("zoneAdded", 2, 15, "protocol::ZoneAddedNotifyData"),
    LATER("zoneRemoved", 2, 15, "protocol::ZoneRemovedNotifyData"),
    LATER("zoneOnlineState", 2, 15, "protocol::ZoneOnlineStateNotifyData"),
    LATER("zoneNameChanged", 2, 15, "protocol::ZoneNameChangedNotifyData"),
    LATER("smsAdded", 2, 15, "protocol::SmsAddedNotifyData"),
    LATER("smsRemoved", 2, 15, "protocol::SmsRemovedNotifyData"),
    LATER("smsModified", 2, 15, "protocol::SmsModifiedNotifyData"),
    LATER("videoIntercomNotify", 2, 15, "protocol::VideoIntercomNotifyData"),
    LATER("CloudP2PLogin", 2, 15, "protocol::CloudP2PLoginNotifyData"),
    LATER("CloudP2PLogout", 2, 15, "protocol::CloudP2PLogoutNotifyData"),
    LATER("OskelConnectLogin", 2, 15, "protocol::OskelConnectLoginNotifyData"),
    LATER("OskelConnectLogout", 2, 15, "protocol::OskelConnectLogoutNotifyData"),
    LATER("deviceModeChanged", 2, 15, "protocol::DeviceModeChangedNotifyData"),
    LATER("deviceUpgradeState", 2, 15, "protocol::DeviceUpgradeStateNotifyData"),
    LATER("detectResult", 2, 15, "protocol::DetectResultNotifyData"),
    LATER("diskState", 2, 15, "protocol::DiskStateNotifyData"),
    LATER("deviceUpgradeResult", 2, 15, "protocol::DeviceUpgradeResultNotifyData"),
    LATER("SynchronousDeviceEvent", 2, 15, "protocol::SynchronousDeviceEventNotifyData"),
    LATER("purePwdVerifyEnableDevice", 2, 15, "protocol::PurePwdVerifyEnableDeviceNotifyData"),
    LATER("appDownloadNotify", 2, 15, "protocol::AppDownloadNotifyData"),
    LATER("deviceLoginAbnormalInfo", 2, 15, "protocol::DeviceLoginAbnormalInfoNotifyData"),
    LATER("radarRemoved", 2, 15, "protocol::RadarRemovedNotifyData"),
    LATER("radarOnlineState", 2, 15, "protocol::RadarOnlineStateNotifyData"),
    LATER("radarAdded", 2, 15, "protocol::RadarAddedNotifyData"),
    LATER("radarNameChanged", 2, 15, "protocol::RadarNameChangedNotifyData"),
    LATER("deviceAuthenticating", 2, 15, "protocol::DeviceAuthenticatingNotifyData"),
    LATER("terminalScreenshotFinished", 2, 15, "protocol::TerminalScreenshotFinishedNotifyData"),
    LATER("audioInputAdded", 2, 15, "protocol::AudioInputAddedNotifyData"),
    LATER("audioInputRemoved", 2, 15, "protocol::AudioInputRemovedNotifyData"),
    LATER("audioInputOnlineState", 2, 15, "protocol::AudioInputOnlineStateNotifyData"),
    LATER("audioInputNameChanged", 2, 15, "protocol::AudioInputNameChangedNotifyData"),
    LATER("broadcastAdded", 2, 15, "protocol::BroadcastAddedNotifyData"),
    LATER("broadcastRemoved", 2, 15, "protocol::BroadcastRemovedNotifyData"),
    LATER("broadcastOnlineState", 2, 15, "protocol::BroadcastOnlineStateNotifyData"),
    LATER("broadcastNameChanged", 2, 15, "protocol::BroadcastNameChangedNotifyData"),
    LATER("runningStatus", 2, 15, "protocol::RunningStatusNotifyData"),
    LATER("detectorStatus", 2, 15, "protocol::DetectorStatusNotifyData"),
    LATER("resourceBatchEnableState", 2, 15, "protocol::ResourceBatchEnableStateNotifyData"),
    LATER("resourceBatchOnlineState", 2, 15, "protocol::ResourceBatchOnlineStateNotifyData"),
    LATER("resourceBatchRemoved", 2, 15, "protocol::ResourceBatchRemovedNotifyData"),
    LATER("brenikModelChange", 2, 15, "protocol::BrenikModelChangeNotifyData"),
    LATER("organizationAdded", 2, 16, "protocol::personnelcommon::OrganizationAddedNotifyData"),
    LATER("organizationModified", 2, 16,
          "protocol::personnelcommon::OrganizationModifiedNotifyData"),
    LATER("organizationRemoved", 2, 16, "protocol::personnelcommon::OrganizationRemovedNotifyData"),
    LATER("personnelAdded", 2, 16, "protocol::personnelcommon::PersonnelAddedNotifyData"),
    LATER("personnelSnModified", 2, 16, "protocol::personnelcommon::PersonnelSnModifiedNotifyData"),
    LATER("personnelRemoved", 2, 16, "protocol::personnelcommon::PersonnelRemovedNotifyData"),
    LATER("personnelNameModified", 2, 16,
          "protocol::personnelcommon::PersonnelNameModifiedNotifyData"),
    LATER("accessControlModified", 2, 16,
          "protocol::personnelcommon::AccessControlModifiedNotifyData"),
    LATER("cardAdded", 2, 16, "protocol::personnelcommon::CardAddedNotifyData"),
    LATER("cardModified", 2, 16, "protocol::personnelcommon::CardModifiedNotifyData"),
    LATER("cardRemoved", 2, 16, "protocol::personnelcommon::CardRemovedNotifyData"),
    LATER("fingerAdded", 2, 16, "protocol::personnelcommon::FingerAddedNotifyData"),
    LATER("fingerModified", 2, 16, "protocol::personnelcommon::FingerModifiedNotifyData"),
    LATER("fingerRemoved", 2, 16, "protocol::personnelcommon::FingerRemovedNotifyData"),
    LATER("faceModified", 2, 16, "protocol::personnelcommon::FaceModifiedNotifyData"),
    LATER("faceRemoved", 2, 16, "protocol::personnelcommon::FaceRemovedNotifyData"),
    LATER("faceAdded", 2, 16, "protocol::personnelcommon::FaceAddedNotifyData"),
    LATER("irisAdded", 2, 16, "protocol::personnelcommon::IrisAddedNotifyData"),
    LATER("irisModified", 2, 16, "protocol::personnelcommon::IrisModifiedNotifyData"),
    LATER("irisRemoved", 2, 16, "protocol::personnelcommon::IrisRemovedNotifyData"),
    LATER("residentModified", 2, 16, "protocol::personnelcommon::ResidentModifiedNotifyData"),
    LATER("AdditionModified", 2, 16, "protocol::personnelcommon::AdditionModifiedNotifyData"),
    LATER("privateDataModified", 2, 16, "protocol::personnelcommon::PrivateDataModifiedNotifyData"),
    LATER("parentModified", 2, 16, "protocol::personnelcommon::ParentModifiedNotifyData"),
    LATER("personnelValidityModified", 2, 16,
          "protocol::personnelcommon::PersonnelValidityModifiedNotifyData"),
    LATER("cardLoss", 2, 16, "protocol::personnelcommon::CardLossNotifyData"),
    LATER("cardRegain", 2, 16, "protocol::personnelcommon::CardRegainNotifyData"),
    LATER("BeginImportCSV", 2, 16, "protocol::personnelcommon::BeginImportCSVNotifyData"),
    LATER("EndImportCSV", 2, 16, "protocol::personnelcommon::EndImportCSVNotifyData"),
    LATER("batchDelete", 2, 16, "protocol::personnelcommon::BatchDeleteNotifyData"),
    LATER("batchImport", 2, 16, "protocol::personnelcommon::BatchImportNotifyData"),
    LATER("cardBindingChanged", 2, 16, "protocol::personnelcommon::CardBindingChangedNotifyData"),
    LATER("personnelGenderModified", 2, 16,
          "protocol::personnelcommon::PersonnelGenderModifiedNotifyData"),
    LATER("purePwdVerifyNotice", 2, 16, "protocol::personnelcommon::PurePwdVerifyNoticeNotifyData"),
    LATER("personnelDataChanged", 2, 16,
          "protocol::personnelcommon::PersonnelDataChangedNotifyData"),
    LATER("moneyChanged", 2, 16, "protocol::personnelcommon::MoneyChangedNotifyData"),
    LATER("moneyOperation", 2, 16, "protocol::personnelcommon::MoneyOperationNotifyData"),
    LATER("AccessGroupScheduleChanged", 2, 16, "protocol::AccessGroupScheduleChangedNotifyData"),
    LATER("AccessGroupScheduleRemoved", 2, 16, "protocol::AccessGroupScheduleRemovedNotifyData"),
    LATER("AccessGroupObjectRemoved", 2, 16, "protocol::AccessGroupObjectRemovedNotifyData"),
    LATER("AccessGroupObjectChanged", 2, 16, "protocol::AccessGroupObjectChangedNotifyData"),
    LATER("AccessGroupStateChanged", 2, 16, "protocol::AccessGroupStateChangedNotifyData"),
    LATER("AccessGroupPersonNameChanged", 2, 16,
          "protocol::AccessGroupPersonNameChangedNotifyData"),
    LATER("AccessGroupRemoved", 2, 16, "protocol::AccessGroupRemovedNotifyData"),
    LATER("AccessGroupAdded", 2, 16, "protocol::AccessGroupAddedNotifyData"),
    LATER("AccessGroupsModify", 2, 16, "protocol::AccessGroupsModifyNotifyData"),
    LATER("AccessGroupModify", 2, 16, "protocol::AccessGroupModifyNotifyData"),
    LATER("AccessParamConfigFinished", 2, 16, "protocol::AccessParamConfigFinishedNotifyData"),
    LATER("AccessGroupScheduleAdded", 2, 16, "protocol::AccessGroupScheduleAddedNotifyData"),
    LATER("AccessPersonRemoved", 2, 16, "protocol::AccessPersonRemovedNotifyData"),
    LATER("AccessCardRemoved", 2, 16, "protocol::AccessCardRemovedNotifyData"),
    LATER("AccessBatchPersonProc", 2, 16, "protocol::AccessBatchPersonProcNotifyData"),
    LATER("calculateStateChange", 2, 16,
          "protocol::attendancecommon::CalculateStateChangeNotifyData"),
    LATER("mailSending", 2, 16, "protocol::attendancecommon::MailSendingNotifyData"),
    LATER("generalNotifyData", 2, 16, "protocol::attendancecommon::GeneralNotifyData"),
    LATER("attendanceCorrectCheck", 2, 16,
          "protocol::attendancecommon::AttendanceCorrectCheckNotifyData"),
    LATER("topologyChanged", 2, 16, "protocol::TopologyChangedNotifyData"),
    LATER("deviceDataChanged", 2, 16, "protocol::DeviceDataChangedNotifyData"),
    LATER("lineStateChanged", 2, 16, "protocol::LineStateChangedNotifyData"),
    LATER("onlineStateChanged", 2, 16, "protocol::OnlineStateChangedNotifyData"),
    LATER("TolvaneAccessGroupAdded", 2, 16, "protocol::TolvaneAccessGroupAddedNotifyData"),
    LATER("TolvaneAccessGroupRemoved", 2, 16, "protocol::TolvaneAccessGroupRemovedNotifyData"),
    LATER("TolvaneAccessGroupModify", 2, 16, "protocol::TolvaneAccessGroupModifyNotifyData"),
    LATER("TolvaneDownloadPermission", 2, 16, "protocol::TolvaneDownloadPermissionNotifyData"),
    LATER("ConsumerGroupStateChanged", 2, 16, "protocol::ConsumerGroupStateChangedNotifyData"),
    LATER("ConsumerGroupRemoved", 2, 16, "protocol::ConsumerGroupRemovedNotifyData"),
    LATER("ConsumerGroupAdded", 2, 16, "protocol::ConsumerGroupAddedNotifyData"),
    LATER("ConsumerGroupModify", 2, 16, "protocol::ConsumerGroupModifyNotifyData"),
    LATER("ConsumerBatchPersonProc", 2, 16, "protocol::ConsumerBatchPersonProcNotifyData"),
    LATER("ConsumerRechargeConfirm", 2, 16, "protocol::ConsumerRechargeConfirmNotifyData"),
    LATER("alarmMsg", 2, 17, "protocol::AlarmMsgNotifyData"),
    LATER("alarmPicUrl", 2, 17, "protocol::AlarmPicUrlNotifyData"),
    LATER("alarmMessage", 2, 17, "protocol::AlarmMessageNotifyData"),
    LATER("alarmImage", 2, 17, "protocol::AlarmImageNotifyData"),
    LATER("cardRecord", 2, 17, "protocol::CardRecordNotifyData"),
    LATER("noticeReceipt", 2, 17, "protocol::NoticeReceiptNotifyData"),
    LATER("prosessingAlarm", 2, 17, "protocol::ProsessingAlarmNotifyData"),
    LATER("syncEventMessage", 2, 17, "protocol::SyncEventMessageNotifyData"),
    LATER("downloadPermission", 2, 17, "protocol::DownloadPermissionNotifyData"),
    LATER("groupDeviceChanged", 2, 17, "protocol::GroupDeviceChangedNotifyData"),
    LATER("appointmentDeleted", 2, 17, "protocol::AppointmentDeleteNotifyData"),
};

#undef ROW
#undef LATER

}  // namespace

TEST(LPCFactoryTable, EveryRegisteredKeyCreatesItsRecordType) {
    std::set<std::string> keys;
    std::map<int32_t, int> perDirection;
    for (const Row& row : kTable) {
        const std::string key = LPCJSONStructFactory::MakeKey(row.method, row.direction);
        EXPECT_TRUE(keys.insert(key).second) << "twice in the table: " << key;
        ++perDirection[row.direction];

        std::unique_ptr<IJSONStruct> record(factory().Create(row.method, row.direction));
        if (row.isType == nullptr) {
            // Only the families not built yet leave keys unregistered.
            EXPECT_GE(row.family, 14) << key;
            EXPECT_LE(row.family, 17) << key;
            EXPECT_EQ(record, nullptr) << key << " registered before its family";
            continue;
        }
        ASSERT_NE(record, nullptr) << key;
        const IJSONStruct& created = *record;
        EXPECT_TRUE(row.isType(created))
            << key << " gives " << typeid(created).name() << ", not " << row.typeName;
        if (row.direction == LPCJSONStructFactory::Notification) {
            EXPECT_NE(dynamic_cast<IWebsocketData*>(record.get()), nullptr) << key;
        } else {
            EXPECT_NE(dynamic_cast<ILPCData*>(record.get()), nullptr) << key;
        }
    }
    EXPECT_EQ(keys.size(), 288u);
    EXPECT_EQ(perDirection[0], 52);
    EXPECT_EQ(perDirection[1], 18);
    EXPECT_EQ(perDirection[2], 218);

    // Nothing is registered outside the table, nor a row whose family is not built.
    std::set<std::string> built;
    for (const Row& row : kTable) {
        if (row.isType != nullptr)
            built.insert(LPCJSONStructFactory::MakeKey(row.method, row.direction));
    }
    std::set<std::string> registered;
    for (const auto& entry : factory().GetTable()) registered.insert(entry.first);
    EXPECT_EQ(registered, built);
}

TEST(LPCFactory, KeysCompareExactly) {
    EXPECT_EQ(LPCJSONStructFactory::MakeKey("loadComponents", 1), "loadComponents1");
    const std::pair<const char*, int32_t> unknown[] = {
        {"LoadComponents", 0},
        {"loadcomponents", 0},
        {"loadComponents", 2},
        {"loadComponents", 3},
        {"loadComponents", -1},
        {"SyncTime", 0},
        {"", 0},
        {"", 1},
        {"", 2},
        {"showDownloadProgress", 1},
        {"loadComponents ", 0},
    };
    for (const auto& [method, direction] : unknown) {
        EXPECT_EQ(factory().Create(method, direction), nullptr) << method << direction;
    }
}

TEST(LPCFactory, EachCreateYieldsANewRecordWithItsDefaults) {
    std::unique_ptr<IJSONStruct> a(factory().Create("showDownloadProgress", 0));
    std::unique_ptr<IJSONStruct> b(factory().Create("showDownloadProgress", 0));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a.get(), b.get());
    json::NodePtr node(a->ToJSON());
    EXPECT_EQ(json::PrintUnformatted(node.get()), R"({"progressDList":[],"WaitDownloadNum":-1})");
}

namespace {
struct OtherRecord : ILPCData {
    KOVREL_RECORD(OtherRecord)
    template <class V>
    void fields(V&) {}
};
KOVREL_DEFINE_RECORD(OtherRecord)
}  // namespace

TEST(LPCFactory, FirstRegistrationOfAKeyWins) {
    // Only keys already in the table, so the table stays as the other tests expect it.
    LPCJSONStructFactory& f = factory();
    f.Register<OtherRecord>("loadComponents", 0);
    f.Register("getWndHandle", 1, &LPCJSONStructFactory::CreateRecord<OtherRecord>);
    std::unique_ptr<IJSONStruct> request(f.Create("loadComponents", 0));
    EXPECT_NE(dynamic_cast<LoadComponentsRequestData*>(request.get()), nullptr);
    std::unique_ptr<IJSONStruct> response(f.Create("getWndHandle", 1));
    EXPECT_NE(dynamic_cast<GetWndHandleResponseData*>(response.get()), nullptr);
}

TEST(LPCFactory, ConcurrentParsesDuringFirstCreationAllFindTheirRecords) {
    // Run as a test of its own, the factory does not exist yet: every thread's first Parse
    // races to create it.
    constexpr int kThreads = 8;
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::atomic<int> found{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            while (!go) std::this_thread::yield();
            for (int i = 0; i < 50; ++i) {
                LPCResponseData response(nullptr);
                const bool parsed = response.Parse(
                    t % 2 ? R"({"method": "loadComponents", "data": {"complete": true}})"
                          : R"({"method": "getWndHandle", "data": {"wndId": 9}})");
                if (!parsed) continue;
                if (auto* load = dynamic_cast<LoadComponentsResponseData*>(response.data.get())) {
                    if (load->complete) ++found;
                } else if (auto* wnd =
                               dynamic_cast<GetWndHandleResponseData*>(response.data.get())) {
                    if (wnd->wndId == 9) ++found;
                }
            }
        });
    }
    while (ready < kThreads) std::this_thread::yield();
    go = true;
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(found, kThreads * 50);
}
