#include <libyx/shapes/yx_diagram_shape_figure.h>

YXDiagramShapeFigure::YXDiagramShapeFigure(YXDiagramObjectType type, RJSize minimumSize, RJSize defaultSize,
                                           bool inProportions)
    : YXDiagramShape(type), m_minimumSize(minimumSize), m_defaultSize(defaultSize)
{
    // A transparent fill and a centred caption text.
    setColor(RJColor(0, 0, 0, 0.0));
    m_inProportions = inProportions;
    m_textProperty.horizontalAlignment = RJTextAlignCenter;
    m_textProperty.verticalAlignment = RJTextAlignMiddle;
}

YXDiagramShapeFigure::~YXDiagramShapeFigure() = default;

std::map<YXProperty, YXThemeColorType> YXDiagramShapeFigure::obtainThemeMutableProperties()
{
    return {{YXProperty::ObjectBorderColor, YXThemeColorType::Border},
            {YXProperty::ObjectFontColor, YXThemeColorType::Text}};
}

void YXDiagramShapeFigure::addDefaultColors(YXTheme theme)
{
    YXDiagramShape::addDefaultColors(theme);
    addDefaultColor(YXThemeColorType::Background, RJColor(0, 0, 0, 0.0));
}
