#pragma once

#include <QByteArray>
#include <QString>

namespace Kovrel {

// Files that something outside the process puts in place (configuration, skins, translations)
// are read whole through one descriptor: opened without blocking and judged on that descriptor
// before a byte is read. A FIFO, a device or a folder under the name, a link to one, or one
// swapped in after a listing, therefore cannot hold the caller, and no more than the caller's
// bound is ever read.
enum class OutsideFileStatus { Read, Missing, NotRegular, TooLarge, Unreadable };

// On anything but Read, content is left empty. maxSize must stay below what a QByteArray holds.
OutsideFileStatus ReadOutsideFile(const QString& path, qint64 maxSize, QByteArray& content);

// The same for a path that may name one of Qt's compiled resources (":/..."), as skins and
// built-in documents do: a resource is held in memory and cannot block, so it is judged by the
// size it declares before a byte is inflated or copied, then read whole. A resource that is a
// folder is NotRegular, and one whose bytes do not come out at the size it declares (a stream that
// does not inflate) is Unreadable. Any other path is read as ReadOutsideFile reads it. Where a
// resource is Unreadable for a reason of its own, why (when given) says it for the log ("declares
// no uncompressed size", ...); otherwise it is left null.
OutsideFileStatus ReadOutsideData(const QString& path, qint64 maxSize, QByteArray& content,
                                  const char** why = nullptr);

// The end of a log line about a file that was not read: "is not a regular file", ...
const char* DescribeOutsideFileStatus(OutsideFileStatus status);

}  // namespace Kovrel
