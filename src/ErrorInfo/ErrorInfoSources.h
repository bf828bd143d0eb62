#pragma once

// Where the error-info manager learns what names the client's processes.

#include <QVariant>

namespace Kovrel {
namespace ErrorInfo {

// The customisation's application name ("appname"): its bytes, or null when it is not set.
QVariant CustomApplicationName();

// The client logic library's brand flag: 1 for the OEM brand.
int BrandFlag();

}  // namespace ErrorInfo
}  // namespace Kovrel
