#pragma once

#include <rj/rj_geometry.h>

/// Options of a zoom call. All zero by default: the diagram origin stays, so the diagram point at the
/// control's top-left corner keeps its place (re-centring is the diagram's, on zoomRatioDidChange). With
/// useAnchor the origin moves so that point stays under controlPoint.
struct RJZoomOptions
{
    int flags = 0;
    /// Anchor in control space, used when useAnchor is set.
    RJControlPoint controlPoint;
    /// The diagram point to keep under the anchor, used when useAnchor is set.
    RJPoint point;
    bool useAnchor = false;
};
