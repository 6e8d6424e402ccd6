#include <libyx/commands/yx_navigator_diagram.h>

#include <bh/bh_assert.h>
#include <rj/rj_context.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/commands/yx_er_diagram.h>
#include <libyx/commands/yx_present_diagram.h>

YXNavigatorDiagram::YXNavigatorDiagram(RJContext* context, RJDiagram* source)
    : RJUseCaseDiagram(context, source)
{
    setAlign(0);
    setZoomBehavior(3);
}

// The framework deletes a navigator when its control shows something else or goes away; the canvases
// and views it followed must not keep pointing at it.
YXNavigatorDiagram::~YXNavigatorDiagram()
{
    RJContext* context = getContext();
    if (!context)
        return;
    for (RJDiagram* diagram : context->getDiagrams())
    {
        if (auto* canvas = dynamic_cast<YXDiagram*>(diagram); canvas && canvas->getNavigator() == this)
            canvas->setNavigator(nullptr);
        for (RJUseCaseDiagram* view : context->getUseCaseDiagrams(diagram))
        {
            if (auto* presentation = dynamic_cast<YXPresentDiagram*>(view);
                presentation && presentation->getNavigator() == this)
                presentation->setNavigator(nullptr);
            else if (auto* erView = dynamic_cast<YXERDiagram*>(view);
                     erView && erView->getNavigator() == this)
                erView->setNavigator(nullptr);
        }
    }
}

void YXNavigatorDiagram::setNavigatorControl(RJControl* control)
{
    m_navigatorControl = control;
    setRequireToVerifyLayout(true);
}

void YXNavigatorDiagram::setTargetControl(RJControl* control)
{
    m_targetControl = control;
    setRequireToVerifyLayout(true);
}

void YXNavigatorDiagram::refreshVisibleArea()
{
    customLayout();
}

void YXNavigatorDiagram::refresh()
{
    if (isRefreshLocked())
        return;
    setRequireToVerifyLayout(true);
    repaint();
}

void YXNavigatorDiagram::addDefaultColors(YXTheme theme)
{
    YXThemeObject::addDefaultColors(theme);
    switch (theme)
    {
    case YXTheme::Light:
        addDefaultColor(YXThemeColorType::CanvasBackground, RJColor(198, 205, 213, 1.0));
        addDefaultColor(YXThemeColorType::Background, RJColor(255, 255, 255, 1.0));
        addDefaultColor(YXThemeColorType::NavigatorViewport, RJColor(0, 0, 0, 1.0));
        break;
    case YXTheme::Dark:
        addDefaultColor(YXThemeColorType::CanvasBackground, RJColor(52, 52, 52, 1.0));
        addDefaultColor(YXThemeColorType::Background, RJColor(40, 40, 40, 1.0));
        addDefaultColor(YXThemeColorType::NavigatorViewport, RJColor(255, 255, 255, 1.0));
        break;
    default:
        bhAssert(false);
    }
}

void YXNavigatorDiagram::afterApplyTheme()
{
    YXThemeObject::afterApplyTheme();
    setCanvasColor(obtainDefaultColor(YXThemeColorType::CanvasBackground));
    setBackgroundColor(obtainDefaultColor(YXThemeColorType::Background));
    m_frameColor = obtainDefaultColor(YXThemeColorType::NavigatorViewport);
    repaint();
}
