#include <libyx/persistence/yx_json_forward_compatible_values.h>

#include <bh/bh_app.h>

#include <algorithm>

namespace
{
// The same bound as member-wise reads: edges and sums of stored values stay in the int range.
constexpr int kCoordinateLimit = kRJMaxStoredCoordinate;

void readClampedInt(const IBLJsonValue* value, const char* key, int& out)
{
    int64_t stored = 0;
    if (value->getInt64(key, stored))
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
    addRJColorToJson_17_0_0000(value, color, converter);
    value->appendMember("UsingThemeColor")->setBool(usingThemeColor);
}

RJSize obtainRJSizeFromJson_17_0_0000(const IBLJsonValue* value)
{
    RJSize size;
    if (value && value->isObject())
    {
        value->getInt("Width", size.width);
        value->getInt("Height", size.height);
    }
    return size;
}

RJRect obtainRJRectFromJson_17_0_0000(const IBLJsonValue* value)
{
    RJRect rect;
    if (value && value->isObject())
    {
        readClampedInt(value, "X", rect.x);
        readClampedInt(value, "Y", rect.y);
        readClampedInt(value, "Width", rect.width);
        readClampedInt(value, "Height", rect.height);
    }
    return rect;
}

RJColor obtainRJColorFromJson_17_0_0000(const IBLJsonValue* value, IBHJsonDoubleConverter* converter)
{
    RJColor color(0, 0, 0);
    if (value && value->isObject())
    {
        value->getInt("R", color.r);
        value->getInt("G", color.g);
        value->getInt("B", color.b);
        color.a = converter->readDouble(value->findMember("A"));
    }
    return color;
}

RJColor obtainYXThemeColorFromJson_17_0_0000(const IBLJsonValue* value, bool& usingThemeColor,
                                             IBHJsonDoubleConverter* converter)
{
    RJColor color = obtainRJColorFromJson_17_0_0000(value, converter);
    if (value && value->isObject())
        value->getBool("UsingThemeColor", usingThemeColor);
    return color;
}
