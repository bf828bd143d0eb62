#pragma once

#include <QPixmap>
#include <QString>

namespace Kovrel {
namespace DevicePixmaps {

// The pixmap of a resource file, loaded on its first use and shared by every row afterwards. A
// file that does not load is remembered as a null pixmap and not tried again: the skin registers
// its images before the first tree is built, and a missing one would otherwise cost a file lookup
// on every row and every event. GUI thread only.
QPixmap shared(const QString& path);
// The same for a file under ":/Kovrel/Images/Public/VideoDevice/"; the name is a literal, by whose
// address the path is found again without being built.
QPixmap videoDevice(const char* file);

}  // namespace DevicePixmaps
}  // namespace Kovrel
