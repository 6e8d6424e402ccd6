#include "yx_layout_free_place.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace
{
bool overlaps(const RJRect& a, const RJRect& b)
{
    return a.x < rjMaxX(b) && b.x < rjMaxX(a) && a.y < rjMaxY(b) && b.y < rjMaxY(a);
}

bool isClear(const std::vector<RJRect>& rects, RJRect block, const std::vector<RJRect>& obstacles, RJPoint shift)
{
    block = rjOffsetRect(block, shift.x, shift.y);
    for (const RJRect& obstacle : obstacles)
    {
        // Only obstacles across the block can meet one of its pieces.
        if (!overlaps(block, obstacle))
            continue;
        for (const RJRect& rect : rects)
        {
            if (overlaps(rjOffsetRect(rect, shift.x, shift.y), obstacle))
                return false;
        }
    }
    return true;
}

std::int64_t squared(RJPoint p)
{
    return static_cast<std::int64_t>(p.x) * p.x + static_cast<std::int64_t>(p.y) * p.y;
}
} // namespace

RJPoint yxObtainFreePlaceShift(const std::vector<RJRect>& rects, const std::vector<RJRect>& obstacles, int gap,
                               RJPoint least)
{
    if (rects.empty())
        return RJPoint(0, 0);
    RJRect block = rects.front();
    for (const RJRect& rect : rects)
        block = rjUnionRect(block, rect);
    std::vector<RJRect> grown;
    for (const RJRect& obstacle : obstacles)
    {
        if (obstacle.width > 0 && obstacle.height > 0)
            grown.push_back(rjInflateRect(obstacle, gap, gap));
    }
    if (isClear(rects, block, grown, RJPoint(0, 0)))
        return RJPoint(0, 0);

    // The block below every obstacle is always clear: nothing farther needs a look.
    int bottom = block.y;
    for (const RJRect& obstacle : grown)
        bottom = std::max(bottom, rjMaxY(obstacle));
    const RJPoint below(0, bottom - block.y);

    // A nearest place has the block flush with an obstacle's side on each axis, or unmoved on it; the
    // corner never goes above or left of `least` (nor of where it was, when that is already beyond).
    std::vector<int> dxs{0};
    std::vector<int> dys{0};
    for (const RJRect& obstacle : grown)
    {
        dxs.push_back(rjMaxX(obstacle) - block.x);
        dxs.push_back(obstacle.x - rjMaxX(block));
        dys.push_back(rjMaxY(obstacle) - block.y);
        dys.push_back(obstacle.y - rjMaxY(block));
    }
    std::erase_if(dxs, [&](int d) { return block.x + d < std::min(least.x, block.x); });
    std::erase_if(dys, [&](int d) { return block.y + d < std::min(least.y, block.y); });
    std::sort(dxs.begin(), dxs.end());
    dxs.erase(std::unique(dxs.begin(), dxs.end()), dxs.end());
    std::sort(dys.begin(), dys.end());
    dys.erase(std::unique(dys.begin(), dys.end()), dys.end());

    std::vector<RJPoint> candidates;
    for (int dx : dxs)
    {
        for (int dy : dys)
        {
            const RJPoint shift(dx, dy);
            if (squared(shift) < squared(below))
                candidates.push_back(shift);
        }
    }
    // Nearest first; among equals the one higher up, then the one further left, so the choice is fixed.
    std::sort(candidates.begin(), candidates.end(),
              [](RJPoint a, RJPoint b)
              { return std::make_tuple(squared(a), a.y, a.x) < std::make_tuple(squared(b), b.y, b.x); });
    for (const RJPoint& shift : candidates)
    {
        if (isClear(rects, block, grown, shift))
            return shift;
    }
    return below;
}
