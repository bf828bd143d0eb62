#pragma once

#include <QString>

#include "QuorixGUIToolkit/GenericDS.h"

namespace Kovrel {

// Loads a configuration document that an installation puts beside the client. No file is the
// ordinary case and is not logged; a file that is there but refused (no regular file, over the
// reader's bound on its size, elements, depth or attributes of one element, not well-formed, or
// declaring a DTD subset) gets one line in the log, naming what it is for.
bool LoadOutsideDocument(QuorixGUIToolkit::CGenericDS& document, const QString& path,
                         const char* purpose);

}  // namespace Kovrel
