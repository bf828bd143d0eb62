#pragma once

#include "corvane/CorvaneExport.h"

namespace corvane {

// Common root of every observer of the logical layer. It carries no operation: each observer
// interface adds its own one, which the layer calls on its own threads.
class CORVANE_EXPORT IZoreObserver {
public:
    virtual ~IZoreObserver();
};

}  // namespace corvane
