#include <libyx/shapes/yx_diagram_shape_ellipse.h>

#include <rj/rj_localize.h>

YXDiagramShapeEllipse::YXDiagramShapeEllipse()
    : YXDiagramShapeFigure(YXDiagramObjectType::Ellipse, RJSize(30, 30), RJSize(100, 100), false)
{
}

YXDiagramShapeEllipse::~YXDiagramShapeEllipse() = default;

std::string YXDiagramShapeEllipse::customSerializeTypeID()
{
    return "YXDiagramShapeEllipse";
}

std::string YXDiagramShapeEllipse::obtainDisplayTypeName()
{
    return rjLocalizeString("Ellipse");
}
