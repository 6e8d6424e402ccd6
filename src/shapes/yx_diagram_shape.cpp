/*
 * Adds the shape's style to what the base object saves, written as the enum's name and not its
 * number, and extends the base's sets of properties and actions.
 */
#include <libyx/shapes/yx_diagram_shape.h>

#include <libyx/foundation/yx_enum_map.h>

bool YXDiagramShape::customSerialize()
{
    bool ok = YXDiagramObject::customSerialize();
    ok = serializeString("m_shapeStyle", yxObtainEnumName(m_shapeStyle)) && ok;
    return ok;
}

bool YXDiagramShape::customDeserialize()
{
    bool ok = YXDiagramObject::customDeserialize();
    std::string name;
    const bool read = deserializeString("m_shapeStyle", name);
    YXDiagramShapeStyle style = m_shapeStyle;
    // A missing key or an unknown name leaves the current style in place and makes the load report
    // failure, though the base members already read stay loaded.
    const bool known = read && yxObtainEnumValue(name, style);
    if (known)
        m_shapeStyle = style;
    return ok && known;
}

void YXDiagramShape::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    YXDiagramObject::obtainSupportedProperties(properties);
    properties.insert({YXProperty::ObjectColor, YXProperty::ObjectOpacity, YXProperty::ObjectBorderColor,
                       YXProperty::ObjectBorderWidth});
}

void YXDiagramShape::obtainSupportedActions(std::set<YXDiagramObjectAction>& actions)
{
    YXDiagramObject::obtainSupportedActions(actions);
    actions.insert({YXDiagramObjectAction::Color, YXDiagramObjectAction::SelectAllShapes});
}
