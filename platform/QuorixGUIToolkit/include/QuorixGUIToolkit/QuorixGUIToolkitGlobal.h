#pragma once

// The toolkit is a shared library built with hidden symbols; what carries this macro is its
// interface. Consumers see the same attribute, which keeps template instances shared with it.
#define QUORIXGUITOOLKIT_EXPORT __attribute__((visibility("default")))
