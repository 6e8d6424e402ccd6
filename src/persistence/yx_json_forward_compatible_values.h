#pragma once

// Private to the persistence layer: the value encodings of the forward-compatible files.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

/// The name of number in a map's names, as RJEnumMap::getName gives it ("" when it has none), viewed
/// in the map rather than copied: every enum written asks.
inline std::string_view yxEnumNameView(const RJEnum::RJEnumMap& map, int number)
{
    const std::vector<std::string>& names = map.getNames();
    if (number < 0 || static_cast<size_t>(number) >= names.size())
        return std::string_view();
    return names[static_cast<size_t>(number)];
}

/// The value of name in a map, found as RJEnumMap::getValue finds it (exact spelling, a repeated name
/// keeps its first value, an empty name is none), by a scan of the few names: every enum read asks, and
/// the map's tree wants a copy of the text.
inline bool yxFindEnumNumber(const RJEnum::RJEnumMap& map, std::string_view name, int& number)
{
    if (name.empty())
        return false;
    const std::vector<std::string>& names = map.getNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
        {
            number = static_cast<int>(i);
            return true;
        }
    return false;
}

/// yxFindEnumNumber in the map of E.
template <typename E> bool yxFindEnumValue(std::string_view name, E& value)
{
    int number = 0;
    if (!yxFindEnumNumber(yxObtainEnumMap<E>(), name, number))
        return false;
    value = static_cast<E>(number);
    return true;
}

/// Writes the enum's name; a value outside first..last is a broken invariant of the object saved.
template <typename E> void yxAddEnumToJson_17_0_0000(IBLJsonValue* value, E enumValue, E first, E last)
{
    bhAssert(static_cast<int>(enumValue) >= static_cast<int>(first) &&
             static_cast<int>(enumValue) <= static_cast<int>(last));
    value->setString(yxEnumNameView(yxObtainEnumMap<E>(), static_cast<int>(enumValue)));
}

/// Reads the enum's name (exact spelling) into field; an unknown name leaves it unchanged. Returns
/// whether the name was known.
template <typename E> bool yxObtainEnumFromJson_17_0_0000(const IBLJsonValue* value, E& field)
{
    return value && yxFindEnumValue(value->asStringView(), field);
}
