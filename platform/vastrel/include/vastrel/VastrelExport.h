#pragma once

#if defined(_WIN32)
#if defined(VASTREL_BUILDING_LIBRARY)
#define VASTREL_EXPORT __declspec(dllexport)
#else
#define VASTREL_EXPORT __declspec(dllimport)
#endif
#else
#define VASTREL_EXPORT __attribute__((visibility("default")))
#endif
