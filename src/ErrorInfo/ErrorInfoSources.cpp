#include "ErrorInfo/ErrorInfoSources.h"

namespace Kovrel {
namespace ErrorInfo {

// The customisation manager and the client logic library's configuration manager are not part of
// this tree yet; until they are, no process is customised and the product brand applies.

QVariant CustomApplicationName() {
    return QVariant();
}

int BrandFlag() {
    return 0;
}

}  // namespace ErrorInfo
}  // namespace Kovrel
