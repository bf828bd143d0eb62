#pragma once

#include <QByteArray>
#include <QString>

namespace Kovrel {

// XML documents from outside the process (configuration files, the skin's vector pictures) are
// judged on their decoded text before anything parses them.

// The text of a document as Qt's reader would decode it from bytes: the first bytes pick UTF-8,
// 16 or 32 (with or without a byte-order mark), and an encoding named in the XML declaration
// takes over. False when that encoding is unknown or the bytes are not valid in it, as the reader
// would refuse them too.
bool DecodeOutsideXml(const QByteArray& document, QString& text);

// An internal subset is where entities and attribute defaults are declared: the only means for a
// small document to yield a large one, and something the library's documents never carry. Qt's
// readers expand a subset while they parse it, before they report anything, and parse one even
// where they then find it misplaced (after the document element, or in a second declaration), so
// this looks past the first document type declaration for any '[' at all. A document type
// declaration followed by a CDATA section or a bracket in some text counts too; one without a '['
// after it does not.
bool MayDeclareDtdSubset(const QString& text);

// What a document's markup holds, counted in one pass over its text without parsing it. Qt's
// reader checks each attribute against every earlier one of its element (a quadratic cost: 80,000
// attributes of one element take half a minute), and what is built from a document keeps every
// level of it, so both are bounded before a reader sees the text.
//
// Namespace declarations ("xmlns" and "xmlns:p" attributes) are bounded too: Qt's reader looks
// up the namespace of every element and of every prefixed attribute by a walk over all the
// declarations in scope, so 255 declarations on each of 254 levels made 30,000 small elements
// under them cost 4.6 s, and a larger file past 20 s. The defaults are far above what a document
// of the client or a skin's vector picture declares.
struct OutsideXmlBounds {
    int maxDepth;
    int maxElements;
    int maxAttributes;  // of one element
    int maxNamespacesInScope = 32;
    int maxNamespaceDeclarations = 4096;  // in the whole document
};

// False as soon as the markup passes a bound. The text need not be well formed: what is not is
// left to the reader that parses it afterwards. documentElement, where given, receives the name of
// the first element (empty when there is none); passed, the bound passed, for a log line ("more
// than 32 namespaces in scope").
bool IsWithinOutsideXmlBounds(const QString& text, const OutsideXmlBounds& bounds,
                              QString* documentElement = nullptr, QString* passed = nullptr);

}  // namespace Kovrel
