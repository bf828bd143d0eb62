#include "ErrorInfo/ErrorInfoSources.h"

#include "vastrel/ConfigMgr.h"

namespace Kovrel {
namespace ErrorInfo {

// The customisation manager is not part of this tree yet; until it is, no process is customised.

QVariant CustomApplicationName() {
    return QVariant();
}

int BrandFlag() {
    return vastrel::CConfigMgr::Instance().getBrandFlag();
}

}  // namespace ErrorInfo
}  // namespace Kovrel
