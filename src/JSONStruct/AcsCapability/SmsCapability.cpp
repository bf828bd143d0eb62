#include <Kovrel/JSONStruct/AcsCapability/SmsCapability.h>

namespace protocol {

KOVREL_DEFINE_RECORD(PhoneLinkageDoor)
KOVREL_DEFINE_RECORD(SMS)

}  // namespace protocol
