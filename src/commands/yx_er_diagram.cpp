#include <libyx/commands/yx_er_diagram.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_navigator_diagram.h>

#include <libyx/yx_host_types.h>
#include <rj/rj_context.h>
#include <rj/rj_control.h>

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

// The view covers the whole control, in the source's diagram units.
void YXERDiagram::updateDiagramSizeByControl(RJControl* control)
{
    if (!control)
        return;
    RJRect rect = getRect();
    RJSize size = control->controlSpaceToDiagramSpace(control->getControlSize());
    setRect(RJRect(rect.x, rect.y, size.width, size.height));
}
