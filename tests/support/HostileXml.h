#pragma once

// Configuration documents inside the readers' size and element bounds that are hostile in their
// shape: nested deeper than any stack, left open, one element of many attributes, or a DTD subset
// after what the XML grammar lets precede it. Each one sets a value first (`entry`), so a reader
// that takes the document at all shows it.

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
    return {
        {"300,000 levels", "<r>" + entry + QByteArray("<a>").repeated(300000) +
                               QByteArray("</a>").repeated(300000) + "</r>"},
        {"1,000,000 open elements", "<r>" + entry + QByteArray("<a>").repeated(1000000)},
        {"80,000 attributes of one element", attributes},
        {"a DTD subset after blanks", QByteArray(8, ' ') + entities},
        {"a DTD subset after a comment and an instruction",
         "<?xml version=\"1.0\"?><!-- x --><?p q?>\n" + entities},
        {"a DTD subset after a byte-order mark", "\xef\xbb\xbf" + entities},
    };
}

}  // namespace KovrelTest
