#include "JSONStruct/LPC/LPCJSONStructFactory.h"
#include "JSONStruct/ResourceNotify/DeviceNotify.h"

namespace protocol {

namespace {

using F = LPCJSONStructFactory;

// The notifications of devices, resources, groups, elements and media, in the registration
// table's order. The download-task notifications and "UserInfo" are not registered, nor are
// the records that only travel inside others.
const LPCRegistration kResourceNotifyRows[] = {
    {"templateState", F::Notification, &F::CreateRecord<TemplateStateNotifyData>},
    {"deviceAdded", F::Notification, &F::CreateRecord<DeviceAddedNotifyData>},
    {"deviceRemoved", F::Notification, &F::CreateRecord<DeviceRemovedNotifyData>},
    {"deviceModified", F::Notification, &F::CreateRecord<DeviceModifiedNotifyData>},
    {"deviceLogin", F::Notification, &F::CreateRecord<DeviceLoginNotifyData>},
    {"deviceLoginFailed", F::Notification, &F::CreateRecord<DeviceLoginFailedNotifyData>},
    {"deviceLogout", F::Notification, &F::CreateRecord<DeviceLogoutNotifyData>},
    {"deviceStreamKeyChange", F::Notification, &F::CreateRecord<DeviceStreamKeyChangeNotifyData>},
    {"elementRefresh", F::Notification, &F::CreateRecord<ElementRefreshNotifyData>},
    {"elementRefreshFailed", F::Notification, &F::CreateRecord<ElementRefreshFailedNotifyData>},
};

}  // namespace

void RegisterResourceNotifyRecords(LPCJSONStructFactory& factory) {
    factory.Register(kResourceNotifyRows);
}

}  // namespace protocol
