#include <Kovrel/JSONStruct/ClientService/WindowControl.h>

namespace protocol {

KOVREL_DEFINE_RECORD(PckeyboardInput)
KOVREL_DEFINE_RECORD(JoystickKeyboardCtrlOutput)
KOVREL_DEFINE_RECORD(ControlWindowIndex)
KOVREL_DEFINE_RECORD(QueryComponentCondition)
KOVREL_DEFINE_RECORD(PcPrintScreenInput)
KOVREL_DEFINE_RECORD(JoystickKeyboardCtrlOutputData)
KOVREL_DEFINE_RECORD(ComponentIDListData)

}  // namespace protocol
