// The pictured-shape frame: caption layout and hit tests, the painting frame and its colour rules,
// properties, member-wise JSON and the older model-file reader.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <bh/bh_json.h>
#include <libyx/yx_diagram_setting.h>

#include <libyx/foundation/yx_enum_map.h>
#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/shapes/yx_diagram_shape_cloud.h>
#include <libyx/shapes/yx_diagram_shape_database.h>
#include <libyx/shapes/yx_diagram_shape_desktop.h>
#include <libyx/shapes/yx_diagram_shape_ellipse.h>
#include <libyx/shapes/yx_diagram_shape_laptop.h>
#include <libyx/shapes/yx_diagram_shape_mobile.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>
#include <libyx/shapes/yx_diagram_shape_server.h>
#include <libyx/shapes/yx_diagram_shape_trigger.h>
#include <libyx/shapes/yx_diagram_shape_user.h>
#include "yx_shape_test_support.h"

namespace
{
using shape_test::only;
using shape_test::paintRecords;

// Checks pictured figures by driving them through their setters and comparing what comes back:
// caption rectangles, hit tests, painted records, JSON text and members read from files. The paint
// tests run a figure through paintRecords for a use case (0 screen, 1 print, 32 navigator), pick
// records by operation with only, and decode their numeric arguments through the two helpers here.
// Wherever a caption is measured, a ScopedFixedMetricText is created first, so that the expected
// coordinates can be worked out by hand. Most tests are tables whose rows build a fresh figure, so
// no state passes from one row to the next.
RJColor textColorOf(const RJPaintRecord& drawText)
{
    // Arguments 7 to 10 of a drawText record are read as red, green, blue and alpha. The indexing
    // is unchecked, so pass only drawText records, which must hold at least eleven arguments.
    const std::vector<double>& a = drawText.arguments;
    return RJColor(static_cast<int>(a[7]), static_cast<int>(a[8]), static_cast<int>(a[9]), a[10]);
}

RJRect recordRect(const RJPaintRecord& record)
{
    // The first four arguments are x, y, width and height, for addRect and drawText alike. The
    // casts cut off fractions, so a half-pixel difference would not show in a comparison.
    const std::vector<double>& a = record.arguments;
    return RJRect(static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(a[2]),
                  static_cast<int>(a[3]));
}
} // namespace

// Each row sets a rectangle, a name and a position and compares the resulting caption rectangle.
// For "ab" below a 100 x 60 figure, x is (100 - 14) / 2 = 43 and y is 60 + 4 = 64. Above it, y is
// 0 - 4 - 17 = -21, and centred it is (60 - 17) / 2 = 21 after truncation. Integer division also
// explains the wide caption: 21 characters of 7 make 147, and (100 - 147) / 2 gives -23, not -24.
TEST(ShapeCaption, LayoutRows)
{
    shape_test::ScopedFixedMetricText text;
    struct Row
    {
        const char* label;
        // Returns a new figure that the caller must own; the loop below puts it straight into a
        // unique_ptr.
        std::function<YXDiagramShapeFigure*()> make;
        RJRect rect;
        // The padded row expects y 59, which is 55 + 4: the caption hangs from the content's
        // bottom edge, 5 above that of the rectangle. Its x stays 43 because the left and right
        // insets are equal.
        RJPadding padding;
        RJPosition position;
        std::string name;
        int style; // -1: the constructor's
        RJRect expected;
    };
    const auto rectangle = [] { return new YXDiagramShapeRectangle(); };
    // With the fixed metrics "ab" is 14 x 17.
    const std::vector<Row> rows = {
        {"bottom, 4 below and centred",
         rectangle,
         {0, 0, 100, 60},
         {},
         RJPosition::Bottom,
         "ab",
         -1,
         {43, 64, 14, 17}},
        {"top", rectangle, {0, 0, 100, 60}, {}, RJPosition::Top, "ab", -1, {43, -21, 14, 17}},
        {"center", rectangle, {0, 0, 100, 60}, {}, RJPosition::Center, "ab", -1, {43, 21, 14, 17}},
        {"wider than the content overhangs both sides (towards zero)",
         rectangle,
         {0, 0, 100, 60},
         {},
         RJPosition::Bottom,
         std::string(21, 'w'),
         -1,
         {-23, 64, 147, 17}},
        {"content rectangle, not the rectangle",
         rectangle,
         {0, 0, 100, 60},
         {5, 5, 10, 10},
         RJPosition::Bottom,
         "ab",
         -1,
         {43, 59, 14, 17}},
        {"cloud center at three quarters",
         [] { return new YXDiagramShapeCloud(); },
         {0, 0, 100, 60},
         {},
         RJPosition::Center,
         "ab",
         -1,
         {43, 28, 14, 17}},
        {"cloud bottom as the frame",
         [] { return new YXDiagramShapeCloud(); },
         {0, 0, 100, 60},
         {},
         RJPosition::Bottom,
         "ab",
         -1,
         {43, 64, 14, 17}},
        {"user center on the user's head",
         [] { return new YXDiagramShapeUser(74); },
         {0, 0, 70, 120},
         {},
         RJPosition::Center,
         "ab",
         -1,
         {28, 6, 14, 17}},
        {"woman center",
         [] { return new YXDiagramShapeUser(81); },
         {0, 0, 70, 120},
         {},
         RJPosition::Center,
         "ab",
         -1,
         {28, 3, 14, 17}},
        {"style 5 draws the man and centres on the man's head",
         [] { return new YXDiagramShapeUser(74); },
         {0, 0, 70, 120},
         {},
         RJPosition::Center,
         "ab",
         5,
         {28, 3, 14, 17}},
        {"desktop center on the monitor",
         [] { return new YXDiagramShapeDesktop(); },
         {0, 0, 100, 90},
         {},
         RJPosition::Center,
         "ab",
         -1,
         {43, 27, 14, 17}},
        {"laptop center on the lid",
         [] { return new YXDiagramShapeLaptop(); },
         {0, 0, 120, 80},
         {},
         RJPosition::Center,
         "ab",
         -1,
         {53, 28, 14, 17}},
        {"a position without placement is stored as bottom",
         rectangle,
         {0, 0, 100, 60},
         {},
         RJPosition::Left,
         "ab",
         -1,
         {43, 64, 14, 17}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        std::unique_ptr<YXDiagramShapeFigure> figure(row.make());
        figure->setPadding(row.padding);
        figure->setRect(row.rect);
        // Without this guard the -1 rows would write -1 as a style, and a user figure stores that
        // as the man instead of keeping the drawing its constructor chose.
        if (row.style >= 0)
            figure->setPropertyValueInt(YXProperty::ShapeUserStyle, row.style, false, false);
        figure->setName(row.name);
        // The position goes in last, after rectangle, style and name, so the expected rectangle
        // also shows that changing the position alone lays the caption out again.
        figure->setPropertyValueInt(YXProperty::ShapeNamePosition, static_cast<int>(row.position), false,
                                    false);
        EXPECT_EQ(figure->getNameRect(), row.expected);
        // Left has no placement of its own. The property must read back as 1, the value of Bottom,
        // so a later save or property panel sees the position that is really in use.
        if (row.position == RJPosition::Left)
        {
            EXPECT_EQ(figure->getPropertyValueInt(YXProperty::ShapeNamePosition), 1);
        }
    }
}

// The verify flag decides whether a new rectangle moves the caption. With the flag off, widening
// the figure from 100 to 200 leaves the caption at x 43. With it on, the same rectangle gives (200
// - 14) / 2 = 93.
TEST(ShapeCaption, FollowsRectangleAndFontOnlyWhileTheLayoutIsToBeVerified)
{
    shape_test::ScopedFixedMetricText text;
    YXDiagramShapeRectangle figure;
    figure.setRect(RJRect(0, 0, 100, 60));
    figure.setName("ab");
    figure.setRequireToVerifyLayout(false);
    figure.setRect(RJRect(0, 0, 200, 60));
    EXPECT_EQ(figure.getNameRect(), RJRect(43, 64, 14, 17)) << "kept while the layout is not to be verified";
    figure.setRequireToVerifyLayout(true);
    // The rectangle is the one already set, given again after the flag is back on. The check comes
    // after both calls, so it does not tell which of the two moved the caption.
    figure.setRect(RJRect(0, 0, 200, 60));
    EXPECT_EQ(figure.getNameRect(), RJRect(93, 64, 14, 17));
    // A font change lays the caption out again (20 points: 10 x 23 a character).
    figure.setPropertyValueInt(YXProperty::ObjectFontSize, 20, false, false);
    // Two characters of 10 make 20, so x is (200 - 20) / 2 = 90. The y of 64 stays, since a
    // caption below hangs from the figure's bottom edge and grows downwards.
    EXPECT_EQ(figure.getNameRect(), RJRect(90, 64, 20, 23));
}

// The caption lies outside the figure's own rectangle, at x 43 to 57 and y 64 to 81, yet it must
// count for clicks, area selection, repainting and image copies. Hiding the name must take it out
// of all four.
TEST(ShapeCaption, HitTestsDirtyAndCopyRectangles)
{
    shape_test::ScopedFixedMetricText text;
    YXDiagramShapeRectangle figure;
    figure.setRect(RJRect(0, 0, 100, 60));
    figure.setName("ab");
    figure.applyTheme(YXTheme::Light);
    const RJPoint onCaption(50, 70);
    EXPECT_TRUE(figure.ptInRect(onCaption));
    EXPECT_TRUE(figure.inRect(RJRect(45, 70, 2, 2)));
    // This point is at the caption's height but left of it, so the hit area is the caption's
    // rectangle and not the whole strip below the figure.
    EXPECT_FALSE(figure.ptInRect(RJPoint(20, 70)));
    EXPECT_TRUE(rjContainsRect(figure.customDirtyRect(), figure.getNameRect()));
    // The copied area reaches down to the caption's bottom edge, 64 + 17 = 81. Once the name is
    // hidden it falls back to the figure's height of 60.
    EXPECT_EQ(figure.obtainCopyImageRect(), RJRect(0, 0, 100, 81));

    figure.setVisible(false);
    EXPECT_FALSE(figure.inRect(RJRect(45, 70, 2, 2))) << "an invisible object's caption is not hit";
    figure.setVisible(true);

    figure.setPropertyValueBool(YXProperty::ObjectShowName, false, false, false);
    EXPECT_FALSE(figure.ptInRect(onCaption));
    EXPECT_FALSE(figure.inRect(RJRect(45, 70, 2, 2)));
    EXPECT_FALSE(rjContainsRect(figure.customDirtyRect(), figure.getNameRect()));
    EXPECT_EQ(figure.obtainCopyImageRect(), RJRect(0, 0, 100, 60));
    EXPECT_EQ(only(paintRecords(figure, {0}), "drawText").size(), 0u) << "a hidden caption is not drawn";
}

// Follows one figure through painting with a border of 3, then with its name being edited, then
// with a border too wide for it. The order matters, as each stage changes the same figure.
TEST(ShapePaint, BorderInsetAndCaptionDrawing)
{
    shape_test::ScopedFixedMetricText text;
    YXDiagramShapeRectangle figure;
    figure.applyTheme(YXTheme::Light);
    figure.setRect(RJRect(0, 0, 100, 60));
    figure.setName("ab");
    figure.setPropertyValueInt(YXProperty::ObjectBorderWidth, 3, false, false);
    const std::vector<RJPaintRecord> records = paintRecords(figure, {0});
    const std::vector<RJPaintRecord> rects = only(records, "addRect");
    // ASSERT stops the test here, since the two lines after it index the vector. The figure's
    // outline comes first and the caption's clip second.
    ASSERT_EQ(rects.size(), 2u);
    // Half of 3 is 1 in whole numbers, so the outline starts at 1, 1, and 100 - 3 by 60 - 3 gives
    // 97 x 57. The stroke is centred on the outline, so without the inset it would spill over the
    // figure's rectangle.
    EXPECT_EQ(recordRect(rects[0]), RJRect(1, 1, 97, 57)) << "moved by half the border, shrunk by all of it";
    EXPECT_EQ(recordRect(rects[1]), figure.getNameRect()) << "the caption's clip";
    const std::vector<RJPaintRecord> strokes = only(records, "stroke");
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_DOUBLE_EQ(strokes[0].lineWidth, 3.0);
    const RJPaintRecord* fill = nullptr;
    // Keeps the address of the last fillPreserve record. It points into records, so that vector
    // must stay alive and unchanged while fill is used.
    for (const RJPaintRecord& record : records)
        if (record.operation == "fillPreserve")
            fill = &record;
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->fillRule, 1) << "even-odd";
    const std::vector<RJPaintRecord> texts = only(records, "drawText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "ab");
    EXPECT_EQ(recordRect(texts[0]), figure.getNameRect());

    // While the editor is open the caption is hidden on screen but still printed.
    figure.setIsInplaceEditing(true);
    EXPECT_EQ(only(paintRecords(figure, {0}), "drawText").size(), 0u);
    EXPECT_EQ(only(paintRecords(figure, {1}), "drawText").size(), 1u);
    figure.setIsInplaceEditing(false);

    // A figure that the border leaves no room in draws only its caption.
    figure.setPropertyValueInt(YXProperty::ObjectBorderWidth, 100, false, false);
    // A border of 100 leaves 100 - 100 = 0 in width and 60 - 100 = -40 in height. The figure's
    // fill is then skipped, but the caption is still drawn, so a figure with a huge border can
    // still be recognised by its name.
    const std::vector<RJPaintRecord> empty = paintRecords(figure, {0});
    EXPECT_EQ(only(empty, "fillPreserve").size(), 0u);
    EXPECT_EQ(only(empty, "drawText").size(), 1u);
}

// Fixes which source wins for each colour. Printing replaces the dark theme's colours with the
// light ones but leaves a colour the figure owns. Black and white overrides even an own border
// colour: its row sets 200, 0, 0 and expects black. The caption turns white only on a dark screen,
// where black could not be read.
TEST(ShapePaint, ColourRules)
{
    shape_test::ScopedFixedMetricText text;
    const RJColor fill(10, 20, 30, 1.0);
    const RJColor light(51, 51, 51, 1.0);
    const RJColor dark(204, 204, 204, 1.0);
    const RJColor black(0, 0, 0, 1.0);
    const RJColor white(255, 255, 255, 1.0);
    // The same value as dark, but used for another purpose: it is the fill that black and white
    // puts in place of the figure's own colour.
    const RJColor grey(204, 204, 204, 1.0);
    const RJColor ownBorder(200, 0, 0, 1.0);
    struct Row
    {
        const char* label;
        YXTheme theme;
        bool blackAndWhite;
        int useCase;
        bool ownBorderColor;
        RJColor fill;
        RJColor border;
        RJColor caption;
    };
    const std::vector<Row> rows = {
        {"light screen", YXTheme::Light, false, 0, false, fill, light, light},
        {"dark screen", YXTheme::Dark, false, 0, false, fill, dark, dark},
        {"dark print uses the light theme", YXTheme::Dark, false, 1, false, fill, light, light},
        {"dark print keeps an own border colour", YXTheme::Dark, false, 1, true, fill, ownBorder, light},
        {"black and white, light screen", YXTheme::Light, true, 0, true, grey, black, black},
        {"black and white, dark screen", YXTheme::Dark, true, 0, false, grey, black, white},
        {"black and white, dark print", YXTheme::Dark, true, 1, false, grey, black, black},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Declared before the figure, which is given its address. Locals are destroyed in reverse
        // order, so the setting outlives the figure.
        YXDiagramSetting setting;
        setting.m_isBlackWhite = row.blackAndWhite;
        YXDiagramShapeEllipse figure;
        figure.setDiagramSetting(&setting);
        figure.applyTheme(row.theme);
        figure.setRect(RJRect(0, 0, 100, 60));
        figure.setName("ab");
        figure.setPropertyValueColor(YXProperty::ObjectColor, fill, false, false);
        if (row.ownBorderColor)
            figure.setPropertyValueColor(YXProperty::ObjectBorderColor, ownBorder, false, false);
        const std::vector<RJPaintRecord> records = paintRecords(figure, {row.useCase});
        const std::vector<RJPaintRecord> fills = only(records, "fillPreserve");
        const std::vector<RJPaintRecord> strokes = only(records, "stroke");
        const std::vector<RJPaintRecord> texts = only(records, "drawText");
        // One record of each kind is required before indexing, which also catches a second fill or
        // stroke painted over the first.
        ASSERT_EQ(fills.size(), 1u);
        ASSERT_EQ(strokes.size(), 1u);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(fills[0].color, row.fill);
        EXPECT_EQ(strokes[0].color, row.border);
        EXPECT_EQ(textColorOf(texts[0]), row.caption);
    }
}

// In the navigator the shape is painted with a plain fill instead of fillPreserve, so the other
// operation name has to be looked up. A transparent figure gets a visible substitute colour there,
// while a figure with its own colour shows that colour unchanged.
TEST(ShapePaint, NavigatorFillAndReset)
{
    shape_test::ScopedFixedMetricText text;
    YXDiagramShapeRectangle figure;
    figure.applyTheme(YXTheme::Light);
    figure.setRect(RJRect(0, 0, 100, 60));
    figure.setName("ab");
    const std::vector<RJPaintRecord> records = paintRecords(figure, {32});
    const std::vector<RJPaintRecord> fills = only(records, "fill");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].color, RJColor(103, 51, 118, 1.0)) << "a transparent fill shows in the navigator";
    EXPECT_EQ(fills[0].fillRule, 1);
    EXPECT_EQ(only(records, "drawText").size(), 0u) << "no caption in the navigator";
    // With a border of 1, half is 0 in whole numbers, so the origin stays and only the size
    // shrinks, to 99 x 59.
    EXPECT_EQ(recordRect(only(records, "addRect")[0]), RJRect(0, 0, 99, 59)) << "inset as on the canvas";

    figure.setPropertyValueColor(YXProperty::ObjectColor, RJColor(200, 30, 30, 1.0), false, false);
    EXPECT_EQ(only(paintRecords(figure, {32}), "fill")[0].color, RJColor(200, 30, 30, 1.0));
    figure.setPropertyValueDefault(YXProperty::ObjectColor, false);
    EXPECT_EQ(figure.getColor(), RJColor(0, 0, 0, 0.0)) << "reset to transparent";
}

// Every member set here differs from what a new figure has (caption shown, position Bottom, border
// 1), so a member lost on the way cannot pass by matching its default.
TEST(ShapeJson, MemberWiseRoundTripOfEveryFigure)
{
    shape_test::ScopedFixedMetricText text;
    const std::vector<std::function<YXDiagramShapeFigure*()>> makers = {
        [] { return new YXDiagramShapeRectangle(); }, [] { return new YXDiagramShapeEllipse(); },
        [] { return new YXDiagramShapeUser(80); },    [] { return new YXDiagramShapeDatabase(); },
        [] { return new YXDiagramShapeCloud(); },     [] { return new YXDiagramShapeTrigger(); },
        [] { return new YXDiagramShapeServer(); },    [] { return new YXDiagramShapeDesktop(); },
        [] { return new YXDiagramShapeLaptop(); },    [] { return new YXDiagramShapeMobile(); },
    };
    YXJsonObjectFactory factory;
    for (const auto& make : makers)
    {
        std::unique_ptr<YXDiagramShapeFigure> figure(make());
        SCOPED_TRACE(figure->customSerializeTypeID());
        figure->setRect(RJRect(10, 20, 110, 70));
        figure->setName("Caption");
        figure->m_showName = false;
        figure->setNamePosition(RJPosition::Top);
        figure->setColor(RJColor(1, 2, 3, 0.5));
        figure->setPropertyValueInt(YXProperty::ObjectBorderWidth, 4, false, false);
        const std::string json = figure->obtainJsonString();
        // The style is written by its enum name and not as a number, so the names of the enum
        // values are part of the stored format.
        EXPECT_NE(json.find("\"m_shapeStyle\":\"" + yxObtainEnumName(figure->m_shapeStyle) + "\""),
                  std::string::npos);
        // The type ID of the source figure selects the class to create. The unique_ptr owns the
        // object, and copy below is only a view of it as a figure.
        std::unique_ptr<RJJsonObject> created(factory.create(figure->customSerializeTypeID()));
        auto* copy = dynamic_cast<YXDiagramShapeFigure*>(created.get());
        ASSERT_NE(copy, nullptr);
        ASSERT_TRUE(copy->loadJsonString(json, &factory));
        // Equal text alone would miss a member that is never written, as both strings would lack
        // it. The member checks that follow cover that case.
        EXPECT_EQ(copy->obtainJsonString(), json);
        EXPECT_EQ(copy->m_shapeStyle, figure->m_shapeStyle);
        EXPECT_FALSE(copy->m_showName);
        EXPECT_EQ(copy->m_namePosition, RJPosition::Top);
        EXPECT_EQ(copy->getRect(), RJRect(10, 20, 110, 70));
        EXPECT_EQ(copy->getBorderWidth(), 4);
    }
}

// Edits one piece of a figure's own JSON per row and reads it back. A missing or unknown style
// makes the load report failure yet leaves the constructor's style in place. A position without
// placement is accepted and becomes Bottom.
TEST(ShapeJson, StyleAndPositionReads)
{
    struct Row
    {
        const char* label;
        std::function<YXDiagramShapeFigure*()> make;
        // Must match the written JSON exactly. The row that removes the style also takes the comma
        // after it, otherwise the text would no longer be valid JSON.
        std::string from;
        std::string to;
        bool ok;
        int style;
        RJPosition position;
    };
    const auto user = [] { return new YXDiagramShapeUser(81); };
    const auto server = [] { return new YXDiagramShapeServer(); };
    const std::vector<Row> rows = {
        {"no style keeps the constructor's woman", user, "\"m_shapeStyle\":\"Version2\",", "", false, 1,
         RJPosition::Bottom},
        {"an unknown style name keeps the woman", user, "\"m_shapeStyle\":\"Version2\"",
         "\"m_shapeStyle\":\"Version9\"", false, 1, RJPosition::Bottom},
        {"the man by name", user, "\"m_shapeStyle\":\"Version2\"", "\"m_shapeStyle\":\"Version3\"", true, 2,
         RJPosition::Bottom},
        {"a server's third style is its second drawing", server, "\"m_shapeStyle\":\"Version2\"",
         "\"m_shapeStyle\":\"Version3\"", true, 1, RJPosition::Bottom},
        {"a position without placement reads as bottom", user, "\"m_namePosition\":1", "\"m_namePosition\":5",
         true, 1, RJPosition::Bottom},
        {"center", user, "\"m_namePosition\":1", "\"m_namePosition\":4", true, 1, RJPosition::Center},
    };
    YXJsonObjectFactory factory;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        std::unique_ptr<YXDiagramShapeFigure> source(row.make());
        std::string json = source->obtainJsonString();
        const size_t at = json.find(row.from);
        // If the text is not found, replace would throw for a position past the end, so the test
        // stops here and prints the JSON instead.
        ASSERT_NE(at, std::string::npos) << json;
        json.replace(at, row.from.size(), row.to);
        // Built by the same maker as the source, so that a style left alone by a failed read is
        // the constructor's: 1, the woman, for code 81.
        std::unique_ptr<YXDiagramShapeFigure> copy(row.make());
        EXPECT_EQ(copy->loadJsonString(json, &factory), row.ok);
        EXPECT_EQ(static_cast<int>(copy->m_shapeStyle), row.style);
        EXPECT_EQ(copy->m_namePosition, row.position);
    }
}

// Feeds small documents in the older layout to a user figure made with code 80, whose style is
// Version3. That is why the row with the ignored style word expects Version3. Keys a row leaves
// out keep the figure's defaults.
TEST(ShapeOldFormat, Rows)
{
    shape_test::ScopedFixedMetricText text;
    struct Row
    {
        const char* label;
        YXTheme theme;
        std::string json;
        std::function<void(YXDiagramShapeFigure&)> check;
    };
    const std::vector<Row> rows = {
        {"no colour: transparent fill", YXTheme::Light, R"({"name": "S", "width": 80, "height": 40})",
         [](YXDiagramShapeFigure& f)
         {
             EXPECT_EQ(f.getColor(), RJColor(0, 0, 0, 0.0));
             EXPECT_EQ(f.getName(), "S");
             EXPECT_EQ(f.getRect().getSize(), RJSize(80, 40));
             EXPECT_EQ(f.getBorderWidth(), 1);
         }},
        {"opacity halves the fill alpha and sets the border's", YXTheme::Light,
         R"({"color": {"r": 10, "g": 20, "b": 30, "a": 0.8}, "opacity": 0.5})",
         [](YXDiagramShapeFigure& f)
         {
             // The file's alpha and the opacity are multiplied: 0.8 * 0.5 = 0.4. The border, which
             // has no colour in this document, takes the opacity itself as its alpha.
             EXPECT_EQ(f.getColor(), RJColor(10, 20, 30, 0.4));
             EXPECT_DOUBLE_EQ(f.getBorderColor().a, 0.5);
         }},
        // Still marked as the theme's, the border went out with the file's alpha and came back with the
        // theme's own on the next load.
        {"an opacity below one makes the border colour the figure's own", YXTheme::Light,
         R"({"opacity": 0.25})",
         [](YXDiagramShapeFigure& f)
         {
             EXPECT_FALSE(f.isUsingThemeColor(YXProperty::ObjectBorderColor));
             EXPECT_DOUBLE_EQ(f.getBorderColor().a, 0.25);
         }},
        {"a full opacity leaves the border the theme's", YXTheme::Light, R"({"opacity": 1.0})",
         [](YXDiagramShapeFigure& f) { EXPECT_TRUE(f.isUsingThemeColor(YXProperty::ObjectBorderColor)); }},
        {"lower-case style word", YXTheme::Light, R"({"shapeStyle": "version2"})",
         [](YXDiagramShapeFigure& f) { EXPECT_EQ(f.m_shapeStyle, YXDiagramShapeStyle::Version2); }},
        {"capitalised style word is ignored", YXTheme::Light, R"({"shapeStyle": "Version2"})",
         [](YXDiagramShapeFigure& f) { EXPECT_EQ(f.m_shapeStyle, YXDiagramShapeStyle::Version3); }},
        {"dark-theme text colour follows the theme in the light theme", YXTheme::Light,
         R"({"label": {"fontColor": {"r": 204, "g": 204, "b": 204, "a": 1.0}}})",
         [](YXDiagramShapeFigure& f)
         {
             // A text colour of 204, 204, 204 is the dark theme's caption colour, so it is taken
             // as a theme colour and not as a choice of the user. In the light theme it therefore
             // turns into 51, 51, 51.
             EXPECT_TRUE(f.isUsingThemeColor(YXProperty::ObjectFontColor));
             EXPECT_EQ(f.getTextProperty().textColor, RJColor(51, 51, 51, 1.0));
         }},
        {"and in the dark theme", YXTheme::Dark,
         R"({"label": {"fontColor": {"r": 204, "g": 204, "b": 204, "a": 1.0}}})",
         [](YXDiagramShapeFigure& f)
         {
             EXPECT_TRUE(f.isUsingThemeColor(YXProperty::ObjectFontColor));
             EXPECT_EQ(f.getTextProperty().textColor, RJColor(204, 204, 204, 1.0));
         }},
        {"another text colour is the object's own", YXTheme::Light,
         R"({"fontColor": {"r": 1, "g": 2, "b": 3, "a": 1.0}})",
         [](YXDiagramShapeFigure& f)
         {
             EXPECT_FALSE(f.isUsingThemeColor(YXProperty::ObjectFontColor));
             EXPECT_EQ(f.getTextProperty().textColor, RJColor(1, 2, 3, 1.0));
         }},
        {"label font and visibility", YXTheme::Light,
         R"({"fontSize": 30, "label": {"fontName": "Serif", "fontSize": 20, "isFontItalic": true,
             "isVisible": false}})",
         [](YXDiagramShapeFigure& f)
         {
             EXPECT_EQ(f.getTextProperty().font.fontName, "Serif");
             // The size inside label wins over the 30 given at the top level.
             EXPECT_EQ(f.getTextProperty().font.fontSize, 20);
             EXPECT_TRUE(f.getTextProperty().font.italic);
             EXPECT_FALSE(f.m_showName);
             EXPECT_EQ(f.getTextProperty().horizontalAlignment, RJTextAlignCenter) << "alignment kept";
         }},
        {"bold gives a border of 3", YXTheme::Light, R"({"isBold": true})",
         [](YXDiagramShapeFigure& f) { EXPECT_EQ(f.getBorderWidth(), 3); }},
        {"the caption is laid out in the size and font read", YXTheme::Light,
         R"({"name": "a caption", "width": 160, "height": 90, "label": {"fontSize": 20}})",
         [](YXDiagramShapeFigure& f)
         {
             // A second figure gets the same rectangle, font and name through the ordinary
             // setters, with the name last. Both must agree on the caption, whatever order the
             // reader takes its keys in.
             YXDiagramShapeUser named(80);
             named.setRect(f.getRect());
             named.setTextProperty(f.getTextProperty());
             named.setName(f.getName());
             EXPECT_EQ(f.getNameRect(), named.getNameRect());
             // Nine characters of 10 make 90, which leaves (160 - 90) / 2 = 35 on each side. Laid
             // out before the width was known, the caption would start left of the figure.
             EXPECT_GT(f.getNameRect().x, 0) << "centred on the figure, not on its origin";
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        BLJson document(row.json);
        ASSERT_FALSE(document.hasParseError());
        YXDiagramShapeUser figure(80);
        // The theme is applied before loading, so the reader meets a figure that already has its
        // theme colours, and the checks see what the file changed.
        figure.applyTheme(row.theme);
        EXPECT_TRUE(figure.loadOldModelFileFromJson(&document));
        row.check(figure);
    }
}
