#pragma once

// Text handed to a host through the C interface: a heap copy the host owns and releases with
// yx_freeString.

#include <string>

#include <libyx/yx_export.h>

/// A heap copy of `text` for the host, which releases it with yx_freeString.
YX_EXPORT char* yxCreateCString(const std::string& text);
