#pragma once

/// Marks a class or function as part of the host-facing interface of the shared library;
/// everything else is hidden.
#if defined(YX_BUILDING_LIBRARY)
#define YX_EXPORT __attribute__((visibility("default")))
#else
#define YX_EXPORT
#endif
