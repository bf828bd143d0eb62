#include <Kovrel/JSONStruct/ClientService/Session.h>

namespace protocol {

KOVREL_DEFINE_RECORD(UserRequestInfo)
KOVREL_DEFINE_RECORD(ComponentRegisterInfo)
KOVREL_DEFINE_RECORD(UserResponseInfo)
KOVREL_DEFINE_RECORD(ServerTime)
KOVREL_DEFINE_RECORD(PreInfo)
KOVREL_DEFINE_RECORD(UserResponseInfoData)
KOVREL_DEFINE_RECORD(PreInfoData)

}  // namespace protocol
