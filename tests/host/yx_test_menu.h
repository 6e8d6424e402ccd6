#pragma once

// Reading and running a menu that the library built, as a host does: through the menu functions of the
// C interface.

#include <libyx/yx_c_interface.h>

#include <string>

/// Runs the action of the first entry titled `title`; false when the menu (null included) has none.
bool yxTestRunMenuEntry(YXMenuContext* menu, const std::string& title);
