// The grid of free cells round the fixed objects: the order of the parts to place, the cell size and the
// cells the fixed objects occupy.

#include "yx_auto_layout_locked.h"

#include <algorithm>
#include <cmath>
#include <numeric>

void yxOrderSubComponents(std::vector<std::vector<YXLayoutSubComponent>>& subComponents,
                          std::vector<std::vector<std::vector<int>>>& subComponentEdges,
                          const std::vector<std::vector<long long>>& weights, bool ascending)
{
    for (size_t c = 0; c < subComponents.size() && c < weights.size(); ++c)
    {
        const std::vector<long long>& weight = weights[c];
        if (weight.empty() || weight.size() != subComponents[c].size())
            continue;
        std::vector<size_t> order(weight.size());
        std::iota(order.begin(), order.end(), size_t(0));
        std::sort(order.begin(), order.end(),
                  [&](size_t a, size_t b)
                  {
                      const auto keyA = std::make_pair(weight[a], a);
                      const auto keyB = std::make_pair(weight[b], b);
                      return ascending ? keyA < keyB : keyB < keyA;
                  });
        std::vector<YXLayoutSubComponent> parts;
        std::vector<std::vector<int>> edges;
        for (size_t j : order)
        {
            parts.push_back(std::move(subComponents[c][j]));
            if (c < subComponentEdges.size() && j < subComponentEdges[c].size())
                edges.push_back(std::move(subComponentEdges[c][j]));
        }
        subComponents[c] = std::move(parts);
        if (c < subComponentEdges.size())
            subComponentEdges[c] = std::move(edges);
    }
}

int yxObtainLockedCellSide(const RJRect& lockedArea)
{
    // In 64 bits: a fixed object far out (60000, 60000) already overflows a 32-bit product.
    const long long x = static_cast<long long>(rjMaxX(lockedArea)) - 10;
    const long long y = static_cast<long long>(rjMaxY(lockedArea)) - 10;
    const long long q = x * y / 3000;
    const long long root = q > 0 ? static_cast<long long>(std::sqrt(static_cast<double>(q))) : 0;
    return static_cast<int>(20 * ((root + 19) / 20));
}

namespace
{
// Cells counted upwards from the grid's start: ceil(units / side), 0 for nothing.
int cellsUpTo(int units, int side)
{
    if (side <= 0 || units <= 0)
        return 0;
    return static_cast<int>(std::ceil(static_cast<double>(units) / side));
}

// The far edge's column (row) count from the near one, one more when the edge falls on a cell border.
int cellsFromTo(int first, int farEdge, int side)
{
    const double f = (static_cast<double>(farEdge) - 10) / side;
    const double whole = std::ceil(f);
    return static_cast<int>(whole) - first + (whole == f ? 1 : 0);
}
} // namespace

YXLockedGrid yxObtainLockedGrid(const RJRect& lockedArea, const std::vector<RJRect>& lockedRects, RJSize cell,
                                int half)
{
    YXLockedGrid grid;
    if (cell.width <= 0 || cell.height <= 0)
        return grid;
    const int columns = cellsUpTo(rjMaxX(lockedArea) - 10, cell.width);
    const int rows = cellsUpTo(rjMaxY(lockedArea) - 10, cell.height);
    grid.gridSize = RJSize(columns, rows);
    for (const RJRect& rect : lockedRects)
    {
        const RJRect widened = rjInflateRect(rect, half, half);
        const int column = (rjMinX(widened) - 10) / cell.width;
        const int row = (rjMinY(widened) - 10) / cell.height;
        grid.lockedCells.emplace_back(column, row, cellsFromTo(column, rjMaxX(rect), cell.width),
                                      cellsFromTo(row, rjMaxY(rect), cell.height));
    }
    grid.freeCells.assign(static_cast<size_t>(columns) * rows, true);
    for (const RJRect& cells : grid.lockedCells)
    {
        // Only the part inside the grid is marked.
        const int fromX = std::max(0, cells.x);
        const int fromY = std::max(0, cells.y);
        const int toX = std::min(columns, rjMaxX(cells));
        const int toY = std::min(rows, rjMaxY(cells));
        for (int y = fromY; y < toY; ++y)
            for (int x = fromX; x < toX; ++x)
                grid.freeCells[static_cast<size_t>(y) * columns + x] = false;
    }
    return grid;
}
