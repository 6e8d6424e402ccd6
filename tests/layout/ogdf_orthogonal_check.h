#pragma once

// Shared checks of an OGDF drawing; header-only so each OGDF test file keeps its own includes
// (the UML and the newer planarity headers cannot share one translation unit).

#include <cmath>
#include <string>
#include <vector>

struct OgdfPoint
{
    double x;
    double y;
};

/// True when consecutive points of the polyline share an x or a y coordinate.
inline bool ogdfPolylineIsOrthogonal(const std::vector<OgdfPoint>& points, std::string* why)
{
    for (size_t i = 1; i < points.size(); ++i) {
        const bool vertical = std::fabs(points[i].x - points[i - 1].x) < 1e-6;
        const bool horizontal = std::fabs(points[i].y - points[i - 1].y) < 1e-6;
        if (!vertical && !horizontal) {
            *why = "segment " + std::to_string(i) + " is diagonal";
            return false;
        }
    }
    return true;
}
