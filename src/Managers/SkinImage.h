#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Kovrel {

// The pictures the library shows come from the skin: resource paths that the registered skin
// files fill, files from outside the process. No look at a picture's bytes bounds what Qt's
// decoders and its SVG renderer then spend on it (a 33-byte GIF decodes to a gigabyte, a chain
// of SVG references recurses past the stack), so every picture is decoded and drawn in the
// library's picture decoder process, under a memory bound and a deadline, and reaches Qt as
// pixels only, never as a path Qt would open again. Before that, the library's own walk over the
// bytes is the cheap first filter:
// - a raster picture's header may declare any size, whatever the file's own: a picture is taken
//   only when its header, and every image it holds (each frame of a GIF and its screen, each
//   entry of an icon file, with the PNG or bitmap header of what the entry holds), declares at
//   most kMaxSkinImagePixels;
// - a PNG is handed on without its text chunks, and with at most kMaxSkinPngChunks others beside
//   its pixels (one inside an icon file must hold no compressed text);
// - a progressive JPEG has at most kMaxSkinJpegScans scans;
// - a vector picture (any document whose first element is "svg", whatever blanks, comments or
//   marks precede it) is taken only uncompressed, well encoded, without a DTD subset, of at most
//   kMaxSkinVectorBytes and within the element bounds below, and each picture it draws is judged
//   as a raster picture of its own (a path only as a regular file, never blocking);
// - no picture holds more than kMaxSkinPictureBytes as stored, nor a compressed resource more
//   than it declares.
// Any other, and one the decoder refuses or that passes its deadline or memory bound, gives a
// null pixmap or icon and one line in the log, once per path and skin. A missing picture gives a
// null one, quietly, and is looked for once per skin.
constexpr qint64 kMaxSkinImagePixels = qint64(4096) * 4096;
constexpr qint64 kMaxSkinPictureBytes = qint64(64) * 1024 * 1024;
constexpr int kMaxSkinPngChunks = 256;
constexpr int kMaxSkinJpegScans = 64;
constexpr int kMaxSkinIcoImages = 64;
constexpr int kMaxSkinVectorBytes = 4 * 1024 * 1024;
constexpr int kMaxSkinVectorElements = 65536;
constexpr int kMaxSkinVectorDepth = 256;
constexpr int kMaxSkinVectorAttributes = 256;

// The picture at path at the size it declares, decoded once while it is in use. A registered
// skin's picture is judged once per the bytes the skin holds under its path (hashed once per
// registration); a file's, once per skin.
QPixmap LoadSkinPixmap(const QString& path);

// The icon of a skin picture, the same one at each call in a skin. It holds no pixels or bytes of
// its own: at each size a view asks for, a vector picture is drawn by the decoder from the bytes
// judged, a raster one scaled from the pixmap of LoadSkinPixmap; the bytes and the sizes drawn are
// kept with every other picture's pixels, under one bound. Bytes that had to go are read again,
// and drawn only while the path still holds them. The decoder spends at most 2 s on a picture over
// all its sizes and paths, and 10 s on a skin's pictures.
QIcon LoadSkinIcon(const QString& path);

// A skin has come in: the same paths now hold other bytes. What was judged of a file, and which
// refusals were logged, is forgotten; a resource's verdict stays with its bytes.
void ForgetSkinPictures();

}  // namespace Kovrel
