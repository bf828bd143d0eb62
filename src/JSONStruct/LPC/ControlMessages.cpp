#include <Kovrel/JSONStruct/LPC/ControlMessages.h>

namespace protocol {

KOVREL_DEFINE_RECORD(SyncTimeRequestData)
KOVREL_DEFINE_RECORD(JoystickKeyboardCtrlRequestData)
KOVREL_DEFINE_RECORD(JoystickKeyboard3DPtzCtrlRequestData)
KOVREL_DEFINE_RECORD(ComponentStateNotifyRequestData)

}  // namespace protocol
