#pragma once

// Documents that are small on disk but whose entities make them yield a huge text: one entity of
// 4,000 characters, referenced until the document reaches the size asked for.

#include <QByteArray>

namespace KovrelTest {

// Sizes from well under the readers' file bound to just below it (16 MiB).
constexpr int kInflatingSizes[] = {64 * 1024, 1024 * 1024, 15 * 1024 * 1024};

// `open` and `close` wrap the references, inside a document element "r".
inline QByteArray EntityDocument(int size, const QByteArray& open, const QByteArray& close) {
    const QByteArray head =
        "<!DOCTYPE r [<!ENTITY e \"" + QByteArray(4000, 'A') + "\">]><r>" + open;
    const QByteArray tail = close + "</r>";
    const int references = (size - head.size() - tail.size()) / 3;
    QByteArray document = head + QByteArray("&e;").repeated(references) + tail;
    return document + QByteArray(size - document.size(), ' ');  // blanks after the element
}

}  // namespace KovrelTest
