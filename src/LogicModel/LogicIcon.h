#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <Kovrel/KovrelExport.h>
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

// The logic tree's icons by element kind and online state, and the current skin's row colours.
// A mix-in without data: rows and lists derive from it, and anyone may call it.
class KOVREL_EXPORT CLogicIcon {
public:
    // The tree's image folder, where every icon and battery picture lives.
    static QString TreeImagePath(const QString& fileName);

    static QIcon GetGroupIcon();
    static QIcon GetCameraIcon();
    static QIcon GetCameraOfflineIcon();
    static QIcon GetAlarmInputOnlineIcon();
    static QIcon GetAlarmInputOfflineIcon();
    static QIcon GetZoneOnlineIcon();
    static QIcon GetZoneOfflineIcon();
    static QIcon GetDoorOnlineIcon();
    static QIcon GetDoorOfflineIcon();
    static QIcon GetAlarmOutputOnlineIcon();
    static QIcon GetAlarmOutputOfflineIcon();
    // The radar files are named the other way round: an online radar shows "RadarOffline.svg".
    static QIcon GetRadarOnlineIcon();
    static QIcon GetRadarOfflineIcon();
    static QIcon GetTaskIcon();
    static QIcon GetAudioInputOnlineIcon();
    static QIcon GetAudioInputOfflineIcon();
    static QIcon GetBroadcastOnlineIcon();
    static QIcon GetBroadcastOfflineIcon();

    // By element type; the null icon for a kind outside the table.
    static QIcon GetElementIcon(int elementType, bool online);

    static QColor GetOnlineColor();
    static QColor GetOfflineColor();

protected:
    CLogicIcon() = default;
    ~CLogicIcon() = default;
};

}  // namespace Kovrel
