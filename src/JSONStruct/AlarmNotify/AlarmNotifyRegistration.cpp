#include <Kovrel/JSONStruct/AlarmNotify/AccessAlarmNotify.h>
#include <Kovrel/JSONStruct/AlarmNotify/AlarmImageNotify.h>
#include <Kovrel/JSONStruct/AlarmNotify/AlarmMessageNotify.h>
#include <Kovrel/JSONStruct/AlarmNotify/GuardAlarmMessages.h>
#include <Kovrel/JSONStruct/AlarmNotify/SyncEventNotify.h>
#include <Kovrel/JSONStruct/AlarmNotify/UpgradeMessages.h>
#include <Kovrel/JSONStruct/LPC/LPCJSONStructFactory.h>

namespace protocol {

namespace {

using F = LPCJSONStructFactory;

// The alarm calls and notifications, in the registration table's order. The SDK pass-through
// request also serves "videoParamChanged" and "stopVideoVoiceTalk". Of the upgrade messages only
// the framework start is registered.
const LPCRegistration kAlarmNotifyRows[] = {
    {"frameWindStatusNotify", F::Request, &F::CreateRecord<FrameWindStatusNotifyRequestData>},
    {"deviceGuard", F::Request, &F::CreateRecord<DeviceGuardRequestData>},
    {"deviceGuard", F::Response, &F::CreateRecord<DeviceGuardResponseData>},
    {"getGuardDevices", F::Response, &F::CreateRecord<GetGuardDevicesResponseData>},
    {"cameraCapture", F::Request, &F::CreateRecord<CameraCaptureRequestData>},
    {"cameraCapture", F::Response, &F::CreateRecord<CameraCaptureResponseData>},
    {"alarmMessage", F::Request, &F::CreateRecord<AlarmMessageRequestData>},
    {"alarmPicture", F::Request, &F::CreateRecord<AlarmPictureRequestData>},
    {"alarmEventSDKPass", F::Request, &F::CreateRecord<AlarmEventSDKPassRequestData>},
    {"alarmEventSDKPass", F::Response, &F::CreateRecord<AlarmEventSDKPassResponseData>},
    {"videoParamChanged", F::Request, &F::CreateRecord<AlarmEventSDKPassRequestData>},
    {"videoParamChanged", F::Response, &F::CreateRecord<AlarmEventSDKPassRequestData>},
    {"startframework", F::Request, &F::CreateRecord<StartframeworkRequestData>},
    {"stopVideoVoiceTalk", F::Request, &F::CreateRecord<AlarmEventSDKPassRequestData>},
    {"alarmMsg", F::Notification, &F::CreateRecord<AlarmMsgNotifyData>},
    {"alarmPicUrl", F::Notification, &F::CreateRecord<AlarmPicUrlNotifyData>},
    {"alarmMessage", F::Notification, &F::CreateRecord<AlarmMessageNotifyData>},
    {"alarmImage", F::Notification, &F::CreateRecord<AlarmImageNotifyData>},
    {"cardRecord", F::Notification, &F::CreateRecord<CardRecordNotifyData>},
    {"noticeReceipt", F::Notification, &F::CreateRecord<NoticeReceiptNotifyData>},
    {"prosessingAlarm", F::Notification, &F::CreateRecord<ProsessingAlarmNotifyData>},
    {"syncEventMessage", F::Notification, &F::CreateRecord<SyncEventMessageNotifyData>},
    {"downloadPermission", F::Notification, &F::CreateRecord<DownloadPermissionNotifyData>},
    {"groupDeviceChanged", F::Notification, &F::CreateRecord<GroupDeviceChangedNotifyData>},
    {"appointmentDeleted", F::Notification, &F::CreateRecord<AppointmentDeleteNotifyData>},
};

}  // namespace

void RegisterAlarmNotifyRecords(LPCJSONStructFactory& factory) {
    factory.Register(kAlarmNotifyRows);
}

}  // namespace protocol
