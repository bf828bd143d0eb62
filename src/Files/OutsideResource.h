#pragma once

#include <Kovrel/Files/OutsideFile.h>

#include <QByteArray>
#include <QString>

namespace Kovrel {

// A ":" resource of a file registered from outside (a skin), read whole within maxSize. What a
// compressed one declares of its size is only a claim: it is inflated into a buffer of that size
// at most (never of the bound, whatever the resource holds), and is Read only when it yields
// exactly what it declares. One that cannot say what it yields, or lies, is TooLarge or
// Unreadable, and why tells which for the log ("declares no uncompressed size", ...).
OutsideFileStatus ReadOutsideResource(const QString& path, qint64 maxSize, QByteArray& content,
                                      const char** why = nullptr);

}  // namespace Kovrel
