#include <Kovrel/ErrorInfo/ErrorInfoSources.h>

#include <Kovrel/CustomConfigMgr.h>
#include "vastrel/ConfigMgr.h"

namespace Kovrel {
namespace ErrorInfo {

QVariant CustomApplicationName() {
    return Fundra::CSingleton<CCustomConfigMgr>::Instance().GetCustomValue(
        CCustomConfigMgr::appname);
}

int BrandFlag() {
    return vastrel::CConfigMgr::Instance().getBrandFlag();
}

}  // namespace ErrorInfo
}  // namespace Kovrel
