#pragma once

// Configuration documents inside the readers' size and element bounds that are hostile in their
// shape: nested deeper than any stack, left open, one element of many attributes, a DTD subset
// after what the XML grammar lets precede it, or more namespace declarations than the readers
// look through. Each one sets a value first (`entry`), so a reader that takes the document at all
// shows it.

#include <QByteArray>
#include <vector>

namespace KovrelTest {

struct HostileXml {
    const char* what;
    QByteArray content;
};

inline std::vector<HostileXml> HostileXmlDocuments(const QByteArray& entry) {
    const QByteArray entities = "<!DOCTYPE r [<!ENTITY e \"" + QByteArray(4000, 'A') + "\">]><r>" +
                                entry + "<t>" + QByteArray("&e;").repeated(20000) + "</t></r>";
    QByteArray attributes = "<r>" + entry + "<a";
    for (int i = 0; i < 80000; ++i) attributes += " a" + QByteArray::number(i) + "=\"\"";
    attributes += "/></r>";
    // Qt's reader walks every declaration in scope for the namespace of each element and of
    // each prefixed attribute: levels that each declare prefixes, then elements using them.
    const auto declaring = [](int prefixes, const QByteArray& uri) {
        QByteArray declarations;
        for (int p = 0; p < prefixes; ++p) {
            declarations += " xmlns:p" + QByteArray::number(p) + "=\"" + uri + "\"";
        }
        return declarations;
    };
    const QByteArray prefixed = QByteArray("<p0:a p1:b=\"\"/>").repeated(1000);
    QByteArray stack = "<r>" + entry;
    for (int level = 0; level < 3; ++level) stack += "<s" + declaring(11, "u") + ">";
    stack += prefixed + QByteArray("</s>").repeated(3) + "</r>";
    QByteArray siblings = "<r>" + entry;
    for (int i = 0; i < 4097; ++i) siblings += "<s xmlns=\"u" + QByteArray::number(i) + "\"/>";
    siblings += "</r>";
    return {
        {"300,000 levels", "<r>" + entry + QByteArray("<a>").repeated(300000) +
                               QByteArray("</a>").repeated(300000) + "</r>"},
        {"1,000,000 open elements", "<r>" + entry + QByteArray("<a>").repeated(1000000)},
        {"80,000 attributes of one element", attributes},
        {"a DTD subset after blanks", QByteArray(8, ' ') + entities},
        {"a DTD subset after a comment and an instruction",
         "<?xml version=\"1.0\"?><!-- x --><?p q?>\n" + entities},
        {"a DTD subset after a byte-order mark", "\xef\xbb\xbf" + entities},
        {"3 levels of 11 namespaces each, then prefixed elements", stack},
        {"a root of 255 namespaces, then prefixed elements",
         "<r" + declaring(255, "u") + ">" + entry + prefixed + "</r>"},
        {"4,097 namespace declarations, one in scope at a time", siblings},
    };
}

}  // namespace KovrelTest
