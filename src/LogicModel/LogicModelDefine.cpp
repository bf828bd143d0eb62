#include <Kovrel/LogicModel/LogicModelDefine.h>

namespace Kovrel {

CAbstractLogicModelType::~CAbstractLogicModelType() = default;

const std::vector<LogicKindInfo>& LogicKinds() {
    using T = CAbstractLogicModelType;
    using E = corvane::IElement;
    using P = LogicNodeParam;
    // Alarm outputs take header node type 9 and radars 8, the reverse of their list order.
    static const std::vector<LogicKindInfo> kinds = {
        {T::EncodingChannelList, E::EncodingChannel, &P::loadEncodingChannels,
         &P::showEncodingChannelHeader, "EncodingChannels", EncodingChannelListHeader},
        {T::TaskList, E::Task, &P::loadTasks, &P::showTaskHeader, "Task", TaskListHeader},
        {T::AlarmInputList, E::AlarmInput, &P::loadAlarmInputs, &P::showAlarmInputHeader,
         "AlarmInput", AlarmInputListHeader},
        {T::ZoneList, E::Zone, &P::loadZones, &P::showZoneHeader, "Zone", ZoneListHeader},
        {T::AccessControlPointList, E::AccessControlPoint, &P::loadAccessControlPoints,
         &P::showAccessControlPointHeader, "AccessControlPoint", AccessControlPointListHeader},
        {T::AlarmOutputList, E::AlarmOutput, &P::loadAlarmOutputs, &P::showAlarmOutputHeader,
         "AlarmOutput", AlarmOutputListHeader},
        {T::RadarList, E::Radar, &P::loadRadars, &P::showRadarHeader, "Radar", RadarListHeader},
        {T::AudioInputList, E::AudioInput, &P::loadAudioInputs, &P::showAudioInputHeader,
         "AudioInput", AudioInputListHeader},
        {T::TenthKindList, E::TenthKind, &P::loadTenthKind, &P::showTenthKindHeader,
         "Corvane_Client.f10c759c8816421f8cd92b2e2c221a89.name", TenthKindListHeader},
    };
    return kinds;
}

const LogicKindInfo* FindElementListKind(CAbstractLogicModelType::LogicModelType type) {
    if (type == CAbstractLogicModelType::TaskList) return nullptr;
    for (const LogicKindInfo& kind : LogicKinds()) {
        if (kind.listType == type) return &kind;
    }
    return nullptr;
}

bool WantsKind(const LogicNodeParam& param, const LogicKindInfo& kind) {
    return param.*kind.header || param.*kind.load;
}

int ElementTypeMask(const LogicNodeParam& param) {
    int mask = 0;
    for (const LogicKindInfo& kind : LogicKinds()) {
        if (param.*kind.load) mask |= kind.elementType;
    }
    return mask;
}

}  // namespace Kovrel
