// The note: its colours and shades, the four looks, fit size, properties, member-wise JSON and the older
// model file.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <bh/bh_json.h>
#include <rj/rj_color.h>
#include <libyx/yx_diagram_setting.h>

#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/shapes/yx_diagram_note.h>
#include "yx_shape_test_support.h"

namespace
{
using shape_test::only;
using shape_test::paintRecords;

const RJColor kYellow(255, 232, 107, 1.0);

// Expected shades are computed with the same HSL helpers the library offers, so rounding to whole
// channels happens here too. Alpha passes through untouched, and delta is added to the lightness
// without clamping.
RJColor lightnessShifted(const RJColor& color, double delta)
{
    double h = 0;
    double s = 0;
    double l = 0;
    rjColorToHSL(color, h, s, l);
    return rjHSLToColor(h, s, l + delta, color.a);
}

RJColor grey(const RJColor& c)
{
    // Rounds down, not to nearest: the default yellow gives 76.245 + 136.184 + 12.198 = 224.627
    // and so 224.
    const int g = static_cast<int>(std::floor(0.299 * c.r + 0.587 * c.g + 0.114 * c.b));
    return RJColor(g, g, g, c.a);
}

// Rebuilds the colour from a recorded gradient stop. The channels start at index 1, so the first
// argument is skipped.
RJColor stopColor(const RJPaintRecord& stop)
{
    const std::vector<double>& a = stop.arguments;
    return RJColor(static_cast<int>(a[1]), static_cast<int>(a[2]), static_cast<int>(a[3]), a[4]);
}
} // namespace

TEST(Note, NewNoteAndItsShades)
{
    YXDiagramNote note;
    EXPECT_EQ(note.getText(), "New note");
    EXPECT_EQ(note.getColor(), kYellow);
    EXPECT_EQ(note.getTextProperty().verticalAlignment, RJTextAlignTopWrapped);
    EXPECT_EQ(note.getLighterColor(), lightnessShifted(kYellow, 0.1));
    EXPECT_EQ(note.getDarkerColor(), lightnessShifted(kYellow, -0.2));
    EXPECT_NE(note.getLighterColor(), note.getDarkerColor());
    // No property of a note follows the theme, which is why the dark theme applied below does not
    // change what the colour reset returns.
    EXPECT_TRUE(note.obtainThemeMutableProperties().empty());
    EXPECT_TRUE(note.forceCopyAsText());
    EXPECT_EQ(note.obtainCopyText(), "New note");

    // Through the property, alpha kept; the reset gives the yellow in either theme.
    note.applyTheme(YXTheme::Dark);
    const RJColor blue(20, 60, 200, 0.5);
    note.setPropertyValueColor(YXProperty::ObjectColor, blue, false, false);
    EXPECT_EQ(note.getDarkerColor(), lightnessShifted(blue, -0.2));
    // The shades move the lightness alone, so a half-transparent colour must give half-transparent
    // shades.
    EXPECT_DOUBLE_EQ(note.getLighterColor().a, 0.5);
    note.setPropertyValueDefault(YXProperty::ObjectColor, false);
    EXPECT_EQ(note.getColor(), kYellow);
    EXPECT_EQ(note.getLighterColor(), lightnessShifted(kYellow, 0.1));

    note.setRect(RJRect(0, 0, 150, 100));
    // 10 is taken off on each side: 150 - 20 = 130 and 100 - 20 = 80.
    EXPECT_EQ(note.obtainTextRect(), RJRect(10, 10, 130, 80));
    EXPECT_EQ(note.obtainTextPadding(), RJPadding(10, 10, 10, 10));
}

TEST(Note, FourLooks)
{
    shape_test::ScopedFixedMetricText text;
    struct Row
    {
        const char* label;
        YXDiagramNotation notation;
        bool blackAndWhite;
        RJColor outline;
        RJColor top;
        RJColor bottom;
        RJColor flap;
        // Size of the folded corner, measured from the right edge: the outline starts at 150 -
        // corner on the bottom edge, so at x 130 for 20 and x 132 for 18.
        double corner;
        // Shifts the start of the flap left and up from the outline's start: with corner 18 and
        // inset 1 it begins at (131, 99), and with inset 0 both paths begin at the same point.
        double inset;
        size_t outlineLines;
    };
    ASSERT_EQ(grey(kYellow), RJColor(224, 224, 224, 1.0)) << "floor(0.299 R + 0.587 G + 0.114 B)";
    // An untouched note supplies the shades of the default yellow, which is also the colour of the
    // notes painted in the loop.
    YXDiagramNote reference;
    const RJColor lighter = reference.getLighterColor();
    const RJColor darker = reference.getDarkerColor();
    const std::vector<Row> rows = {
        {"classic", YXDiagramNotation::Classic, false, {77, 77, 77, 1.0}, lighter, darker, kYellow, 20, 0, 7},
        {"classic in black and white",
         YXDiagramNotation::Classic,
         true,
         {51, 51, 51, 1.0},
         grey(lighter),
         grey(darker),
         {0, 0, 0, 1.0},
         20,
         0,
         7},
        {"other notations: flat, white flap",
         YXDiagramNotation::Default,
         false,
         kYellow,
         kYellow,
         kYellow,
         {255, 255, 255, 1.0},
         18,
         1,
         4},
        {"other notations in black and white",
         YXDiagramNotation::UML,
         true,
         {51, 51, 51, 1.0},
         grey(kYellow),
         grey(kYellow),
         {0, 0, 0, 1.0},
         18,
         1,
         4},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The note is given a pointer to this setting, so it is declared first and therefore
        // outlives the note.
        YXDiagramSetting setting;
        setting.m_notation = row.notation;
        setting.m_isBlackWhite = row.blackAndWhite;
        YXDiagramNote note;
        note.setDiagramSetting(&setting);
        note.applyTheme(YXTheme::Light);
        note.setRect(RJRect(0, 0, 150, 100));
        const std::vector<RJPaintRecord> records = paintRecords(note, {0});
        const std::vector<RJPaintRecord> moves = only(records, "moveTo");
        ASSERT_EQ(moves.size(), 2u);
        EXPECT_DOUBLE_EQ(moves[0].arguments[0], 150 - row.corner);
        EXPECT_DOUBLE_EQ(moves[0].arguments[1], 100);
        EXPECT_DOUBLE_EQ(moves[1].arguments[0], 150 - row.corner - row.inset) << "the flap";
        EXPECT_DOUBLE_EQ(moves[1].arguments[1], 100 - row.inset);
        // The flap adds three lines to those of the outline, so the classic look records 10 in
        // total and the others 7.
        EXPECT_EQ(only(records, "lineTo").size(), row.outlineLines + 3);
        const std::vector<RJPaintRecord> outlines = only(records, "strokePreserve");
        ASSERT_EQ(outlines.size(), 2u);
        EXPECT_EQ(outlines[0].color, row.outline);
        EXPECT_EQ(outlines[1].color, row.outline);
        // The body is painted with a two-stop gradient in each look; the flat ones simply use the
        // same colour for both stops.
        const std::vector<RJPaintRecord> stops = only(records, "addGradientColorStop");
        ASSERT_EQ(stops.size(), 2u);
        EXPECT_EQ(stopColor(stops[0]), row.top);
        EXPECT_EQ(stopColor(stops[1]), row.bottom);
        const std::vector<RJPaintRecord> fills = only(records, "fill");
        // Fills are recorded in painting order: the body with its gradient first, then the flap in
        // one plain colour on top.
        ASSERT_EQ(fills.size(), 2u);
        EXPECT_TRUE(fills[0].gradient);
        EXPECT_EQ(fills[1].color, row.flap);
        EXPECT_FALSE(fills[1].gradient);
        const std::vector<RJPaintRecord> texts = only(records, "drawText");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(std::vector<double>(texts[0].arguments.begin(), texts[0].arguments.begin() + 4),
                  (std::vector<double>{10, 10, 130, 80}));
        // Black and white is applied while painting; the note itself must keep its colour so that
        // switching the setting back loses nothing.
        EXPECT_EQ(note.getColor(), kYellow) << "the stored colour is untouched";
    }
}

TEST(Note, NavigatorIsAFilledRectangle)
{
    YXDiagramNote note;
    note.applyTheme(YXTheme::Light);
    note.setRect(RJRect(0, 0, 150, 100));
    const std::vector<RJPaintRecord> records = paintRecords(note, {32});
    EXPECT_EQ(only(records, "addRect").size(), 1u);
    ASSERT_EQ(only(records, "fill").size(), 1u);
    // The expected colour goes through the note's own navigator conversion, so the test pins down
    // that the conversion is applied and not what shade it yields.
    EXPECT_EQ(only(records, "fill")[0].color, note.applyNavigatorEffectsForColor(kYellow));
    EXPECT_EQ(only(records, "drawText").size(), 0u);
}

TEST(Note, FitSizeAddsPaddingAndMargins)
{
    shape_test::ScopedFixedMetricText text;
    YXDiagramNote note;
    RJTextProperty property = note.getTextProperty();
    property.font.fontSize = 2; // 1 unit a character, 5 a line
    note.setTextProperty(property);
    note.setPadding(RJPadding(1, 2, 3, 4));
    note.setPropertyValueString(YXProperty::NoteText, std::string(100, 'x'), false, false);
    // RJPadding(1, 2, 3, 4) is top, bottom, left, right: the width gains 3 + 4 = 7 and the height
    // 1 + 2 = 3, then a further 30 is added to each, giving 137 x 38.
    EXPECT_EQ(note.obtainFitSize(), RJSize(100 + 7 + 30, 5 + 3 + 30));
    note.setPropertyValueString(YXProperty::NoteText, std::string(1700, 'x'), false, false);
    // The wrap limit applies to the text alone, before padding and margins: 1700 characters become
    // three lines of at most 800, so the note ends up 837 x 48, wider than the limit.
    EXPECT_EQ(note.obtainFitSize(), RJSize(800 + 7 + 30, 15 + 3 + 30)) << "wrapped at 800 first";
}

TEST(Note, MemberWiseReadRecomputesTheShades)
{
    YXJsonObjectFactory factory;
    YXDiagramNote note;
    const RJColor green(30, 160, 60, 1.0);
    note.setColor(green);
    note.setPropertyValueString(YXProperty::NoteText, " text ", false, false);
    const std::string json = note.obtainJsonString();
    // Because the shades are left out of the JSON, a reader has to derive them from the colour; a
    // new note otherwise still carries those of the yellow.
    EXPECT_EQ(json.find("lighter"), std::string::npos) << "the shades are not written";
    std::unique_ptr<RJJsonObject> created(factory.create("YXDiagramNote"));
    auto* copy = dynamic_cast<YXDiagramNote*>(created.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->loadJsonString(json, &factory));
    EXPECT_EQ(copy->getText(), " text ");
    EXPECT_EQ(copy->getColor(), green);
    EXPECT_EQ(copy->getLighterColor(), lightnessShifted(green, 0.1)) << "not the yellow's";
    EXPECT_EQ(copy->getDarkerColor(), lightnessShifted(green, -0.2));
    EXPECT_TRUE(copy->getRequireToVerifyLayout());
    // Writing the copy again gives the same string, so recomputing the shades adds nothing to the
    // stored form.
    EXPECT_EQ(copy->obtainJsonString(), json);
}

TEST(Note, OlderFormat)
{
    YXDiagramNote note;
    note.applyTheme(YXTheme::Light);
    BLJson document(R"({"text": "Remember", "noteColor": {"r": 200, "g": 100, "b": 50, "a": 1.0}})");
    EXPECT_TRUE(note.loadOldModelFileFromJson(&document));
    EXPECT_EQ(note.getText(), "Remember");
    EXPECT_EQ(note.getColor(), RJColor(200, 100, 50, 1.0));
    EXPECT_EQ(note.getDarkerColor(), lightnessShifted(RJColor(200, 100, 50, 1.0), -0.2))
        << "through setColor";
    YXDiagramNote kept;
    kept.applyTheme(YXTheme::Light);
    // An empty document is still a successful read: each absent entry leaves the note's present
    // value, here the default text.
    BLJson empty("{}");
    EXPECT_TRUE(kept.loadOldModelFileFromJson(&empty));
    EXPECT_EQ(kept.getText(), "New note");
}
