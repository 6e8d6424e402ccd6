#include <libyx/canvas/yx_diagram.h>

#include <algorithm>

namespace
{
// The registry's order: x first, then y.
bool isOrderedBefore(const RJRect& a, const RJRect& b)
{
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}
} // namespace

bool YXDiagram::occupySpace(RJRect rect, RJRect& result, bool force)
{
    result = rect;
    RJRect content = getContentRect();
    // Labels stay inside the content area horizontally; their vertical extent is the line's business.
    if (result.x < content.x)
    {
        result.width -= content.x - result.x;
        result.x = content.x;
    }
    if (rjMaxX(result) > rjMaxX(content))
        result.width -= rjMaxX(result) - rjMaxX(content);

    bool isFree = true;
    for (const RJRect& occupied : m_occupiedSpaces)
    {
        // Sorted by x: nothing further along can reach the proposal.
        if (rjMaxX(result) <= occupied.x)
            break;
        RJRect overlap = rjIntersectionRect(occupied, result);
        if (rjIsEmptyRect(overlap))
            continue;
        isFree = false;
        if (overlap == result)
        {
            result = RJRect();
            break;
        }
        if (overlap.x == result.x)
        {
            result.x = rjMaxX(overlap);
            result.width -= overlap.width;
            continue;
        }
        if (rjMaxX(overlap) == rjMaxX(result))
        {
            result.width -= overlap.width;
            continue;
        }
        // An occupied rectangle in the middle would split the label: no room at all.
        result = RJRect();
        break;
    }

    if (isFree || force)
    {
        auto position =
            std::lower_bound(m_occupiedSpaces.begin(), m_occupiedSpaces.end(), result, isOrderedBefore);
        m_occupiedSpaces.insert(position, result);
    }
    return isFree;
}

void YXDiagram::releaseSpace(RJRect rect)
{
    auto position = std::lower_bound(m_occupiedSpaces.begin(), m_occupiedSpaces.end(), rect, isOrderedBefore);
    if (position != m_occupiedSpaces.end() && *position == rect)
        m_occupiedSpaces.erase(position);
}
