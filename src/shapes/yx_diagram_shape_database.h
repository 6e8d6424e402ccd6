#pragma once

// The database shape: a pictured shape drawn as a database cylinder with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured database shape: minimum 50 x 50, default 100 x 100, proportions kept.
///
/// Built here: its identity and sizes. Its drawing comes with the shapes themselves.
class YX_EXPORT YXDiagramShapeDatabase : public YXDiagramShapeFigure
{
public:
    YXDiagramShapeDatabase();
    ~YXDiagramShapeDatabase() override;

    /// "YXDiagramShapeDatabase".
    std::string customSerializeTypeID() override;
    /// "Database" (localised).
    std::string obtainDisplayTypeName() override;
};
