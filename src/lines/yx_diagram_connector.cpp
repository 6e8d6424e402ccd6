#include <libyx/lines/yx_diagram_connector.h>

#include <rj/rj_localize.h>

YXDiagramConnector::YXDiagramConnector(YXDiagramObjectType type, int code)
    : YXDiagramArrow(type),
      m_connectorType(code == kCurvedCode ? YXConnectorType::Curved : YXConnectorType::Elbow)
{
    // Only a plain arrow starts with a head.
    m_endStyle = static_cast<int>(YXArrowStyle::None);
}

YXDiagramConnector::~YXDiagramConnector() = default;

std::string YXDiagramConnector::customSerializeTypeID()
{
    return "YXDiagramConnector";
}

std::string YXDiagramConnector::obtainDisplayTypeName()
{
    return rjLocalizeString(m_connectorType == YXConnectorType::Curved ? "Curved Connector"
                                                                       : "Elbow Connector");
}
