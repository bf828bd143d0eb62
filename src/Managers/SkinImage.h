#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Kovrel {

// The pictures the library shows come from the skin: resource paths that the registered skin
// files fill, files from outside the process. What a picture yields is bounded, not only its
// stored size:
// - a raster picture's header may declare any size, whatever the file's own: a 48 KiB PNG of
//   20,000 x 20,000 pixels takes 1.6 GB once decoded, and QIcon decodes a raster file as soon as
//   it is built from its path. So a picture is taken only when its header declares at most
//   kMaxSkinImagePixels;
// - Qt's SVG reader expands a DTD subset's entities and inflates a compressed document whole each
//   time a view draws the icon: a 50 KiB one took 2.2 GB and 6 s to draw at 16 x 16. So a vector
//   picture is taken only as an uncompressed, well-encoded document without a DTD subset;
// - and no picture holds more than kMaxSkinPictureBytes as stored.
// Any other gives a null pixmap or icon and one line in the log (once per path: it is read again
// at its next use, where a new skin may have put a sound one).
constexpr qint64 kMaxSkinImagePixels = qint64(4096) * 4096;
constexpr qint64 kMaxSkinPictureBytes = qint64(64) * 1024 * 1024;

// The picture at path, decoded once while Qt's pixmap cache keeps it (on the GUI thread, where
// alone Qt keeps that cache).
QPixmap LoadSkinPixmap(const QString& path);

// An icon of the skin: a vector picture is drawn by QIcon at the size a view asks for; a raster
// one is the pixmap of LoadSkinPixmap. A picture that no image reader of Qt knows (one the
// installed plugins cannot read, or none at all) is handed to QIcon as before, since QIcon then
// decodes nothing of it either.
QIcon LoadSkinIcon(const QString& path);

}  // namespace Kovrel
