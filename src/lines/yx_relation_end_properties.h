#pragma once

// Private to src/lines: the properties relations and view relations answer alike, both joining a
// referencing and a referenced model box: the boxes' names, the two cardinalities and the visibility.

#include <optional>
#include <set>
#include <string>

#include <libyx/foundation/yx_property.h>

class RJObject;
class YXDiagramModelObject;

/// The type of one of those properties (String for the boxes' names, Int for the cardinalities, Bool for
/// the visibility); nothing for any other, which the connector answers.
std::optional<YXPropertyType> yxRelationEndPropertyType(YXProperty property);

/// The name of the referencing or the referenced box (empty while that end has none) for the two name
/// properties; nothing for any other.
std::optional<std::string> yxRelationEndBoxName(YXProperty property, const YXDiagramModelObject* referencing,
                                                const YXDiagramModelObject* referenced);

/// Shows or hides the line for the visibility property; false for any other, which the connector writes.
bool yxWriteRelationVisibility(RJObject& line, YXProperty property, bool value);

/// Takes out of a connector's properties those a relation does not offer: the name position, the line's
/// cap, dash and join styles, the arrows and the connector type.
void yxDropConnectorOnlyProperties(std::set<YXProperty>& properties);
