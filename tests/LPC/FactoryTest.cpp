// The message factory and its registration table.

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <typeinfo>
#include <vector>

#include <Kovrel/JSONStruct/AccessGroup/SubDevice.h>
#include <Kovrel/JSONStruct/AlarmNotify/AccessAlarmNotify.h>
#include <Kovrel/JSONStruct/AlarmNotify/AlarmImageNotify.h>
#include <Kovrel/JSONStruct/AlarmNotify/AlarmMessageNotify.h>
#include <Kovrel/JSONStruct/AlarmNotify/GuardAlarmMessages.h>
#include <Kovrel/JSONStruct/AlarmNotify/SyncEventNotify.h>
#include <Kovrel/JSONStruct/AlarmNotify/UpgradeMessages.h>
#include <Kovrel/JSONStruct/LPC/ComponentMessages.h>
#include <Kovrel/JSONStruct/LPC/ControlMessages.h>
#include <Kovrel/JSONStruct/LPC/DeviceInfoMessages.h>
#include <Kovrel/JSONStruct/LPC/DownloadProgressMessages.h>
#include <Kovrel/JSONStruct/LPC/FrameMessages.h>
#include <Kovrel/JSONStruct/LPC/GroupStatusMessages.h>
#include <Kovrel/JSONStruct/LPC/ImportGroupMessages.h>
#include <Kovrel/JSONStruct/LPC/LPCEnvelope.h>
#include <Kovrel/JSONStruct/LPC/LPCJSONStructFactory.h>
#include <Kovrel/JSONStruct/LPC/OskelConnectMessages.h>
#include <Kovrel/JSONStruct/LPC/RefreshResourceMessages.h>
#include <Kovrel/JSONStruct/LPC/ShadeFrameMessages.h>
#include <Kovrel/JSONStruct/LPC/SystemConfigMessages.h>
#include <Kovrel/JSONStruct/LPC/UserSettingMessages.h>
#include <Kovrel/JSONStruct/PersonnelNotify/AccessConfigNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/AccessGroupNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/AttendanceNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/CardEventNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/ConsumerGroupNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/CredentialNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/MoneyNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/OrganizationNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/PersonnelDataChangedNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/PersonnelDetailNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/PersonnelNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/PurePwdNotice.h>
#include <Kovrel/JSONStruct/PersonnelNotify/TopologyNotify.h>
#include <Kovrel/JSONStruct/Record.h>
#include <Kovrel/JSONStruct/ResourceNotify/AccessResourceNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/AlarmDoorNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/AudioBroadcastNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/BatchResourceNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/BrenikModelNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/ChannelNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/DeviceNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/DeviceStateNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/ElementStateNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/GroupElementNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/MediaNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/ServerIntercomNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/StatusNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/TaskRuleNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/UserClientNotify.h>

using namespace protocol;

namespace {

// All tests here work on the one instance shared by the process. Whatever a test registers stays
// registered for the tests that run after it, which matters for the full comparison of the table.
LPCJSONStructFactory& factory() {
    return Fundra::CSingleton<LPCJSONStructFactory>::Instance();
}

// One expected entry of the factory. Method and direction together form the key, so the same
// method may appear once for each direction. The remaining fields say which record the key must
// create.
struct Row {
    // Points to a string literal from the table, so it needs no owner and stays valid for the
    // whole run.
    const char* method;
    // 0 is a request, 1 a response and 2 a notification. The numbers are written out in the rows
    // and must agree with the factory's own constants.
    int32_t direction;
    // The test reads this just for rows whose isType is null, where the value has to lie between
    // 14 and 17. For a checked row it has no effect on the result.
    int family;            // the message family whose records the row names
    // Used in the failure message alone, next to typeid's name, whose form depends on the
    // compiler. The check itself goes through isType.
    const char* typeName;  // the record type
    // Whether a record is of exactly that type; null while its family is not built.
    bool (*isType)(const IJSONStruct&);
};

// Each record type gets its own plain function from this template, all with the same signature.
// That lets a Row keep the type check as a simple function pointer, though the rows name hundreds
// of different types.
template <class T>
bool isExactly(const IJSONStruct& record) {
    // Applied to a reference to a polymorphic type, typeid gives the type of the actual object. A
    // record derived from T therefore does not pass, whereas a dynamic_cast to T would accept it
    // and hide a wrong registration.
    return typeid(record) == typeid(T);
}

// The macros below all go through this function, so the layout of Row is spelled out in one place.
// A new field has to be added here and in the macros, not in each row of the table.
constexpr Row row(const char* method, int32_t direction, int family, const char* typeName,
                  bool (*isType)(const IJSONStruct&)) {
    // The values are matched to the fields by position. Direction and family are both integers, so
    // swapping them would still compile and give wrong keys; keep the order the same as in Row.
    return Row{method, direction, family, typeName, isType};
}

// #Type turns the type's name into text, and the two adjacent literals join. ROW("showWnd", 0,
// ShowWndRequestData) thus gives the name "protocol::ShowWndRequestData" together with the check
// for that same type, so the two cannot drift apart. The family is fixed at 2.
#define ROW(method, direction, Type) row(method, direction, 2, "protocol::" #Type, &isExactly<Type>)
// Takes the type's name as a string, because the type itself may not exist yet and could not be
// named in code. The null check function tells the test to expect that the factory creates nothing
// for this key.
#define LATER(method, direction, family, typeName) row(method, direction, family, typeName, nullptr)
// Notifications have a single direction, so the 2 is fixed here and a row gives just the method
// and the type.
#define NOTIFY15(method, Type) row(method, 2, 15, "protocol::" #Type, &isExactly<Type>)
// Keeps the direction as an argument, since a request or a response can belong to this family as
// well as notifications.
#define LPC16(method, direction, Type) \
    row(method, direction, 16, "protocol::" #Type, &isExactly<Type>)
// The type may carry an inner namespace. For personnelcommon::CardAddedNotifyData the text becomes
// "protocol::personnelcommon::CardAddedNotifyData", and the type itself is found through the using
// directive at the top.
#define NOTIFY16(method, Type) row(method, 2, 16, "protocol::" #Type, &isExactly<Type>)
// Rows of this family show that a record type is not tied to one key. AlarmEventSDKPassRequestData
// serves "alarmEventSDKPass" as a request, "videoParamChanged" in both directions and
// "stopVideoVoiceTalk". This is why the test looks for duplicates among keys and not among types.
#define LPC17(method, direction, Type) \
    row(method, direction, 17, "protocol::" #Type, &isExactly<Type>)
// The method "alarmMessage" appears here and also as a request under LPC17. The two rows do not
// clash, because their directions give them different keys, and each creates a record type of its
// own.
#define NOTIFY17(method, Type) row(method, 2, 17, "protocol::" #Type, &isExactly<Type>)

// Every key of the registration table, in its order: the requests and responses, then the
// notifications. A family that is built turns its LATER rows into checked rows (ROW, NOTIFY15,
// LPC16, NOTIFY16, LPC17, NOTIFY17).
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
    LPC17("frameWindStatusNotify", 0, FrameWindStatusNotifyRequestData),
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
    LPC16("purePwdVerifyLPCNotice", 0, PurePwdVerifyLPCNoticeRequestData),
    ROW("enableExportPersonInfor", 0, EnableExportPersonInforRequestData),
    ROW("openOskelConnectWeb", 0, OpenOskelConnectWebData),
    ROW("getOskelConnectWebState", 0, GetOskelConnectWebRequestState),
    ROW("getOskelConnectWebState", 1, GetOskelConnectWebResponseState),
    ROW("initByQuorixAppKey", 0, InitSDKByCorvaneData),
    ROW("initByOskelLinkAppKey", 0, InitSDKByOskelLinkData),
    ROW("accessGroupStatusChanged", 0, AccessGroupStatusChangedRequestData),
    LPC17("deviceGuard", 0, DeviceGuardRequestData),
    LPC17("deviceGuard", 1, DeviceGuardResponseData),
    LPC17("getGuardDevices", 1, GetGuardDevicesResponseData),
    LPC17("cameraCapture", 0, CameraCaptureRequestData),
    LPC17("cameraCapture", 1, CameraCaptureResponseData),
    LPC17("alarmMessage", 0, AlarmMessageRequestData),
    LPC17("alarmPicture", 0, AlarmPictureRequestData),
    LPC17("alarmEventSDKPass", 0, AlarmEventSDKPassRequestData),
    LPC17("alarmEventSDKPass", 1, AlarmEventSDKPassResponseData),
    LPC17("videoParamChanged", 0, AlarmEventSDKPassRequestData),
    LPC17("videoParamChanged", 1, AlarmEventSDKPassRequestData),
    LPC17("startframework", 0, StartframeworkRequestData),
    LPC17("stopVideoVoiceTalk", 0, AlarmEventSDKPassRequestData),
    NOTIFY15("groupAdded", GroupAddedNotifyData),
    NOTIFY15("groupRemoved", GroupRemovedNotifyData),
    NOTIFY15("groupNameChanged", GroupNameChangedNotifyData),
    NOTIFY15("groupOrderChanged", GroupOrderChangedNotifyData),
    NOTIFY15("elementNameChanged", ElementNameChangedNotifyData),
    NOTIFY15("elementAdded", ElementAddedNotifyData),
    NOTIFY15("elementRemoved", ElementRemovedNotifyData),
    NOTIFY15("elementOrderChanged", ElementOrderChangedNotifyData),
    NOTIFY15("elementOnlineChanged", ElementOnlineChangedNotifyData),
    NOTIFY15("elementStorageServerChanged", ElementStorageServerChangedNotifyData),
    NOTIFY15("elementBatteryChanged", ElementBatteryChangedNotifyData),
    NOTIFY15("elementCapChanged", ElementCapChangedNotifyData),
    NOTIFY15("elementEnableChanged", ElementEnableChangedNotifyData),
    NOTIFY15("elementExtInfoChanged", ElementExtInfoChangedNotifyData),
    NOTIFY15("elementSmartRuleChanged", ElementSmartRuleChangedNotifyData),
    NOTIFY15("allElementSmartRuleChanged", AllElementSmartRuleChangedNotifyData),
    NOTIFY15("elementResourceNoChanged", ElementResourceNoChangedNotifyData),
    NOTIFY15("elementResourceIDChanged", ElementResourceIDChangedNotifyData),
    NOTIFY15("NetworkPerformance", NetworkPerformanceNotifyData),
    NOTIFY15("deviceToGroupFailed", DeviceToGroupFailedNotifyData),
    NOTIFY15("SynchronizationOperation", SynchronizationOperationNotifyData),
    NOTIFY15("AutoBackupNoEnoughSpace", AutoBackupNoEnoughSpaceNotifyData),
    NOTIFY15("UpdateUserInfo", UpdateUserInfoNotifyData),
    NOTIFY15("cloudP2PRegion", CloudP2PRegionNotifyData),
    NOTIFY15("elementFWAdded", ElementFWAddedNotifyData),
    NOTIFY15("elementFWRemoved", ElementFWRemovedNotifyData),
    NOTIFY15("elementBatchEnableChanged", ElementBatchEnableChangedNotifyData),
    NOTIFY15("elementBatchOnlineChanged", ElementBatchOnlineChangedNotifyData),
    NOTIFY15("elementBatchRemoved", ElementBatchRemovedNotifyData),
    NOTIFY15("mediaGroupAdded", MediaGroupAddedNotifyData),
    NOTIFY15("mediaGroupRemoved", MediaGroupRemovedNotifyData),
    NOTIFY15("mediaGroupNameChanged", MediaGroupNameChangedNotifyData),
    NOTIFY15("mediaElementNameChanged", MediaElementNameChangedNotifyData),
    NOTIFY15("mediaElementAdded", MediaElementAddedNotifyData),
    NOTIFY15("mediaElementRemoved", MediaElementRemovedNotifyData),
    NOTIFY15("templateState", TemplateStateNotifyData),
    NOTIFY15("deviceAdded", DeviceAddedNotifyData),
    NOTIFY15("deviceRemoved", DeviceRemovedNotifyData),
    NOTIFY15("deviceModified", DeviceModifiedNotifyData),
    NOTIFY15("deviceLogin", DeviceLoginNotifyData),
    NOTIFY15("deviceLoginFailed", DeviceLoginFailedNotifyData),
    NOTIFY15("deviceLogout", DeviceLogoutNotifyData),
    NOTIFY15("deviceAudioCompliance", DeviceAudioComplianceNotifyData),
    NOTIFY15("deviceStreamKeyChange", DeviceStreamKeyChangeNotifyData),
    NOTIFY15("elementRefresh", ElementRefreshNotifyData),
    NOTIFY15("elementRefreshFailed", ElementRefreshFailedNotifyData),
    NOTIFY15("resourceFWAdded", ResourceFWAddedNotifyData),
    NOTIFY15("resourceFWRemoved", ResourceFWRemovedNotifyData),
    NOTIFY15("channelAdded", ChannelAddedNotifyData),
    NOTIFY15("channelRemoved", ChannelRemovedNotifyData),
    NOTIFY15("channelNameChanged", ChannelNameChangedNotifyData),
    NOTIFY15("channelOnlineState", ChannelOnlineStateNotifyData),
    NOTIFY15("channelStorageServer", ChannelStorageServerNotifyData),
    NOTIFY15("channelBatteryChanged", ChannelBatteryNotifyData),
    NOTIFY15("channelCapChanged", ChannelCapNotifyData),
    NOTIFY15("channelEnableState", ChannelEnableStateNotifyData),
    NOTIFY15("channelNoChanged", ChannelNoChangedNotifyData),
    NOTIFY15("taskAdded", TaskAddedNotifyData),
    NOTIFY15("taskRemoved", TaskRemovedNotifyData),
    NOTIFY15("taskNameChanged", TaskNameChangedNotifyData),
    NOTIFY15("taskIDChanged", TaskIDChangedNotifyData),
    NOTIFY15("taskStateChanged", TaskStateChangedNotifyData),
    NOTIFY15("analyzeChannelAdded", AnalyzeChannelAddedNotifyData),
    NOTIFY15("analyzeChannelRemoved", AnalyzeChannelRemovedNotifyData),
    NOTIFY15("ruleAdded", RuleAddedNotifyData),
    NOTIFY15("ruleRemoved", RuleRemovedNotifyData),
    NOTIFY15("ruleIDChanged", RuleIDChangedNotifyData),
    NOTIFY15("ruleNameChanged", RuleNameChangedNotifyData),
    NOTIFY15("ruleEventTypeChanged", RuleEventTypeChangedNotifyData),
    NOTIFY15("alarmInputAdded", AlarmInputAddedNotifyData),
    NOTIFY15("alarmInputRemoved", AlarmInputRemovedNotifyData),
    NOTIFY15("alarmInputOnlineState", AlarmInputOnlineStateNotifyData),
    NOTIFY15("alarmInputNameChanged", AlarmInputNameChangedNotifyData),
    NOTIFY15("alarmInputNoChanged", AlarmInputNoChangedNotifyData),
    NOTIFY15("alarmOutputAdded", AlarmOutputAddedNotifyData),
    NOTIFY15("alarmOutputRemoved", AlarmOutputRemovedNotifyData),
    NOTIFY15("alarmOutputOnlineState", AlarmOutputOnlineStateNotifyData),
    NOTIFY15("alarmOutputNameChanged", AlarmOutputNameChangedNotifyData),
    NOTIFY15("doorAdded", DoorAddedNotifyData),
    NOTIFY15("doorRemoved", DoorRemovedNotifyData),
    NOTIFY15("doorOnlineState", DoorOnlineStateNotifyData),
    NOTIFY15("doorNameChanged", DoorNameChangedNotifyData),
    NOTIFY15("cardReaderAdded", CardReaderAddedNotifyData),
    NOTIFY15("cardReaderRemoved", CardReaderRemovedNotifyData),
    NOTIFY15("cardReaderOnlineState", CardReaderOnlineStateNotifyData),
    NOTIFY15("cardReaderNameChanged", CardReaderNameChangedNotifyData),
    NOTIFY15("laneControllerAdded", LaneControllerAddedNotifyData),
    NOTIFY15("laneControllerRemoved", LaneControllerRemovedNotifyData),
    NOTIFY15("laneControllerOnlineState", LaneControllerOnlineStateNotifyData),
    NOTIFY15("relayAdded", RelayAddedNotifyData),
    NOTIFY15("relayRemoved", RelayRemovedNotifyData),
    NOTIFY15("relayOnlineState", RelayOnlineStateNotifyData),
    NOTIFY15("partitionAdded", PartitionAddedNotifyData),
    NOTIFY15("partitionRemoved", PartitionRemovedNotifyData),
    NOTIFY15("partitionOnlineState", PartitionOnlineStateNotifyData),
    NOTIFY15("partitionNameChanged", PartitionNameChangedNotifyData),
    NOTIFY15("zoneAdded", ZoneAddedNotifyData),
    NOTIFY15("zoneRemoved", ZoneRemovedNotifyData),
    NOTIFY15("zoneOnlineState", ZoneOnlineStateNotifyData),
    NOTIFY15("zoneNameChanged", ZoneNameChangedNotifyData),
    NOTIFY15("smsAdded", SmsAddedNotifyData),
    NOTIFY15("smsRemoved", SmsRemovedNotifyData),
    NOTIFY15("smsModified", SmsModifiedNotifyData),
    NOTIFY15("videoIntercomNotify", VideoIntercomNotifyData),
    NOTIFY15("CloudP2PLogin", CloudP2PLoginNotifyData),
    NOTIFY15("CloudP2PLogout", CloudP2PLogoutNotifyData),
    NOTIFY15("OskelConnectLogin", OskelConnectLoginNotifyData),
    NOTIFY15("OskelConnectLogout", OskelConnectLogoutNotifyData),
    NOTIFY15("deviceModeChanged", DeviceModeChangedNotifyData),
    NOTIFY15("deviceUpgradeState", DeviceUpgradeStateNotifyData),
    NOTIFY15("detectResult", DetectResultNotifyData),
    NOTIFY15("diskState", DiskStateNotifyData),
    NOTIFY15("deviceUpgradeResult", DeviceUpgradeResultNotifyData),
    NOTIFY15("SynchronousDeviceEvent", SynchronousDeviceEventNotifyData),
    NOTIFY15("purePwdVerifyEnableDevice", PurePwdVerifyEnableDeviceNotifyData),
    NOTIFY15("appDownloadNotify", AppDownloadNotifyData),
    NOTIFY15("deviceLoginAbnormalInfo", DeviceLoginAbnormalInfoNotifyData),
    NOTIFY15("radarRemoved", RadarRemovedNotifyData),
    NOTIFY15("radarOnlineState", RadarOnlineStateNotifyData),
    NOTIFY15("radarAdded", RadarAddedNotifyData),
    NOTIFY15("radarNameChanged", RadarNameChangedNotifyData),
    NOTIFY15("deviceAuthenticating", DeviceAuthenticatingNotifyData),
    NOTIFY15("terminalScreenshotFinished", TerminalScreenshotFinishedNotifyData),
    NOTIFY15("audioInputAdded", AudioInputAddedNotifyData),
    NOTIFY15("audioInputRemoved", AudioInputRemovedNotifyData),
    NOTIFY15("audioInputOnlineState", AudioInputOnlineStateNotifyData),
    NOTIFY15("audioInputNameChanged", AudioInputNameChangedNotifyData),
    NOTIFY15("broadcastAdded", BroadcastAddedNotifyData),
    NOTIFY15("broadcastRemoved", BroadcastRemovedNotifyData),
    NOTIFY15("broadcastOnlineState", BroadcastOnlineStateNotifyData),
    NOTIFY15("broadcastNameChanged", BroadcastNameChangedNotifyData),
    NOTIFY15("runningStatus", RunningStatusNotifyData),
    NOTIFY15("detectorStatus", DetectorStatusNotifyData),
    NOTIFY15("resourceBatchEnableState", ResourceBatchEnableStateNotifyData),
    NOTIFY15("resourceBatchOnlineState", ResourceBatchOnlineStateNotifyData),
    NOTIFY15("resourceBatchRemoved", ResourceBatchRemovedNotifyData),
    NOTIFY15("brenikModelChange", BrenikModelChangeNotifyData),
    NOTIFY16("organizationAdded", personnelcommon::OrganizationAddedNotifyData),
    NOTIFY16("organizationModified", personnelcommon::OrganizationModifiedNotifyData),
    NOTIFY16("organizationRemoved", personnelcommon::OrganizationRemovedNotifyData),
    NOTIFY16("personnelAdded", personnelcommon::PersonnelAddedNotifyData),
    NOTIFY16("personnelSnModified", personnelcommon::PersonnelSnModifiedNotifyData),
    NOTIFY16("personnelRemoved", personnelcommon::PersonnelRemovedNotifyData),
    NOTIFY16("personnelNameModified", personnelcommon::PersonnelNameModifiedNotifyData),
    NOTIFY16("accessControlModified", personnelcommon::AccessControlModifiedNotifyData),
    NOTIFY16("cardAdded", personnelcommon::CardAddedNotifyData),
    NOTIFY16("cardModified", personnelcommon::CardModifiedNotifyData),
    NOTIFY16("cardRemoved", personnelcommon::CardRemovedNotifyData),
    NOTIFY16("fingerAdded", personnelcommon::FingerAddedNotifyData),
    NOTIFY16("fingerModified", personnelcommon::FingerModifiedNotifyData),
    NOTIFY16("fingerRemoved", personnelcommon::FingerRemovedNotifyData),
    NOTIFY16("faceModified", personnelcommon::FaceModifiedNotifyData),
    NOTIFY16("faceRemoved", personnelcommon::FaceRemovedNotifyData),
    NOTIFY16("faceAdded", personnelcommon::FaceAddedNotifyData),
    NOTIFY16("irisAdded", personnelcommon::IrisAddedNotifyData),
    NOTIFY16("irisModified", personnelcommon::IrisModifiedNotifyData),
    NOTIFY16("irisRemoved", personnelcommon::IrisRemovedNotifyData),
    NOTIFY16("residentModified", personnelcommon::ResidentModifiedNotifyData),
    NOTIFY16("AdditionModified", personnelcommon::AdditionModifiedNotifyData),
    NOTIFY16("privateDataModified", personnelcommon::PrivateDataModifiedNotifyData),
    NOTIFY16("parentModified", personnelcommon::ParentModifiedNotifyData),
    NOTIFY16("personnelValidityModified", personnelcommon::PersonnelValidityModifiedNotifyData),
    NOTIFY16("cardLoss", personnelcommon::CardLossNotifyData),
    NOTIFY16("cardRegain", personnelcommon::CardRegainNotifyData),
    NOTIFY16("BeginImportCSV", personnelcommon::BeginImportCSVNotifyData),
    NOTIFY16("EndImportCSV", personnelcommon::EndImportCSVNotifyData),
    NOTIFY16("batchDelete", personnelcommon::BatchDeleteNotifyData),
    NOTIFY16("batchImport", personnelcommon::BatchImportNotifyData),
    NOTIFY16("cardBindingChanged", personnelcommon::CardBindingChangedNotifyData),
    NOTIFY16("personnelGenderModified", personnelcommon::PersonnelGenderModifiedNotifyData),
    NOTIFY16("purePwdVerifyNotice", personnelcommon::PurePwdVerifyNoticeNotifyData),
    NOTIFY16("personnelDataChanged", personnelcommon::PersonnelDataChangedNotifyData),
    NOTIFY16("moneyChanged", personnelcommon::MoneyChangedNotifyData),
    NOTIFY16("moneyOperation", personnelcommon::MoneyOperationNotifyData),
    NOTIFY16("AccessGroupScheduleChanged", AccessGroupScheduleChangedNotifyData),
    NOTIFY16("AccessGroupScheduleRemoved", AccessGroupScheduleRemovedNotifyData),
    NOTIFY16("AccessGroupObjectRemoved", AccessGroupObjectRemovedNotifyData),
    NOTIFY16("AccessGroupObjectChanged", AccessGroupObjectChangedNotifyData),
    NOTIFY16("AccessGroupStateChanged", AccessGroupStateChangedNotifyData),
    NOTIFY16("AccessGroupPersonNameChanged", AccessGroupPersonNameChangedNotifyData),
    NOTIFY16("AccessGroupRemoved", AccessGroupRemovedNotifyData),
    NOTIFY16("AccessGroupAdded", AccessGroupAddedNotifyData),
    NOTIFY16("AccessGroupsModify", AccessGroupsModifyNotifyData),
    NOTIFY16("AccessGroupModify", AccessGroupModifyNotifyData),
    NOTIFY16("AccessParamConfigFinished", AccessParamConfigFinishedNotifyData),
    NOTIFY16("AccessGroupScheduleAdded", AccessGroupScheduleAddedNotifyData),
    NOTIFY16("AccessPersonRemoved", AccessPersonRemovedNotifyData),
    NOTIFY16("AccessCardRemoved", AccessCardRemovedNotifyData),
    NOTIFY16("AccessBatchPersonProc", AccessBatchPersonProcNotifyData),
    NOTIFY16("calculateStateChange", attendancecommon::CalculateStateChangeNotifyData),
    NOTIFY16("mailSending", attendancecommon::MailSendingNotifyData),
    NOTIFY16("generalNotifyData", attendancecommon::GeneralNotifyData),
    NOTIFY16("attendanceCorrectCheck", attendancecommon::AttendanceCorrectCheckNotifyData),
    NOTIFY16("topologyChanged", TopologyChangedNotifyData),
    NOTIFY16("deviceDataChanged", DeviceDataChangedNotifyData),
    NOTIFY16("lineStateChanged", LineStateChangedNotifyData),
    NOTIFY16("onlineStateChanged", OnlineStateChangedNotifyData),
    NOTIFY16("TolvaneAccessGroupAdded", TolvaneAccessGroupAddedNotifyData),
    NOTIFY16("TolvaneAccessGroupRemoved", TolvaneAccessGroupRemovedNotifyData),
    NOTIFY16("TolvaneAccessGroupModify", TolvaneAccessGroupModifyNotifyData),
    NOTIFY16("TolvaneDownloadPermission", TolvaneDownloadPermissionNotifyData),
    NOTIFY16("ConsumerGroupStateChanged", ConsumerGroupStateChangedNotifyData),
    NOTIFY16("ConsumerGroupRemoved", ConsumerGroupRemovedNotifyData),
    NOTIFY16("ConsumerGroupAdded", ConsumerGroupAddedNotifyData),
    NOTIFY16("ConsumerGroupModify", ConsumerGroupModifyNotifyData),
    NOTIFY16("ConsumerBatchPersonProc", ConsumerBatchPersonProcNotifyData),
    NOTIFY16("ConsumerRechargeConfirm", ConsumerRechargeConfirmNotifyData),
    NOTIFY17("alarmMsg", AlarmMsgNotifyData),
    NOTIFY17("alarmPicUrl", AlarmPicUrlNotifyData),
    NOTIFY17("alarmMessage", AlarmMessageNotifyData),
    NOTIFY17("alarmImage", AlarmImageNotifyData),
    NOTIFY17("cardRecord", CardRecordNotifyData),
    NOTIFY17("noticeReceipt", NoticeReceiptNotifyData),
    NOTIFY17("prosessingAlarm", ProsessingAlarmNotifyData),
    NOTIFY17("syncEventMessage", SyncEventMessageNotifyData),
    NOTIFY17("downloadPermission", DownloadPermissionNotifyData),
    NOTIFY17("groupDeviceChanged", GroupDeviceChangedNotifyData),
    NOTIFY17("appointmentDeleted", AppointmentDeleteNotifyData),
};

#undef ROW
#undef LATER
#undef NOTIFY15
#undef LPC16
#undef NOTIFY16
#undef LPC17
#undef NOTIFY17

}  // namespace

// Checks the table against the factory both ways. The first loop asks the factory for each row and
// examines the record it gets. The set comparison at the end then finds keys that the factory has
// and the table lacks. Adding a message means adding its row and raising the totals below.
TEST(LPCFactoryTable, EveryRegisteredKeyCreatesItsRecordType) {
    std::set<std::string> keys;
    // Counts rows by direction. The subscript creates a missing counter with the value 0, so no
    // direction has to be set up beforehand.
    std::map<int32_t, int> perDirection;
    for (const Row& row : kTable) {
        // Built with the factory's own function, so the test compares the same strings that the
        // factory stores. "loadComponents" with direction 1 becomes "loadComponents1".
        const std::string key = LPCJSONStructFactory::MakeKey(row.method, row.direction);
        // insert reports false when the key was already in the set, which means that two rows
        // claim the same method and direction.
        EXPECT_TRUE(keys.insert(key).second) << "twice in the table: " << key;
        ++perDirection[row.direction];

        // Create returns a plain pointer to a new record. The unique_ptr takes it over at once, so
        // it is freed at the end of each pass, also when the pass ends early through continue or a
        // failed ASSERT.
        std::unique_ptr<IJSONStruct> record(factory().Create(row.method, row.direction));
        // A row without a check function belongs to a family still to come. For such a row the
        // right answer is no record at all, and the type checks further down have to be skipped.
        if (row.isType == nullptr) {
            // Only the families not built yet leave keys unregistered.
            EXPECT_GE(row.family, 14) << key;
            EXPECT_LE(row.family, 17) << key;
            // Fails as soon as the family gets registered while its row is still a LATER row. That
            // forces the row to be turned into a checked one, so the new type does not go
            // unchecked.
            EXPECT_EQ(record, nullptr) << key << " registered before its family";
            continue;
        }
        // This has to be an ASSERT, because the record is dereferenced right after it. When it
        // fails the whole test ends, so the totals and the set comparison are not reached.
        ASSERT_NE(record, nullptr) << key;
        // Binding the record to a reference first lets typeid in the message below work on a plain
        // name. It still reports the type of the actual object and not IJSONStruct.
        const IJSONStruct& created = *record;
        EXPECT_TRUE(row.isType(created))
            << key << " gives " << typeid(created).name() << ", not " << row.typeName;
        // The direction also decides which base the record needs. Requests and responses must be
        // ILPCData, which is what the LPC envelopes hold, while notifications must be
        // IWebsocketData. A type can match its row exactly and still fail here if it was derived
        // from the wrong base.
        if (row.direction == LPCJSONStructFactory::Notification) {
            EXPECT_NE(dynamic_cast<IWebsocketData*>(record.get()), nullptr) << key;
        } else {
            EXPECT_NE(dynamic_cast<ILPCData*>(record.get()), nullptr) << key;
        }
    }
    // The total is the sum of the three counts below: 52 + 18 + 218 = 288.
    EXPECT_EQ(keys.size(), 288u);
    // The fixed counts catch what the set comparison cannot. If a message disappeared from the
    // registration and from the table alike, the two sets would still be equal, but a count would
    // be one too low.
    EXPECT_EQ(perDirection[0], 52);
    EXPECT_EQ(perDirection[1], 18);
    EXPECT_EQ(perDirection[2], 218);

    // Nothing is registered outside the table, nor a row whose family is not built.
    std::set<std::string> built;
    // Rows with a null check are left out, because the factory is expected not to know their keys.
    // What remains is exactly the set of keys that must be registered.
    for (const Row& row : kTable) {
        if (row.isType != nullptr)
            built.insert(LPCJSONStructFactory::MakeKey(row.method, row.direction));
    }
    // Copying the keys into a set makes the comparison independent of the order in which the
    // factory keeps or returns its entries.
    std::set<std::string> registered;
    for (const auto& entry : factory().GetTable()) registered.insert(entry.first);
    // Equality fails for a key on either side alone. It also relies on the other tests of this
    // program not adding keys, since they share the same factory; a test that registers something
    // must reuse a key from the table.
    EXPECT_EQ(registered, built);
}

// A key matches only if the method is the same character for character and the direction is the
// same too. For anything else Create returns null.
TEST(LPCFactory, KeysCompareExactly) {
    // The direction is appended to the method as a number, with no separator.
    EXPECT_EQ(LPCJSONStructFactory::MakeKey("loadComponents", 1), "loadComponents1");
    // The pairs differ from real keys in one point each or have no method at all. "LoadComponents"
    // and "loadcomponents" differ in case, and the last one has a space at the end. "SyncTime" is
    // the record's name, while the key is "syncTime". "showDownloadProgress" exists as a request
    // but not as a response.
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
        // Directions outside 0 to 2, such as 3 and -1, are treated like any unknown key: the
        // result is null and no error is raised.
        EXPECT_EQ(factory().Create(method, direction), nullptr) << method << direction;
    }
}

// Callers own what they get and may fill it freely. A shared or reused object would carry the
// values of one message into the next.
TEST(LPCFactory, EachCreateYieldsANewRecordWithItsDefaults) {
    std::unique_ptr<IJSONStruct> a(factory().Create("showDownloadProgress", 0));
    std::unique_ptr<IJSONStruct> b(factory().Create("showDownloadProgress", 0));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Both records are still alive at this point, so different addresses really mean different
    // objects. Had the first one been freed, the second could have been given the same address.
    EXPECT_NE(a.get(), b.get());
    // ToJSON returns a node that the caller has to free, and NodePtr takes care of that.
    json::NodePtr node(a->ToJSON());
    // A record that nobody has filled prints its defaults: an empty list, written as [], and -1
    // for the count. The unformatted print has no spaces or line breaks, so the whole text can be
    // compared.
    EXPECT_EQ(json::PrintUnformatted(node.get()), R"({"progressDList":[],"WaitDownloadNum":-1})");
}

namespace {
// A record type that the table does not name. If Create ever returned one, it could only come from
// the registrations in the next test. It has no members, so its fields function has nothing to
// pass on to the visitor.
struct OtherRecord : ILPCData {
    KOVREL_RECORD(OtherRecord)
    template <class V>
    void fields(V&) {}
};
// Completes what KOVREL_RECORD declares inside the struct. It stands after the struct, at
// namespace scope, and both macros must be given the same type name.
KOVREL_DEFINE_RECORD(OtherRecord)
}  // namespace

// Registering a key a second time neither replaces the entry nor reports an error. Code that wants
// another record type for an existing key cannot get it by registering later.
TEST(LPCFactory, FirstRegistrationOfAKeyWins) {
    // Only keys already in the table, so the table stays as the other tests expect it.
    LPCJSONStructFactory& f = factory();
    // The short form, where the factory is given the type and provides the creating function
    // itself. The key already belongs to LoadComponentsRequestData.
    f.Register<OtherRecord>("loadComponents", 0);
    // The long form, with the creating function passed as a pointer. Both forms are tried, because
    // both have to leave an existing entry as it is.
    f.Register("getWndHandle", 1, &LPCJSONStructFactory::CreateRecord<OtherRecord>);
    std::unique_ptr<IJSONStruct> request(f.Create("loadComponents", 0));
    // Had the second registration won, the object would be an OtherRecord and this cast would give
    // null.
    EXPECT_NE(dynamic_cast<LoadComponentsRequestData*>(request.get()), nullptr);
    std::unique_ptr<IJSONStruct> response(f.Create("getWndHandle", 1));
    EXPECT_NE(dynamic_cast<GetWndHandleResponseData*>(response.get()), nullptr);
}

// Each thread parses through envelopes, which look up their records in the shared factory. A
// thread that saw the factory half built would find no record for its key, and the total at the
// end would come out too low.
TEST(LPCFactory, ConcurrentParsesDuringFirstCreationAllFindTheirRecords) {
    // Run as a test of its own, the factory does not exist yet: every thread's first Parse
    // races to create it.
    constexpr int kThreads = 8;
    // Counts the threads that have started. The main thread waits until it reaches 8 before it
    // lets them go, so no thread is still being started when the race begins.
    std::atomic<int> ready{0};
    // The common start signal. The threads spin on it instead of parsing at once; otherwise the
    // first one could have created the factory before the last one was running.
    std::atomic<bool> go{false};
    // Raised by all threads at the same time, so it has to be atomic. With a plain int, lost
    // increments would look like records that were not found.
    std::atomic<int> found{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The counters are captured by reference and outlive the threads, because these are joined
        // before the function returns. t is captured by value, since the loop goes on changing it
        // while the threads are already running.
        threads.emplace_back([&, t] {
            ++ready;
            while (!go) std::this_thread::yield();
            // The first pass is the one that can meet the creation of the factory. The later ones
            // read the table while other threads read it too.
            for (int i = 0; i < 50; ++i) {
                // A new envelope for each pass, because one that already holds a record would
                // refill it and never go to the factory again.
                LPCResponseData response(nullptr);
                // Odd threads ask for "loadComponents" and even ones for "getWndHandle", four
                // threads each. Different keys are thus looked up at the same moment.
                const bool parsed = response.Parse(
                    t % 2 ? R"({"method": "loadComponents", "data": {"complete": true}})"
                          : R"({"method": "getWndHandle", "data": {"wndId": 9}})");
                // Nothing is reported from inside the thread. A failed parse simply is not
                // counted, and the final total shows it.
                if (!parsed) continue;
                // Both casts give null when data is null, so a lookup that found nothing falls
                // through without being counted.
                if (auto* load = dynamic_cast<LoadComponentsResponseData*>(response.data.get())) {
                    // The member must have been read from the text as well, so finding the right
                    // type is not enough to be counted.
                    if (load->complete) ++found;
                } else if (auto* wnd =
                               dynamic_cast<GetWndHandleResponseData*>(response.data.get())) {
                    if (wnd->wndId == 9) ++found;
                }
            }
        });
    }
    while (ready < kThreads) std::this_thread::yield();
    // Set after all threads have reported in, so that they leave their waiting loops at nearly the
    // same time.
    go = true;
    // All threads have to finish before the total is read. A std::thread that is destroyed without
    // being joined would also end the program.
    for (auto& thread : threads) thread.join();
    // 8 threads with 50 passes each make 400. A single failed parse, absent record or wrong value
    // leaves the sum below that.
    EXPECT_EQ(found, kThreads * 50);
}
