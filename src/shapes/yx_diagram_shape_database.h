#pragma once

// The database shape: a pictured shape drawn as a database cylinder with a caption.
// One of the ten pictured shapes.

#include <libyx/yx_export.h>

#include <set>
#include <string>

#include <libyx/shapes/yx_diagram_shape_figure.h>

/// The pictured database shape: minimum 50 x 50, default 100 x 100, proportions kept. A cylinder with three
/// bands; its caption stands above or below it.
class YX_EXPORT YXDiagramShapeDatabase : public YXDiagramShapeFigure
{
public:
    YXDiagramShapeDatabase();
    ~YXDiagramShapeDatabase() override;

    /// "YXDiagramShapeDatabase".
    std::string customSerializeTypeID() override;
    /// "Database" (localised).
    std::string obtainDisplayTypeName() override;
    void paintDefault(RJPainter* painter, bool print, double x, double y, double w, double h) override;
    void paintNavigator(RJPainter* painter, double x, double y, double w, double h) override;

    /// Top and Bottom only.
    std::set<int> obtainNamePositions() override;
};
