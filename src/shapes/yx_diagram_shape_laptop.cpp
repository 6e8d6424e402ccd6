#include <libyx/shapes/yx_diagram_shape_laptop.h>

#include <rj/rj_localize.h>

YXDiagramShapeLaptop::YXDiagramShapeLaptop()
    : YXDiagramShapeFigure(YXDiagramObjectType::Laptop, RJSize(60, 40), RJSize(120, 80), true)
{
}

YXDiagramShapeLaptop::~YXDiagramShapeLaptop() = default;

std::string YXDiagramShapeLaptop::customSerializeTypeID()
{
    return "YXDiagramShapeLaptop";
}

std::string YXDiagramShapeLaptop::obtainDisplayTypeName()
{
    return rjLocalizeString("Laptop");
}
