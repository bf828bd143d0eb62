#pragma once

// The cheap first look at a skin picture, in the library's own process, before its bytes go to the
// decoder process: what its header and every layer it holds declare, by the library's own walk
// over the bytes (no decoder of Qt's runs here). What it passes may still cost the decoder much;
// the decoder's own bounds hold that.

#include <QByteArray>
#include <QString>

namespace Kovrel {
namespace SkinPictures {

enum class Kind { Missing, Refused, Vector, Raster };

// A picture's verdict and, for one that is to be decoded, its format (named, not guessed again)
// and the bytes judged (a PNG without its text chunks).
struct Judged {
    Kind kind = Kind::Refused;
    QString why;  // for the log, when refused
    QByteArray format;
    QByteArray bytes;
    QString folder;  // a vector picture's: where the decoder reads what it names
};

Judged Refuse(QString why);
Judged Missing();

bool WithinPixels(qint64 width, qint64 height);
QString TooManyPixels(qint64 width, qint64 height);

// The picture's bytes as stored: a resource of a registered skin, or a file read as every outside
// file is. Kind::Raster when bytes were read (to be judged).
Judged ReadPicture(const QString& path, QByteArray& bytes);

// What the picture is, by its content, not its name. depth is 1 for a picture that a vector one
// draws.
Judged JudgeBytes(const QByteArray& bytes, const QString& path, int depth);

// A raster picture of a format the walkers know: false when the bytes are of none of them;
// otherwise judged holds the verdict (Kind::Raster, or Kind::Refused and why).
bool JudgeRaster(const QByteArray& bytes, Judged& judged);

// The folder a vector picture's relative paths start from, in the judgement and in the decoder
// alike: a file's own; a resource has none.
QString PictureFolder(const QString& path);

// A document whose first element is "svg".
Judged JudgeVector(const QByteArray& bytes, const QString& path, int depth);

}  // namespace SkinPictures
}  // namespace Kovrel
