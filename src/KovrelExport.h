#pragma once

// Symbols of libkovrel.so are hidden unless a class or function carries this macro.
#if defined(KOVREL_BUILDING_LIBRARY)
#define KOVREL_EXPORT __attribute__((visibility("default")))
#else
#define KOVREL_EXPORT
#endif
