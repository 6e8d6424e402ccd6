#include <libyx/shapes/yx_diagram_shape_rectangle.h>

#include <rj/rj_localize.h>

YXDiagramShapeRectangle::YXDiagramShapeRectangle()
    : YXDiagramShapeFigure(YXDiagramObjectType::Rectangle, RJSize(30, 30), RJSize(100, 100), false)
{
}

YXDiagramShapeRectangle::~YXDiagramShapeRectangle() = default;

std::string YXDiagramShapeRectangle::customSerializeTypeID()
{
    return "YXDiagramShapeRectangle";
}

std::string YXDiagramShapeRectangle::obtainDisplayTypeName()
{
    return rjLocalizeString("Rectangle");
}
