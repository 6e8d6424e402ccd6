#pragma once

// The server shape: a pictured shape drawn as a server with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <set>
#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured server shape: minimum 50 x 50, default 100 x 100, proportions kept. A tower (style 0) or
/// three stacked units (any other style, the default); its caption stands above or below it.
class YX_EXPORT YXDiagramShapeServer : public YXDiagramShapeFigure
{
public:
    YXDiagramShapeServer();
    ~YXDiagramShapeServer() override;

    /// "YXDiagramShapeServer".
    std::string customSerializeTypeID() override;
    /// "Server" (localised).
    std::string obtainDisplayTypeName() override;
    void paintDefault(RJPainter* painter, bool print, double x, double y, double w, double h) override;
    void paintNavigator(RJPainter* painter, double x, double y, double w, double h) override;

    /// Top and Bottom only.
    std::set<int> obtainNamePositions() override;
    /// ShapeServerStyle.
    YXProperty obtainShapeStyleProperty() override;
    /// 0 stays; any other value draws the stacked units and is stored as Version2.
    YXDiagramShapeStyle mapShapeStyle(int value) override;
};
