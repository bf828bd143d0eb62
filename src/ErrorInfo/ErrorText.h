#pragma once

// Turning a module-and-code error into text, with everything the caller's process decides
// (the application name, the brand) passed in. The error-info manager adds only where these come
// from and the calling thread's last error.

#include <QString>
#include <QVariant>
#include <cstdint>

#include <Kovrel/ErrorInfo/MessageTable.h>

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

// Whether the module is one of the client's processes, whose name depends on the application.
bool IsProcessModule(int32_t module);

// The module's name. A client process takes the application name when one is set (a non-null
// value holding its UTF-8 bytes), else the brand's (flag 1) or the product's name.
QString ModuleName(int32_t module, const QVariant& appName, int brandFlag);

// The forms in which the message is shown with the module's name and the code.
QString OnLineText(int32_t module, int32_t code, const QString& moduleName);
QString OffLineText(int32_t module, int32_t code, const QString& moduleName);
QString MessageWithCode(int32_t module, int32_t code, const QString& moduleName);

}  // namespace ErrorInfo
}  // namespace Kovrel
