#include <Fundra/Error.h>

namespace Fundra {
namespace Error {

namespace {
thread_local ErrorCode t_lastError;
}

ErrorCode GetLastError() {
    return t_lastError;
}

void SetLastError(const ErrorCode& error) {
    t_lastError = error;
}

}  // namespace Error
}  // namespace Fundra
