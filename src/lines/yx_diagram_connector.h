#pragma once

// A connector: an orthogonal line between two objects, routed around obstacles, that follows the
// objects it connects.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/foundation/yx_enum_names.h>
#include <libyx/foundation/yx_types.h>
#include <libyx/lines/yx_diagram_arrow.h>

/// The form of a connector. Names "Elbow, Curved".
enum class YXConnectorType : int32_t
{
    Elbow = 0,
    Curved = 1,
};

template <> struct YXEnumNames<YXConnectorType>
{
    static constexpr const char* list = "Elbow, Curved";
};

/// How a connector's inner vertices are kept. Names "AutoArrange, FixControl".
enum class YXConnectorVertexMode : int32_t
{
    AutoArrange = 0,
    FixControl = 1,
};

template <> struct YXEnumNames<YXConnectorVertexMode>
{
    static constexpr const char* list = "AutoArrange, FixControl";
};

/// An elbow or curved connector between two objects; the base of relations and view relations.
class YX_EXPORT YXDiagramConnector : public YXDiagramArrow
{
public:
    /// The new-object codes of the two forms.
    static constexpr int kElbowCode = 67;
    static constexpr int kCurvedCode = 68;

    /// The new-object code `kCurvedCode` makes a curved connector, any other (`kElbowCode`) an elbow one.
    YXDiagramConnector(YXDiagramObjectType type, int code);
    ~YXDiagramConnector() override;

    /// "YXDiagramConnector".
    std::string customSerializeTypeID() override;
    /// "Elbow Connector" or "Curved Connector" (localised).
    std::string obtainDisplayTypeName() override;

    YXConnectorType m_connectorType = YXConnectorType::Elbow;
    YXConnectorVertexMode m_vertexMode = YXConnectorVertexMode::AutoArrange;
    /// The axis of the first segment.
    YXAxis m_startAxis = YXAxis::Unknown;
};
