#pragma once

// The frame of the ten pictured shapes: the figure with its caption below, above or inside it, and
// border and caption colours that follow the theme.

#include <libyx/yx_export.h>

#include <map>
#include <string>

#include <rj/rj_position.h>

#include <libyx/shapes/yx_diagram_shape.h>

/// The frame of the ten pictured shapes (rectangle, ellipse, user, database, cloud, trigger, server,
/// desktop, laptop, mobile): a caption below, above or inside the figure, a transparent fill by default,
/// and border and caption colours that follow the theme.
///
/// Built here: the construction defaults, the theme colours and the size table of each figure. Captions,
/// painting and the shape properties come with the shapes themselves.
class YX_EXPORT YXDiagramShapeFigure : public YXDiagramShape
{
public:
    /// A figure of the type with the given minimum and default sizes and keep-proportions setting.
    YXDiagramShapeFigure(YXDiagramObjectType type, RJSize minimumSize, RJSize defaultSize,
                         bool inProportions);
    ~YXDiagramShapeFigure() override;

    /// Border -> Border, caption -> Text: both follow the theme until the user gives them another colour.
    std::map<YXProperty, YXThemeColorType> obtainThemeMutableProperties() override;
    /// The base colours, with a transparent Background in both themes (a reset fill is transparent).
    void addDefaultColors(YXTheme theme) override;
    RJSize obtainMinimumSize() override { return m_minimumSize; }
    RJSize obtainDefaultSize() override { return m_defaultSize; }

    /// The caption (the object's name) is shown, hit-tested and editable.
    bool m_showName = true;
    /// Where the caption stands: Top, Bottom or Center.
    RJPosition m_namePosition = RJPosition::Bottom;

private:
    RJSize m_minimumSize;
    RJSize m_defaultSize;
};
