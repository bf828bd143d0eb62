#pragma once

#include <QPixmap>
#include <QString>

namespace Kovrel {
namespace DevicePixmaps {

// The pixmap of a skin's resource file, as the skin registered now holds it: the skin pictures'
// own store keeps it (and remembers one that does not load) for the skin, and lets it go with
// every other picture. Nothing here outlives a skin switch. GUI thread only.
QPixmap shared(const QString& path);
// The same for a file under ":/Kovrel/Images/Public/VideoDevice/".
QPixmap videoDevice(const char* file);

}  // namespace DevicePixmaps
}  // namespace Kovrel
