#pragma once

#include <QPixmap>
#include <QString>

namespace Kovrel {
namespace DevicePixmaps {

// The pixmap of a resource file, loaded on first use and shared by every row afterwards. A file
// that does not load gives a null pixmap and is tried again next time. GUI thread only.
QPixmap shared(const QString& path);
// The same for a file under ":/Kovrel/Images/Public/VideoDevice/".
QPixmap videoDevice(const char* file);

}  // namespace DevicePixmaps
}  // namespace Kovrel
