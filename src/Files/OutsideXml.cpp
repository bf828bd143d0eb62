/*
 * Turns the bytes of an XML document into text and judges that text by plain scanning, without
 * building anything from it. DecodeOutsideXml comes first in the chain, since the other two
 * functions take decoded text: one looks for a possible internal subset, the other walks the
 * markup from one '<' to the next and counts against the given bounds. The functions share no
 * state, so the caller decides which checks run and in what order.
 */
#include <Kovrel/Files/OutsideXml.h>

#include <QTextCodec>
#include <QXmlStreamReader>
#include <vector>

namespace Kovrel {

bool DecodeOutsideXml(const QByteArray& document, QString& text) {
    // Stays in force when no pattern below matches, and for documents shorter than four bytes.
    int mib = 106;  // UTF-8
    if (document.size() >= 4) {
        const auto* b = reinterpret_cast<const uchar*>(document.constData());
        // The four-byte patterns must be tried before the two-byte ones: FF FE 00 00 also begins
        // with the UTF-16 mark FF FE, and 3C 00 00 00 also begins like UTF-16LE.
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
    // A declared name replaces the guess even when no codec is known for it; the null codec then
    // makes the function return false.
    if (!named.isEmpty()) codec = QTextCodec::codecForName(named.toLatin1());
    if (codec == nullptr) return false;
    QTextDecoder decoder(codec);
    text = decoder.toUnicode(document);
    // The text has been written by now even if this returns false, so only the result tells
    // whether it can be used.
    return !decoder.hasFailure();
}

bool MayDeclareDtdSubset(const QString& text) {
    // The search for '[' starts at the declaration, so a bracket before it, as in a leading
    // comment, does not count.
    const int declared = text.indexOf(QLatin1String("<!DOCTYPE"));
    return declared >= 0 && text.indexOf(QLatin1Char('['), declared) >= 0;
}

namespace {

// The index just past the first `end` at or after from; the text's size when there is none.
int After(const QString& text, const char* end, int from) {
    // With no closing token the result is the text's size, from which the main loop finds no
    // further '<' and ends.
    const QLatin1String token(end);
    const int found = text.indexOf(token, from);
    return found < 0 ? text.size() : found + token.size();
}

// Quotes pass as name characters here; DeclaresNamespace, which walks backwards and may meet the
// end of the previous value, excludes them itself.
bool IsNameChar(QChar c) {
    return !c.isSpace() && c != QLatin1Char('>') && c != QLatin1Char('/') && c != QLatin1Char('=');
}

// Whether the attribute whose '=' is at equals is named "xmlns" or "xmlns:...": its name is the
// run of name characters before the '=' and the blanks that may precede it.
bool DeclaresNamespace(const QString& text, int equals) {
    // In a="1"xmlns:p="u" the walk back from the second '=' stops at the quote after 1, which
    // leaves xmlns:p as the name.
    int end = equals;
    while (end > 0 && text.at(end - 1).isSpace()) --end;
    int start = end;
    while (start > 0 && IsNameChar(text.at(start - 1)) && text.at(start - 1) != QLatin1Char('"') &&
           text.at(start - 1) != QLatin1Char('\'')) {
        --start;
    }
    const QStringRef name = text.midRef(start, end - start);
    return name == QLatin1String("xmlns") || name.startsWith(QLatin1String("xmlns:"));
}

}  // namespace

bool IsWithinOutsideXmlBounds(const QString& text, const OutsideXmlBounds& bounds,
                              QString* documentElement, QString* passed) {
    if (documentElement != nullptr) documentElement->clear();
    if (passed != nullptr) passed->clear();
    // Returns false so that a caller can record the bound and leave in one statement.
    const auto past = [passed](int bound, const char* what) {
        if (passed != nullptr) *passed = QStringLiteral("more than %1 %2").arg(bound).arg(what);
        return false;
    };
    const int size = text.size();
    int depth = 0;
    int elements = 0;
    // The declarations of each open element, innermost last, and their sums.
    std::vector<int> declaredAt;
    // inScope is the sum of declaredAt and falls again when elements close, while declared only
    // grows over the document.
    int inScope = 0;
    int declared = 0;
    int at = 0;
    while ((at = text.indexOf(QLatin1Char('<'), at)) >= 0) {
        const QStringRef rest = text.midRef(at);
        if (rest.startsWith(QLatin1String("<!--"))) {
            // Skipped as a whole, so a '<' inside a comment is not counted as an element;
            // instructions and CDATA sections below are treated alike.
            at = After(text, "-->", at + 4);
        } else if (rest.startsWith(QLatin1String("<?"))) {
            at = After(text, "?>", at + 2);
        } else if (rest.startsWith(QLatin1String("<![CDATA["))) {
            at = After(text, "]]>", at + 9);
        } else if (rest.startsWith(QLatin1String("<!"))) {
            // A declaration: its end is the first '>' outside quotes and brackets.
            QChar quote;
            int brackets = 0;
            for (++at; at < size; ++at) {
                const QChar c = text.at(at);
                if (!quote.isNull()) {
                    if (c == quote) quote = QChar();
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                } else if (c == QLatin1Char('[')) {
                    ++brackets;
                } else if (c == QLatin1Char(']')) {
                    --brackets;
                } else if (c == QLatin1Char('>') && brackets <= 0) {
                    break;
                }
            }
            // Steps over the '>'. In an unclosed declaration at is already the text's size, and
            // the next search finds nothing.
            ++at;
        } else if (rest.startsWith(QLatin1String("</"))) {
            --depth;
            // The text may hold more end tags than start tags, and an empty vector has no back()
            // to read.
            if (!declaredAt.empty()) {
                inScope -= declaredAt.back();
                declaredAt.pop_back();
            }
            at = After(text, ">", at + 2);
        } else {
            if (++elements > bounds.maxElements) return past(bounds.maxElements, "elements");
            int end = ++at;
            while (end < size && IsNameChar(text.at(end))) ++end;
            if (documentElement != nullptr && elements == 1) {
                *documentElement = text.mid(at, end - at);
            }
            // Every attribute has one '=' outside the quoted values.
            int attributes = 0;
            int namespaces = 0;
            QChar quote;
            QChar last;
            // Quoted values are passed over, so <a b="x>y=z"> has one attribute and ends at its
            // last '>'.
            for (at = end; at < size; ++at) {
                const QChar c = text.at(at);
                if (!quote.isNull()) {
                    if (c == quote) quote = QChar();
                    continue;
                }
                if (c == QLatin1Char('>')) break;
                if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                } else if (c == QLatin1Char('=')) {
                    if (++attributes > bounds.maxAttributes) {
                        return past(bounds.maxAttributes, "attributes in one element");
                    }
                    if (DeclaresNamespace(text, at)) {
                        ++namespaces;
                        // The element's own declarations are added before they enter inScope, so
                        // an empty element is held to the bound too: with 30 in scope and a bound
                        // of 32, its third declaration is refused.
                        if (inScope + namespaces > bounds.maxNamespacesInScope) {
                            return past(bounds.maxNamespacesInScope, "namespaces in scope");
                        }
                        if (++declared > bounds.maxNamespaceDeclarations) {
                            return past(bounds.maxNamespaceDeclarations, "namespace declarations");
                        }
                    }
                }
                // For a quoted value only the opening quote gets here, so <a b="x/"> leaves a
                // quote in last, whereas <a b="x"/> leaves the slash that marks an empty element.
                if (!c.isSpace()) last = c;
            }
            ++at;
            // An empty element's declarations end with it.
            if (last != QLatin1Char('/')) {
                if (++depth > bounds.maxDepth) return past(bounds.maxDepth, "levels");
                // Pushed even when zero, so that each end tag takes off the entry of its own
                // element.
                declaredAt.push_back(namespaces);
                inScope += namespaces;
            }
        }
    }
    return true;
}

}  // namespace Kovrel
