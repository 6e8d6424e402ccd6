#pragma once

// The cloud shape: a pictured shape drawn as a cloud with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured cloud shape: minimum 50 x 30, default 100 x 60, proportions kept. Four arcs over a flat
/// bottom; a centred caption sits in its wide lower part.
class YX_EXPORT YXDiagramShapeCloud : public YXDiagramShapeFigure
{
public:
    YXDiagramShapeCloud();
    ~YXDiagramShapeCloud() override;

    /// "YXDiagramShapeCloud".
    std::string customSerializeTypeID() override;
    /// "Cloud" (localised).
    std::string obtainDisplayTypeName() override;
    void paintDefault(RJPainter* painter, bool print, double x, double y, double w, double h) override;
    void paintNavigator(RJPainter* painter, double x, double y, double w, double h) override;

    /// Center: the caption's lower edge at three quarters of the content height.
    RJRect layoutNameRectByPosition(RJRect rect) override;
};
