#include <Kovrel/JSONStruct/LPC/ShadeFrameMessages.h>

namespace protocol {

KOVREL_DEFINE_RECORD(ShowShadeFrameRequestData)
KOVREL_DEFINE_RECORD(HideShadeFrameRequestData)
KOVREL_DEFINE_RECORD(ExportConfigurationFilesRequestData)
KOVREL_DEFINE_RECORD(ImportConfigurationFilesRequestData)

}  // namespace protocol
