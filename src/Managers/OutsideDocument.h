#pragma once

#include <Kovrel/Files/OutsideXml.h>

#include <QString>

#include "QuorixGUIToolkit/GenericDS.h"

namespace Kovrel {

// Configuration documents are read and judged by the library before the toolkit's reader sees a
// byte of them: a reader put in the toolkit's place keeps every one of these bounds.

// The client's documents are a few kilobytes: the bound is on configuration, not data.
constexpr qint64 kMaxOutsideDocumentSize = 16 * 1024 * 1024;
// Each element costs the reader about a hundred bytes, so a file under the size bound could
// otherwise yield half a gigabyte of them; the documents are a few levels deep, their elements
// carry a few attributes, and they declare no namespace at all. Qt's reader checks each
// attribute against the others of its element: at 256 a file of such elements up to the size
// bound took 2.5 s, at 64 about 1 s (what Qt's reader spends on any file that dense).
constexpr OutsideXmlBounds kOutsideDocumentBounds{256, 1 << 20, 64, 32, 4096};

// Loads a configuration document that an installation puts beside the client (a file, or a
// compiled resource). No file is the ordinary case and is not logged; a file that is there but
// refused (no regular file, over the size bound, not well encoded, declaring a DTD subset, past a
// bound of kOutsideDocumentBounds, or not well formed) gets one line in the log, naming what it is
// for and why it is refused.
bool LoadOutsideDocument(QuorixGUIToolkit::CGenericDS& document, const QString& path,
                         const char* purpose);

}  // namespace Kovrel
