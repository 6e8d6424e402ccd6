// Rectangle constraints of moves and resizes: the correction that every geometric edit of a diagram
// object ends in. The ratio and grid arithmetic is done in doubles; "rounded" is half away from zero
// (std::round).

#include <libyx/geometry/libyx_tools.h>

#include <bh/bh_assert.h>

#include <algorithm>
#include <cmath>

namespace
{
// Together with isEdgeLeftOrRight this picks out the handles that drag a single side. The
// proportional steps treat them differently from corners: the dragged axis sets the size, and the
// other axis follows from the ratio, centred on the rectangle.
bool isEdgeTopOrBottom(YXPosition p)
{
    return p == YXPosition::TopCenter || p == YXPosition::BottomCenter;
}

bool isEdgeLeftOrRight(YXPosition p)
{
    return p == YXPosition::CenterLeft || p == YXPosition::CenterRight;
}

bool isCorner(YXPosition p)
{
    return p == YXPosition::TopLeft || p == YXPosition::TopRight || p == YXPosition::BottomLeft ||
           p == YXPosition::BottomRight;
}

bool inLeftColumn(YXPosition p)
{
    return yxLeftColumnPositions.count(p) != 0;
}

bool inRightColumn(YXPosition p)
{
    return yxRightColumnPositions.count(p) != 0;
}

bool inTopRow(YXPosition p)
{
    return yxTopRowPositions.count(p) != 0;
}

bool inBottomRow(YXPosition p)
{
    return yxBottomRowPositions.count(p) != 0;
}

// Half goes away from zero, so 2.5 gives 3 and -2.5 gives -3. The rounded value has to fit an int,
// because the cast is undefined outside that range.
int roundToInt(double value)
{
    return static_cast<int>(std::round(value));
}

// Returns a pointer into the map, or null for a missing key, so an absent constraint can be told
// from one with zero values. The pointer holds as long as the entry stays in the map.
template <typename Map, typename Key> const typename Map::mapped_type* findEntry(const Map& map, Key key)
{
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// The extents along both axes that the handle may use, measured from the anchored edges (or, for an
// edge handle, twice the distance from the centre line to the nearer / farther bound). `useMax` picks
// the farther bound (the covering size of a contain rectangle), else the nearer one (the room inside a
// maximum rectangle).
void extentsAgainst(YXPosition handle, const RJRect& rect, double cx, double cy, const RJRect& bound,
                    bool useMax, int& width, int& height)
{
    // With a centre line at 20 and a bound from 0 to 100, the distances are 20 and 80. The nearer
    // one gives a centred width of 40 that stays inside the bound; the farther one gives 160,
    // which is needed to reach its far edge.
    auto pick = [useMax](double a, double b) { return useMax ? std::max(a, b) : std::min(a, b); };
    // These tests are independent rather than an else chain, because a corner takes its width from
    // a column test and its height from a row test. An edge handle takes one extent here and the
    // other from the centred cases below.
    if (inLeftColumn(handle))
    {
        // Dragging the left side keeps the right edge fixed, so the extent runs from the bound's
        // left edge to the right edge of rect. The other three cases mirror this.
        width = rjMaxX(rect) - rjMinX(bound);
    }
    if (inRightColumn(handle))
    {
        width = rjMaxX(bound) - rjMinX(rect);
    }
    if (inTopRow(handle))
    {
        height = rjMaxY(rect) - rjMinY(bound);
    }
    if (inBottomRow(handle))
    {
        height = rjMaxY(bound) - rjMinY(rect);
    }
    if (isEdgeTopOrBottom(handle))
    {
        width = roundToInt(2.0 * pick(cx - rjMinX(bound), rjMaxX(bound) - cx));
    }
    if (isEdgeLeftOrRight(handle))
    {
        height = roundToInt(2.0 * pick(cy - rjMinY(bound), rjMaxY(bound) - cy));
    }
}

// What the steps of the proportional correction hand on to the next: the ratio and centre of `rect`, the
// size asked for, and the sizes each bound allows.
struct ProportionalTarget
{
    double r = 0.0;
    double cx = 0.0;
    double cy = 0.0;
    RJDoubleSize target;
    RJDoubleSize fit;
    // Stays false when there is no maximum rectangle. The test in proportionalTargetCannotFit then
    // stops before it reads fit, which was not computed.
    bool exceeded = false;
    RJDoubleSize cover;
    RJDoubleSize least;
};

// The target size that the handle asks for.
ProportionalTarget askProportionalTarget(const RJRect& rect, RJSize proportion, YXPosition handle)
{
    ProportionalTarget t;
    // Width over height. The division relies on the caller having checked that both sides are at
    // least 1, and the later steps divide by the result.
    t.r = static_cast<double>(proportion.width) / static_cast<double>(proportion.height);
    const double r = t.r;
    const double w = rect.width;
    const double hh = rect.height;
    t.cx = rect.x + w / 2.0;
    t.cy = rect.y + hh / 2.0;

    RJDoubleSize target(w, hh);
    if (isEdgeTopOrBottom(handle))
    {
        // The dragged height is kept and the width follows it. A 100 x 40 rectangle with ratio 2
        // asks for 80 x 40, so this side may shrink as well as grow.
        target.width = r * hh;
    }
    else if (isEdgeLeftOrRight(handle))
    {
        target.height = w / r;
    }
    else
    {
        // A corner grows the side that is too short and leaves the other alone. For 100 x 100,
        // ratio 2 gives 200 x 100 and ratio 0.5 gives 100 x 200. A height of 0 goes to the other
        // branch, which avoids dividing by it.
        const bool widen = hh != 0.0 && r > w / hh;
        if (widen)
        {
            target.width = r * hh;
        }
        else
        {
            target.height = w / r;
        }
    }
    t.target = target;
    return t;
}

// The room that the maximum rectangle leaves beside the anchored edges.
void fitProportionalTargetInside(ProportionalTarget& t, const RJRect& rect, YXPosition handle,
                                 const RJRect* maximum)
{
    if (maximum != nullptr)
    {
        int aw = 0;
        int ah = 0;
        extentsAgainst(handle, rect, t.cx, t.cy, *maximum, false, aw, ah);
        // A room of 100 x 80 with ratio 2 gives a fit of 100 x 50, the largest size in the ratio
        // that stays inside.
        t.fit = yxObtainProportionalSize(aw, ah, true, t.r);
        // Must be recorded before the target is cut down, since afterwards the target can no
        // longer exceed the fit.
        t.exceeded = t.target.width > t.fit.width || t.target.height > t.fit.height;
        // Both sizes are in the same ratio, so taking the smaller of each side yields the smaller
        // size as a whole and keeps the ratio. The maxima in the next two steps work the same way.
        t.target =
            RJDoubleSize(std::min(t.target.width, t.fit.width), std::min(t.target.height, t.fit.height));
    }
}

// The size that keeps the contain rectangle covered.
void growProportionalTargetToCover(ProportionalTarget& t, const RJRect& rect, YXPosition handle,
                                   const RJRect* contain)
{
    if (contain != nullptr)
    {
        int cw = 0;
        int ch = 0;
        extentsAgainst(handle, rect, t.cx, t.cy, *contain, true, cw, ch);
        // Here the ratio size must enclose the extents instead of fitting in them: 60 x 40 with
        // ratio 2 gives 80 x 40.
        t.cover = yxObtainProportionalSize(cw, ch, false, t.r);
        t.target =
            RJDoubleSize(std::max(t.target.width, t.cover.width), std::max(t.target.height, t.cover.height));
    }
}

// The minimum size in the ratio.
void growProportionalTargetToMinimum(ProportionalTarget& t, const RJSize* minimum)
{
    if (minimum != nullptr)
    {
        t.least = yxObtainProportionalSize(minimum->width, minimum->height, false, t.r);
        t.target =
            RJDoubleSize(std::max(t.target.width, t.least.width), std::max(t.target.height, t.least.height));
    }
}

// The ratio cannot be met inside the maximum rectangle.
bool proportionalTargetCannotFit(const ProportionalTarget& t)
{
    // A conflict needs two things: the maximum rectangle had to cut the requested size, and the
    // contain rectangle or the minimum needs more than what was left.
    return t.exceeded && (t.cover.width > t.fit.width || t.cover.height > t.fit.height ||
                          t.least.width > t.fit.width || t.least.height > t.fit.height);
}

// Applies the target, anchored opposite the handle, with integer sides in the ratio; edge handles stay
// centred across the dragged direction.
RJRect applyProportionalTarget(const ProportionalTarget& t, const RJRect& rect, YXPosition handle)
{
    const double r = t.r;
    const double cx = t.cx;
    const double cy = t.cy;
    const RJDoubleRect sized = yxAdjustRectByTargetSize(handle, RJDoubleRect(rect), t.target);
    // Flooring the origin and ceiling the size keeps a fixed right or bottom edge in place. With
    // the bottom at 100 and a height of 40.5, y is 59.5 and becomes 59, the height becomes 41, and
    // the bottom is still 100.
    RJRect result(static_cast<int>(std::floor(sized.x)), static_cast<int>(std::floor(sized.y)),
                  static_cast<int>(std::ceil(sized.width)), static_cast<int>(std::ceil(sized.height)));

    if (isEdgeTopOrBottom(handle))
    {
        // Derived from the unrounded height, so the rounding of the height does not carry over
        // into the width. The x taken from sized is replaced next, because sized holds a vertical
        // edge rather than the centre.
        result.width = roundToInt(r * sized.height);
        result.x = roundToInt(cx - result.width / 2.0);
        if (handle == YXPosition::BottomCenter)
        {
            // The top edge is fixed here, so a rounded-up height would push the dragged bottom
            // edge past the computed size. CenterRight does the same with its width.
            result.height = static_cast<int>(std::floor(sized.height));
        }
    }
    else if (isEdgeLeftOrRight(handle))
    {
        result.height = roundToInt(sized.width / r);
        result.y = roundToInt(cy - result.height / 2.0);
        if (handle == YXPosition::CenterRight)
        {
            result.width = static_cast<int>(std::floor(sized.width));
        }
    }
    else if (isCorner(handle))
    {
        // Rounding both sides up can disturb the ratio, so one side is derived again. With ratio
        // 1.5, 100 x 66.67 becomes 100 x 67, which is too narrow for the ratio, and the width is
        // recomputed from 66.67 as 100.
        const bool widen =
            result.height != 0 && r > static_cast<double>(result.width) / static_cast<double>(result.height);
        if (widen)
        {
            result.width = roundToInt(r * sized.height);
            if (handle == YXPosition::TopLeft || handle == YXPosition::BottomLeft)
            {
                result.x = result.x + static_cast<int>(std::floor(sized.width)) - result.width;
            }
        }
        else
        {
            result.height = roundToInt(sized.width / r);
            if (handle == YXPosition::TopLeft || handle == YXPosition::TopRight)
            {
                result.y = result.y + static_cast<int>(std::floor(sized.height)) - result.height;
            }
        }
    }
    return result;
}

// The proportional part of the correction. `rect` is the result of the minimum-size step; the ratio is
// that of `proportion` (both sides at least 1).
RJRect adjustProportion(const RJRect& rect, RJSize proportion, YXPosition handle, const RJRect* maximum,
                        const RJRect* contain, const RJSize* minimum)
{
    // Center has no opposite edge or corner to hold fixed, so yxAdjustRectByTargetSize could not
    // place the result.
    bhAssert(handle != YXPosition::Center);
    // The order sets the priority: the requested size is first cut to the maximum, then raised for
    // the contain rectangle and the minimum. The check that follows needs the sizes recorded by
    // these steps.
    ProportionalTarget t = askProportionalTarget(rect, proportion, handle);
    fitProportionalTargetInside(t, rect, handle, maximum);
    growProportionalTargetToCover(t, rect, handle, contain);
    growProportionalTargetToMinimum(t, minimum);
    // Keep what the earlier steps gave when the ratio cannot be met.
    if (proportionalTargetCannotFit(t))
    {
        return rect;
    }
    return applyProportionalTarget(t, rect, handle);
}

// The grid step: the edges named by `snap` land on multiples of the cell.
RJRect adjustGrid(const RJRect& rect, YXPosition snap, RJSize grid, bool isResize, int mode,
                  const RJRect* maximum, const RJRect* contain, const RJSize* minimum)
{
    const double gw = grid.width;
    const double gh = grid.height;
    const double x = rect.x;
    const double y = rect.y;
    // The sum is formed in double, so adding position and width cannot overflow an int.
    const double right = static_cast<double>(rect.x) + rect.width;
    const double bottom = static_cast<double>(rect.y) + rect.height;
    RJRect result = rect;
    if (isResize)
    {
        // Two candidates are built, one with edges on the nearest grid line and one with edges
        // moved outwards. Edges that snap does not name keep their values in both.
        int roundedLeft = rect.x;
        int roundedTop = rect.y;
        int roundedRight = rjMaxX(rect);
        int roundedBottom = rjMaxY(rect);
        int outwardLeft = roundedLeft;
        int outwardTop = roundedTop;
        int outwardRight = roundedRight;
        int outwardBottom = roundedBottom;
        if (inLeftColumn(snap))
        {
            roundedLeft = roundToInt(gw * std::round(x / gw));
            outwardLeft = roundToInt(gw * std::floor(x / gw));
        }
        if (inTopRow(snap))
        {
            roundedTop = roundToInt(gh * std::round(y / gh));
            outwardTop = roundToInt(gh * std::floor(y / gh));
        }
        if (inRightColumn(snap))
        {
            roundedRight = roundToInt(gw * std::round(right / gw));
            outwardRight = roundToInt(gw * std::ceil(right / gw));
        }
        if (inBottomRow(snap))
        {
            roundedBottom = roundToInt(gh * std::round(bottom / gh));
            outwardBottom = roundToInt(gh * std::ceil(bottom / gh));
        }
        const RJRect rounded(roundedLeft, roundedTop, roundedRight - roundedLeft, roundedBottom - roundedTop);
        const RJRect outward(outwardLeft, outwardTop, outwardRight - outwardLeft, outwardBottom - outwardTop);
        // The nearest lines are preferred, but they can shrink the rectangle. With a cell of 10
        // and a minimum width of 42, edges 10 and 52 round to 10 and 50, only 40 wide, so the
        // outward result from 10 to 60 is taken.
        result = rounded;
        if (rounded != outward)
        {
            const bool undercutsMinimum =
                minimum != nullptr && (rounded.width < minimum->width || rounded.height < minimum->height);
            const bool uncoversContain = contain != nullptr && !rjContainsRect(rounded, *contain);
            if (undercutsMinimum || uncoversContain)
            {
                result = outward;
            }
        }
    }
    else
    {
        // A move shifts the rectangle without changing its size, so one edge per axis is aligned
        // and the opposite one follows.
        if (inLeftColumn(snap))
        {
            result.x = roundToInt(gw * std::round(x / gw));
        }
        if (inTopRow(snap))
        {
            result.y = roundToInt(gh * std::round(y / gh));
        }
        if (inRightColumn(snap))
        {
            // The right edge is aligned and x is worked back from it. With x 13, width 26 and a
            // cell of 10, the right edge 39 goes to 40 and x becomes 14.
            result.x = roundToInt(gw * std::round(right / gw)) - rect.width;
        }
        if (inBottomRow(snap))
        {
            result.y = roundToInt(gh * std::round(bottom / gh)) - rect.height;
        }
    }

    if (maximum != nullptr && !rjContainsRect(*maximum, result))
    {
        // Fall back to the part of the maximum rectangle that is itself on the grid.
        const int left = roundToInt(gw * std::ceil(maximum->x / gw));
        const int top = roundToInt(gh * std::ceil(maximum->y / gh));
        const int rightEdge = roundToInt(gw * std::floor(rjMaxX(*maximum) / gw));
        const int bottomEdge = roundToInt(gh * std::floor(rjMaxY(*maximum) / gh));
        const RJRect aligned(left, top, std::max(0, rightEdge - left), std::max(0, bottomEdge - top));
        if (rjContainsRect(*maximum, aligned))
        {
            // With the usable part running from 10 to 90, a moved rectangle 20 wide at x 80 is
            // shifted to 70. In a resize its edges are clamped to that part instead.
            return yxAdjustRectByMaximumRect(result, aligned, mode);
        }
        // No aligned area is available, so the rectangle is returned unsnapped, as the earlier
        // steps left it.
        return rect;
    }
    return result;
}
} // namespace

// Resizes rect to target while holding the corner opposite the handle. TopCenter and CenterLeft
// share the fixed bottom right corner with TopLeft, and CenterRight and BottomCenter share the
// fixed top left corner with BottomRight, so an edge handle is not centred here.
RJDoubleRect yxAdjustRectByTargetSize(YXPosition handle, RJDoubleRect rect, RJDoubleSize target)
{
    const double w = target.width;
    const double h = target.height;
    switch (handle)
    {
    case YXPosition::TopLeft:
    case YXPosition::TopCenter:
    case YXPosition::CenterLeft:
        return RJDoubleRect(rect.x + rect.width - w, rect.y + rect.height - h, w, h);
    case YXPosition::CenterRight:
    case YXPosition::BottomCenter:
    case YXPosition::BottomRight:
        return RJDoubleRect(rect.x, rect.y, w, h);
    case YXPosition::TopRight:
        return RJDoubleRect(rect.x, rect.y + rect.height - h, w, h);
    case YXPosition::BottomLeft:
        return RJDoubleRect(rect.x + rect.width - w, rect.y, w, h);
    case YXPosition::Center:
        break;
    }
    bhAssert(false);
}

// The inputs are whole numbers, so the double version yields whole numbers too and the rounding
// merely converts them back.
RJRect yxAdjustRectByTargetSize(RJRect rect, RJSize target, YXPosition handle)
{
    const RJDoubleRect result = yxAdjustRectByTargetSize(handle, RJDoubleRect(rect), RJDoubleSize(target));
    return RJRect(roundToInt(result.x), roundToInt(result.y), roundToInt(result.width),
                  roundToInt(result.height));
}

// Scales to the ratio by keeping either the height or the width. For 100 x 80 and ratio 2 the
// candidates are 160 x 80 and 100 x 50; fitInside picks the second, otherwise the first is taken
// to cover the area. The ratio must be positive.
RJDoubleSize yxObtainProportionalSize(int width, int height, bool fitInside, double ratio)
{
    const RJDoubleSize byHeight(height * ratio, height);
    const RJDoubleSize byWidth(width, width / ratio);
    return ((height * ratio < width) == fitInside) ? byHeight : byWidth;
}

// Applies the constraints in a fixed order: maximum, contain, minimum, then either proportion or
// grid. The maps are only read, and a missing entry skips its step.
RJRect yxAdjustObjectRect(RJRect rect, std::map<YXConstraintRect, RJRect>& rects,
                          std::map<YXConstraintSize, RJSize>& sizes,
                          std::map<YXConstraintPosition, YXPosition>& positions, bool isResize)
{
    // Mode 1 clamps edges for a resize; mode 0 shifts the rectangle for a move.
    const int mode = isResize ? 1 : 0;
    const RJRect* maximum = findEntry(rects, YXConstraintRect::Maximum);
    const RJRect* contain = findEntry(rects, YXConstraintRect::Contain);
    const RJSize* minimum = findEntry(sizes, YXConstraintSize::Minimum);
    const RJSize* proportion = findEntry(sizes, YXConstraintSize::Proportion);
    const RJSize* grid = findEntry(sizes, YXConstraintSize::Grid);
    const YXPosition* handleEntry = findEntry(positions, YXConstraintPosition::Handle);
    const YXPosition* snap = findEntry(positions, YXConstraintPosition::Snap);
    // Without a handle entry the top left corner stays fixed.
    const YXPosition handle = handleEntry != nullptr ? *handleEntry : YXPosition::BottomRight;

    // Maximum rectangle.
    if (maximum != nullptr)
    {
        rect = yxAdjustRectByMaximumRect(rect, *maximum, mode);
    }

    // Contain rectangle: the result grows to cover it.
    if (contain != nullptr)
    {
        // The union below could leave the maximum rectangle if the contain rectangle were not
        // inside it.
        bhAssert(maximum == nullptr || rjContainsRect(*maximum, *contain));
        const int left = std::min(rect.x, contain->x);
        const int top = std::min(rect.y, contain->y);
        const int right = std::max(rjMaxX(rect), rjMaxX(*contain));
        const int bottom = std::max(rjMaxY(rect), rjMaxY(*contain));
        rect = RJRect(left, top, right - left, bottom - top);
    }

    // Minimum size, anchored opposite the handle, then the maximum rectangle again.
    if (minimum != nullptr)
    {
        const RJSize target(std::max(rect.width, minimum->width), std::max(rect.height, minimum->height));
        if (target != rect.getSize())
        {
            rect = yxAdjustRectByTargetSize(rect, target, handle);
            if (maximum != nullptr)
            {
                // Growing from the fixed edge can cross the bound again. With a maximum from 0 to
                // 100, a rectangle at 90 grown to a width of 20 ends at 110; a move shifts it to
                // 80, while a resize cuts it back to 90 to 100.
                rect = yxAdjustRectByMaximumRect(rect, *maximum, mode);
            }
        }
    }

    // Proportion: objects that keep their ratio are never snapped to the grid.
    if (proportion != nullptr)
    {
        if (proportion->width >= 1 && proportion->height >= 1)
        {
            return adjustProportion(rect, *proportion, handle, maximum, contain, minimum);
        }
        // A proportion with a side below 1 has no usable ratio, yet its presence still bypasses
        // the grid.
        return rect;
    }

    // Grid.
    if (snap != nullptr)
    {
        bhAssert(grid != nullptr);
        // adjustGrid divides by both cell sides.
        bhAssert(grid->width > 0 && grid->height > 0);
        rect = adjustGrid(rect, *snap, *grid, isResize, mode, maximum, contain, minimum);
    }
    return rect;
}
