/*
 * Shows the selection frame around a diagram object and answers hit tests for its handles, while
 * building and placing them is left to the owning object. Code that needs the owner gets it from
 * obtainLiveOwner() and carries on without it once it is destroyed. A call of invalidate() lays
 * the frame out, which leads through customLayout() to the owner's layoutSelectionFrame().
 * Painting draws the frame line first and the handles over it.
 */
#include <libyx/foundation/yx_diagram_selection_frame.h>

#include <libyx/foundation/yx_diagram_object.h>

#include <libyx/yx_host_types.h>
#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>
#include <rj/rj_render.h>

YXDiagramSelectionFrame::YXDiagramSelectionFrame()
{
    setHighlightable(true);
    setShowBorder(true);
    setBorderColor(RJColor(28, 137, 255, 1.0));
    // The base version is called directly, because the override here also invalidates and would
    // start a layout during construction.
    RJObject::setHighlightColor(RJColor(194, 220, 250, 0.8));
}

YXDiagramSelectionFrame::~YXDiagramSelectionFrame()
{
    m_layoutCallback = nullptr;
}

std::string YXDiagramSelectionFrame::customSerializeTypeID()
{
    return "YXDiagramSelectionFrame";
}

bool YXDiagramSelectionFrame::customSerialize()
{
    if (YXDiagramObject* owner = obtainLiveOwner())
        owner->ensureSelectionHandles();
    return RJObject::customSerialize();
}

void YXDiagramSelectionFrame::customLayout()
{
    if (YXDiagramObject* owner = obtainLiveOwner())
        owner->layoutSelectionFrame();
    if (m_layoutCallback)
        m_layoutCallback();
}

void YXDiagramSelectionFrame::setVisible(bool visible)
{
    RJObject::setVisible(visible);
    if (!visible)
        return;
    if (YXDiagramObject* owner = obtainLiveOwner())
        owner->ensureSelectionHandles();
}

bool YXDiagramSelectionFrame::shouldForwardEventToNeighbors(RJEvent event)
{
    return event.getType() != RJEventTypeMouseMoved;
}

bool YXDiagramSelectionFrame::shouldTriggerMouseDragEnter(RJEvent)
{
    return false;
}

bool YXDiagramSelectionFrame::shouldTriggerMouseDragLeave(RJEvent)
{
    return false;
}

void YXDiagramSelectionFrame::setHighlightColor(const RJColor& color)
{
    RJObject::setHighlightColor(color);
    invalidate();
}

RJRect YXDiagramSelectionFrame::customDirtyRect()
{
    RJRect dirty;
    for (RJObject* child : getChildren())
        dirty = rjUnionRect(dirty, child->getRect());
    return dirty;
}

void YXDiagramSelectionFrame::invalidate()
{
    // Comes first because customDirtyRect() is the union of the handles' rectangles, which would
    // otherwise still be the old ones.
    layout();
    RJObject::invalidate();
}

bool YXDiagramSelectionFrame::inRect(const RJRect& rect)
{
    if (!isVisible())
        return false;
    if (rjIntersectsRect(rect, getBoundingRect()))
        return true;
    for (RJObject* child : getChildren())
    {
        if (child->inRect(translateRectToChild(rect, child)))
            return true;
    }
    return false;
}

bool YXDiagramSelectionFrame::ptInRect(const RJPoint& point)
{
    if (!isVisible())
        return false;
    // The area inside the line does not count, so a point there is not claimed by the frame;
    // inRect() by contrast accepts a rectangle lying wholly inside.
    for (RJObject* child : getChildren())
    {
        if (child->ptInRect(translatePointToChild(point, child)))
            return true;
    }
    return false;
}

namespace
{
// The frame shows on the editing canvas and in an ER view only (not in print, navigator or presentation).
bool paintsFrameFor(const RJPaintConfig* config)
{
    if (config == nullptr)
        return false;
    if (config->containUseCase(YXUseCaseDefault))
        return true;
    // With a control, its use cases decide from here on and must be nothing but the ER view; the
    // config's own are consulted further only without one.
    if (RJControl* control = config->getControl())
        return control->containOnlyUseCases({YXUseCaseERView});
    return config->containUseCase(YXUseCaseERView) && !config->containUseCase(YXUseCasePrint) &&
           !config->containUseCase(YXUseCasePrintLike) && !config->containUseCase(YXUseCaseNavigator) &&
           !config->containUseCase(YXUseCasePresentation);
}
} // namespace

void YXDiagramSelectionFrame::paint(RJPaintConfig* config, RJRect dirtyRect)
{
    if (!paintsFrameFor(config))
        return;
    // Local copies, so the grey of an unknown owner leaves the stored colour and highlight
    // untouched.
    RJColor borderColor = getBorderColor();
    bool showBand = getHighlighted();
    if (m_isOwnerUnknown)
    {
        borderColor = RJColor(188, 188, 188, 1.0);
        showBand = false;
    }
    if (getShowBorder())
    {
        RJPainter* painter = rjCreatePainterWithObject(config, this);
        if (painter != nullptr)
        {
            painter->newPath();
            painter->addRect(RJDoubleRect(getBoundingRect()));
            if (showBand)
            {
                painter->setLineWidth(m_bandWidth);
                painter->setColor(getHighlightColor());
                // Keeps the path, so the border is stroked along the same rectangle and lies over
                // the band.
                painter->strokePreserve();
            }
            painter->setLineWidth(m_borderWidth);
            painter->setColor(borderColor);
            painter->stroke();
        }
        // Painters nest: this one goes before the handles make theirs.
        rjDestroyPainter(painter);
    }
    rjPaintChildren(config, this, dirtyRect);
}
