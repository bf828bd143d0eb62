// Out-of-line destructors give each interface one home for its vtable and type information.
#include "corvane/Services.h"

namespace corvane {

ILogcalLog::~ILogcalLog() = default;
ISystemConfig::~ISystemConfig() = default;
IUserConfig::~IUserConfig() = default;

}  // namespace corvane
