#pragma once

#include <rj/rj_geometry.h>

/// Options of a zoom call. All zero by default: zoom about the control's centre.
struct RJZoomOptions
{
    int flags = 0;
    /// Anchor in control space, used when useAnchor is set.
    RJControlPoint controlPoint;
    /// The diagram point to keep under the anchor, used when useAnchor is set.
    RJPoint point;
    bool useAnchor = false;
};
