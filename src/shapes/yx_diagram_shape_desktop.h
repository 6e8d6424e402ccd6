#pragma once

// The desktop shape: a pictured shape drawn as a desktop computer with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured desktop shape: minimum 50 x 45, default 100 x 90, proportions kept.
///
/// Built here: its identity and sizes. Its drawing comes with the shapes themselves.
class YX_EXPORT YXDiagramShapeDesktop : public YXDiagramShapeFigure
{
public:
    YXDiagramShapeDesktop();
    ~YXDiagramShapeDesktop() override;

    /// "YXDiagramShapeDesktop".
    std::string customSerializeTypeID() override;
    /// "Desktop" (localised).
    std::string obtainDisplayTypeName() override;
};
