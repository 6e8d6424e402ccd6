#include <libyx/shapes/yx_diagram_shape_desktop.h>

#include <rj/rj_localize.h>

YXDiagramShapeDesktop::YXDiagramShapeDesktop()
    : YXDiagramShapeFigure(YXDiagramObjectType::Desktop, RJSize(50, 45), RJSize(100, 90), true)
{
}

YXDiagramShapeDesktop::~YXDiagramShapeDesktop() = default;

std::string YXDiagramShapeDesktop::customSerializeTypeID()
{
    return "YXDiagramShapeDesktop";
}

std::string YXDiagramShapeDesktop::obtainDisplayTypeName()
{
    return rjLocalizeString("Desktop");
}
