#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Kovrel {

// The pictures the library shows come from the skin: resource paths that the registered skin
// files fill, files from outside the process. A picture's header may declare any size, whatever
// the file's own: a 48 KiB PNG of 20,000 x 20,000 pixels takes 1.6 GB once decoded, and QIcon
// decodes a raster file as soon as it is built from its path. So a picture is taken only when its
// header declares a size of at most kMaxSkinImagePixels; any other gives a null pixmap or icon and
// one line in the log (once per path: it is read again at its next use, where a new skin may have
// put a sound one).
constexpr qint64 kMaxSkinImagePixels = qint64(4096) * 4096;

// The picture at path, decoded once while Qt's pixmap cache keeps it (on the GUI thread, where
// alone Qt keeps that cache).
QPixmap LoadSkinPixmap(const QString& path);

// An icon of the skin: a vector picture is drawn by QIcon at the size a view asks for; a raster
// one is the pixmap of LoadSkinPixmap. A file that no image reader of Qt knows (one the installed
// plugins cannot read, or none at all) is handed to QIcon as before, since QIcon then decodes
// nothing of it either.
QIcon LoadSkinIcon(const QString& path);

}  // namespace Kovrel
