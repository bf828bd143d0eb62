#include <Fundra/MemoryDriveUtil.h>

#include <cstdio>
#include <cstring>

namespace Fundra {
namespace MemoryDriveUtil {

uint64_t GetProcessPagefileUsage() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return 0;
    }
    uint64_t totalKiB = 0;
    char line[256];
    while (std::fgets(line, sizeof(line), status) != nullptr) {
        unsigned long long kiB = 0;
        if (std::sscanf(line, "RssAnon: %llu kB", &kiB) == 1 ||
            std::sscanf(line, "VmSwap: %llu kB", &kiB) == 1) {
            totalKiB += kiB;
        }
    }
    std::fclose(status);
    return totalKiB * 1024;
}

}  // namespace MemoryDriveUtil
}  // namespace Fundra
