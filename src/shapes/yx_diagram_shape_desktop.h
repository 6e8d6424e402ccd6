#pragma once

// The desktop shape: a pictured shape drawn as a desktop computer with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured desktop shape: minimum 50 x 45, default 100 x 90, proportions kept. A monitor on a stand; a
/// centred caption sits on the monitor.
class YX_EXPORT YXDiagramShapeDesktop : public YXDiagramShapeFigure
{
public:
    YXDiagramShapeDesktop();
    ~YXDiagramShapeDesktop() override;

    /// "YXDiagramShapeDesktop".
    std::string customSerializeTypeID() override;
    /// "Desktop" (localised).
    std::string obtainDisplayTypeName() override;
    void paintDefault(RJPainter* painter, bool print, double x, double y, double w, double h) override;
    void paintNavigator(RJPainter* painter, double x, double y, double w, double h) override;

    /// Center: centred on the monitor.
    RJRect layoutNameRectByPosition(RJRect rect) override;
};
