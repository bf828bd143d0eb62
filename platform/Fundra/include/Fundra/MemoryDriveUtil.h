#pragma once

#include <cstdint>

namespace Fundra {
namespace MemoryDriveUtil {

// The private memory that the calling process has committed, in bytes: the anonymous memory it
// holds in RAM plus what of it was swapped out (RssAnon + VmSwap of /proc/self/status). This is
// the memory a page file backs, which is what the memory limit checks measure. 0 when unknown.
uint64_t GetProcessPagefileUsage();

}  // namespace MemoryDriveUtil
}  // namespace Fundra
