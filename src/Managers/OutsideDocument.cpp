#include <Fundra/Log.h>
#include <Kovrel/Files/OutsideFile.h>
#include <Kovrel/Managers/OutsideDocument.h>

#include <QFile>

namespace Kovrel {

namespace {

// Why the document's bytes must not reach a reader; empty when they may.
QString JudgeDocument(const QByteArray& bytes) {
    QString text;
    if (!DecodeOutsideXml(bytes, text)) return QStringLiteral("it is not well encoded");
    // What an internal subset declares (entities, attribute defaults) is the only means for a
    // small document to yield a large one.
    if (MayDeclareDtdSubset(text)) return QStringLiteral("it declares a DTD subset");
    QString passed;
    if (!IsWithinOutsideXmlBounds(text, kOutsideDocumentBounds, nullptr, &passed)) {
        return QStringLiteral("it holds ") + passed;
    }
    return QString();
}

}  // namespace

bool LoadOutsideDocument(QuorixGUIToolkit::CGenericDS& document, const QString& path,
                         const char* purpose) {
    QByteArray bytes;
    const OutsideFileStatus status = ReadOutsideData(path, kMaxOutsideDocumentSize, bytes);
    document = QuorixGUIToolkit::CGenericDS();
    if (status == OutsideFileStatus::Missing) return false;
    QString why;
    if (status != OutsideFileStatus::Read) {
        why = QStringLiteral("it ") + QString::fromLatin1(DescribeOutsideFileStatus(status));
        if (status == OutsideFileStatus::TooLarge) {
            why += QStringLiteral(" (%1 bytes)").arg(kMaxOutsideDocumentSize);
        }
    } else {
        why = JudgeDocument(bytes);
        // The bytes judged are the bytes read: the reader decodes them as the judgement did.
        if (why.isEmpty() && document.LoadXMLData(bytes)) return true;
        if (why.isEmpty()) why = QStringLiteral("it is not a well-formed document");
    }
    FUNDRA_LOG_ERROR("The %s file %s is ignored: %s.", purpose, QFile::encodeName(path).constData(),
                     why.toUtf8().constData());
    return false;
}

}  // namespace Kovrel
