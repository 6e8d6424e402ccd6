#include "commands/yx_navigator_diagram.h"

#include <bh/bh_assert.h>

YXNavigatorDiagram::YXNavigatorDiagram(RJContext* context, RJDiagram* source)
    : RJUseCaseDiagram(context, source)
{
    setAlign(0);
    setZoomBehavior(3);
}

YXNavigatorDiagram::~YXNavigatorDiagram() = default;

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
