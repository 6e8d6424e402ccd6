#pragma once

// The ellipse shape: a pictured shape drawn as an ellipse with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured ellipse shape: minimum 30 x 30, default 100 x 100, proportions free.
///
/// Built here: its identity and sizes. Its drawing comes with the shapes themselves.
class YX_EXPORT YXDiagramShapeEllipse : public YXDiagramShapeFigure
{
public:
    YXDiagramShapeEllipse();
    ~YXDiagramShapeEllipse() override;

    /// "YXDiagramShapeEllipse".
    std::string customSerializeTypeID() override;
    /// "Ellipse" (localised).
    std::string obtainDisplayTypeName() override;
};
