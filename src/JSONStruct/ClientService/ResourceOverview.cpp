#include <Kovrel/JSONStruct/ClientService/ResourceOverview.h>

namespace protocol {

KOVREL_DEFINE_RECORD(ResourceOverview)

}  // namespace protocol
