#include <libyx/shapes/yx_diagram_shape_mobile.h>

#include <rj/rj_localize.h>

YXDiagramShapeMobile::YXDiagramShapeMobile()
    : YXDiagramShapeFigure(YXDiagramObjectType::Mobile, RJSize(25, 50), RJSize(50, 100), true)
{
    // Its second drawing is the default.
    m_shapeStyle = YXDiagramShapeStyle::Version2;
}

YXDiagramShapeMobile::~YXDiagramShapeMobile() = default;

std::string YXDiagramShapeMobile::customSerializeTypeID()
{
    return "YXDiagramShapeMobile";
}

std::string YXDiagramShapeMobile::obtainDisplayTypeName()
{
    return rjLocalizeString("Mobile");
}
