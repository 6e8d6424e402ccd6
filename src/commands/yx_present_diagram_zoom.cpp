// The presentation's zoom: its menus and its mode, which the source diagram remembers for the next
// presentation.

#include <libyx/commands/yx_present_diagram.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_menu_item.h>
#include <libyx/commands/yx_navigator_diagram.h>
#include <libyx/commands/yx_zoom_presets.h>

#include <rj/rj_context.h>
#include <rj/rj_control.h>
#include <rj/rj_localize.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kPresentationUseCase = 33;

RJPoint centreOf(RJControl* control)
{
    const RJControlRect rect = control->getControlRect();
    return control->controlSpaceToDiagramSpace(RJControlPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
}
} // namespace

// Takes the first control that shows this view under the presentation use case. The result is null
// without a context or such a control, so callers have to allow for null.
RJControl* YXPresentDiagram::obtainPresentControl() const
{
    RJContext* context = getContext();
    if (!context)
        return nullptr;
    const std::vector<RJControl*> controls = context->getControlsWithDiagram(this, kPresentationUseCase);
    return controls.empty() ? nullptr : controls.front();
}

// Applies the stored mode to the control. Ratio uses m_zoomRatio, while Fill and Fit compute a
// ratio from the source's content and leave the zoom alone when that content is empty or there is
// no source.
void YXPresentDiagram::updateZoomRatio(RJControl* control)
{
    if (!control)
        return;
    const RJSize size = control->getControlSizeWithoutScalingFactor();
    RJDiagram* source = obtainLiveSourceDiagram();
    const RJSize content = source ? source->getContentRect().getSize() : RJSize(0, 0);
    const double before = control->getZoomRatio();
    double ratio = m_zoomRatio;
    if (m_zoomMode == YXDiagramZoomMode::Fill || m_zoomMode == YXDiagramZoomMode::Fit)
    {
        // An empty content rectangle would give an infinite ratio: nothing to fit.
        if (content.width <= 0 || content.height <= 0)
            return;
        const double horizontal = static_cast<double>(size.width) / content.width;
        const double vertical = static_cast<double>(size.height) / content.height;
        // An 800 by 600 control and 400 by 200 content give 2 and 3: Fill takes 3 and covers the
        // control, with the width running over, while Fit takes 2 and keeps the whole content
        // inside.
        ratio = m_zoomMode == YXDiagramZoomMode::Fill ? std::max(horizontal, vertical) : std::min(horizontal, vertical);
    }
    else if (m_zoomMode != YXDiagramZoomMode::Ratio)
        return;
    control->setZoomRatio(ratio, 0, RJZoomOptions());
    // The ratio is read back from the control rather than compared with the requested one, so a
    // request the control did not follow counts as no change too.
    if (control->getZoomRatio() == before)
    {
        // The framework reports no change: what its notice would do is done here.
        updateDiagramSizeByControl(control);
        refreshNavigator();
        refreshModelAssistants();
    }
}

// Only the mode changes here: m_zoomRatio and the control's scale stay as they are.
void YXPresentDiagram::resetDiagramZoomMode(bool keep)
{
    if (keep || m_isZoomModeLocked)
        return;
    m_zoomMode = YXDiagramZoomMode::Ratio;
    if (YXDiagram* source = getSourceYXDiagram())
        source->setPresentZoomMode(YXDiagramZoomMode::Ratio);
}

RJPoint YXPresentDiagram::obtainVisibleCentre() const
{
    RJControl* control = obtainPresentControl();
    return control ? centreOf(control) : RJPoint(0, 0);
}

void YXPresentDiagram::scrollToCentre(const RJPoint& centre)
{
    RJControl* control = obtainPresentControl();
    RJContext* context = getContext();
    if (!control || !context)
        return;
    const RJPoint visible = centreOf(control);
    // With (500, 300) in the middle and (450, 300) wanted, the move is (50, 0).
    context->notifyDiagramMove(this, control, RJPoint(visible.x - centre.x, visible.y - centre.y));
}

void YXPresentDiagram::setZoomMode(YXDiagramZoomMode mode)
{
    RJControl* control = obtainPresentControl();
    if (!control)
        return;
    const YXDiagramZoomMode old = m_zoomMode;
    // The centre has to be read before the zoom changes. Switching from Fill to Fit keeps the one
    // saved on leaving Ratio, unless m_restoreCentre is set and a fresh one is taken.
    if (m_restoreCentre || (mode != YXDiagramZoomMode::Ratio && old == YXDiagramZoomMode::Ratio))
        m_savedCentre = centreOf(control);
    if (YXDiagram* source = getSourceYXDiagram())
        source->setPresentZoomMode(mode);
    m_zoomMode = mode;
    // This call reads m_zoomMode, so the new mode must be stored first.
    updateZoomRatio(control);
    // Scrolling comes after the zoom, because the visible centre it measures from depends on the
    // new scale. A change from Ratio to Ratio does not scroll.
    if (mode == YXDiagramZoomMode::Ratio && old != YXDiagramZoomMode::Ratio)
    {
        m_restoreCentre = false;
        scrollToCentre(m_savedCentre);
    }
}

void YXPresentDiagram::constructZoomMenu(RJObject*, RJEvent* event, RJObject*)
{
    yxBuildZoomMenu(getMenuContext(), m_zoomMode, obtainPresentControl(),
                    [this](YXDiagramZoomMode chosen, double ratio)
                    {
                        // The ratio is stored before setZoomMode, which applies it through
                        // updateZoomRatio. Fill and Fit arrive with a ratio of 0, which must not
                        // replace the stored one.
                        if (chosen == YXDiagramZoomMode::Ratio)
                            m_zoomRatio = ratio;
                        setZoomMode(chosen);
                    });
    yxShowZoomMenu(event, getMenuContext());
}

void YXPresentDiagram::constructRightClickMenu(RJObject*, RJEvent* event, RJObject*)
{
    YXMenuContext* menu = getMenuContext();
    menu->clear();
    RJControl* control = event ? event->getControl() : nullptr;
    // The mode counts as well as the scale: a Fit that happens to come out at 1.0 ticks its own
    // entry and not this one. The tolerance absorbs rounding in the ratio.
    const bool actualSize =
        control && std::fabs(control->getZoomRatio() - 1.0) < 1e-8 && m_zoomMode == YXDiagramZoomMode::Ratio;
    menu->addItem(new YXMenuItem(rjLocalizeString("Actual Size"), 0, 0, actualSize, true, 0,
                                 [this]()
                                 {
                                     m_zoomRatio = 1.0;
                                     setZoomMode(YXDiagramZoomMode::Ratio);
                                 }));
    menu->addItem(new YXMenuItem(rjLocalizeString("Scale to Fill"), 0, 0, m_zoomMode == YXDiagramZoomMode::Fill, true,
                                 0, [this]() { setZoomMode(YXDiagramZoomMode::Fill); }));
    menu->addItem(new YXMenuItem(rjLocalizeString("Scale to Fit"), 0, 0, m_zoomMode == YXDiagramZoomMode::Fit, true,
                                 0, [this]() { setZoomMode(YXDiagramZoomMode::Fit); }));
    menu->addSeparator(0);
    // Ending removes this view and its menu: the host's run of the entry holds its own copy.
    menu->addItem(new YXMenuItem(rjLocalizeString("Exit Preview"), 0, 0, false, true, 0,
                                 [this]() { exitPresentation(); }));
    yxShowZoomMenu(event, menu);
}
