#include <Kovrel/JSONStruct/LPC/ImportGroupMessages.h>

namespace protocol {

KOVREL_DEFINE_RECORD(ResourceImport)
KOVREL_DEFINE_RECORD(DeviceImport)
KOVREL_DEFINE_RECORD(ImportGroupRequestData)
KOVREL_DEFINE_RECORD(ResourceImportResult)
KOVREL_DEFINE_RECORD(DeviceImportResult)
KOVREL_DEFINE_RECORD(ImportGroupResponseData)

}  // namespace protocol
