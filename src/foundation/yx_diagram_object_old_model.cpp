// Reading the basics of a diagram object from an older model file: name, rectangle, colours, text font
// and the bold flag. Object kinds read their own keys after this.

#include <libyx/foundation/yx_diagram_object.h>

#include <libyx/foundation/yx_diagram_object_callbacks.h>

#include <bh/bh_json.h>
#include <libyx/geometry/yx_number_bounds.h>

namespace
{
// The object-colour keys in rising precedence: the last one present is used, the others are ignored.
constexpr const char* kObjectColorKeys[] = {"titleColor", "noteColor", "lineColor", "layerColor", "color"};
constexpr int kOldDefaultExtent = 30;

// A whole number of any size, bounded as a coordinate; the fallback when the key holds none.
int readCoordinate(const IBLJsonValue* value, const char* key, int fallback)
{
    int64_t stored = 0;
    return value->getInt64(key, stored) ? yx_bounds::coordinate(stored) : fallback;
}

// Whether the theme-following map lists the property and the loaded colour differs from the theme's
// default of the role that property follows.
bool departsFromTheme(const std::map<YXProperty, YXThemeColorType>& themed, YXProperty property,
                      YXThemeColorType role, const RJColor& color, const YXThemeObject& theme)
{
    return themed.count(property) != 0 && color != theme.obtainDefaultColor(role);
}
} // namespace

bool YXDiagramObject::loadOldModelFileFromJson(IBLJsonValue* value)
{
    if (value == nullptr)
        return true;
    setName(value->getString("name", std::string()));

    RJRect rect(readCoordinate(value, "x", 0), readCoordinate(value, "y", 0),
                readCoordinate(value, "width", kOldDefaultExtent),
                readCoordinate(value, "height", kOldDefaultExtent));
    // The numbers count from the diagram's content origin. No constraint applies to a loaded rectangle.
    rect = yxAskObjectCallback(this, &YXDiagramObjectCallbacks::m_getObjectRectByGlobalRectCallback, rect,
                               rect, true);
    setRect(rect);

    const std::map<YXProperty, YXThemeColorType>& themed = obtainThemeMutableProperties();

    IBLJsonValue* colorSource = nullptr;
    for (const char* key : kObjectColorKeys)
    {
        if (IBLJsonValue* member = value->findMember(key))
            colorSource = member;
    }
    if (colorSource)
    {
        const RJColor color = obtainOldObjectColorInfo(colorSource, getColor());
        if (departsFromTheme(themed, YXProperty::ObjectColor, YXThemeColorType::Line, color, *this))
            markUsingThemeColor(YXProperty::ObjectColor, false);
        setColor(color);
    }

    if (IBLJsonValue* member = value->findMember("borderColor"))
    {
        const RJColor color = obtainOldObjectColorInfo(member, getBorderColor());
        if (departsFromTheme(themed, YXProperty::ObjectBorderColor, YXThemeColorType::Border, color, *this))
            markUsingThemeColor(YXProperty::ObjectBorderColor, false);
        setBorderColor(color);
    }

    RJTextProperty text = m_textProperty;
    IBLJsonValue* textSource = value->findMember("label");
    if (textSource == nullptr)
        textSource = value;
    text.font = obtainOldObjectJsonFontInfo(textSource, text.font);
    if (IBLJsonValue* fontColor = textSource->findMember("fontColor"))
    {
        text.textColor = obtainOldObjectColorInfo(fontColor, text.textColor);
        if (departsFromTheme(themed, YXProperty::ObjectFontColor, YXThemeColorType::Text, text.textColor,
                             *this))
            markUsingThemeColor(YXProperty::ObjectFontColor, false);
    }
    m_textProperty.font = text.font;
    m_textProperty.textColor = text.textColor;
    textPropertyChanged();

    bool bold = m_bold;
    if (value->getBool("isBold", bold))
        m_bold = bold;
    return true;
}

RJColor YXDiagramObject::obtainOldObjectColorInfo(IBLJsonValue* value, RJColor color)
{
    if (value == nullptr)
        return color;
    value->getInt("r", color.r);
    value->getInt("g", color.g);
    value->getInt("b", color.b);
    if (!value->getDouble("a", color.a) && value->findMember("a") != nullptr)
    {
        // An integer alpha ("a": 1). A colour without "a" keeps the alpha it had: truncating it would turn
        // a translucent colour fully transparent.
        const int truncated = static_cast<int>(color.a);
        color.a = static_cast<double>(value->getInt("a", truncated));
    }
    color.a = yx_bounds::unit(color.a);
    return color;
}

RJFont YXDiagramObject::obtainOldObjectJsonFontInfo(IBLJsonValue* value, RJFont font)
{
    if (value == nullptr)
        return font;
    value->getString("fontName", font.fontName);
    int64_t size = 0;
    if (value->getInt64("fontSize", size))
        font.fontSize = yx_bounds::fontSize(size);
    value->getBool("isFontBold", font.bold);
    value->getBool("isFontItalic", font.italic);
    // Any number: a whole degree may have been written as an integer.
    if (!value->getDouble("degree", font.degree))
    {
        int degree = 0;
        if (value->getInt("degree", degree))
            font.degree = degree;
    }
    return font;
}

bool YXDiagramObject::onLoadCompleted(YXDiagramObjectLoadInfo*)
{
    return true;
}
