// Out-of-line destructors give each interface one home for its vtable and type information.
#include "corvane/ZoreObserver.h"

namespace corvane {

IZoreObserver::~IZoreObserver() = default;

}  // namespace corvane
