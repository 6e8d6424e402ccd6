// The C interface of connectors.

#include <libyx/yx_c_interface.h>

#include <libyx/lines/yx_diagram_connector.h>

extern "C" int32_t yx_diagramObjectConnectorObtainConnectorType(YXDiagramObject* object)
{
    // A null object and an object that is no connector both end as -1, without being told apart.
    auto* connector = object ? dynamic_cast<YXDiagramConnector*>(object) : nullptr;
    return connector ? static_cast<int32_t>(connector->m_connectorType) : -1;
}
