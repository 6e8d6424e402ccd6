#pragma once

// The rectangle shape: a pictured shape drawn as a rectangle with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured rectangle shape: minimum 30 x 30, default 100 x 100, proportions free. An axis-parallel box.
class YX_EXPORT YXDiagramShapeRectangle : public YXDiagramShapeFigure
{
public:
    YXDiagramShapeRectangle();
    ~YXDiagramShapeRectangle() override;

    /// "YXDiagramShapeRectangle".
    std::string customSerializeTypeID() override;
    /// "Rectangle" (localised).
    std::string obtainDisplayTypeName() override;
    void paintDefault(RJPainter* painter, bool print, double x, double y, double w, double h) override;
    void paintNavigator(RJPainter* painter, double x, double y, double w, double h) override;
};
