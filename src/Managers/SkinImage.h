#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Kovrel {

// The pictures the library shows come from the skin: resource paths that the registered skin
// files fill, files from outside the process. What a picture yields is bounded, not only its
// stored size, and judged by its content, layer by layer, before a pixel is decoded:
// - a raster picture's header may declare any size, whatever the file's own: a 48 KiB PNG of
//   20,000 x 20,000 pixels takes 1.6 GB once decoded. So a picture is taken only when its header,
//   and every image it holds (each frame of a GIF, each entry of an icon file, with the PNG or
//   bitmap header of what the entry holds), declares at most kMaxSkinImagePixels;
// - a PNG's compressed text chunks are inflated by Qt's reader as it reads the header: a PNG is
//   handed on without its text chunks, and with at most kMaxSkinPngChunks others beside its
//   pixels (one inside an icon file, which reaches Qt as it is, must hold no compressed text);
// - each scan of a progressive JPEG is decoded over the whole image: at most kMaxSkinJpegScans;
// - Qt's SVG reader expands a DTD subset's entities and inflates a compressed document whole each
//   time a view draws the icon, and draws every <image> it holds from the data inline or the path
//   named. So a vector picture (any document whose first element is "svg", whatever blanks,
//   comments or marks precede it) is taken only uncompressed, well encoded, without a DTD subset,
//   of at most kMaxSkinVectorBytes and within the element bounds below, and each picture it draws
//   is judged as a raster picture of its own (a path only as a regular file, never blocking);
// - and no picture holds more than kMaxSkinPictureBytes as stored.
// Any other (a format the loader does not take included) gives a null pixmap or icon and one line
// in the log, once per path and skin. A missing picture gives a null one, quietly, and is looked
// for once per skin.
constexpr qint64 kMaxSkinImagePixels = qint64(4096) * 4096;
constexpr qint64 kMaxSkinPictureBytes = qint64(64) * 1024 * 1024;
constexpr int kMaxSkinPngChunks = 256;
constexpr int kMaxSkinJpegScans = 64;
constexpr int kMaxSkinIcoImages = 64;
constexpr int kMaxSkinVectorBytes = 4 * 1024 * 1024;
constexpr int kMaxSkinVectorElements = 65536;
constexpr int kMaxSkinVectorDepth = 256;
constexpr int kMaxSkinVectorAttributes = 256;

// The picture at path, decoded once while it is in use. A registered skin's picture is judged
// once per the bytes the skin holds under its path (hashed once per registration); a file's,
// once per skin.
QPixmap LoadSkinPixmap(const QString& path);

// An icon of the skin: a vector picture is drawn by QIcon at the size a view asks for; a raster
// one is the pixmap of LoadSkinPixmap.
QIcon LoadSkinIcon(const QString& path);

// A skin has come in: the same paths now hold other bytes. What was judged of a file, and which
// refusals were logged, is forgotten; a resource's verdict stays with its bytes.
void ForgetSkinPictures();

}  // namespace Kovrel
