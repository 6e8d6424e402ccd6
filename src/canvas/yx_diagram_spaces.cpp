#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/canvas/yx_space_index.h>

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
    // The label only shrinks, so what it can meet is what overlaps it now, met in the registry's order.
    for (const RJRect& occupied : m_objects->occupiedSpaces().findOverlapping(result))
    {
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
        m_objects->occupiedSpaces().insert(result);
    return isFree;
}

void YXDiagram::releaseSpace(RJRect rect)
{
    m_objects->occupiedSpaces().release(rect);
}

std::vector<RJRect> YXDiagram::getOccupiedSpaces() const
{
    return m_objects->occupiedSpaces().getAll();
}
