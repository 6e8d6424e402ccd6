#pragma once

// The mobile shape: a pictured shape drawn as a mobile phone with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured mobile shape: minimum 25 x 50, default 50 x 100, proportions kept. A phone with a home button
/// (style 0) or a plain slab (any other style, the default).
class YX_EXPORT YXDiagramShapeMobile : public YXDiagramShapeFigure
{
public:
    YXDiagramShapeMobile();
    ~YXDiagramShapeMobile() override;

    /// "YXDiagramShapeMobile".
    std::string customSerializeTypeID() override;
    /// "Mobile" (localised).
    std::string obtainDisplayTypeName() override;
    void paintDefault(RJPainter* painter, bool print, double x, double y, double w, double h) override;
    void paintNavigator(RJPainter* painter, double x, double y, double w, double h) override;

    /// ShapeMobileStyle.
    YXProperty obtainShapeStyleProperty() override;
    /// 0 stays; any other value draws the slab and is stored as Version2.
    YXDiagramShapeStyle mapShapeStyle(int value) override;
};
