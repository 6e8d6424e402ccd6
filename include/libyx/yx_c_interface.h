#pragma once

#include <libyx/yx_export.h>

#ifdef __cplusplus
extern "C" {
#endif

/// Releases a string that a yx_* function returned; null is ignored.
YX_EXPORT void yx_freeString(char* string);

#ifdef __cplusplus
}
#endif
