#include <libyx/shapes/yx_diagram_shape_cloud.h>

#include <rj/rj_localize.h>

YXDiagramShapeCloud::YXDiagramShapeCloud()
    : YXDiagramShapeFigure(YXDiagramObjectType::Cloud, RJSize(50, 30), RJSize(100, 60), true)
{
}

YXDiagramShapeCloud::~YXDiagramShapeCloud() = default;

std::string YXDiagramShapeCloud::customSerializeTypeID()
{
    return "YXDiagramShapeCloud";
}

std::string YXDiagramShapeCloud::obtainDisplayTypeName()
{
    return rjLocalizeString("Cloud");
}
