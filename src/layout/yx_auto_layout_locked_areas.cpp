// The free areas of the cell grid round the fixed objects and how well each suits each component.

#include "yx_auto_layout_locked.h"

#include <libyx/layout/yx_auto_layout_planarization.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <tuple>

namespace
{
/// Whether a block of cells is free, from a table of occupied-cell counts: the same answer as testing
/// every cell, in constant time, since the scan asks for many overlapping blocks.
class YXFreeBlockTest
{
public:
    // Expects freeCells row by row with at least columns times rows entries. The table has one
    // extra row and column of zeros, so the sums need no special case at the top and left edges.
    YXFreeBlockTest(const std::vector<bool>& freeCells, RJSize gridSize)
        : m_columns(gridSize.width), m_rows(gridSize.height),
          m_occupied(static_cast<size_t>(m_columns + 1) * (m_rows + 1), 0)
    {
        for (int y = 0; y < m_rows; ++y)
            for (int x = 0; x < m_columns; ++x)
            {
                const int taken = freeCells[static_cast<size_t>(y) * m_columns + x] ? 0 : 1;
                // at(x, y) lies in both neighbouring sums and is taken off once. In a 2 by 2 grid
                // where only cell (1,0) is occupied, at(2,1) is 1 and at(2,2) is 0 + 0 + 1 - 0 =
                // 1.
                at(x + 1, y + 1) = taken + at(x, y + 1) + at(x + 1, y) - at(x, y);
            }
    }

    bool operator()(RJPoint first, RJPoint last) const
    {
        // Both corners are inclusive. A reversed block, or one reaching past the right or bottom
        // edge, counts as not free.
        if (first.x > last.x || first.y > last.y || last.x >= m_columns || last.y >= m_rows)
            return false;
        // In that same 2 by 2 grid the block holding only cell (1,1) gives 1 - 0 - 1 + 0 = 0, so
        // it is free.
        const int occupied = at(last.x + 1, last.y + 1) - at(first.x, last.y + 1) - at(last.x + 1, first.y) +
                             at(first.x, first.y);
        return occupied == 0;
    }

private:
    int& at(int x, int y) { return m_occupied[static_cast<size_t>(y) * (m_columns + 1) + x]; }
    int at(int x, int y) const { return m_occupied[static_cast<size_t>(y) * (m_columns + 1) + x]; }

    // The two sizes must stay declared before the table, since members are initialised in this
    // order and the table's length is computed from them.
    int m_columns;
    int m_rows;
    std::vector<int> m_occupied;
};

// One listed area has to contain the whole rectangle; being covered by several together does not
// count.
bool isCovered(const RJRect& area, const std::vector<RJRect>& list)
{
    for (const RJRect& listed : list)
        if (rjContainsRect(listed, area))
            return true;
    return false;
}

int cellsFor(int units, int side)
{
    // Rounds up so that a shape never gets too few cells: 45 units on cells of 20 take 3, and 40
    // take 2. The cast comes before the division, as an integer division would already have
    // dropped the remainder.
    return static_cast<int>(std::ceil(static_cast<double>(units) / side));
}
} // namespace

YXFreeAreas yxObtainFreeAreas(const std::vector<bool>& freeCells, RJSize gridSize)
{
    YXFreeAreas areas;
    const int columns = gridSize.width;
    const int rows = gridSize.height;
    // A grid without cells, or with too few entries, skips the scan and yields only the two areas
    // outside the grid added at the end.
    if (columns > 0 && rows > 0 && freeCells.size() >= static_cast<size_t>(columns) * rows)
    {
        const YXFreeBlockTest isFree(freeCells, gridSize);
        auto record = [&](const RJRect& area)
        {
            if (rjIsEmptyRect(area))
                return;
            // Only the right and bottom edges make an area open; one touching the top or left edge
            // stays enclosed. Coverage is then tested within the chosen list alone.
            const bool open = rjMaxX(area) == columns || rjMaxY(area) == rows;
            std::vector<RJRect>& list = open ? areas.open : areas.enclosed;
            if (!isCovered(area, list))
                list.push_back(area);
        };
        // One current area lives across all start cells: a block still growing when its start cell's
        // last row is swept is recorded at the first column tried for the next start cell.
        RJRect current;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x)
            {
                // Column at which the sweep of the next row starts. Once a width is accepted, the
                // next row begins there, so the block grows downwards at that width instead of
                // starting narrow again.
                int resume = x;
                bool failed = false;
                for (int y2 = y; y2 < rows;)
                {
                    bool sweepAgain = false;
                    for (int x2 = resume; x2 < columns; ++x2)
                    {
                        if (isFree(RJPoint(x, y), RJPoint(x2, y2)))
                        {
                            const RJRect candidate(x, y, x2 - x + 1, y2 - y + 1);
                            // A candidate from a later start cell cannot contain a block begun at
                            // an earlier one, so the old block is recorded and the growth starts
                            // over with the next column.
                            if (rjIsEmptyRect(current) || rjContainsRect(candidate, current))
                            {
                                current = candidate;
                                resume = x2;
                            }
                            else
                            {
                                record(current);
                                current = RJRect();
                                resume = x;
                            }
                            continue;
                        }
                        record(current);
                        current = RJRect();
                        resume = x;
                        // A start cell gets one repeated sweep, at its first blocked row, now from
                        // column x. With row 0 free over three columns and row 1 free only in
                        // column 0, the 3 by 1 block is recorded first, and the repeat then finds
                        // the block one wide and two high.
                        sweepAgain = !failed;
                        failed = true;
                        break;
                    }
                    if (!sweepAgain)
                        ++y2;
                }
            }
    }
    // Open areas go on without limit towards the edge they touch (as the scan found them).
    for (RJRect& area : areas.open)
    {
        // An area touching both edges grows both ways. In a 10 by 8 grid the area (6,2,4,3) ends
        // at column 10 but at row 5, so only its width becomes unbounded.
        const bool right = rjMaxX(area) == columns;
        const bool bottom = rjMaxY(area) == rows;
        if (right)
            area.width = kYXUnboundedExtent;
        if (bottom)
            area.height = kYXUnboundedExtent;
    }
    // The space outside the grid is split without overlap: everything below the last row, and the
    // strip to the right, which is only as high as the grid.
    areas.open.emplace_back(0, rows, kYXUnboundedExtent, kYXUnboundedExtent);
    areas.open.emplace_back(columns, 0, kYXUnboundedExtent, rows);
    return areas;
}

std::vector<std::vector<RJSize>>
yxObtainShapeSizes(const std::vector<std::vector<YXLayoutSubComponent>>& subComponents, RJSize cell)
{
    std::vector<std::vector<RJSize>> sizes(subComponents.size());
    for (size_t c = 0; c < subComponents.size(); ++c)
    {
        for (const YXLayoutSubComponent& part : subComponents[c])
            sizes[c].emplace_back(cellsFor(part.rect.width, cell.width),
                                  cellsFor(part.rect.height, cell.height));
        // A component without parts gets a size of zero, which passes the fit test for every area
        // with non-negative extents.
        if (sizes[c].empty())
            sizes[c].emplace_back(0, 0);
    }
    return sizes;
}

// Higher is better, and closeness to the grid's origin counts as well as closeness to the object.
// An overlapping area at (4,6) scores -5. For object (2,0,3,3) and area (10,0,5,5) the facing
// corners are (5,3) and (10,0), so the score is -(10 + 5 + 3) = -18.
int YXAutoLayoutPlanarization::obtainObjectAreaScore(const RJRect& objectCells, const RJRect& area)
{
    const long long origin = static_cast<long long>(rjMinX(area)) + rjMinY(area);
    if (rjIntersectsRect(objectCells, area))
        return static_cast<int>(-(origin / 2));
    // The facing corners: the area's corner towards the object and the object's towards the area.
    const bool left = rjMidX(objectCells) < rjMidX(area);
    const bool above = rjMidY(objectCells) < rjMidY(area);
    const RJPoint areaCorner(left ? rjMinX(area) : rjMaxX(area), above ? rjMinY(area) : rjMaxY(area));
    const RJPoint objectCorner(left ? rjMaxX(objectCells) : rjMinX(objectCells),
                               above ? rjMaxY(objectCells) : rjMinY(objectCells));
    // Worked out in long long because areas may have unbounded extents and the difference of two
    // corners could leave the int range.
    const long long dx = std::llabs(static_cast<long long>(areaCorner.x) - objectCorner.x);
    const long long dy = std::llabs(static_cast<long long>(areaCorner.y) - objectCorner.y);
    return static_cast<int>(-(origin + dx + dy));
}

std::vector<int> YXAutoLayoutPlanarization::obtainComponentAreaScores(
    const RJRect& area, const std::vector<int>& anchoredComponents, const std::vector<RJRect>& lockedCells,
    int componentCount, const std::vector<std::vector<RJSize>>& shapeSizes)
{
    std::vector<long long> sums(componentCount > 0 ? componentCount : 0, 0);
    std::vector<int> counts(sums.size(), 0);
    // Entry i of both lists describes the same anchor, and a component listed several times
    // collects several scores.
    for (size_t i = 0; i < anchoredComponents.size() && i < lockedCells.size(); ++i)
    {
        const int c = anchoredComponents[i];
        if (c < 0 || c >= componentCount)
            continue;
        sums[c] += obtainObjectAreaScore(lockedCells[i], area);
        ++counts[c];
    }
    std::vector<int> scores(sums.size(), kYXLowestAreaScore);
    for (int c = 0; c < componentCount; ++c)
    {
        const RJSize first = c < static_cast<int>(shapeSizes.size()) && !shapeSizes[c].empty()
                                 ? shapeSizes[c].front()
                                 : RJSize();
        // A component whose first shape does not fit keeps the lowest score here: never chosen.
        if (area.width < first.width || area.height < first.height)
            continue;
        // The mean keeps a component with many anchors comparable to one with few. The division
        // drops the fraction: a sum of -25 over 2 anchors gives -12.
        if (counts[c] > 0)
            scores[c] = static_cast<int>(sums[c] / counts[c]);
        else
            scores[c] = -1000 - (area.x + area.y) - std::abs(area.x - area.y);
    }
    return scores;
}

std::vector<int> YXAreaScoring::operator()(const RJRect& area) const
{
    return YXAutoLayoutPlanarization::obtainComponentAreaScores(area, anchoredComponents, lockedCells,
                                                                componentCount, shapeSizes);
}

// Scores are kept by position, one row per area with one score per component, so any change to an
// area list has to be made to its scores too, as yxCutFreeAreas does.
YXScoredAreas yxScoreFreeAreas(const YXFreeAreas& areas, const YXAreaScoring& scoring)
{
    YXScoredAreas scored;
    scored.enclosed = areas.enclosed;
    scored.open = areas.open;
    for (const RJRect& area : scored.enclosed)
        scored.enclosedScores.push_back(scoring(area));
    for (const RJRect& area : scored.open)
        scored.openScores.push_back(scoring(area));
    return scored;
}

void yxCutFreeAreas(std::vector<RJRect>& areas, std::vector<std::vector<int>>& scores, const RJRect& taken,
                    const YXAreaScoring& scoring)
{
    std::vector<RJRect> kept;
    std::vector<std::vector<int>> keptScores;
    std::vector<RJRect> added;
    std::vector<std::vector<int>> addedScores;
    // A list never holds one area twice: a later copy scores the same as the first, so it is never
    // chosen over it, and it is cut into the same remainders. Without this the copies multiply with
    // every cut (tens of thousands of areas for a few dozen components).
    std::set<std::tuple<int, int, int, int>> listed;
    auto key = [](const RJRect& r) { return std::make_tuple(r.x, r.y, r.width, r.height); };
    // The first pass registers all untouched areas before any remainder is made. A remainder equal
    // to an untouched area further down the list is therefore dropped as well.
    std::vector<bool> cutAway(areas.size(), false);
    for (size_t i = 0; i < areas.size(); ++i)
    {
        RJRect cut = rjIntersectionRect(taken, areas[i]);
        // If the intersection comes out empty although the area contains the taken rectangle, that
        // rectangle is the cut. An empty one still cuts nothing.
        if (rjIsEmptyRect(cut) && rjContainsRect(areas[i], taken))
            cut = taken;
        cutAway[i] = !rjIsEmptyRect(cut);
        if (!cutAway[i])
            listed.insert(key(areas[i]));
    }
    for (size_t i = 0; i < areas.size(); ++i)
    {
        const RJRect& a = areas[i];
        if (!cutAway[i])
        {
            kept.push_back(a);
            // An untouched area keeps its row of scores; only an area without a row is scored
            // afresh.
            keptScores.push_back(i < scores.size() ? std::move(scores[i]) : scoring(a));
            continue;
        }
        RJRect cut = rjIntersectionRect(taken, a);
        if (rjIsEmptyRect(cut) && rjContainsRect(a, taken))
            cut = taken;
        // The remainders above and below keep the full width, those left and right the full
        // height, so they overlap at the corners. Cutting (4,4,2,2) out of (0,0,10,10) leaves
        // (0,0,10,4), (0,6,10,4), (0,0,4,10) and (6,0,4,10). Unbounded extents are passed on,
        // since subtracting from them would lose the marker.
        const RJRect remainders[] = {
            RJRect(a.x, a.y, a.width, rjMinY(cut) - rjMinY(a)),
            RJRect(rjMinX(a), rjMaxY(cut), a.width,
                   a.height == kYXUnboundedExtent ? kYXUnboundedExtent : rjMaxY(a) - rjMaxY(cut)),
            RJRect(a.x, a.y, rjMinX(cut) - rjMinX(a), a.height),
            RJRect(rjMaxX(cut), rjMinY(a),
                   a.width == kYXUnboundedExtent ? kYXUnboundedExtent : rjMaxX(a) - rjMaxX(cut), a.height),
        };
        for (const RJRect& remainder : remainders)
        {
            // A cut flush with a side leaves an empty remainder, which is dropped before it
            // reaches the set. The insertion both tests for a duplicate and registers the new
            // area.
            if (rjIsEmptyRect(remainder) || !listed.insert(key(remainder)).second)
                continue;
            added.push_back(remainder);
            addedScores.push_back(scoring(remainder));
        }
    }
    kept.insert(kept.end(), added.begin(), added.end());
    for (auto& row : addedScores)
        keptScores.push_back(std::move(row));
    // Replaced only after the loops, because they read areas by reference and move rows out of
    // scores.
    areas = std::move(kept);
    scores = std::move(keptScores);
}

RJRect yxObtainAreaInUnits(const RJRect& area, RJSize cell)
{
    auto scale = [](int value, int side)
    {
        const long long scaled = static_cast<long long>(value) * side;
        return rjSaturate(scaled);
    };
    // The unbounded marker is passed through unscaled so that comparisons with it still hold. With
    // cells of 20 by 10, the area (2,3,4,unbounded) becomes (40,30,80,unbounded).
    return RJRect(scale(area.x, cell.width), scale(area.y, cell.height),
                  area.width == kYXUnboundedExtent ? kYXUnboundedExtent : scale(area.width, cell.width),
                  area.height == kYXUnboundedExtent ? kYXUnboundedExtent : scale(area.height, cell.height));
}
