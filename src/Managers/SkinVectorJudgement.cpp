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
// or from the path it names (relative to the document's folder, or to the working folder when
// the document is read from memory), with no bound of its own. One named many times is judged
// once.
QString JudgeSvgImages(const QString& text, const QString& path, int depth) {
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
            QStringList candidates{href};
            if (QFileInfo(href).isRelative()) {
                candidates.prepend(QFileInfo(path).absoluteDir().absoluteFilePath(href));
            }
            for (const QString& candidate : candidates) {
                QByteArray bytes;
                Judged inner = ReadPicture(candidate, bytes);
                if (inner.kind == Kind::Raster) inner = JudgeBytes(bytes, candidate, 1);
                if (inner.kind == Kind::Refused) {
                    return QStringLiteral("the picture %1 it draws is refused: %2")
                        .arg(href, inner.why);
                }
            }
        }
    }
    return QString();
}

}  // namespace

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
    const QString why = JudgeSvgImages(text, path, depth);
    if (!why.isEmpty()) return Refuse(why);
    Judged judged;
    judged.kind = Kind::Vector;
    judged.format = "svg";
    judged.bytes = bytes;
    return judged;
}

}  // namespace SkinPictures
}  // namespace Kovrel
