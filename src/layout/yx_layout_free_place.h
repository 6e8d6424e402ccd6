#pragma once

// Private to the library's automatic layout. Where a laid-out selection goes when its old corner would
// put it over objects that stayed in place.

#include <rj/rj_geometry.h>

#include <vector>

/// The shift that moves the block of `rects` (the laid-out objects, as one piece) the least distance to a
/// place where none of them overlaps any of `obstacles` grown by `gap`, with the block's top-left corner
/// kept at or beyond `least`. (0, 0) when the block already lies clear; without a nearer place the block
/// goes below everything.
RJPoint yxObtainFreePlaceShift(const std::vector<RJRect>& rects, const std::vector<RJRect>& obstacles, int gap,
                               RJPoint least);
