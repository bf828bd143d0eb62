#pragma once

#include <QColor>
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <map>

#include <Kovrel/KovrelExport.h>
#include "QuorixGUIToolkit/UiSingleton.h"

namespace Kovrel {
class CDeviceIconManager;
}  // namespace Kovrel

// One instance per process: instantiated and exported by the library, so the host and the
// library reach the same one. Declared before the class takes it as base.
extern template class KOVREL_EXPORT QuorixGUIToolkit::CUiSingleton<Kovrel::CDeviceIconManager>;

namespace Kovrel {

// Icons of the tree rows, each a file under ":/Kovrel/Images/Public/Tree/". Scoped, since the
// names (Camera, Group, Personnel ...) would otherwise crowd the library's namespace.
enum class DeviceIconType : int {
    Device = 0,
    DeviceOffline = 1,
    Camera = 2,
    CameraOffline = 3,
    Task = 4,
    TaskOffline = 5,
    AlarmInputOnline = 6,
    AlarmInputOffline = 7,
    AudioInputOnline = 8,
    AudioInputOffline = 9,
    RadarOnline = 10,
    RadarOffline = 11,
    AlarmOutputOnline = 12,
    AlarmOutputOffline = 13,
    ReaderOnline = 14,
    ReaderOffline = 15,
    DoorOnline = 16,
    DoorOffline = 17,
    LaneControllerOnline = 18,
    LaneControllerOffline = 19,
    ZoneOnline = 20,
    ZoneOffline = 21,
    Group = 22,
    Personnel = 23,
    BroadcastOnline = 24,
    BroadcastOffline = 25,
    PersonnelExtra = 26,
};

// Where the tree rows get their icons, their online and offline text colours and the device
// row's status pixmaps. Icons and pixmaps are those of the skin in force (kept per skin by the
// library's skin pictures, and followed across a skin switch); the colours are read from
// the toolkit's colour manager for the skin in force when first asked for and kept for good.
// The images come from the skin resources or the host; the library carries none.
//
// Used on the GUI thread only: apart from the creation in Instance, nothing here is locked.
class KOVREL_EXPORT CDeviceIconManager : public QObject,
                                         public QuorixGUIToolkit::CUiSingleton<CDeviceIconManager> {
    Q_OBJECT
    friend class QuorixGUIToolkit::CUiSingleton<CDeviceIconManager>;

public:
    ~CDeviceIconManager() override;

    QIcon GetIcon(DeviceIconType type);
    // The icon's resource path; empty for a value outside the table.
    QString GetIconPath(DeviceIconType type) const;

    QColor GetOnlineColor();
    QColor GetOfflineColor();

    QPixmap GetWarningPixmap();
    QPixmap GetOnlinePixmap();
    QPixmap GetOfflinePixmap();

private:
    CDeviceIconManager();

    // Icons and pixmaps are the skin pictures' own, kept per skin there.
    QColor m_onlineColor;
    QColor m_offlineColor;
};

}  // namespace Kovrel
