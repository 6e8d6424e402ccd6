#pragma once

// The laptop shape: a pictured shape drawn as a laptop with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured laptop shape: minimum 60 x 40, default 120 x 80, proportions kept. An open laptop; a centred
/// caption sits on the lid.
class YX_EXPORT YXDiagramShapeLaptop : public YXDiagramShapeFigure
{
public:
    YXDiagramShapeLaptop();
    ~YXDiagramShapeLaptop() override;

    /// "YXDiagramShapeLaptop".
    std::string customSerializeTypeID() override;
    /// "Laptop" (localised).
    std::string obtainDisplayTypeName() override;
    void paintDefault(RJPainter* painter, bool print, double x, double y, double w, double h) override;
    void paintNavigator(RJPainter* painter, double x, double y, double w, double h) override;

    /// Center: centred on the lid.
    RJRect layoutNameRectByPosition(RJRect rect) override;
};
