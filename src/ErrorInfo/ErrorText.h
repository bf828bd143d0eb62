#pragma once

// Turning a module-and-code error into text, with everything the caller's process decides
// (the application name, the brand) passed in. The error-info manager adds only where these come
// from and the calling thread's last error.

#include <QString>
#include <QVariant>
#include <cstdint>

#include "ErrorInfo/MessageTable.h"

namespace Kovrel {
namespace ErrorInfo {

// The context of the keys that the manager translates itself: its class name.
extern const char kOwnContext[];

// The text of one row's message: each key translated, filled and joined.
QString ComposeMessage(const Message& message);

// The one lookup: the table's text for the code, or what the table gives for codes without a row.
QString TableText(const MessageTable& table, int32_t code);

// The message of the module's table for the code; empty for a module without a table.
QString CodeMessage(int32_t module, int32_t code);

// The module's name. A client process takes the application name when one is set (a non-null
// value holding its UTF-8 bytes), else the brand's (flag 1) or the product's name.
QString ModuleName(int32_t module, const QVariant& appName, int brandFlag);

// The forms in which the message and the code are shown together.
QString OnLineText(int32_t module, int32_t code, const QVariant& appName, int brandFlag);
QString OffLineText(int32_t module, int32_t code, const QVariant& appName, int brandFlag);
QString MessageWithCode(int32_t module, int32_t code, const QVariant& appName, int brandFlag);

}  // namespace ErrorInfo
}  // namespace Kovrel
