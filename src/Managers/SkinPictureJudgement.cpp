#include <Kovrel/Files/OutsideFile.h>
#include <Kovrel/Managers/SkinImage.h>
#include <Kovrel/Managers/SkinPictureJudgement.h>

namespace Kovrel {
namespace SkinPictures {

Judged Refuse(QString why) {
    Judged judged;
    judged.why = std::move(why);
    return judged;
}

Judged Missing() {
    Judged judged;
    judged.kind = Kind::Missing;
    return judged;
}

Judged ReadPicture(const QString& path, QByteArray& bytes) {
    const char* why = nullptr;
    const OutsideFileStatus status = ReadOutsideData(path, kMaxSkinPictureBytes, bytes, &why);
    switch (status) {
        case OutsideFileStatus::Read: {
            Judged read;
            read.kind = Kind::Raster;
            return read;
        }
        case OutsideFileStatus::Missing:
            return Missing();
        case OutsideFileStatus::TooLarge:
            return Refuse(QStringLiteral("it holds more than %1 bytes").arg(kMaxSkinPictureBytes));
        case OutsideFileStatus::NotRegular:
        case OutsideFileStatus::Unreadable:
            break;
    }
    return Refuse(QStringLiteral("it ") +
                  QString::fromLatin1(why != nullptr ? why : DescribeOutsideFileStatus(status)));
}

Judged JudgeBytes(const QByteArray& bytes, const QString& path, int depth) {
    Judged judged;
    if (JudgeRaster(bytes, judged)) return judged;
    if (bytes.startsWith("\x1f\x8b")) return Refuse(QStringLiteral("it is compressed"));
    // Anything else is taken only as a vector picture, whatever precedes its document element (a
    // mark, blanks, comments, a declaration): skins name their vector pictures ".svg" or not.
    return JudgeVector(bytes, path, depth);
}

}  // namespace SkinPictures
}  // namespace Kovrel
