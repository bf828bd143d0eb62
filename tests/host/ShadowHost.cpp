// Built with the host's own DeviceModel/VideoDeviceNodeParam.h first on the include path: the
// library's headers that use theirs must still compile.
#include <Kovrel/DeviceModel/IDeviceModel.h>
#include <Kovrel/Version.h>

static_assert(KOVREL_VERSION >= KOVREL_VERSION_CHECK(0, 1, 0), "the package's version macros");

int main() {
    return sizeof(Kovrel::CIDeviceModel) > 0 ? 0 : 1;
}
