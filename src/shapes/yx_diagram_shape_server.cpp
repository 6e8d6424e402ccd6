#include <libyx/shapes/yx_diagram_shape_server.h>

#include <rj/rj_localize.h>

YXDiagramShapeServer::YXDiagramShapeServer()
    : YXDiagramShapeFigure(YXDiagramObjectType::Server, RJSize(50, 50), RJSize(100, 100), true)
{
    // Its second drawing is the default.
    m_shapeStyle = YXDiagramShapeStyle::Version2;
}

YXDiagramShapeServer::~YXDiagramShapeServer() = default;

std::string YXDiagramShapeServer::customSerializeTypeID()
{
    return "YXDiagramShapeServer";
}

std::string YXDiagramShapeServer::obtainDisplayTypeName()
{
    return rjLocalizeString("Server");
}
