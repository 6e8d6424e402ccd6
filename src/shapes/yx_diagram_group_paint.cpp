// The group's events, hit tests and painting: it shows only a thin border (while selected or while a
// member is in edit) and otherwise lets its members answer and paint.

#include <libyx/shapes/yx_diagram_group.h>

#include <libyx/yx_host_types.h>
#include <rj/rj_geometry.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>

#include <libyx/shapes/yx_container_members.h>

namespace
{
const RJColor kNavigatorFill(192, 192, 192, 0.2);
} // namespace

// ---- Events ----

YXDiagramObject* YXDiagramGroup::memberAtPoint(const RJPoint& point)
{
    // Expects the point in the group's coordinates and searches from the last member to the first,
    // so where members overlap the later one wins. A nested group counts only where one of its own
    // members is hit.
    for (auto it = m_members.rbegin(); it != m_members.rend(); ++it)
    {
        YXDiagramObject* member = *it;
        if (member->isVisible() && member->ptInRect(translatePointToChild(point, member)))
            return member;
    }
    return nullptr;
}

void YXDiagramGroup::onClick(RJEvent event)
{
    YXDiagramObject::onClick(event);
    // The click's point is already in the group's own coordinates.
    YXDiagramObject* member = memberAtPoint(event.getMousePoint());
    if (!member)
        return;
    // Without the command key the member replaces the present selection; with it, exclusive is
    // false.
    const bool exclusive = (event.getEventKeys() & RJEventKeyCommand) == 0;
    // The posted action runs later, when the group or the member may have been deleted. The tokens
    // are taken now, while both are alive, and the plain pointers are used only after both tokens
    // have been checked.
    std::shared_ptr<RJObject*> alive = obtainLifeToken();
    std::shared_ptr<RJObject*> memberAlive = member->obtainLifeToken();
    event.postAction(
        [this, member, exclusive, alive, memberAlive]()
        {
            if (!*alive || !*memberAlive)
                return;
            // The member is put into editing before the callback, so the host already finds it in
            // edit when it handles the selection.
            addToEditing(member);
            if (m_selectChildObjectCallback)
                m_selectChildObjectCallback(member, exclusive, true, true);
            // The border depends on whether a member is in edit, which has just changed.
            repaint();
        });
}

bool YXDiagramGroup::customMouseDown(RJEvent event, bool& forward)
{
    // Until a member is in edit the press stays with the group, and onClick() then picks the
    // member. Once one is in edit, forward keeps the caller's value and is not forced to true.
    // Release and double click use the same test, so that they go the same way as the press.
    if (!isChildrenInEdit())
        forward = false;
    return YXDiagramObject::customMouseDown(event, forward);
}

bool YXDiagramGroup::customMouseUp(RJEvent event, bool& forward)
{
    if (!isChildrenInEdit())
        forward = false;
    return YXDiagramObject::customMouseUp(event, forward);
}

bool YXDiagramGroup::customMouseDoubleClick(RJEvent event, bool& forward)
{
    if (!isChildrenInEdit())
        forward = false;
    return YXDiagramObject::customMouseDoubleClick(event, forward);
}

namespace
{
// Hover events reach the members of a selected group, of one with a member in edit, and in a
// presentation.
void passHoverOn(bool selectedOrEditing, bool presenting, bool& forward)
{
    if (!selectedOrEditing)
        forward = false;
    // Comes second so that a presentation wins: an unselected group sets forward to false and then
    // to true. Outside a presentation a selected group leaves the caller's value alone.
    if (presenting)
        forward = true;
}
} // namespace

bool YXDiagramGroup::customMouseMove(RJEvent event, bool& forward)
{
    passHoverOn(getSelected() || isChildrenInEdit(), isDiagramInPresentMode(event), forward);
    return YXDiagramObject::customMouseMove(event, forward);
}

bool YXDiagramGroup::customMouseEnter(RJEvent event, bool& forward)
{
    passHoverOn(getSelected() || isChildrenInEdit(), isDiagramInPresentMode(event), forward);
    return YXDiagramObject::customMouseEnter(event, forward);
}

bool YXDiagramGroup::customMouseLeave(RJEvent event, bool& forward)
{
    passHoverOn(getSelected() || isChildrenInEdit(), isDiagramInPresentMode(event), forward);
    return YXDiagramObject::customMouseLeave(event, forward);
}

bool YXDiagramGroup::customMouseMoveResponder(RJEvent event)
{
    // The base may change the highlight, so the refresh follows it, and the base's answer is kept
    // to be returned unaffected.
    const bool answer = YXDiagramObject::customMouseMoveResponder(event);
    refreshHighlightByEditing();
    return answer;
}

bool YXDiagramGroup::customMouseEnterResponder(RJEvent event)
{
    const bool answer = YXDiagramObject::customMouseEnterResponder(event);
    refreshHighlightByEditing();
    return answer;
}

bool YXDiagramGroup::customMouseLeaveResponder(RJEvent event)
{
    const bool answer = YXDiagramObject::customMouseLeaveResponder(event);
    refreshHighlightByEditing();
    return answer;
}

bool YXDiagramGroup::onPresentDiagramEvent(RJEventResponderType type, RJEvent event, bool& flag)
{
    // The group's own handling is finished before the helper takes the event to the members, and
    // its answer goes in as the starting one.
    return yx_container::presentEventToMembers(
        m_members, YXDiagramObject::onPresentDiagramEvent(type, event, flag), type, event, flag);
}

void YXDiagramGroup::resetHintWithTimer(RJEvent event)
{
    YXDiagramObject::resetHintWithTimer(event);
    for (YXDiagramObject* member : m_members)
        member->resetHintWithTimer(event);
}

void YXDiagramGroup::childHighlightChanged(YXDiagramObject* child)
{
    yx_container::followMemberHighlight(*this, child);
}

// ---- Hit tests ----

bool YXDiagramGroup::ptInRect(const RJPoint& point)
{
    // The gaps between members do not belong to the group, so a click there misses it even inside
    // its frame.
    return isVisible() && memberAtPoint(point) != nullptr;
}

bool YXDiagramGroup::inRect(const RJRect& rect)
{
    if (!isVisible())
        return false;
    for (YXDiagramObject* member : m_members)
        if (member->inRect(translateRectToChild(rect, member)))
            return true;
    // Unlike ptInRect() and inSelectionRect(), this also accepts the empty parts of the group,
    // since the border may have to be painted there.
    return rjIntersectsRect(rect, customDirtyRect());
}

bool YXDiagramGroup::inSelectionRect(RJRect rect)
{
    if (!isVisible())
        return false;
    // Only members count, so a selection rect drawn in a gap does not catch the group. The members
    // are asked with inRect(), however, so a nested group is caught by its whole area.
    for (YXDiagramObject* member : m_members)
        if (member->inRect(translateRectToChild(rect, member)))
            return true;
    return false;
}

RJRect YXDiagramGroup::customDirtyRect()
{
    // A stroke lies centred on its path, so half of the border falls outside the content rect: a
    // width of 4 adds 2 on each side. Without this, traces of the border would stay behind after a
    // move.
    const int half = getBorderWidthForPaintDefault() / 2;
    return rjInflateRect(YXDiagramObject::customDirtyRect(), half, half);
}

void YXDiagramGroup::invalidate()
{
    // As a layer: the container is laid out first, so that the area repainted is the current one.
    layout();
    YXDiagramObject::invalidate();
    for (YXDiagramObject* member : m_members)
        member->invalidate();
}

void YXDiagramGroup::layoutSelectionFrame()
{
    YXDiagramObject::layoutSelectionFrame();
    for (YXDiagramObject* member : m_members)
        member->layoutSelectionFrame();
}

RJRect YXDiagramGroup::obtainCopyImageRect()
{
    // A group without members returns this default rect. The group's own border is not counted,
    // and each member's rect is brought into the group's coordinates before it is joined.
    RJRect united;
    for (YXDiagramObject* member : m_members)
        united = rjUnionRect(united, member->translateRectToParent(member->obtainCopyImageRect(), this));
    return united;
}

// ---- Painting ----

void YXDiagramGroup::paintBorder(RJPainter* painter)
{
    if (!getSelected() && !isChildrenInEdit())
        return;
    // paintInNavigator() goes on drawing with the same painter, so the border's colour and line
    // width must not outlast this method.
    painter->saveState();
    painter->newPath();
    painter->addRect(RJDoubleRect(getContentRect()));
    painter->setColor(getBorderColorForPaintDefault());
    painter->setLineWidth(getBorderWidthForPaintDefault());
    painter->stroke();
    painter->restoreState();
}

void YXDiagramGroup::paintMembers(RJPaintConfig* config, RJRect dirtyRect)
{
    // On a printed page only the members the print handler accepts.
    const bool printing = config && config->containUseCase(YXUseCasePrint);
    // The config may be null here; then nothing counts as printing and the control is null too.
    RJControl* control = config ? config->getControl() : nullptr;
    yx_container::paintMembers(config, *this, dirtyRect,
                               [this, printing, control](YXDiagramObject* member) {
                                   // The host's callback is asked only when printing. Without a
                                   // callback every member passes, on paper as on screen.
                                   return !printing || !m_includeInPrintCallback ||
                                          m_includeInPrintCallback(member, control);
                               });
}

void YXDiagramGroup::paintInDefault(RJPaintConfig* config, RJRect dirtyRect)
{
    const bool printing = config && config->containUseCase(YXUseCasePrint);
    const bool presenting = config && config->containUseCase(YXUseCasePresentation);
    // The order sets the layers: border below the members, highlight above them. Print and
    // presentation leave out the border, while the highlight is left out only in print. Each
    // painter is destroyed before the next step, so the members never paint while the group's own
    // is open.
    if (!printing && !presenting)
    {
        RJPainter* painter = rjCreatePainterWithObject(config, this);
        if (painter)
        {
            paintBorder(painter);
            rjDestroyPainter(painter);
        }
    }
    paintMembers(config, dirtyRect);
    if (!printing && shouldPaintHighlight(config))
    {
        RJPainter* painter = rjCreatePainterWithObject(config, this);
        if (painter)
        {
            paintHighlight(painter);
            rjDestroyPainter(painter);
        }
    }
}

void YXDiagramGroup::paintInNavigator(RJPaintConfig* config, RJRect dirtyRect)
{
    if (allowNavigatorEffects())
    {
        RJPainter* painter = rjCreatePainterWithObject(config, this);
        if (painter)
        {
            paintBorder(painter);
            // A fresh path keeps the border's rect out of the fill. The tint is laid before the
            // members are painted, so it lies behind them.
            painter->newPath();
            painter->addRect(RJDoubleRect(getContentRect()));
            painter->setColor(kNavigatorFill);
            painter->fill();
            rjDestroyPainter(painter);
        }
    }
    paintMembers(config, dirtyRect);
}
