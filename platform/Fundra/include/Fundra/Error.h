#pragma once

#include <cstdint>

namespace Fundra {
namespace Error {

// A failure as (module, code); {0, 0} means no error.
struct ErrorCode {
    uint32_t module = 0;
    uint32_t code = 0;
};

inline bool operator==(const ErrorCode& a, const ErrorCode& b) {
    return a.module == b.module && a.code == b.code;
}
inline bool operator!=(const ErrorCode& a, const ErrorCode& b) {
    return !(a == b);
}

// The last error of the calling thread. Kept inside the shared library, so every module of the
// process sees the same slot for a given thread.
ErrorCode GetLastError();
void SetLastError(const ErrorCode& error);

}  // namespace Error
}  // namespace Fundra
