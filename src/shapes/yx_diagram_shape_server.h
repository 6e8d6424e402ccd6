#pragma once

// The server shape: a pictured shape drawn as a server with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured server shape: minimum 50 x 50, default 100 x 100, proportions kept.
///
/// Built here: its identity and sizes. Its drawing comes with the shapes themselves.
class YX_EXPORT YXDiagramShapeServer : public YXDiagramShapeFigure
{
public:
    YXDiagramShapeServer();
    ~YXDiagramShapeServer() override;

    /// "YXDiagramShapeServer".
    std::string customSerializeTypeID() override;
    /// "Server" (localised).
    std::string obtainDisplayTypeName() override;
};
