#pragma once

#include "corvane/CorvaneExport.h"

namespace corvane {

// Registers every observer record with Qt's meta-type system under both its full name
// ("corvane::IAbstractDeviceObserver::Param") and its interface-qualified name
// ("IAbstractDeviceObserver::Param"), which is how signals declared with the interface in scope
// spell it, so that queued connections can carry the records. Safe to call again and from any
// thread.
CORVANE_EXPORT void registerParamMetaTypes();

}  // namespace corvane
