#include <libyx/commands/yx_er_diagram.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_navigator_diagram.h>
#include <libyx/commands/yx_present_diagram_space.h>

#include <libyx/yx_host_types.h>
#include <rj/rj_context.h>
#include <rj/rj_control.h>
#include <rj/rj_message_right_click_param.h>

namespace
{
constexpr int kEmptyERMenuKind = 33;
} // namespace

YXERDiagram::YXERDiagram(RJContext* context, RJDiagram* source)
    : RJUseCaseDiagram(context, source), m_menuContext(std::make_unique<YXMenuContext>()),
      m_sourceDiagram(dynamic_cast<YXDiagram*>(source))
{
    if (source)
        setCanvasColor(source->getCanvasColor());
    setZoomBehavior(2);
    setZoomRatioBounds(0.1, 2.0);
    setAlign(2);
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

void YXERDiagram::refreshNavigator()
{
    if (m_navigator && !m_navigator->isRefreshLocked())
    {
        m_navigator->setRequireToVerifyLayout(true);
        m_navigator->repaint();
    }
}

void YXERDiagram::updateDiagramSizeByControl(RJControl* control)
{
    yxSizeContentViewToControl(this, obtainLiveSourceDiagram(), control);
}

void YXERDiagram::exitERDiagram()
{
    if (RJDiagram* source = obtainLiveSourceDiagram())
        source->endGlobalEventDiagramActions();
    if (RJContext* context = getContext())
    {
        if (m_navigator)
            context->removeDiagram(m_navigator);
        context->removeDiagram(this);
    }
}

void YXERDiagram::constructRightClickMenu(RJObject*, RJEvent* event, RJObject*)
{
    m_menuContext->clear();
    if (!event || !event->getControl())
        return;
    RJMessageRightClickParam param(*event, m_menuContext.get());
    param.kind = kEmptyERMenuKind;
    event->getControl()->notifyRightClickMenu(param, RJPoint());
}

// ---- Notices ----

void YXERDiagram::controlSize(RJEvent event)
{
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

// ---- Use-case space ----

double YXERDiagram::getUseCaseZoomRatio(RJControl*)
{
    return 1.0;
}

RJPoint YXERDiagram::getUseCaseOrigin(RJControl* control)
{
    return yxContentViewOrigin(obtainLiveSourceDiagram(), control);
}

RJPoint YXERDiagram::diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJPoint& point)
{
    return yxContentViewPointFromSource(point, getUseCaseOrigin(control));
}

RJSize YXERDiagram::diagramSpaceToUseCaseDiagramSpace(RJControl*, const RJSize& size)
{
    return size;
}

RJPoint YXERDiagram::useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJPoint& point)
{
    return yxContentViewPointToSource(point, getUseCaseOrigin(control));
}

RJSize YXERDiagram::useCaseDiagramSpaceToDiagramSpace(RJControl*, const RJSize& size)
{
    return size;
}
