#pragma once

// The ellipse shape: a pictured shape drawn as an ellipse with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured ellipse shape: minimum 30 x 30, default 100 x 100, proportions free. The ellipse inscribed in
/// the drawing rectangle; connector ends attach on its outline.
class YX_EXPORT YXDiagramShapeEllipse : public YXDiagramShapeFigure
{
public:
    YXDiagramShapeEllipse();
    ~YXDiagramShapeEllipse() override;

    /// "YXDiagramShapeEllipse".
    std::string customSerializeTypeID() override;
    /// "Ellipse" (localised).
    std::string obtainDisplayTypeName() override;
    void paintDefault(RJPainter* painter, bool print, double x, double y, double w, double h) override;
    void paintNavigator(RJPainter* painter, double x, double y, double w, double h) override;

    /// In the connection and connect-over highlights the outline is the ellipse itself.
    void paintHighlight(RJPainter* painter) override;
    /// The point where the ray from the centre through `point` meets the ellipse, then the connector's own
    /// adjustment.
    void connectorPointAdjust(YXDiagramObject* connector, int index, RJPoint& point) override;
    /// Whether the point lies in the ellipse with both semi-axes grown by `inflate` (false when one of them
    /// is no longer positive).
    bool connectorPointWithinInflateObject(RJPoint point, int inflate) override;
    /// Moves one coordinate onto the ellipse on that side; a point beyond the ellipse's extent on the other
    /// axis goes to the end of the axis.
    void connectorPointAdjustBySide(YXSide side, RJPoint& point) override;
};
