/*
 * Gathers in one place the answers that both kinds of relation share. Each property helper tells
 * its caller through an empty optional or false that the property is not its own, so the caller
 * can pass it on to the connector.
 */
#include <libyx/lines/yx_relation_end_properties.h>

#include <rj/rj_object.h>

#include <libyx/model/yx_diagram_model_object.h>

std::optional<YXPropertyType> yxRelationEndPropertyType(YXProperty property)
{
    switch (property)
    {
    case YXProperty::RelationReferencingModelObject:
    case YXProperty::RelationReferencedModelObject:
        return YXPropertyType::String;
    case YXProperty::RelationReferencingCardinality:
    case YXProperty::RelationReferencedCardinality:
        return YXPropertyType::Int;
    case YXProperty::RelationVisibility:
        return YXPropertyType::Bool;
    default:
        return std::nullopt;
    }
}

std::optional<std::string> yxRelationEndBoxName(YXProperty property, const YXDiagramModelObject* referencing,
                                                const YXDiagramModelObject* referenced)
{
    // An end without a box yields an empty string, which still counts as an answer. Nothing is
    // returned just for a property that is neither of the two names.
    if (property == YXProperty::RelationReferencingModelObject)
        return referencing ? referencing->getName() : std::string();
    if (property == YXProperty::RelationReferencedModelObject)
        return referenced ? referenced->getName() : std::string();
    return std::nullopt;
}

bool yxWriteRelationVisibility(RJObject& line, YXProperty property, bool value)
{
    if (property != YXProperty::RelationVisibility)
        return false;
    line.setVisible(value);
    // The layout is marked for verification on each write, even when the visibility stays as it
    // was.
    line.setRequireToVerifyLayout(true);
    line.invalidate();
    return true;
}

void yxDropConnectorOnlyProperties(std::set<YXProperty>& properties)
{
    // Erasing a property that the set does not hold has no effect, so callers need not check
    // first.
    for (YXProperty p : {YXProperty::LineNamePosition, YXProperty::LineCapStyle, YXProperty::LineDashStyle,
                         YXProperty::LineJoinStyle, YXProperty::ArrowBeginStyle, YXProperty::ArrowEndStyle,
                         YXProperty::ConnectorType})
        properties.erase(p);
}
