#pragma once

// The mobile shape: a pictured shape drawn as a mobile phone with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured mobile shape: minimum 25 x 50, default 50 x 100, proportions kept.
///
/// Built here: its identity and sizes. Its drawing comes with the shapes themselves.
class YX_EXPORT YXDiagramShapeMobile : public YXDiagramShapeFigure
{
public:
    YXDiagramShapeMobile();
    ~YXDiagramShapeMobile() override;

    /// "YXDiagramShapeMobile".
    std::string customSerializeTypeID() override;
    /// "Mobile" (localised).
    std::string obtainDisplayTypeName() override;
};
