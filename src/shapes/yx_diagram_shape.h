#pragma once

// The base of the pictured shapes: the shape's drawing variant and what every pictured shape shares.
// The ten shapes derive from the figure frame.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_enum_names.h>

/// The drawing variant of a pictured shape. Names "Version1, Version2, Version3".
enum class YXDiagramShapeStyle : int32_t
{
    Version1 = 0,
    Version2 = 1,
    Version3 = 2,
};

template <> struct YXEnumNames<YXDiagramShapeStyle>
{
    static constexpr const char* list = "Version1, Version2, Version3";
};

/// The base of the pictured shapes: a diagram object with a drawing variant.
///
/// Built here: the class and its variant member. Its member-wise JSON and properties come with the shapes
/// themselves.
class YX_EXPORT YXDiagramShape : public YXDiagramObject
{
public:
    explicit YXDiagramShape(YXDiagramObjectType type) : YXDiagramObject(type) {}
    ~YXDiagramShape() override = default;

    YXDiagramShapeStyle m_shapeStyle = YXDiagramShapeStyle::Version1;
};
