#pragma once

#include <cstdint>

namespace Fundra {
namespace DiskDriveUtil {

// Total and free bytes of the file system that holds drive (any path on it; a null or empty
// drive means the current folder). Free counts what an unprivileged user may still write.
// 0 on success; -1 on failure, the outputs then left as they were.
int GetLocalDriveSpace(const char* drive, uint64_t& totalBytes, uint64_t& freeBytes);

}  // namespace DiskDriveUtil
}  // namespace Fundra
