#include <Kovrel/JSONStruct/LPC/LPCJSONStructFactory.h>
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

namespace protocol {

namespace {

using F = LPCJSONStructFactory;

// The pure-password notice request and the notifications about access groups, persons,
// organizations, credentials, money, consumption, topology and attendance, in the registration
// table's order. The voiceprint and palm credential notifications are not registered (they travel
// only inside "personnelDataChanged"), nor are the records that only travel inside others.
const LPCRegistration kPersonnelNotifyRows[] = {
    {"purePwdVerifyLPCNotice", F::Request, &F::CreateRecord<PurePwdVerifyLPCNoticeRequestData>},
    {"organizationAdded", F::Notification,
     &F::CreateRecord<personnelcommon::OrganizationAddedNotifyData>},
    {"organizationModified", F::Notification,
     &F::CreateRecord<personnelcommon::OrganizationModifiedNotifyData>},
    {"organizationRemoved", F::Notification,
     &F::CreateRecord<personnelcommon::OrganizationRemovedNotifyData>},
    {"personnelAdded", F::Notification,
     &F::CreateRecord<personnelcommon::PersonnelAddedNotifyData>},
    {"personnelSnModified", F::Notification,
     &F::CreateRecord<personnelcommon::PersonnelSnModifiedNotifyData>},
    {"personnelRemoved", F::Notification,
     &F::CreateRecord<personnelcommon::PersonnelRemovedNotifyData>},
    {"personnelNameModified", F::Notification,
     &F::CreateRecord<personnelcommon::PersonnelNameModifiedNotifyData>},
    {"accessControlModified", F::Notification,
     &F::CreateRecord<personnelcommon::AccessControlModifiedNotifyData>},
    {"cardAdded", F::Notification, &F::CreateRecord<personnelcommon::CardAddedNotifyData>},
    {"cardModified", F::Notification, &F::CreateRecord<personnelcommon::CardModifiedNotifyData>},
    {"cardRemoved", F::Notification, &F::CreateRecord<personnelcommon::CardRemovedNotifyData>},
    {"fingerAdded", F::Notification, &F::CreateRecord<personnelcommon::FingerAddedNotifyData>},
    {"fingerModified", F::Notification,
     &F::CreateRecord<personnelcommon::FingerModifiedNotifyData>},
    {"fingerRemoved", F::Notification, &F::CreateRecord<personnelcommon::FingerRemovedNotifyData>},
    {"faceModified", F::Notification, &F::CreateRecord<personnelcommon::FaceModifiedNotifyData>},
    {"faceRemoved", F::Notification, &F::CreateRecord<personnelcommon::FaceRemovedNotifyData>},
    {"faceAdded", F::Notification, &F::CreateRecord<personnelcommon::FaceAddedNotifyData>},
    {"irisAdded", F::Notification, &F::CreateRecord<personnelcommon::IrisAddedNotifyData>},
    {"irisModified", F::Notification, &F::CreateRecord<personnelcommon::IrisModifiedNotifyData>},
    {"irisRemoved", F::Notification, &F::CreateRecord<personnelcommon::IrisRemovedNotifyData>},
    {"residentModified", F::Notification,
     &F::CreateRecord<personnelcommon::ResidentModifiedNotifyData>},
    {"AdditionModified", F::Notification,
     &F::CreateRecord<personnelcommon::AdditionModifiedNotifyData>},
    {"privateDataModified", F::Notification,
     &F::CreateRecord<personnelcommon::PrivateDataModifiedNotifyData>},
    {"parentModified", F::Notification,
     &F::CreateRecord<personnelcommon::ParentModifiedNotifyData>},
    {"personnelValidityModified", F::Notification,
     &F::CreateRecord<personnelcommon::PersonnelValidityModifiedNotifyData>},
    {"cardLoss", F::Notification, &F::CreateRecord<personnelcommon::CardLossNotifyData>},
    {"cardRegain", F::Notification, &F::CreateRecord<personnelcommon::CardRegainNotifyData>},
    {"BeginImportCSV", F::Notification,
     &F::CreateRecord<personnelcommon::BeginImportCSVNotifyData>},
    {"EndImportCSV", F::Notification, &F::CreateRecord<personnelcommon::EndImportCSVNotifyData>},
    {"batchDelete", F::Notification, &F::CreateRecord<personnelcommon::BatchDeleteNotifyData>},
    {"batchImport", F::Notification, &F::CreateRecord<personnelcommon::BatchImportNotifyData>},
    {"cardBindingChanged", F::Notification,
     &F::CreateRecord<personnelcommon::CardBindingChangedNotifyData>},
    {"personnelGenderModified", F::Notification,
     &F::CreateRecord<personnelcommon::PersonnelGenderModifiedNotifyData>},
    {"purePwdVerifyNotice", F::Notification,
     &F::CreateRecord<personnelcommon::PurePwdVerifyNoticeNotifyData>},
    {"personnelDataChanged", F::Notification,
     &F::CreateRecord<personnelcommon::PersonnelDataChangedNotifyData>},
    {"moneyChanged", F::Notification, &F::CreateRecord<personnelcommon::MoneyChangedNotifyData>},
    {"moneyOperation", F::Notification,
     &F::CreateRecord<personnelcommon::MoneyOperationNotifyData>},
    {"AccessGroupScheduleChanged", F::Notification,
     &F::CreateRecord<AccessGroupScheduleChangedNotifyData>},
    {"AccessGroupScheduleRemoved", F::Notification,
     &F::CreateRecord<AccessGroupScheduleRemovedNotifyData>},
    {"AccessGroupObjectRemoved", F::Notification,
     &F::CreateRecord<AccessGroupObjectRemovedNotifyData>},
    {"AccessGroupObjectChanged", F::Notification,
     &F::CreateRecord<AccessGroupObjectChangedNotifyData>},
    {"AccessGroupStateChanged", F::Notification,
     &F::CreateRecord<AccessGroupStateChangedNotifyData>},
    {"AccessGroupPersonNameChanged", F::Notification,
     &F::CreateRecord<AccessGroupPersonNameChangedNotifyData>},
    {"AccessGroupRemoved", F::Notification, &F::CreateRecord<AccessGroupRemovedNotifyData>},
    {"AccessGroupAdded", F::Notification, &F::CreateRecord<AccessGroupAddedNotifyData>},
    {"AccessGroupsModify", F::Notification, &F::CreateRecord<AccessGroupsModifyNotifyData>},
    {"AccessGroupModify", F::Notification, &F::CreateRecord<AccessGroupModifyNotifyData>},
    {"AccessParamConfigFinished", F::Notification,
     &F::CreateRecord<AccessParamConfigFinishedNotifyData>},
    {"AccessGroupScheduleAdded", F::Notification,
     &F::CreateRecord<AccessGroupScheduleAddedNotifyData>},
    {"AccessPersonRemoved", F::Notification, &F::CreateRecord<AccessPersonRemovedNotifyData>},
    {"AccessCardRemoved", F::Notification, &F::CreateRecord<AccessCardRemovedNotifyData>},
    {"AccessBatchPersonProc", F::Notification, &F::CreateRecord<AccessBatchPersonProcNotifyData>},
    {"calculateStateChange", F::Notification,
     &F::CreateRecord<attendancecommon::CalculateStateChangeNotifyData>},
    {"mailSending", F::Notification, &F::CreateRecord<attendancecommon::MailSendingNotifyData>},
    {"generalNotifyData", F::Notification, &F::CreateRecord<attendancecommon::GeneralNotifyData>},
    {"attendanceCorrectCheck", F::Notification,
     &F::CreateRecord<attendancecommon::AttendanceCorrectCheckNotifyData>},
    {"topologyChanged", F::Notification, &F::CreateRecord<TopologyChangedNotifyData>},
    {"deviceDataChanged", F::Notification, &F::CreateRecord<DeviceDataChangedNotifyData>},
    {"lineStateChanged", F::Notification, &F::CreateRecord<LineStateChangedNotifyData>},
    {"onlineStateChanged", F::Notification, &F::CreateRecord<OnlineStateChangedNotifyData>},
    {"TolvaneAccessGroupAdded", F::Notification,
     &F::CreateRecord<TolvaneAccessGroupAddedNotifyData>},
    {"TolvaneAccessGroupRemoved", F::Notification,
     &F::CreateRecord<TolvaneAccessGroupRemovedNotifyData>},
    {"TolvaneAccessGroupModify", F::Notification,
     &F::CreateRecord<TolvaneAccessGroupModifyNotifyData>},
    {"TolvaneDownloadPermission", F::Notification,
     &F::CreateRecord<TolvaneDownloadPermissionNotifyData>},
    {"ConsumerGroupStateChanged", F::Notification,
     &F::CreateRecord<ConsumerGroupStateChangedNotifyData>},
    {"ConsumerGroupRemoved", F::Notification, &F::CreateRecord<ConsumerGroupRemovedNotifyData>},
    {"ConsumerGroupAdded", F::Notification, &F::CreateRecord<ConsumerGroupAddedNotifyData>},
    {"ConsumerGroupModify", F::Notification, &F::CreateRecord<ConsumerGroupModifyNotifyData>},
    {"ConsumerBatchPersonProc", F::Notification,
     &F::CreateRecord<ConsumerBatchPersonProcNotifyData>},
    {"ConsumerRechargeConfirm", F::Notification,
     &F::CreateRecord<ConsumerRechargeConfirmNotifyData>},
};

}  // namespace

void RegisterPersonnelNotifyRecords(LPCJSONStructFactory& factory) {
    factory.Register(kPersonnelNotifyRows);
}

}  // namespace protocol
