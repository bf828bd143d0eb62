#include <Kovrel/JSONStruct/ClientService/FrameworkWindow.h>

namespace protocol {

KOVREL_DEFINE_RECORD(FrameworkResize)
KOVREL_DEFINE_RECORD(AppIsMaximize)
KOVREL_DEFINE_RECORD(AlarmCenertSize)
KOVREL_DEFINE_RECORD(AppMaximizeResult)
KOVREL_DEFINE_RECORD(AlarmCenertSizeResult)
KOVREL_DEFINE_RECORD(P2PServerInfo)
KOVREL_DEFINE_RECORD(PeloraDeviceCapability)
KOVREL_DEFINE_RECORD(P2PDeviceData)
KOVREL_DEFINE_RECORD(P2PDeviceResult)
KOVREL_DEFINE_RECORD(AppMaximizeResultData)
KOVREL_DEFINE_RECORD(AlarmCenertSizeResultData)

}  // namespace protocol
