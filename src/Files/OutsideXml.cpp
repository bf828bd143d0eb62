#include <Kovrel/Files/OutsideXml.h>

#include <QTextCodec>
#include <QXmlStreamReader>

namespace Kovrel {

bool DecodeOutsideXml(const QByteArray& document, QString& text) {
    int mib = 106;  // UTF-8
    if (document.size() >= 4) {
        const auto* b = reinterpret_cast<const uchar*>(document.constData());
        if ((b[0] == 0 && b[1] == 0 && b[2] == 0xfe && b[3] == 0xff) ||
            (b[0] == 0xff && b[1] == 0xfe && b[2] == 0 && b[3] == 0)) {
            mib = 1017;  // UTF-32 with its mark
        } else if (b[0] == 0x3c && b[1] == 0 && b[2] == 0 && b[3] == 0) {
            mib = 1019;  // UTF-32LE
        } else if (b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 0x3c) {
            mib = 1018;  // UTF-32BE
        } else if ((b[0] == 0xfe && b[1] == 0xff) || (b[0] == 0xff && b[1] == 0xfe)) {
            mib = 1015;  // UTF-16 with its mark
        } else if (b[0] == 0x3c && b[1] == 0) {
            mib = 1014;  // UTF-16LE
        } else if (b[0] == 0 && b[1] == 0x3c) {
            mib = 1013;  // UTF-16BE
        }
    }
    QTextCodec* codec = QTextCodec::codecForMib(mib);
    // The declaration comes first, so the reader's first token carries it; nothing past it is
    // parsed yet.
    QXmlStreamReader declaration(document);
    declaration.readNext();
    const QStringRef named = declaration.documentEncoding();
    if (!named.isEmpty()) codec = QTextCodec::codecForName(named.toLatin1());
    if (codec == nullptr) return false;
    QTextDecoder decoder(codec);
    text = decoder.toUnicode(document);
    return !decoder.hasFailure();
}

bool MayDeclareDtdSubset(const QString& text) {
    const int declared = text.indexOf(QLatin1String("<!DOCTYPE"));
    return declared >= 0 && text.indexOf(QLatin1Char('['), declared) >= 0;
}

}  // namespace Kovrel
