/*
 * Ties the ER view to the control that shows it and to its source. Refreshing starts by finding
 * that control and does nothing without one, while size, scroll and zoom notices pass straight to
 * the live source. The right-click menu carries no entries, only a kind by which it is told apart.
 */
#include <libyx/commands/yx_er_diagram.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/commands/yx_menu_context.h>

#include <libyx/yx_host_types.h>
#include <rj/rj_context.h>
#include <rj/rj_control.h>
#include <rj/rj_message_right_click_param.h>

namespace
{
constexpr int kEmptyERMenuKind = 33;
} // namespace

YXERDiagram::YXERDiagram(RJContext* context, RJDiagram* source) : YXContentViewDiagram(context, source)
{
}

YXERDiagram::~YXERDiagram() = default;

RJControl* YXERDiagram::obtainERControl()
{
    RJContext* context = getContext();
    if (!context)
        return nullptr;
    std::vector<RJControl*> controls = context->getControlsWithDiagram(this, YXUseCaseERView);
    return controls.empty() ? nullptr : controls.front();
}

void YXERDiagram::refreshView(bool resize)
{
    RJControl* control = obtainERControl();
    if (!control)
        return;
    if (resize)
        updateDiagramSizeByControl(control);
    refreshNavigator();
}

void YXERDiagram::exitERDiagram()
{
    removeWithNavigator();
}

void YXERDiagram::constructRightClickMenu(RJObject*, RJEvent* event, RJObject*)
{
    // Cleared before the event is checked, so the entries of the previous menu are deleted even
    // when no new menu is shown.
    getMenuContext()->clear();
    if (!event || !event->getControl())
        return;
    RJMessageRightClickParam param(*event, getMenuContext());
    param.kind = kEmptyERMenuKind;
    event->getControl()->notifyRightClickMenu(param, RJPoint());
}

// ---- Notices ----

void YXERDiagram::controlSize(RJEvent event)
{
    // A notice that comes after the source has gone is dropped; the two notices below do the same.
    if (RJDiagram* source = obtainLiveSourceDiagram())
        source->controlSize(event);
}

void YXERDiagram::originDidChange()
{
    if (RJDiagram* source = obtainLiveSourceDiagram())
        source->originDidChange();
}

void YXERDiagram::zoomRatioDidChange(double ratio)
{
    if (RJDiagram* source = obtainLiveSourceDiagram())
        source->zoomRatioDidChange(ratio);
}
