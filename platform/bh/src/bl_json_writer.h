#pragma once

#include <string>

class BLJsonNode;

/// node as JSON text (compact, or indented by four spaces when pretty), without recursion.
std::string blJsonWrite(const BLJsonNode& node, bool pretty);
