#include "corvane/MetaTypes.h"

#include <QMetaType>

#include "corvane/DeviceInterfaces.h"
#include "corvane/LogicInterfaces.h"
#include "corvane/MediaOrganizationInterfaces.h"

namespace corvane {

namespace {

// The full name comes from Q_DECLARE_METATYPE; the short one is an alias of the same id.
template <class T>
void registerParam(const char* interfaceQualifiedName) {
    qRegisterMetaType<T>();
    qRegisterMetaType<T>(interfaceQualifiedName);
}

}  // namespace

void registerParamMetaTypes() {
    registerParam<IAbstractDeviceManagerObserver::Param>("IAbstractDeviceManagerObserver::Param");
    registerParam<IAbstractDeviceObserver::Param>("IAbstractDeviceObserver::Param");
    registerParam<IAbstractChannelObserver::Param>("IAbstractChannelObserver::Param");
    registerParam<IAbstractTaskObserver::Param>("IAbstractTaskObserver::Param");
    registerParam<IAbstractAnalyzeChannelObserver::Param>("IAbstractAnalyzeChannelObserver::Param");
    registerParam<IAbstractAlarmInputObserver::Param>("IAbstractAlarmInputObserver::Param");
    registerParam<IAbstractAlarmOutputObserver::Param>("IAbstractAlarmOutputObserver::Param");
    registerParam<IAbstractAudioInputObserver::Param>("IAbstractAudioInputObserver::Param");
    registerParam<IAbstractBroadcastObserver::Param>("IAbstractBroadcastObserver::Param");
    registerParam<IAbstractCardReaderObserver::Param>("IAbstractCardReaderObserver::Param");
    registerParam<IAbstractDoorObserver::Param>("IAbstractDoorObserver::Param");
    registerParam<IAbstractLaneControllerObserver::Param>("IAbstractLaneControllerObserver::Param");
    registerParam<IAbstractZoneObserver::Param>("IAbstractZoneObserver::Param");
    registerParam<IAbstractRadarObserver::Param>("IAbstractRadarObserver::Param");
    registerParam<IAbstractSMSManagerObserver::Param>("IAbstractSMSManagerObserver::Param");
    registerParam<IAbstractSMSObserver::Param>("IAbstractSMSObserver::Param");

    registerParam<IGroupManagerObserver::Param>("IGroupManagerObserver::Param");
    registerParam<IGroupObserver::Param>("IGroupObserver::Param");
    registerParam<IElementObserver::Param>("IElementObserver::Param");
    registerParam<IRuleObserver::Param>("IRuleObserver::Param");
    registerParam<ISiteManagerObserver::Param>("ISiteManagerObserver::Param");

    registerParam<IMediaGroupManagerObserver::Param>("IMediaGroupManagerObserver::Param");
    registerParam<IMediaGroupObserver::Param>("IMediaGroupObserver::Param");
    registerParam<IMediaElementObserver::Param>("IMediaElementObserver::Param");
    registerParam<IOrganizationManagerObserver::Param>("IOrganizationManagerObserver::Param");
    registerParam<IOrganizationObserver::Param>("IOrganizationObserver::Param");
    registerParam<IPersonelObserver::Param>("IPersonelObserver::Param");
}

}  // namespace corvane
