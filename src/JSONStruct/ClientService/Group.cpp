#include <Kovrel/JSONStruct/ClientService/Group.h>

namespace protocol {

KOVREL_DEFINE_RECORD(QueryGroupCondition)
KOVREL_DEFINE_RECORD(CameraExtInfo)
KOVREL_DEFINE_RECORD(TaskExtInfo)
KOVREL_DEFINE_RECORD(ElementCapInfo)
KOVREL_DEFINE_RECORD(Element)
KOVREL_DEFINE_RECORD(Group)
KOVREL_DEFINE_RECORD(DeviceID)
KOVREL_DEFINE_RECORD(GroupAdd)
KOVREL_DEFINE_RECORD(GroupDelete)
KOVREL_DEFINE_RECORD(GroupDeleteResult)
KOVREL_DEFINE_RECORD(GroupModify)
KOVREL_DEFINE_RECORD(ElementData)
KOVREL_DEFINE_RECORD(GroupListData)
KOVREL_DEFINE_RECORD(GroupDeleteResultListData)

}  // namespace protocol
