#include <Kovrel/JSONStruct/ClientService/ResourceGroup.h>

namespace protocol {

KOVREL_DEFINE_RECORD(Resource)
KOVREL_DEFINE_RECORD(ResourceToGroup)
KOVREL_DEFINE_RECORD(ResourceToGroupResult)
KOVREL_DEFINE_RECORD(ResourceToGroupResultListData)
KOVREL_DEFINE_RECORD(ResourceOverviewListData)

}  // namespace protocol
