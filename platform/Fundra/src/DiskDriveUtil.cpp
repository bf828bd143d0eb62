#include <Fundra/DiskDriveUtil.h>
#include <sys/statvfs.h>

namespace Fundra {
namespace DiskDriveUtil {

int GetLocalDriveSpace(const char* drive, uint64_t& totalBytes, uint64_t& freeBytes) {
    const char* path = (drive == nullptr || *drive == '\0') ? "." : drive;
    struct statvfs info {};
    if (statvfs(path, &info) != 0) {
        return -1;
    }
    totalBytes = static_cast<uint64_t>(info.f_blocks) * info.f_frsize;
    freeBytes = static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
    return 0;
}

}  // namespace DiskDriveUtil
}  // namespace Fundra
