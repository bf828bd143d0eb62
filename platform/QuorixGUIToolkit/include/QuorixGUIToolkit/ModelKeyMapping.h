#pragma once

#include "QuorixGUIToolkit/QuorixGUIToolkitGlobal.h"

namespace QuorixGUIToolkit {

// Second base of the toolkit's models. The toolkit's own views key their saved state through it;
// a model that keeps no key mapping needs nothing from it beyond the virtual destructor.
class QUORIXGUITOOLKIT_EXPORT CModelKeyMapping {
public:
    CModelKeyMapping() = default;
    CModelKeyMapping(const CModelKeyMapping&) = default;
    CModelKeyMapping& operator=(const CModelKeyMapping&) = default;
    virtual ~CModelKeyMapping();
};

}  // namespace QuorixGUIToolkit
