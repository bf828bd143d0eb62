// The first look at a vector picture: the document's own bounds, and every picture it draws
// judged as a raster picture of its own. How long drawing it takes, and what it takes of memory
// beside its pictures, is bounded only by the decoder process.

#include <Kovrel/Files/OutsideXml.h>
#include <Kovrel/Managers/SkinImage.h>
#include <Kovrel/Managers/SkinPictureJudgement.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

namespace Kovrel {
namespace SkinPictures {

namespace {

// The pictures an SVG draws: Qt's SVG reader decodes each <image> itself, from its inline data
// or from the path it names (in the decoder, which reads the document from memory, relative to
// the folder it is given: PictureFolder), with no bound of its own. One named many times is
// judged once.
QString JudgeSvgImages(const QString& text, const QString& path, const QString& folder, int depth) {
    // As Qt's SVG reader reads it: prefixes are part of the names.
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    const auto named = [](const QStringRef& name, const char* local) {
        return name == QLatin1String(local) ||
               name.endsWith(QLatin1Char(':') + QLatin1String(local));
    };
    QHash<QString, bool> judged;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || !named(reader.name(), "image")) {
            continue;
        }
        if (depth > 0) return QStringLiteral("its pictures hold pictures of their own");
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            if (!named(attribute.name(), "href")) continue;
            const QString href = attribute.value().toString();
            if (judged.contains(href)) continue;
            judged.insert(href, true);
            if (href.startsWith(QLatin1String("data"))) {
                const int at = href.lastIndexOf(QLatin1String("base64,"));
                if (at < 0) continue;  // Qt's reader takes nothing else
                const Judged inner =
                    JudgeBytes(QByteArray::fromBase64(href.mid(at + 7).toLatin1()), path, 1);
                if (inner.kind == Kind::Refused) {
                    return QStringLiteral("a picture it holds is refused: ") + inner.why;
                }
                continue;
            }
            // The decoder reads it from the same place: a relative path from the document's own
            // folder, which a resource has none of (it would name whatever the working folder
            // holds when the picture is drawn).
            QString candidate = href;
            if (QFileInfo(href).isRelative()) {
                if (folder.isEmpty()) {
                    return QStringLiteral("it draws the picture %1 by a path relative to no folder")
                        .arg(href);
                }
                candidate = QDir(folder).absoluteFilePath(href);
            }
            QByteArray bytes;
            Judged inner = ReadPicture(candidate, bytes);
            if (inner.kind == Kind::Raster) inner = JudgeBytes(bytes, candidate, 1);
            if (inner.kind == Kind::Refused) {
                return QStringLiteral("the picture %1 it draws is refused: %2")
                    .arg(href, inner.why);
            }
        }
    }
    return QString();
}

}  // namespace

QString PictureFolder(const QString& path) {
    if (path.startsWith(QLatin1Char(':'))) return QString();
    return QFileInfo(path).absolutePath();
}

// An uncompressed, well-encoded document without a DTD subset (Qt's SVG reader expands a subset's
// entities, and inflates a compressed document whole), within the bounds on its text and
// elements, whose every <image> is judged as a picture of its own.
Judged JudgeVector(const QByteArray& bytes, const QString& path, int depth) {
    // Before the text is decoded, which takes twice the bytes again.
    if (bytes.size() > kMaxSkinVectorBytes) {
        return Refuse(QStringLiteral("it is no raster picture, and more than %1 bytes for a "
                                     "vector one")
                          .arg(kMaxSkinVectorBytes));
    }
    QString text;
    QString element;
    const OutsideXmlBounds bounds{kMaxSkinVectorDepth, kMaxSkinVectorElements,
                                  kMaxSkinVectorAttributes};
    if (!DecodeOutsideXml(bytes, text) || MayDeclareDtdSubset(text)) {
        return Refuse(
            QStringLiteral("it is no picture of a known format, or a vector one "
                           "not well encoded or declaring a DTD subset"));
    }
    if (!IsWithinOutsideXmlBounds(text, bounds, &element)) {
        return Refuse(QStringLiteral("it is a vector picture of more than %1 elements, %2 "
                                     "levels or %3 attributes in one element")
                          .arg(kMaxSkinVectorElements)
                          .arg(kMaxSkinVectorDepth)
                          .arg(kMaxSkinVectorAttributes));
    }
    if (element != QLatin1String("svg") && !element.endsWith(QLatin1String(":svg"))) {
        return Refuse(QStringLiteral("it is no picture of a known format"));
    }
    if (depth > 0) return Refuse(QStringLiteral("its pictures hold vector pictures"));
    const QString folder = PictureFolder(path);
    const QString why = JudgeSvgImages(text, path, folder, depth);
    if (!why.isEmpty()) return Refuse(why);
    Judged judged;
    judged.kind = Kind::Vector;
    judged.format = "svg";
    judged.bytes = bytes;
    judged.folder = folder;
    return judged;
}

}  // namespace SkinPictures
}  // namespace Kovrel
