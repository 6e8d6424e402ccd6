#pragma once

#include <string>

/// A heap copy of `text` for the host, which releases it with yx_freeString.
char* yxCreateCString(const std::string& text);
