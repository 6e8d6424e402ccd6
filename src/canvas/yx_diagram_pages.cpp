/*
 * Keeps the diagram's rectangle, its page counts, the zoom and the placement of its objects
 * consistent with one another. The page counts and paper size held in m_print are the source: the
 * rectangle is computed from them, so a change to the counts has to be followed by
 * setRectByPaperAndPages, which also refreshes the zoom. Page requests are clamped and checked
 * against the objects before they are stored. Bringing objects inside works the other way round,
 * moving objects and enlarging the page grid until both agree.
 */
#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/printing/yx_diagram_print_state.h>

#include <libyx/canvas/zoom/yx_diagram_zoom_state.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <bh/bh_assert.h>
#include <libyx/iyx_diagram_delegate.h>
#include <rj/rj_control.h>
#include <rj/rj_localize.h>

#include <libyx/canvas/yx_diagram_page_limits.h>
#include <libyx/foundation/yx_diagram_object.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>

namespace
{
// Extents computed in 64 bits so that unchecked page counts and paper sides cannot overflow.
int clampedExtent(int64_t extent)
{
    return static_cast<int>(std::clamp<int64_t>(extent, INT_MIN, INT_MAX));
}

// Rounds up by adding denominator - 1 before dividing: 2001 over 1000 gives 3000 / 1000 = 3, while
// 2000 gives 2999 / 1000 = 2. The denominator must be positive, which callers ensure with max(1,
// side). The sum is taken in 64 bits, so a numerator near INT_MAX does not overflow.
int ceilDivide(int numerator, int denominator)
{
    return static_cast<int>((static_cast<int64_t>(numerator) + denominator - 1) / denominator);
}
} // namespace

// Padding is added once around the whole grid, not per page: 2 columns of 800 with 10 on the left
// and right give 1620.
RJSize YXDiagram::obtainSizeByPaperAndPages() const
{
    const RJPadding padding = getPadding();
    return RJSize(clampedExtent(int64_t(m_print->pagesSize().width) * m_print->paperSize().width +
                                padding.left + padding.right),
                  clampedExtent(int64_t(m_print->pagesSize().height) * m_print->paperSize().height +
                                padding.top + padding.bottom));
}

void YXDiagram::setRectByPaperAndPages()
{
    const RJSize size = obtainSizeByPaperAndPages();
    RJRect rect = getRect();
    // Compared before setRect below replaces the old size; layout is requested again only when the
    // size really differs.
    if (size != rect.getSize())
    {
        setRequireToVerifyLayout(true);
        for (YXDiagramObject* object : m_objects->list())
            object->setRequireToVerifyLayout(true);
    }
    // Requested on both sides of setRect, once with the old rectangle in place and once with the
    // new one.
    invalidate();
    setRect(RJRect(rect.getOrigin(), size));
    invalidate();
    // Has to follow setRect, because the Fill and Fit ratios are computed from the diagram's
    // current rectangle.
    updateZoomRatio(obtainDefaultControl());
    if (m_delegate)
        m_delegate->propertyChanged();
}

// Compares only the right and bottom edges; an object reaching past the left or top edge does not
// make the result false.
bool YXDiagram::isRectContainsAllDiagramObjects(RJRect rect)
{
    RJRect united;
    for (YXDiagramObject* object : m_objects->list())
        united = rjUnionRect(united, object->getRect());
    return rjMaxX(united) <= rjMaxX(rect) && rjMaxY(united) <= rjMaxY(rect);
}

// Returns true when `pages` can stay as it is, and false after rewriting it, so false means "use
// the new counts" rather than failure. Nothing is stored in the diagram here; that is left to the
// caller.
bool YXDiagram::setSuitablePagesSizeToContainAllDiagramObjects(YXSizeExpandDirection direction,
                                                               RJSize paperSize, RJSize& pages)
{
    int paperWidth = std::max(1, paperSize.width);
    int paperHeight = std::max(1, paperSize.height);
    RJRect content = getContentRect();
    RJRect target(content.x, content.y, clampedExtent(int64_t(pages.width) * paperWidth),
                  clampedExtent(int64_t(pages.height) * paperHeight));
    // Starts as one unit at the content origin, so a diagram without objects still has a non-empty
    // extent to measure.
    RJRect united(content.x, content.y, 1, 1);
    for (YXDiagramObject* object : m_objects->list())
        united = rjUnionRect(united, object->getRect());

    bool rightFits = rjMaxX(united) <= rjMaxX(target);
    bool bottomFits = rjMaxY(united) <= rjMaxY(target);
    if (rightFits && bottomFits)
        return true;
    switch (direction)
    {
    case YXSizeExpandDirection::Columns:
        // Only the requested axis counts: with Columns, objects running past the bottom still give
        // true as long as the width fits.
        if (rightFits)
            return true;
        pages.width = ceilDivide(united.width, paperWidth);
        return false;
    case YXSizeExpandDirection::Rows:
        if (bottomFits)
            return true;
        pages.height = ceilDivide(united.height, paperHeight);
        return false;
    case YXSizeExpandDirection::Both:
        if (!rightFits)
            pages.width = ceilDivide(united.width, paperWidth);
        if (!bottomFits)
            pages.height = ceilDivide(united.height, paperHeight);
        return false;
    }
    bhAssert(false);
    return false;
}

// The arguments are both input and output: they receive the clamped values only on success and
// stay untouched on failure.
bool YXDiagram::isDiagramSizeValid(int& paperWidth, int& paperHeight, int& pagesWidth, int& pagesHeight)
{
    int width = yx_page_limits::clampPaperSide(paperWidth);
    int height = yx_page_limits::clampPaperSide(paperHeight);
    int columns = yx_page_limits::clampPages(pagesWidth);
    int rows = yx_page_limits::clampPages(pagesHeight);
    RJRect content = getContentRect();
    if (!isRectContainsAllDiagramObjects(RJRect(content.x, content.y, columns * width, rows * height)))
    {
        if (m_delegate)
            m_delegate->showMessage("",
                                    rjLocalizeString("The diagram is not large enough to hold all objects."));
        return false;
    }
    paperWidth = width;
    paperHeight = height;
    pagesWidth = columns;
    pagesHeight = rows;
    return true;
}

void YXDiagram::obtainPagesDimension(int& columns, int& rows)
{
    columns = m_print->pagesSize().width;
    rows = m_print->pagesSize().height;
}

bool YXDiagram::setPagesDimension(int columns, int rows)
{
    int paperWidth = m_print->paperSize().width;
    int paperHeight = m_print->paperSize().height;
    // The counts are passed by reference, so what is stored below is the clamped pair: a request
    // for 0 columns and 250 rows becomes 1 and 100 if the objects fit.
    if (!isDiagramSizeValid(paperWidth, paperHeight, columns, rows))
        return false;
    m_print->pagesSize() = RJSize(columns, rows);
    setRectByPaperAndPages();
    return true;
}

void YXDiagram::updateZoomRatio(RJControl* control)
{
    if (!control)
        return;
    RJSize controlSize = control->getControlSizeWithoutScalingFactor();
    RJSize diagramSize = getRect().getSize();
    if (obtainUseCaseDiagramFromSourceDiagram(this, YXUseCaseERView))
        diagramSize = getContentRect().getSize();
    // Kept for the comparison after setZoomRatio, which detects that the ratio did not change.
    double before = control->getZoomRatio();
    double ratio = 0.0;
    switch (m_zoom->mode())
    {
    case YXDiagramZoomMode::Fill:
    case YXDiagramZoomMode::Fit:
    {
        // A diagram not yet sized (before the workspace initialised it) has nothing to fit.
        if (diagramSize.width <= 0 || diagramSize.height <= 0)
            return;
        double horizontal = static_cast<double>(controlSize.width) / diagramSize.width;
        double vertical = static_cast<double>(controlSize.height) / diagramSize.height;
        // Fill takes the larger ratio, so the diagram covers the control; Fit takes the smaller,
        // so all of it shows. A control of 800 x 600 and a diagram of 1000 x 1000 give 0.8 for
        // Fill and 0.6 for Fit.
        ratio = m_zoom->mode() == YXDiagramZoomMode::Fill ? std::max(horizontal, vertical)
                                                          : std::min(horizontal, vertical);
        break;
    }
    case YXDiagramZoomMode::Ratio:
        ratio = m_zoom->storedRatio();
        break;
    default:
        return;
    }
    control->setZoomRatio(ratio, 0, RJZoomOptions());
    // An unchanged ratio is not reported by the framework, so the views are refreshed here.
    if (control->getZoomRatio() == before)
        batchRefreshDiagramView(true);
}

namespace
{
// Each object, then its members: a container moved carries its members, which are then placed in turn.
void forEachTopDown(YXDiagramObject* object, int depth,
                    const std::function<void(YXDiagramObject*, int depth)>& visit)
{
    visit(object, depth);
    object->forEachRawChildren(
        [&visit, depth](YXDiagramObject* member) { forEachTopDown(member, depth + 1, visit); }, false);
}

// The rectangle moved by the least amount so that it starts at or after `low` and, unless `originOnly`,
// ends at or before `high` where it fits between them (else it starts at `low`).
RJRect movedInside(RJRect rect, RJPoint low, RJPoint high, bool originOnly)
{
    auto axis = [originOnly](int position, int extent, int from, int to)
    {
        int64_t placed = std::max<int64_t>(position, from);
        // With bounds 0 to 1000, a position of 950 and extent of 100 would end at 1050, so it
        // moves to 900. An extent of 1200 cannot fit, and the outer max keeps it at 0 instead of
        // -200.
        if (!originOnly && placed + extent > to)
            placed = std::max<int64_t>(from, int64_t(to) - extent);
        return static_cast<int>(placed);
    };
    rect.x = axis(rect.x, rect.width, low.x, high.x);
    rect.y = axis(rect.y, rect.height, low.y, high.y);
    return rect;
}
} // namespace

void YXDiagram::bringObjectsInside()
{
    // A copy, so the walks below iterate over a vector that moving objects cannot alter.
    const std::vector<YXDiagramObject*> objects = m_objects->list();
    bringObjectsInside(objects);
}

void YXDiagram::bringObjectsInside(const std::vector<YXDiagramObject*>& objects, bool growPages)
{
    // Top-level objects may use the padding (the library itself places objects at the diagram's corner);
    // members lie inside the content, where the constraints of a container's edits look for them.
    auto moveInto = [this](bool originOnly)
    {
        // Read on each call of moveInto, so the last pass works with the content rectangle as it
        // is after the pages have grown.
        const RJRect content = getContentRect();
        const RJPadding padding = getPadding();
        const RJPoint corner(rjSubtractSaturated(content.x, padding.left),
                             rjSubtractSaturated(content.y, padding.top));
        const RJPoint high(rjMaxX(content), rjMaxY(content));
        return [content, corner, high, originOnly](YXDiagramObject* object, int depth)
        {
            const RJRect rect = object->getGlobalRect(false);
            const RJRect placed =
                movedInside(rect, depth == 0 ? corner : content.getOrigin(), high, originOnly);
            if (placed != rect)
                object->setGlobalRect(placed, false);
        };
    };
    // The first pass corrects only the left and top edges. It must precede the measuring below,
    // since moving an object right or down also pushes out its far edge.
    for (YXDiagramObject* object : objects)
        forEachTopDown(object, 0, moveInto(true));
    // Without growth, objects may still extend past the right and bottom edges.
    if (!growPages)
        return;

    // The pages grow as a paper write grows them, for the members too.
    const RJRect content = getContentRect();
    RJRect united(content.x, content.y, 1, 1);
    for (YXDiagramObject* object : objects)
        forEachTopDown(object, 0,
                       [&united](YXDiagramObject* each, int)
                       { united = rjUnionRect(united, each->getGlobalRect(false)); });
    const int paperWidth = std::max(1, m_print->paperSize().width);
    const int paperHeight = std::max(1, m_print->paperSize().height);
    // The current counts are a lower bound, so spare pages are kept. With paper 1000 wide and
    // objects ending 2500 from the content's left edge, 3 columns are needed; a grid already at 5
    // stays at 5.
    const RJSize pages(
        yx_page_limits::clampPages(
            std::max(m_print->pagesSize().width, ceilDivide(rjMaxX(united) - content.x, paperWidth))),
        yx_page_limits::clampPages(
            std::max(m_print->pagesSize().height, ceilDivide(rjMaxY(united) - content.y, paperHeight))));
    if (pages != m_print->pagesSize())
    {
        m_print->pagesSize() = pages;
        setRectByPaperAndPages();
    }

    // What the largest page grid cannot hold.
    for (YXDiagramObject* object : objects)
        forEachTopDown(object, 0, moveInto(false));
}
