#include <Kovrel/LogicModel/LogicIcon.h>
#include <Kovrel/Managers/SkinImage.h>

#include "QuorixGUIToolkit/ColorManager.h"

namespace Kovrel {

namespace {

QIcon treeIcon(const char* fileName) {
    return LoadSkinIcon(CLogicIcon::TreeImagePath(QString::fromLatin1(fileName)));
}

}  // namespace

QString CLogicIcon::TreeImagePath(const QString& fileName) {
    return QStringLiteral(":/Kovrel/Images/Public/Tree/") + fileName;
}

QIcon CLogicIcon::GetGroupIcon() {
    return treeIcon("Group.svg");
}
QIcon CLogicIcon::GetCameraIcon() {
    return treeIcon("Camera.svg");
}
QIcon CLogicIcon::GetCameraOfflineIcon() {
    return treeIcon("CameraOffline.svg");
}
QIcon CLogicIcon::GetAlarmInputOnlineIcon() {
    return treeIcon("AlarmInputOnline.svg");
}
QIcon CLogicIcon::GetAlarmInputOfflineIcon() {
    return treeIcon("AlarmInputOffline.svg");
}
QIcon CLogicIcon::GetZoneOnlineIcon() {
    return treeIcon("ZoneOnline.svg");
}
QIcon CLogicIcon::GetZoneOfflineIcon() {
    return treeIcon("ZoneOffline.svg");
}
QIcon CLogicIcon::GetDoorOnlineIcon() {
    return treeIcon("DoorOnline.svg");
}
QIcon CLogicIcon::GetDoorOfflineIcon() {
    return treeIcon("DoorOffline.svg");
}
QIcon CLogicIcon::GetAlarmOutputOnlineIcon() {
    return treeIcon("AlarmOutputOnline.svg");
}
QIcon CLogicIcon::GetAlarmOutputOfflineIcon() {
    return treeIcon("AlarmOutputOffline.svg");
}
QIcon CLogicIcon::GetRadarOnlineIcon() {
    return treeIcon("RadarOffline.svg");
}
QIcon CLogicIcon::GetRadarOfflineIcon() {
    return treeIcon("RadarOnline.svg");
}
QIcon CLogicIcon::GetTaskIcon() {
    return treeIcon("Task.svg");
}
QIcon CLogicIcon::GetAudioInputOnlineIcon() {
    return treeIcon("audioinputonline.svg");
}
QIcon CLogicIcon::GetAudioInputOfflineIcon() {
    return treeIcon("audioinputoffline.svg");
}
QIcon CLogicIcon::GetBroadcastOnlineIcon() {
    return treeIcon("BroadcastOnline.svg");
}
QIcon CLogicIcon::GetBroadcastOfflineIcon() {
    return treeIcon("BroadcastOffline.svg");
}

QIcon CLogicIcon::GetElementIcon(int elementType, bool online) {
    using E = corvane::IElement;
    switch (elementType) {
        case E::EncodingChannel:
            return online ? GetCameraIcon() : GetCameraOfflineIcon();
        case E::AlarmInput:
            return online ? GetAlarmInputOnlineIcon() : GetAlarmInputOfflineIcon();
        case E::Zone:
            return online ? GetZoneOnlineIcon() : GetZoneOfflineIcon();
        case E::AccessControlPoint:
            return online ? GetDoorOnlineIcon() : GetDoorOfflineIcon();
        case E::AlarmOutput:
            return online ? GetAlarmOutputOnlineIcon() : GetAlarmOutputOfflineIcon();
        case E::Radar:
            return online ? GetRadarOnlineIcon() : GetRadarOfflineIcon();
        case E::Task:
            return GetTaskIcon();
        case E::AudioInput:
            return online ? GetAudioInputOnlineIcon() : GetAudioInputOfflineIcon();
        case E::TenthKind:
            return online ? GetBroadcastOnlineIcon() : GetBroadcastOfflineIcon();
        default:
            return QIcon();
    }
}

QColor CLogicIcon::GetOnlineColor() {
    auto& colors = QuorixGUIToolkit::CUiSingleton<QuorixGUIToolkit::CColorManager>::Instance();
    return QColor(colors.getModelOnlineColor(QuorixGUIToolkit::getSkinType()));
}

QColor CLogicIcon::GetOfflineColor() {
    auto& colors = QuorixGUIToolkit::CUiSingleton<QuorixGUIToolkit::CColorManager>::Instance();
    return QColor(colors.getModelOfflineColor(QuorixGUIToolkit::getSkinType()));
}

}  // namespace Kovrel
