#pragma once

// The rectangle shape: a pictured shape drawn as a rectangle with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured rectangle shape: minimum 30 x 30, default 100 x 100, proportions free.
///
/// Built here: its identity and sizes. Its drawing comes with the shapes themselves.
class YX_EXPORT YXDiagramShapeRectangle : public YXDiagramShapeFigure
{
public:
    YXDiagramShapeRectangle();
    ~YXDiagramShapeRectangle() override;

    /// "YXDiagramShapeRectangle".
    std::string customSerializeTypeID() override;
    /// "Rectangle" (localised).
    std::string obtainDisplayTypeName() override;
};
