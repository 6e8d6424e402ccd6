/*
 * Encodes sizes, rectangles and colours as small JSON objects and decodes them again. Each writer
 * first turns the value into an object and then appends its members in a fixed order. The readers
 * ask a member cursor for the same names in the same order, so on text written here each lookup
 * hits at its first comparison. Changing the order on one side only still reads correctly, but
 * costs extra comparisons.
 */
#include <libyx/persistence/yx_json_forward_compatible_values.h>

#include <bh/bh_app.h>

#include <libyx/geometry/yx_number_bounds.h>
#include <libyx/persistence/yx_json_member_cursor.h>

#include <algorithm>

namespace
{
// The same bound as member-wise reads: edges and sums of stored values stay in the int range.
constexpr int kCoordinateLimit = kRJMaxStoredCoordinate;

void readClampedInt(YXJsonMemberCursor& members, std::string_view key, int& out)
{
    // Reading 64 bits first is what makes clamping possible: a stored 3,000,000,000 does not fit
    // an int and getInt would skip it, while here it becomes 1,000,000,000. A missing or
    // non-integer member leaves out untouched.
    int64_t stored = 0;
    if (members.getInt64(key, stored))
        out = static_cast<int>(std::clamp<int64_t>(stored, -kCoordinateLimit, kCoordinateLimit));
}
} // namespace

void addRJSizeToJson_17_0_0000(IBLJsonValue* value, RJSize size)
{
    value->setObject();
    value->appendMember("Width")->setInt(size.width);
    value->appendMember("Height")->setInt(size.height);
}

void addRJRectToJson_17_0_0000(IBLJsonValue* value, RJRect rect)
{
    // Written within the bound the reader clamps to: an object pushed beyond it (an older file's huge
    // coordinates, then a shift) would otherwise load elsewhere than it saved, and save differently.
    auto bounded = [](int v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); };
    value->setObject();
    value->appendMember("X")->setInt(bounded(rect.x));
    value->appendMember("Y")->setInt(bounded(rect.y));
    value->appendMember("Width")->setInt(bounded(rect.width));
    value->appendMember("Height")->setInt(bounded(rect.height));
}

void addRJColorToJson_17_0_0000(IBLJsonValue* value, RJColor color, IBHJsonDoubleConverter* converter)
{
    value->setObject();
    value->appendMember("R")->setInt(color.r);
    value->appendMember("G")->setInt(color.g);
    value->appendMember("B")->setInt(color.b);
    converter->writeDouble(value->appendMember("A"), color.a);
}

void addYXThemeColorToJson_17_0_0000(IBLJsonValue* value, RJColor color, bool usingThemeColor,
                                     IBHJsonDoubleConverter* converter)
{
    // The colour call must come first: it makes the value an object, to which the flag is then
    // appended as fifth member.
    addRJColorToJson_17_0_0000(value, color, converter);
    value->appendMember("UsingThemeColor")->setBool(usingThemeColor);
}

RJSize obtainRJSizeFromJson_17_0_0000(const IBLJsonValue* value)
{
    RJSize size;
    YXJsonMemberCursor members(value);
    // Unlike the rectangle's members, these are not clamped: one outside the int range is skipped
    // and keeps its default.
    members.getInt("Width", size.width);
    members.getInt("Height", size.height);
    return size;
}

RJRect obtainRJRectFromJson_17_0_0000(const IBLJsonValue* value)
{
    RJRect rect;
    YXJsonMemberCursor members(value);
    readClampedInt(members, "X", rect.x);
    readClampedInt(members, "Y", rect.y);
    readClampedInt(members, "Width", rect.width);
    readClampedInt(members, "Height", rect.height);
    return rect;
}

namespace
{
// The four members in their written order; the cursor goes on to what follows them.
RJColor readColor(const IBLJsonValue* value, YXJsonMemberCursor& members, IBHJsonDoubleConverter* converter)
{
    RJColor color(0, 0, 0);
    // For a null or non-object value the converter is not asked at all, so the alpha stays as the
    // RJColor constructor set it.
    if (value && value->isObject())
    {
        members.getInt("R", color.r);
        members.getInt("G", color.g);
        members.getInt("B", color.b);
        // The converter's result passes through yx_bounds::unit before it is stored, whatever
        // number the text held.
        color.a = yx_bounds::unit(converter->readDouble(members.find("A")));
    }
    return color;
}
} // namespace

RJColor obtainRJColorFromJson_17_0_0000(const IBLJsonValue* value, IBHJsonDoubleConverter* converter)
{
    YXJsonMemberCursor members(value);
    return readColor(value, members, converter);
}

RJColor obtainYXThemeColorFromJson_17_0_0000(const IBLJsonValue* value, bool& usingThemeColor,
                                             IBHJsonDoubleConverter* converter)
{
    YXJsonMemberCursor members(value);
    const RJColor color = readColor(value, members, converter);
    // The same cursor goes on from "A", so the flag is normally the next member it looks at. A
    // member that is not a boolean leaves the caller's flag alone, as a missing one does.
    members.getBool("UsingThemeColor", usingThemeColor);
    return color;
}
