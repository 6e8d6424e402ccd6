#pragma once

// Private to the persistence layer: the value encodings of the forward-compatible files.

#include <string>

#include <bh/bh_assert.h>
#include <bh/bh_json.h>
#include <rj/rj_color.h>
#include <rj/rj_geometry.h>

#include <libyx/foundation/yx_enum_map.h>

class IBHJsonDoubleConverter;

// The value writers and readers every handler shares ("17.0.0000" forms). Writers fill the value they
// are given; readers take the stored value and never fail: a value that is not an object gives the
// starting value, a missing member keeps its component.

void addRJSizeToJson_17_0_0000(IBLJsonValue* value, RJSize size);
void addRJRectToJson_17_0_0000(IBLJsonValue* value, RJRect rect);
/// "R", "G", "B" and "A" (written by the converter).
void addRJColorToJson_17_0_0000(IBLJsonValue* value, RJColor color, IBHJsonDoubleConverter* converter);
/// As the colour, then "UsingThemeColor".
void addYXThemeColorToJson_17_0_0000(IBLJsonValue* value, RJColor color, bool usingThemeColor,
                                     IBHJsonDoubleConverter* converter);

/// From a default RJSize.
RJSize obtainRJSizeFromJson_17_0_0000(const IBLJsonValue* value);
/// From a default RJRect; each member is clamped to +-1,000,000,000 so that later arithmetic cannot
/// overflow.
RJRect obtainRJRectFromJson_17_0_0000(const IBLJsonValue* value);
/// From RJColor(0, 0, 0); the alpha always comes from the converter (given null when "A" is absent).
RJColor obtainRJColorFromJson_17_0_0000(const IBLJsonValue* value, IBHJsonDoubleConverter* converter);
/// As the colour; usingThemeColor stays unchanged when "UsingThemeColor" is absent.
RJColor obtainYXThemeColorFromJson_17_0_0000(const IBLJsonValue* value, bool& usingThemeColor,
                                             IBHJsonDoubleConverter* converter);

/// Writes the enum's name; a value outside first..last is a broken invariant of the object saved.
template <typename E> void yxAddEnumToJson_17_0_0000(IBLJsonValue* value, E enumValue, E first, E last)
{
    bhAssert(static_cast<int>(enumValue) >= static_cast<int>(first) &&
             static_cast<int>(enumValue) <= static_cast<int>(last));
    value->setString(yxObtainEnumName(enumValue));
}

/// Reads the enum's name (exact spelling) into field; an unknown name leaves it unchanged. Returns
/// whether the name was known.
template <typename E> bool yxObtainEnumFromJson_17_0_0000(const IBLJsonValue* value, E& field)
{
    return value && yxObtainEnumValue(value->asString(), field);
}
