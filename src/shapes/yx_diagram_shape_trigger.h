#pragma once

// The trigger shape: a pictured shape drawn as a trigger symbol with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured trigger shape: minimum 30 x 50, default 60 x 100, proportions kept. A lightning bolt.
class YX_EXPORT YXDiagramShapeTrigger : public YXDiagramShapeFigure
{
public:
    YXDiagramShapeTrigger();
    ~YXDiagramShapeTrigger() override;

    /// "YXDiagramShapeTrigger".
    std::string customSerializeTypeID() override;
    /// "Trigger" (localised).
    std::string obtainDisplayTypeName() override;
    void paintDefault(RJPainter* painter, bool print, double x, double y, double w, double h) override;
    void paintNavigator(RJPainter* painter, double x, double y, double w, double h) override;
};
