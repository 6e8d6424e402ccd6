#pragma once

#include "bl_json_arena.h"
#include "bl_json_node.h"

#include <cstddef>
#include <string>
#include <string_view>

/// Reads text into a tree of BLJsonNode in arena and returns its root, or null when the text is refused;
/// then errorMessage says why and errorOffset where. The text is copied into the arena and read in situ:
/// strings and keys are decoded where they stand in the copy and kept there.
///
/// It accepts and refuses exactly what RapidJSON's recursive reader accepts and refuses with
/// kParseInsituFlag | kParseNumbersAsStringsFlag, with RapidJSON's message and offset for each failure,
/// plus three refusals of its own: nesting deeper than BLJson::kMaxDepth (at the bracket that opens the
/// level too deep), strings that do not decode to valid UTF-8 (after the string), and numbers beyond the
/// double range (RapidJSON's "handler error" at the number).
BLJsonNode* blJsonParse(BLJsonArena* arena, std::string_view text, std::string& errorMessage,
                        size_t& errorOffset);
