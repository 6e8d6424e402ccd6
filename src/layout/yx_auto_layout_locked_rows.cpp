// The rows for the components that no free area took, below everything placed, and the compact move
// of the whole block of rows into a free area nearer the origin.

#include "yx_auto_layout_locked.h"

#include <algorithm>

// Adds |x + y| and half of |x - y|, so that of two corners equally far out the one nearer the
// diagonal wins: (200, 200) gives 400, (300, 100) gives 500. In 64 bits, since the sum of two
// large coordinates would overflow an int.
long long yxObtainCompactMetric(RJPoint point)
{
    const long long x = point.x;
    const long long y = point.y;
    const long long sum = x + y;
    const long long difference = x - y;
    return (sum < 0 ? -sum : sum) + (difference < 0 ? -difference : difference) / 2;
}

// Fills rows from the left edge, starting at the bottom of what is placed. A row is closed after a
// part, not before it, so the part that crosses the limit still stays in its row.
YXRowsResult yxArrangeComponentRows(const std::vector<YXPlacementEntry>& order, int placedCount,
                                    int anchoredCount,
                                    std::vector<std::vector<YXLayoutSubComponent>>& subComponents,
                                    const RJRect& placedBounds, int paperWidth, bool compact,
                                    const YXScoredAreas& areas, RJSize cell)
{
    YXRowsResult result;
    const int y0 = rjMaxY(placedBounds);
    const int limit = std::max(rjMaxX(placedBounds), paperWidth);
    const bool wideLayout = rjMaxX(placedBounds) >= paperWidth;
    int x = 0;
    int y = y0;
    int rowHeight = 0;
    result.arrangement = RJRect(0, y0, 0, 0);
    for (int i = placedCount; i < static_cast<int>(order.size()); ++i)
    {
        const int c = order[i].component;
        if (c < 0 || c >= static_cast<int>(subComponents.size()))
            continue;
        for (YXLayoutSubComponent& part : subComponents[c])
        {
            part.position = RJPoint(x, y);
            result.arrangement =
                rjUnionRect(result.arrangement, RJRect(x, y, part.rect.width, part.rect.height));
            rowHeight = std::max(rowHeight, part.rect.height);
            x += part.rect.width;
            bool breakRow = false;
            if (wideLayout)
                breakRow = x >= limit;
            else if (i > anchoredCount)
            {
                const int previous = order[i - 1].component;
                const bool previousSingle = previous >= 0 &&
                                            previous < static_cast<int>(subComponents.size()) &&
                                            subComponents[previous].size() == 1;
                breakRow = previousSingle && subComponents[previous].front().rect.width + x >= limit;
            }
            if (breakRow)
            {
                y += rowHeight;
                x = 0;
                rowHeight = 0;
            }
        }
    }
    if (!compact)
        return result;
    const RJRect& block = result.arrangement;
    // Measured at the block's bottom-right corner, so both its place and its size count.
    const long long metric = yxObtainCompactMetric(RJPoint(rjMaxX(block), rjMaxY(block)));
    for (const std::vector<RJRect>* list : {&areas.enclosed, &areas.open})
        for (const RJRect& cells : *list)
        {
            const RJRect area = yxObtainAreaInUnits(cells, cell);
            if (area.width < block.width || area.height < block.height)
                continue;
            // Takes the first fitting area that improves the metric, not the best one. A block of
            // 400 x 200 at y = 1000 scores 1600 + 400 = 2000; at (500, 0) its corner is (900, 200)
            // and scores 1100 + 350 = 1450, so it moves.
            if (yxObtainCompactMetric(RJPoint(rjAddSaturated(area.x, block.width),
                                              rjAddSaturated(area.y, block.height))) < metric)
            {
                // Only the target is recorded; the parts keep their positions in the rows.
                result.compactTarget = RJPoint(area.x, area.y);
                return result;
            }
        }
    return result;
}
