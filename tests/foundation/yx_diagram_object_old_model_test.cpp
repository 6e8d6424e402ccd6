/*
 * Loads small JSON documents in the old model format into a diagram object and checks the name,
 * rectangle, colours, font and bold flag that come out. Loaded parses the text, applies the light
 * theme, sets a start colour and then loads, in that order, so an expected colour is the start
 * colour with the document's components laid over it. Tests that need a parent diagram or a preset
 * flag build the object and the document themselves.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include <bh/bh_json.h>

#include <libyx/foundation/yx_diagram_object.h>
#include "yx_diagram_object_test_support.h"

namespace
{
// An object whose colour, border colour and font colour follow the theme, as the object kinds' own maps
// give them, and that counts text-property notifications.
class OldFileObject : public YXDiagramObject
{
public:
    OldFileObject() : YXDiagramObject(YXDiagramObjectType::Label) {}
    int textChanges = 0;
    const std::map<YXProperty, YXThemeColorType>& obtainThemeMutableProperties() override
    {
        static const std::map<YXProperty, YXThemeColorType> themed{
            {YXProperty::ObjectColor, YXThemeColorType::Line},
            {YXProperty::ObjectBorderColor, YXThemeColorType::Border},
            {YXProperty::ObjectFontColor, YXThemeColorType::Text}};
        return themed;
    }
    void addDefaultColors(YXTheme theme) override
    {
        // Line gets the same (51, 51, 51) that Loaded uses as its start colour, so a document
        // whose colour ends on that value still matches the theme.
        YXDiagramObject::addDefaultColors(theme);
        addDefaultColor(YXThemeColorType::Line, RJColor(51, 51, 51, 1.0));
    }
    void textPropertyChanged() override { ++textChanges; }
    void setBold(bool bold) { m_bold = bold; }
};

struct Loaded
{
    explicit Loaded(const std::string& json, RJColor color = RJColor(51, 51, 51, 1.0)) : document(json)
    {
        // A parse error is reported with the text but does not stop the constructor; the load
        // below still runs.
        EXPECT_FALSE(document.hasParseError()) << json;
        // The theme goes first because ObjectColor is in the theme map: applied later, it could
        // replace the start colour.
        object.applyTheme(YXTheme::Light);
        object.setColor(color);
        result = object.loadOldModelFileFromJson(&document);
    }
    BLJson document;
    OldFileObject object;
    bool result = false;
};
} // namespace

TEST(OldModelFile, AnEmptyObjectGivesTheDefaults)
{
    Loaded loaded("{}");
    EXPECT_TRUE(loaded.result);
    EXPECT_EQ(loaded.object.getName(), "");
    EXPECT_EQ(loaded.object.getRect(), RJRect(0, 0, 30, 30));
    EXPECT_EQ(loaded.object.getColor(), RJColor(51, 51, 51, 1.0));
    EXPECT_EQ(loaded.object.getTextProperty().font.fontName, "Default");
    EXPECT_EQ(loaded.object.textChanges, 1) << "the text property is always reported once";
    EXPECT_FALSE(loaded.object.isBold());
}

TEST(OldModelFile, BasicsOfASmallDocument)
{
    yx_test::DiagramFixture fixture;
    auto* object = fixture.add(new OldFileObject());
    object->applyTheme(YXTheme::Light);
    BLJson document(R"({"name": "Orders", "x": 30, "y": 40, "width": 1, "height": 50,
                        "borderColor": {"r": 10, "g": 20, "b": 30, "a": 0.5},
                        "label": {"fontName": "Courier", "fontSize": 18, "isFontBold": true,
                                  "isFontItalic": true, "degree": 90, "fontColor": {"r": 200, "g": 0, "b": 0},
                                  "isBold": true},
                        "fontSize": 40, "isBold": true})");
    ASSERT_FALSE(document.hasParseError());
    EXPECT_TRUE(object->loadOldModelFileFromJson(&document));
    EXPECT_EQ(object->getName(), "Orders");
    // The content origin adds 10 on both axes, so x 30 becomes 40 and y 40 becomes 50. The width
    // stays at 1 although a missing width would give 30.
    EXPECT_EQ(object->getRect(), RJRect(40, 50, 1, 50)) << "counted from the content origin, not corrected";
    EXPECT_EQ(object->getBorderColor(), RJColor(10, 20, 30, 0.5));
    const RJFont font = object->getTextProperty().font;
    EXPECT_EQ(font.fontName, "Courier");
    EXPECT_EQ(font.fontSize, 18) << "the label's keys, not the outer object's";
    EXPECT_TRUE(font.bold);
    EXPECT_TRUE(font.italic);
    EXPECT_DOUBLE_EQ(font.degree, 90.0);
    EXPECT_EQ(object->getTextProperty().textColor.r, 200);
    EXPECT_TRUE(object->isBold()) << "the outer object's isBold";
    EXPECT_FALSE(object->isUsingThemeColor(YXProperty::ObjectBorderColor));
    EXPECT_FALSE(object->isUsingThemeColor(YXProperty::ObjectFontColor));
}

TEST(OldModelFile, TheLastColourCandidateWinsWhole)
{
    struct Row
    {
        const char* label;
        const char* json;
        RJColor expected;
    };
    // Priority rises from title over note, line and layer to colour. The winner's missing
    // components come from the start colour, not from the candidate it beats: titleColor r 1 with
    // noteColor g 9 gives (51, 9, 51), and the 1 is lost.
    const Row rows[] = {
        {"title colour alone", R"({"titleColor": {"r": 1, "g": 2, "b": 3}})", {1, 2, 3, 1.0}},
        {"note over title", R"({"titleColor": {"r": 1}, "noteColor": {"g": 9}})", {51, 9, 51, 1.0}},
        {"line over note", R"({"noteColor": {"g": 9}, "lineColor": {"b": 7}})", {51, 51, 7, 1.0}},
        {"layer over line", R"({"lineColor": {"b": 7}, "layerColor": {"r": 8}})", {8, 51, 51, 1.0}},
        {"colour over all, nothing merged",
         R"({"titleColor": {"r": 1, "g": 2}, "color": {"b": 200}})",
         {51, 51, 200, 1.0}},
        {"order in the file does not matter",
         R"({"color": {"b": 200}, "titleColor": {"r": 1}})",
         {51, 51, 200, 1.0}},
        {"one component replaced", R"({"color": {"r": 255}})", {255, 51, 51, 1.0}},
        {"integer alpha", R"({"color": {"a": 1}})", {51, 51, 51, 1.0}},
        {"fractional alpha", R"({"color": {"a": 0.5}})", {51, 51, 51, 0.5}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        Loaded loaded(row.json);
        EXPECT_EQ(loaded.object.getColor(), row.expected);
    }
}

TEST(OldModelFile, AColourWithoutAlphaKeepsATranslucentAlpha)
{
    // The start alpha is 0.8 rather than 1.0, so a load that filled in an opaque default would
    // show.
    Loaded loaded(R"({"color": {"r": 1, "g": 2, "b": 3}})", RJColor(51, 51, 51, 0.8));
    EXPECT_EQ(loaded.object.getColor(), RJColor(1, 2, 3, 0.8));
}

TEST(OldModelFile, AThemeDefaultColourKeepsFollowingTheTheme)
{
    {
        // The loaded colour equals the theme's Line colour, so the mark stays; one step more in
        // red, 52, is enough to end it.
        Loaded loaded(R"({"color": {"r": 51, "g": 51, "b": 51}})");
        EXPECT_TRUE(loaded.object.isUsingThemeColor(YXProperty::ObjectColor));
    }
    {
        Loaded loaded(R"({"color": {"r": 52, "g": 51, "b": 51}})");
        EXPECT_FALSE(loaded.object.isUsingThemeColor(YXProperty::ObjectColor));
    }
}

TEST(OldModelFile, TheOuterBoldFlagOnlyWhenPresent)
{
    OldFileObject object;
    object.setBold(true);
    // The flag is preset to true and the label says false, so a flag that stays true shows that
    // the label's key is not taken for the object's.
    BLJson document(R"({"label": {"isBold": false}})");
    object.loadOldModelFileFromJson(&document);
    EXPECT_TRUE(object.isBold());
    BLJson outer(R"({"isBold": false})");
    // The second load goes into the same object, where a key that is present overwrites the preset
    // flag.
    object.loadOldModelFileFromJson(&outer);
    EXPECT_FALSE(object.isBold());
}
