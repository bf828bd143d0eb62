#include <Kovrel/JSONStruct/ClientService/User.h>

namespace protocol {

KOVREL_DEFINE_RECORD_UNRECORDED(UserInfo)
KOVREL_DEFINE_RECORD(UserList)
KOVREL_DEFINE_RECORD(UserinfoResult)
KOVREL_DEFINE_RECORD_UNRECORDED(PermissionItem)
KOVREL_DEFINE_RECORD_UNRECORDED(PermissionCodeInfos)
KOVREL_DEFINE_RECORD(PermissionItemInfos)
KOVREL_DEFINE_RECORD(CurrentUserInfo)
KOVREL_DEFINE_RECORD(UserinfoResultListData)
KOVREL_DEFINE_RECORD(UserInfoListData)
KOVREL_DEFINE_RECORD(PermissionItemListData)
KOVREL_DEFINE_RECORD(CurrentUserInfoData)

}  // namespace protocol
