// Placing the components round the fixed objects: the order of placement, the best free area of each
// part and the corner it takes there, and the cut of the cells it takes out of the free areas.

#include "yx_auto_layout_locked.h"

#include <libyx/layout/yx_auto_layout_planarization.h>

#include <algorithm>
#include <cmath>

// Sorts within three groups and joins them in a fixed sequence, since callers address the result
// by counts: first the anchored components, then the movable, then the single ones. An entry's
// size is the sum over its parts, not their common bounds: parts of 100 x 50 and 80 x 70 give 180
// x 120.
std::vector<YXPlacementEntry>
yxObtainPlacementOrder(const std::vector<YXLayoutComponentKind>& kinds,
                       const std::vector<std::vector<YXLayoutSubComponent>>& subComponents,
                       bool packComponents, bool ascending)
{
    std::vector<YXPlacementEntry> anchored;
    std::vector<YXPlacementEntry> movable;
    std::vector<YXPlacementEntry> single;
    for (size_t c = 0; c < kinds.size(); ++c)
    {
        YXPlacementEntry entry;
        entry.component = static_cast<int>(c);
        if (c < subComponents.size())
            for (const YXLayoutSubComponent& part : subComponents[c])
            {
                entry.width += part.rect.width;
                entry.height += part.rect.height;
            }
        switch (kinds[c])
        {
        case YXLayoutComponentKind::Anchored:
            anchored.push_back(entry);
            break;
        case YXLayoutComponentKind::Movable:
            movable.push_back(entry);
            break;
        default:
            single.push_back(entry);
            break;
        }
    }
    // Without packing, single components are sorted together with the movable ones instead of
    // following them as a group.
    if (!packComponents)
    {
        movable.insert(movable.end(), single.begin(), single.end());
        single.clear();
    }
    // Stable, so that entries equal in both totals keep component order from one run to the next.
    auto bySize = [ascending](const YXPlacementEntry& a, const YXPlacementEntry& b)
    {
        // Height decides and width only breaks ties. Both comparisons are strict, as the sort
        // requires: two equal entries must compare false either way.
        if (a.height != b.height)
            return ascending ? a.height < b.height : a.height > b.height;
        return ascending ? a.width < b.width : a.width > b.width;
    };
    std::vector<YXPlacementEntry> order;
    for (std::vector<YXPlacementEntry>* group : {&anchored, &movable, &single})
    {
        std::stable_sort(group->begin(), group->end(), bySize);
        order.insert(order.end(), group->begin(), group->end());
    }
    return order;
}

RJPoint YXAutoLayoutPlanarization::obtainPlacementOrigin(RJSize size, const RJRect& area,
                                                         const RJRect& reference) const
{
    return obtainPlacementOrigin(size, area, reference, m_alignPlacementX, m_alignPlacementY);
}

// Works from its arguments alone, so that yxPlaceComponents can call it without a layout object.
// An axis whose switch is off keeps the area's near edge.
RJPoint YXAutoLayoutPlanarization::obtainPlacementOrigin(RJSize size, const RJRect& area,
                                                         const RJRect& reference, bool alignX, bool alignY)
{
    RJPoint origin(area.x, area.y);
    // A component tied to no fixed object has an empty reference and goes to the area's top-left
    // corner.
    if (rjIsEmptyRect(reference))
        return origin;
    // One axis at a time. An area of 0 to 400 before a reference at 500 puts an extent of 100 at
    // 300, against the side facing the reference. In an area of 100 to 600 with the reference at
    // 300, an extent of 200 starts at 300, but one of 400 would end at 700 and is pulled back to
    // 200. An area starting at or beyond the reference's near edge is filled from its own start.
    // The extent has to fit the area, or the result falls before it.
    auto along = [](int areaMin, int areaMax, int referenceMin, int extent)
    {
        if (areaMax <= referenceMin)
            return areaMax - extent;
        if (areaMin < referenceMin && referenceMin < areaMax)
            return referenceMin + extent <= areaMax ? referenceMin : areaMax - extent;
        return areaMin;
    };
    if (alignX)
        origin.x = along(rjMinX(area), rjMaxX(area), rjMinX(reference), size.width);
    if (alignY)
        origin.y = along(rjMinY(area), rjMaxY(area), rjMinY(reference), size.height);
    return origin;
}

namespace
{
int ceilCells(double units, int side)
{
    return static_cast<int>(std::ceil(units / side));
}

// Rounds down for negative positions too, where integer division would go toward zero: -5 with a
// side of 20 gives -1, not 0.
int floorCells(double units, int side)
{
    return static_cast<int>(std::floor(units / side));
}

// The first area of the best score that the size fits, enclosed areas before open ones.
const RJRect* bestArea(const YXScoredAreas& areas, RJSize size, int component)
{
    const RJRect* chosen = nullptr;
    // Starting at the lowest score with a strict comparison means that an area scored as unfit for
    // the component is never chosen, even when this size would fit.
    int best = kYXLowestAreaScore;
    auto walk = [&](const std::vector<RJRect>& list, const std::vector<std::vector<int>>& scores)
    {
        for (size_t i = 0; i < list.size(); ++i)
        {
            if (list[i].width < size.width || list[i].height < size.height)
                continue;
            if (i >= scores.size() || component >= static_cast<int>(scores[i].size()))
                continue;
            // On equal scores the earlier area stays, which also lets enclosed areas win ties, as
            // they are walked first.
            if (scores[i][component] > best)
            {
                best = scores[i][component];
                chosen = &list[i];
            }
        }
    };
    walk(areas.enclosed, areas.enclosedScores);
    walk(areas.open, areas.openScores);
    return chosen;
}
} // namespace

// Greedy: each part takes its best area at once and its cells are cut out before the next part
// looks, so the order of components and parts decides who gets the good places. Positions go into
// subComponents, the remaining areas stay in `areas`, and the returned bounds tell the rows where
// to start.
RJRect yxPlaceComponents(const std::vector<YXPlacementEntry>& order, int placedCount,
                         std::vector<std::vector<YXLayoutSubComponent>>& subComponents, YXScoredAreas& areas,
                         const YXAreaScoring& scoring, const YXPlacementInput& input,
                         const RJRect& lockedArea)
{
    // Starts from the fixed area, so that the rows begin below the fixed objects even when nothing
    // is placed.
    RJRect placedBounds = lockedArea;
    const RJSize cell = input.cell;
    const int half = input.separation / 2;
    for (int i = 0; i < placedCount && i < static_cast<int>(order.size()); ++i)
    {
        const int c = order[i].component;
        if (c < 0 || c >= static_cast<int>(subComponents.size()))
            continue;
        RJRect reference;
        if (c < static_cast<int>(input.lockedNodes.size()) && !input.lockedNodes[c].empty())
        {
            // Only the component's first fixed node serves as reference. With 12 graph nodes, node
            // 14 is fixed rectangle 2.
            const int fixed = input.lockedNodes[c].front() - input.graphNodeCount;
            if (fixed >= 0 && fixed < static_cast<int>(input.lockedRects.size()))
                reference = rjInflateRect(input.lockedRects[fixed], half, half);
        }
        for (YXLayoutSubComponent& part : subComponents[c])
        {
            // Rounded up to whole cells: 210 x 90 in cells of 100 needs 3 x 1.
            const RJSize size(ceilCells(part.rect.width, cell.width),
                              ceilCells(part.rect.height, cell.height));
            // Points into the lists that the cuts below change, so it must not be used after them.
            const RJRect* area = bestArea(areas, size, c);
            if (!area)
                continue;
            const RJPoint origin = YXAutoLayoutPlanarization::obtainPlacementOrigin(
                RJSize(part.rect.width, part.rect.height), yxObtainAreaInUnits(*area, cell), reference,
                input.alignX, input.alignY);
            part.position = origin;
            // The cell count runs from the cell holding the start to the one holding the end, not
            // just over the rounded width. With cells of 100, a part 100 wide at x = 150 ends at
            // 250 and takes ceil(2.5) - floor(1.5) = 2 columns. The sums are made in double so
            // that a far origin cannot overflow an int.
            const RJRect taken((origin.x + 10) / cell.width, (origin.y + 10) / cell.height,
                               ceilCells(static_cast<double>(part.rect.width) + origin.x, cell.width) -
                                   floorCells(origin.x, cell.width),
                               ceilCells(static_cast<double>(part.rect.height) + origin.y, cell.height) -
                                   floorCells(origin.y, cell.height));
            placedBounds =
                rjUnionRect(placedBounds, RJRect(origin.x, origin.y, part.rect.width, part.rect.height));
            // Both lists are cut whichever one the area came from, as the next part searches both.
            // The scoring goes along because the pieces left over need scores of their own.
            yxCutFreeAreas(areas.enclosed, areas.enclosedScores, taken, scoring);
            yxCutFreeAreas(areas.open, areas.openScores, taken, scoring);
        }
    }
    return placedBounds;
}
