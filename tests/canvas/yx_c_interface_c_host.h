#pragma once

/* The entry points of the C host (yx_c_interface_c_host.c) for the C++ tests. */

#include <libyx/yx_c_interface.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Sets the theme and the list order (each once with a valid value, once with a refused one), renames
   and selects the front-most top-level object, and returns the top-level object count. */
int32_t yxTestCHostDrive(YXWorkspace* workspace, YXDiagram* diagram);
/* The seven message constants in order. */
void yxTestCHostMessageValues(int32_t values[7]);
/* Letter_Landscape, Custom, Navigator, ERView as C sees them. */
void yxTestCHostPaperAndUseCaseValues(int32_t values[4]);

#ifdef __cplusplus
}
#endif
