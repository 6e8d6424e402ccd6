#pragma once

// The cloud shape: a pictured shape drawn as a cloud with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured cloud shape: minimum 50 x 30, default 100 x 60, proportions kept.
///
/// Built here: its identity and sizes. Its drawing comes with the shapes themselves.
class YX_EXPORT YXDiagramShapeCloud : public YXDiagramShapeFigure
{
public:
    YXDiagramShapeCloud();
    ~YXDiagramShapeCloud() override;

    /// "YXDiagramShapeCloud".
    std::string customSerializeTypeID() override;
    /// "Cloud" (localised).
    std::string obtainDisplayTypeName() override;
};
