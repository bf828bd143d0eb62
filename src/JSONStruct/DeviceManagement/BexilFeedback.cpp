#include <Kovrel/JSONStruct/DeviceManagement/BexilFeedback.h>

namespace protocol {

KOVREL_DEFINE_RECORD(BexilAttachmentInfo)
KOVREL_DEFINE_RECORD(BexilFeedbackInfo)
KOVREL_DEFINE_RECORD(BexilFeedbackInfoResponseData)

}  // namespace protocol
