#include "lines/yx_diagram_connector.h"

#include <rj/rj_localize.h>

namespace
{
constexpr int kCurvedConnectorCode = 68;
} // namespace

YXDiagramConnector::YXDiagramConnector(YXDiagramObjectType type, int code)
    : YXDiagramArrow(type),
      m_connectorType(code == kCurvedConnectorCode ? YXConnectorType::Curved : YXConnectorType::Elbow)
{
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
