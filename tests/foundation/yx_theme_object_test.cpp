#include <gtest/gtest.h>

#include <libyx/foundation/yx_theme_object.h>

namespace
{
const RJColor kLightBorder(51, 51, 51, 1.0);
const RJColor kDarkBorder(204, 204, 204, 1.0);
const RJColor kLightText(0, 0, 0, 1.0);
const RJColor kSelection(0, 109, 227, 1.0);

// A themed class whose light table has Border, Text and Selection and whose dark table replaces Border
// and drops Text. Its own border colour follows the theme while it holds the theme's default; a colour
// the user chose stays.
class ThemedBox : public YXThemeObject
{
public:
    RJColor m_borderColor;
    bool m_borderFollowsTheme = true;
    int m_afterApplyCount = 0;

    void chooseBorderColor(RJColor color)
    {
        m_borderColor = color;
        m_borderFollowsTheme = false;
    }

protected:
    void addDefaultColors(YXTheme theme) override
    {
        YXThemeObject::addDefaultColors(theme);
        switch (theme)
        {
        case YXTheme::Light:
            addDefaultColor(YXThemeColorType::Border, kLightBorder);
            addDefaultColor(YXThemeColorType::Text, kLightText);
            addDefaultColor(YXThemeColorType::Selection, kSelection);
            break;
        case YXTheme::Dark:
            addDefaultColor(YXThemeColorType::Border, kDarkBorder);
            addDefaultColor(YXThemeColorType::Selection, kSelection);
            break;
        }
    }

    void afterApplyTheme() override
    {
        ++m_afterApplyCount;
        if (m_borderFollowsTheme)
        {
            m_borderColor = obtainDefaultColor(YXThemeColorType::Border);
        }
    }
};
} // namespace

TEST(YXThemeObjectTest, DarkThemeKeepsLightPrintColours)
{
    ThemedBox box;
    box.applyTheme(YXTheme::Dark);
    EXPECT_EQ(box.getCurrentTheme(), YXTheme::Dark);
    EXPECT_EQ(box.obtainDefaultColor(YXThemeColorType::Border), kDarkBorder);
    EXPECT_EQ(box.obtainPrintColor(YXThemeColorType::Border), kLightBorder);
    // A role only the light table has: a print colour, no default colour.
    EXPECT_EQ(box.obtainPrintColor(YXThemeColorType::Text), kLightText);
    EXPECT_DEATH(box.obtainDefaultColor(YXThemeColorType::Text), "false");
}

TEST(YXThemeObjectTest, SwitchingFollowsTheThemeOnlyWhereTheColourIsTheDefault)
{
    ThemedBox following;
    ThemedBox chosen;
    following.applyTheme(YXTheme::Light);
    chosen.applyTheme(YXTheme::Light);
    chosen.chooseBorderColor(RJColor(1, 2, 3, 1.0));
    EXPECT_EQ(following.m_borderColor, kLightBorder);

    following.applyTheme(YXTheme::Dark);
    chosen.applyTheme(YXTheme::Dark);
    EXPECT_EQ(following.m_borderColor, kDarkBorder);
    EXPECT_EQ(chosen.m_borderColor, RJColor(1, 2, 3, 1.0));

    // Back to light: both tables are the light ones again.
    following.applyTheme(YXTheme::Light);
    EXPECT_EQ(following.m_borderColor, kLightBorder);
    EXPECT_EQ(following.obtainDefaultColor(YXThemeColorType::Text), kLightText);
    EXPECT_EQ(following.obtainPrintColor(YXThemeColorType::Border), kLightBorder);
    EXPECT_EQ(following.m_afterApplyCount, 3);

    // Applying the same theme again changes nothing.
    following.applyTheme(YXTheme::Light);
    EXPECT_EQ(following.obtainDefaultColor(YXThemeColorType::Border), kLightBorder);
    EXPECT_EQ(following.getCurrentTheme(), YXTheme::Light);
}

TEST(YXThemeObjectTest, NoColoursBeforeAThemeIsApplied)
{
    ThemedBox box;
    EXPECT_EQ(box.getCurrentTheme(), YXTheme::Light);
    EXPECT_DEATH(box.obtainDefaultColor(YXThemeColorType::Border), "false");
    EXPECT_DEATH(box.obtainPrintColor(YXThemeColorType::Border), "false");
}

TEST(YXThemeObjectTest, ADefaultSetAfterAThemeLeavesThePrintColours)
{
    const RJColor custom(10, 20, 30, 0.5);
    for (YXTheme theme : {YXTheme::Light, YXTheme::Dark})
    {
        SCOPED_TRACE(static_cast<int>(theme));
        ThemedBox box;
        box.applyTheme(theme);
        box.addDefaultColor(YXThemeColorType::Border, custom);
        EXPECT_EQ(box.obtainDefaultColor(YXThemeColorType::Border), custom);
        EXPECT_EQ(box.obtainPrintColor(YXThemeColorType::Border), kLightBorder);
        // The next theme change rebuilds both tables from the class's own colours.
        box.applyTheme(YXTheme::Light);
        EXPECT_EQ(box.obtainDefaultColor(YXThemeColorType::Border), kLightBorder);
        EXPECT_EQ(box.obtainPrintColor(YXThemeColorType::Border), kLightBorder);
        box.addDefaultColor(YXThemeColorType::Text, custom);
        EXPECT_EQ(box.obtainPrintColor(YXThemeColorType::Text), kLightText);
    }
}

namespace
{
// A themed class whose border depends on the object, as a function box's colours depend on its kind.
class AccentBox : public YXThemeObject
{
public:
    explicit AccentBox(RJColor accent) : m_accent(accent) {}

protected:
    void addDefaultColors(YXTheme theme) override
    {
        YXThemeObject::addDefaultColors(theme);
        addDefaultColor(YXThemeColorType::Border, theme == YXTheme::Dark ? kDarkBorder : m_accent);
    }

private:
    RJColor m_accent;
};
} // namespace

// Objects of one class in one theme hold the same default colours: a default one of them is given stays
// its own, in either theme and after the others change theme, and does not reach the print colours.
TEST(YXThemeObjectTest, ADefaultGivenToOneObjectLeavesTheOthersOfItsClass)
{
    const RJColor custom(10, 20, 30, 0.5);
    for (YXTheme theme : {YXTheme::Light, YXTheme::Dark})
    {
        SCOPED_TRACE(static_cast<int>(theme));
        ThemedBox given;
        ThemedBox other;
        given.applyTheme(theme);
        other.applyTheme(theme);
        const RJColor themeBorder = theme == YXTheme::Dark ? kDarkBorder : kLightBorder;
        given.addDefaultColor(YXThemeColorType::Border, custom);
        given.addDefaultColor(YXThemeColorType::Selection, custom);
        EXPECT_EQ(given.obtainDefaultColor(YXThemeColorType::Border), custom);
        EXPECT_EQ(other.obtainDefaultColor(YXThemeColorType::Border), themeBorder);
        EXPECT_EQ(other.obtainDefaultColor(YXThemeColorType::Selection), kSelection);
        EXPECT_EQ(other.obtainPrintColor(YXThemeColorType::Border), kLightBorder);
        EXPECT_EQ(given.obtainPrintColor(YXThemeColorType::Selection), kSelection);

        // A newcomer to the theme gets the theme's colours, not the given ones.
        ThemedBox later;
        later.applyTheme(theme);
        EXPECT_EQ(later.obtainDefaultColor(YXThemeColorType::Border), themeBorder);
        other.applyTheme(theme == YXTheme::Dark ? YXTheme::Light : YXTheme::Dark);
        EXPECT_EQ(given.obtainDefaultColor(YXThemeColorType::Border), custom);
    }
}

// Colours that depend on the object are the object's own even where its class and theme are shared.
TEST(YXThemeObjectTest, ColoursOfTheObjectStayApartWithinOneClass)
{
    const RJColor red(200, 0, 0, 1.0);
    const RJColor blue(0, 0, 200, 1.0);
    AccentBox redBox(red);
    AccentBox blueBox(blue);
    for (YXTheme theme : {YXTheme::Light, YXTheme::Dark})
    {
        SCOPED_TRACE(static_cast<int>(theme));
        redBox.applyTheme(theme);
        blueBox.applyTheme(theme);
        EXPECT_EQ(redBox.obtainPrintColor(YXThemeColorType::Border), red);
        EXPECT_EQ(blueBox.obtainPrintColor(YXThemeColorType::Border), blue);
        if (theme == YXTheme::Light)
        {
            EXPECT_EQ(redBox.obtainDefaultColor(YXThemeColorType::Border), red);
            EXPECT_EQ(blueBox.obtainDefaultColor(YXThemeColorType::Border), blue);
        }
        else
        {
            EXPECT_EQ(redBox.obtainDefaultColor(YXThemeColorType::Border), kDarkBorder);
            EXPECT_EQ(blueBox.obtainDefaultColor(YXThemeColorType::Border), kDarkBorder);
        }
    }
}
