/*
 * Answers table and geometry lookups for resize handles, and saves, hit-tests and draws one
 * handle. The lookups keep no state. The handle works from flags that its owner sets, and both the
 * hit tests and painting check the hiding flag first, so a hidden handle is neither drawn nor
 * caught. Painting picks one of three shapes: locked wins over control handle, and the square or
 * circle is what remains.
 */
#include <libyx/foundation/yx_diagram_selection_handle.h>

#include <rj/rj_painter.h>

namespace
{
constexpr int kHitMargin = 2;
constexpr double kCos30 = 0.8660254037844386;

const RJColor kLockHighlightColor(255, 74, 55, 1.0);
const RJColor kLockColor(120, 120, 120, 1.0);
const RJColor kControlFillColor(64, 224, 128, 1.0);
const RJColor kPressedFillColor(179, 179, 179, 1.0);
const RJColor kFillColor(255, 255, 255, 1.0);
const RJColor kBorderColor(0, 0, 0, 1.0);

// Releases the painter when the paint pass leaves the scope.
struct PainterScope
{
    explicit PainterScope(RJPainter* p) : painter(p) {}
    ~PainterScope() { rjDestroyPainter(painter); }
    // Two scopes holding one painter would destroy it twice, so copying is barred.
    PainterScope(const PainterScope&) = delete;
    PainterScope& operator=(const PainterScope&) = delete;
    RJPainter* painter;
};
} // namespace

const YXSelectionHandleInfo* yxObtainSelectionHandleInfo(int index)
{
    // The range is checked while the index is still signed; cast to size_t, -1 would become a huge
    // number.
    if (index < 0 || index >= static_cast<int>(kYXSelectionHandleTable.size()))
        return nullptr;
    return &kYXSelectionHandleTable[static_cast<size_t>(index)];
}

int yxObtainSelectionHandleCursor(int index)
{
    const YXSelectionHandleInfo* info = yxObtainSelectionHandleInfo(index);
    return info != nullptr ? info->cursor : 0;
}

RJPoint yxObtainRectPointAtPosition(const RJRect& rect, YXPosition position)
{
    // Each axis starts at its middle and moves only if the position is in one of that axis's two
    // edge sets. For a rectangle at (10, 20) of 101 x 50, TopCenter gives x = 10 + 101 / 2 = 60
    // and y = 20.
    int x = rjMidX(rect);
    if (yxLeftColumnPositions.count(position) != 0)
        x = rjMinX(rect);
    else if (yxRightColumnPositions.count(position) != 0)
        x = rjMaxX(rect);
    int y = rjMidY(rect);
    if (yxTopRowPositions.count(position) != 0)
        y = rjMinY(rect);
    else if (yxBottomRowPositions.count(position) != 0)
        y = rjMaxY(rect);
    return RJPoint(x, y);
}

std::string YXDiagramSelectionHandle::customSerializeTypeID()
{
    return "YXDiagramSelectionHandle";
}

bool YXDiagramSelectionHandle::customSerialize()
{
    bool ok = RJObject::customSerialize();
    // The call stands left of && so that it runs even after an earlier failure; the other way
    // round, one failed key would skip the rest.
    ok = serializeInt64("m_index", m_index) && ok;
    ok = serializeBool("m_isControlHandle", m_isControlHandle) && ok;
    ok = serializeBool("m_isLocked", m_isLocked) && ok;
    ok = serializeBool("m_isControlLocked", m_isControlLocked) && ok;
    ok = serializeBool("m_isHiding", m_isHiding) && ok;
    return ok;
}

bool YXDiagramSelectionHandle::customDeserialize()
{
    bool ok = RJObject::customDeserialize();
    // Starting from the current index keeps m_index unchanged if the read leaves the local alone.
    // A false result does not undo the members that were read.
    int index = m_index;
    ok = deserializeInt64("m_index", index) && ok;
    m_index = index;
    ok = deserializeBool("m_isControlHandle", m_isControlHandle) && ok;
    ok = deserializeBool("m_isLocked", m_isLocked) && ok;
    ok = deserializeBool("m_isControlLocked", m_isControlLocked) && ok;
    ok = deserializeBool("m_isHiding", m_isHiding) && ok;
    return ok;
}

bool YXDiagramSelectionHandle::shouldForwardEventToNeighbors(RJEvent event)
{
    return event.getType() != RJEventTypeMouseMoved;
}

bool YXDiagramSelectionHandle::shouldTriggerMouseDragEnter(RJEvent)
{
    return false;
}

bool YXDiagramSelectionHandle::shouldTriggerMouseDragLeave(RJEvent)
{
    return false;
}

bool YXDiagramSelectionHandle::inRect(const RJRect& rect)
{
    if (m_isHiding || !isVisible())
        return false;
    return rjIntersectsRect(rect, rjInflateRect(getBoundingRect(), kHitMargin, kHitMargin));
}

bool YXDiagramSelectionHandle::ptInRect(const RJPoint& point)
{
    if (m_isHiding || !isVisible())
        return false;
    return rjPointInRect(point, rjInflateRect(getBoundingRect(), kHitMargin, kHitMargin));
}

void YXDiagramSelectionHandle::paint(RJPaintConfig* config, RJRect)
{
    if (m_isHiding)
        return;
    PainterScope scope(rjCreatePainterWithObject(config, this));
    RJPainter* painter = scope.painter;
    if (painter == nullptr)
        return;
    const RJDoubleRect bounds(getBoundingRect());
    const double w = bounds.width;
    const double h = bounds.height;
    painter->saveState();
    // From here the shapes are drawn with the handle's top left corner as the origin, up to (w,
    // h).
    painter->translate(bounds.x, bounds.y);
    if (m_isLocked)
    {
        // Locked is tested first, so a locked control handle is also drawn as a cross.
        painter->newPath();
        painter->addLine(0.0, 0.0, w, h);
        painter->addLine(w, 0.0, 0.0, h);
        painter->setColor(m_isLockHighlighted ? kLockHighlightColor : kLockColor);
        painter->setLineWidth(m_isLockHighlighted ? 2.0 * m_lineWidth : m_lineWidth);
        painter->stroke();
    }
    else if (m_isControlHandle)
    {
        // A regular hexagon with horizontal top and bottom edges, from its left vertex.
        const double r = w / 2.0;
        // Half the hexagon's height. With w = h = 10, r is 5 and rise about 4.33, so the outline
        // runs (0, 5), (2.5, 0.67), (7.5, 0.67), (10, 5), (7.5, 9.33), (2.5, 9.33) and back.
        const double rise = r * kCos30;
        painter->newPath();
        painter->moveTo(0.0, h / 2.0);
        painter->relativeLineTo(r / 2.0, -rise);
        painter->relativeLineTo(r, 0.0);
        painter->relativeLineTo(r / 2.0, rise);
        painter->relativeLineTo(-r / 2.0, rise);
        painter->relativeLineTo(-r, 0.0);
        painter->relativeLineTo(-r / 2.0, -rise);
        painter->closePath();
        if (!m_isControlLocked)
            painter->setColor(kControlFillColor);
        else
            painter->setColor(m_isPressed ? kPressedFillColor : kFillColor);
        // Filling keeps the path, so the stroke below outlines the same shape.
        painter->fillPreserve();
        painter->setColor(kBorderColor);
        painter->setLineWidth(m_lineWidth);
        painter->stroke();
    }
    else
    {
        painter->newPath();
        if (m_isRound)
            painter->addArc(w / 2.0, h / 2.0, w / 2.0, 0.0, 360.0);
        else
            painter->addRect(0.0, 0.0, w, h);
        painter->setColor((m_isOwnerUnknown || m_isPressed) ? kPressedFillColor : kFillColor);
        painter->fillPreserve();
        // A lock highlight colours this border only for an unknown owner; otherwise the border
        // stays black.
        painter->setColor((m_isOwnerUnknown && m_isLockHighlighted) ? kLockHighlightColor : kBorderColor);
        painter->setLineWidth(m_lineWidth);
        painter->stroke();
    }
    painter->restoreState();
}
