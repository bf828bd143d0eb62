#pragma once

// The interfaces' vtables and type information live in libcorvane.so. The library that calls them
// hides its own symbols, so these classes must say that they are visible, or a dynamic_cast or a
// derived class in another module would not find them.
#if defined(_WIN32)
#if defined(CORVANE_BUILDING_LIBRARY)
#define CORVANE_EXPORT __declspec(dllexport)
#else
#define CORVANE_EXPORT __declspec(dllimport)
#endif
#else
#define CORVANE_EXPORT __attribute__((visibility("default")))
#endif
