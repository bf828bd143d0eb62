// Out-of-line destructors give each interface one home for its vtable and type information.
#include "corvane/DeviceInterfaces.h"

namespace corvane {

IAbstractDeviceManagerObserver::~IAbstractDeviceManagerObserver() = default;
IAbstractDeviceObserver::~IAbstractDeviceObserver() = default;
IAbstractChannelObserver::~IAbstractChannelObserver() = default;
IAbstractTaskObserver::~IAbstractTaskObserver() = default;
IAbstractAnalyzeChannelObserver::~IAbstractAnalyzeChannelObserver() = default;
IAbstractAlarmInputObserver::~IAbstractAlarmInputObserver() = default;
IAbstractAlarmOutputObserver::~IAbstractAlarmOutputObserver() = default;
IAbstractAudioInputObserver::~IAbstractAudioInputObserver() = default;
IAbstractBroadcastObserver::~IAbstractBroadcastObserver() = default;
IAbstractCardReaderObserver::~IAbstractCardReaderObserver() = default;
IAbstractDoorObserver::~IAbstractDoorObserver() = default;
IAbstractLaneControllerObserver::~IAbstractLaneControllerObserver() = default;
IAbstractZoneObserver::~IAbstractZoneObserver() = default;
IAbstractRadarObserver::~IAbstractRadarObserver() = default;
IAbstractSMSManagerObserver::~IAbstractSMSManagerObserver() = default;
IAbstractSMSObserver::~IAbstractSMSObserver() = default;
IAbstractChannel::~IAbstractChannel() = default;
IAbstractTask::~IAbstractTask() = default;
IAbstractAnalyzeChannel::~IAbstractAnalyzeChannel() = default;
IAbstractAlarmInput::~IAbstractAlarmInput() = default;
IAbstractAlarmOutput::~IAbstractAlarmOutput() = default;
IAbstractAudioInput::~IAbstractAudioInput() = default;
IAbstractBroadcast::~IAbstractBroadcast() = default;
IAbstractCardReader::~IAbstractCardReader() = default;
IAbstractDoor::~IAbstractDoor() = default;
IAbstractLaneController::~IAbstractLaneController() = default;
IAbstractZone::~IAbstractZone() = default;
IAbstractRadar::~IAbstractRadar() = default;
IAbstractDevice::~IAbstractDevice() = default;
IAbstractDeviceManager::~IAbstractDeviceManager() = default;
IAbstractStreamMediaServer::~IAbstractStreamMediaServer() = default;
IAbstractSMSManager::~IAbstractSMSManager() = default;

}  // namespace corvane
