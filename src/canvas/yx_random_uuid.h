#pragma once

// The library's own UUID source, for when no host delegate supplies one. Private to src/canvas.

#include <string>

/// A random version-4 UUID in its canonical lower-case form.
std::string yxMakeRandomUUID();
