#pragma once

// The base of the pictured shapes: the shape's drawing variant and what every pictured shape shares.
// The ten shapes derive from the figure frame.

#include <libyx/yx_export.h>

#include <set>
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

/// The base of the pictured shapes: a diagram object with a drawing variant, whose fill and border the
/// host may edit.
class YX_EXPORT YXDiagramShape : public YXDiagramObject
{
public:
    explicit YXDiagramShape(YXDiagramObjectType type) : YXDiagramObject(type) {}
    ~YXDiagramShape() override = default;

    /// The base keys, then "m_shapeStyle" as the style's name.
    bool customSerialize() override;
    /// The base keys, then "m_shapeStyle"; false when the key is missing or names no style (the style then
    /// stays as it was).
    bool customDeserialize() override;
    /// Adds fill colour, opacity, border colour and border width.
    void obtainSupportedProperties(std::set<YXProperty>& properties) override;
    /// Adds Color and SelectAllShapes.
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override;

    YXDiagramShapeStyle m_shapeStyle = YXDiagramShapeStyle::Version1;
};
