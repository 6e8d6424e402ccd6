/*
 * Checks arrow heads and line painting from two sides: the geometry an arrow has worked out (head
 * polygons, head circles, the shortened stroke) and the drawing operations recorded while it is
 * painted. The paint helper records one painting and wraps the records, so that a test can filter
 * them by operation name. Head styles are numbers in memory, with 0 for no head, and names in
 * JSON. Several tests change one object step by step, so later expectations rest on the state that
 * earlier statements left behind.
 */
#include "yx_lines_test_support.h"

#include <libyx/persistence/yx_json_object_factory.h>

#include <bh/bh_json.h>

#include <string>

using DPoints = std::vector<RJDoublePoint>;

namespace
{
// What the arrow painted: the points of every lineTo, and the fills and strokes.
struct PaintedArrow
{
    std::vector<RJPaintRecord> records;

    // Keeps painting order and puts no separator between paths, so the points of the stroke and of
    // a head polygon come out as one list, stroke first.
    DPoints lineTos() const
    {
        DPoints points;
        for (const RJPaintRecord& r : records)
            if (r.operation == "lineTo")
                points.emplace_back(r.arguments.at(0), r.arguments.at(1));
        return points;
    }
    size_t count(const std::string& operation) const
    {
        size_t n = 0;
        for (const RJPaintRecord& r : records)
            n += r.operation == operation ? 1 : 0;
        return n;
    }
    // Returns null when no record matches. The pointer leads into records, so it is good only
    // while this PaintedArrow lives; on a temporary it must be used within the same expression.
    const RJPaintRecord* first(const std::string& operation) const
    {
        for (const RJPaintRecord& r : records)
            if (r.operation == operation)
                return &r;
        return nullptr;
    }
};

// Use case 0 is the screen; the colour test passes 1 for paper.
PaintedArrow paint(YXDiagramLine* line, std::vector<int> useCases = {0})
{
    return PaintedArrow{yxTestPaintRecords(line, std::move(useCases))};
}
} // namespace

TEST_F(LinesTest, ArrowHeadNeedsRoomForBothHeadsOnAStraightRun)
{
    YXDiagramArrow* arrow = addLine<YXDiagramArrow>({{0, 0}, {14, 0}});
    // The expectations below rest on these defaults: a new arrow has a head at its end and none at
    // its beginning.
    ASSERT_EQ(arrow->m_endStyle, 1);
    ASSERT_EQ(arrow->m_beginStyle, 0);
    PaintedArrow painted = paint(arrow);
    EXPECT_EQ(painted.count("fill"), 1u);
    // The stroke stops at the rounded-down middle of tip and base; then the head.
    EXPECT_EQ(painted.lineTos(), (DPoints{{0, 0}, {10, 0}, {7, -3.5}, {14, 0}, {7, 3.5}}));
    EXPECT_EQ(painted.count("closePath"), 1u);

    // At width 1 a head is 7 long, so a straight run needs 14 even though only the end has a
    // style. The painted points are relative to the line itself, which is why the 40 does not show
    // up.
    YXDiagramArrow* short13 = addLine<YXDiagramArrow>({{0, 40}, {13, 40}});
    painted = paint(short13);
    EXPECT_EQ(painted.count("fill"), 0u) << "13 is shorter than twice the head";
    EXPECT_EQ(painted.lineTos(), (DPoints{{0, 0}, {13, 0}}));
}

// Each row makes the line exactly twice the head length, 14 or 28, the shortest straight run that
// still gets a head. For width 3 the base is at 14 and the tip at 28, so the stroke stops at their
// middle, 21; at width 1 the middle is 10.5 and the stroke stops at 10.
TEST_F(LinesTest, ArrowHeadShapesByStyleAndWidth)
{
    struct Row
    {
        const char* label;
        int style;
        double width;
        RJPoint end;
        DPoints polygon;
        bool open;
        RJDoublePoint circle;
        double radius;
        DPoints stroked;
    };
    const Row rows[] = {
        {"Normal", 1, 1.0, {14, 0}, {{7, -3.5}, {14, 0}, {7, 3.5}}, false, {}, 0.0, {{0, 0}, {10, 0}}},
        {"Open: the line runs to the tip", 2, 1.0, {14, 0}, {{7, -3.5}, {14, 0}, {7, 3.5}}, true, {}, 0.0,
         {{0, 0}, {14, 0}}},
        {"Stealth: the line ends at the notch", 3, 1.0, {14, 0}, {{7, -3.5}, {9, 0}, {7, 3.5}, {14, 0}}, false, {},
         0.0, {{0, 0}, {9, 0}}},
        {"Diamond", 4, 1.0, {14, 0}, {{7, 0}, {10.5, -3.5}, {14, 0}, {10.5, 3.5}}, false, {}, 0.0,
         {{0, 0}, {10, 0}}},
        {"Oval", 5, 1.0, {14, 0}, {}, false, {10.5, 0}, 3.5, {{0, 0}, {10, 0}}},
        {"width 2 is the head of width 1", 1, 2.0, {14, 0}, {{7, -3.5}, {14, 0}, {7, 3.5}}, false, {}, 0.0,
         {{0, 0}, {10, 0}}},
        {"width 3 doubles it", 1, 3.0, {28, 0}, {{14, -7}, {28, 0}, {14, 7}}, false, {}, 0.0, {{0, 0}, {21, 0}}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramArrow* arrow = addLine<YXDiagramArrow>({{0, 0}, row.end});
        arrow->setPropertyValueInt(YXProperty::LineLineWidth, static_cast<int>(row.width), false, false);
        arrow->setPropertyValueInt(YXProperty::ArrowEndStyle, row.style, false, false);
        EXPECT_DOUBLE_EQ(arrow->getArrowRequiredLength(), row.width > 2.0 ? 14.0 : 7.0);
        // A positive radius marks a row whose head is a circle; such a head must leave the polygon
        // list empty.
        if (row.radius > 0.0)
        {
            ASSERT_EQ(arrow->getHeadCircles().size(), 1u);
            EXPECT_EQ(arrow->getHeadCircles()[0].center, row.circle);
            EXPECT_DOUBLE_EQ(arrow->getHeadCircles()[0].radius, row.radius);
            EXPECT_TRUE(arrow->getHeadPolygons().empty());
        }
        else
        {
            ASSERT_EQ(arrow->getHeadPolygons().size(), 1u);
            EXPECT_EQ(arrow->getHeadPolygons()[0].points, row.polygon);
            EXPECT_EQ(arrow->getHeadPolygons()[0].isOpen, row.open);
        }
        EXPECT_EQ(arrow->getVerticesForPaint(), row.stroked);
    }
}

TEST_F(LinesTest, ArrowHeadsOnBentAndCollinearPaths)
{
    // Three points on one ray count as straight: the end head reaches back past the middle vertex.
    YXDiagramArrow* ray = addLine<YXDiagramArrow>({{0, 0}, {5, 0}, {14, 0}});
    // The last segment is only 9 long, less than the 14 a straight run needs, so the head appears
    // only because the whole run is measured. The middle vertex stays in the painted path.
    ASSERT_EQ(ray->getHeadPolygons().size(), 1u);
    EXPECT_EQ(ray->getHeadPolygons()[0].points, (DPoints{{7, -3.5}, {14, 0}, {7, 3.5}}));
    EXPECT_EQ(ray->getVerticesForPaint(), (DPoints{{0, 0}, {5, 0}, {10, 0}}));

    // With a bend each end needs only one head length.
    YXDiagramArrow* bent = addLine<YXDiagramArrow>({{0, 0}, {10, 0}, {10, 8}});
    // The segments are 10 and 8 long: each has room for one head of 7, though neither reaches 14.
    ASSERT_EQ(bent->getHeadPolygons().size(), 1u);
    bent->setPropertyValueInt(YXProperty::ArrowBeginStyle, 1, false, false);
    EXPECT_EQ(bent->getHeadPolygons().size(), 2u);
    bent->setPropertyValueInt(YXProperty::ArrowBeginStyle, 0, false, false);
    bent->setPropertyValueInt(YXProperty::ArrowEndStyle, 0, false, false);
    EXPECT_TRUE(bent->getHeadPolygons().empty()) << "None removes the head at the next layout";
    EXPECT_EQ(bent->getVerticesForPaint(), (DPoints{{0, 0}, {10, 0}, {10, 8}}));

    // A head whose reference point lies on its tip has no direction and is left out.
    RJDoublePoint end(5, 5);
    // Style 1 is passed in because the arrow's own end style is 0 by now. The false result means
    // no head, and the stroke end handed in stays as it was.
    EXPECT_FALSE(bent->layoutArrow(RJDoublePoint(5, 5), RJDoublePoint(5, 5), 1, end));
    EXPECT_EQ(end, RJDoublePoint(5, 5));
    DPoints paintVertices{{0, 0}, {0, 0}};
    bent->layoutArrowsWithVertices(paintVertices, {{0, 0}, {0, 0}});
    EXPECT_EQ(paintVertices, (DPoints{{0, 0}, {0, 0}}));

    // A style outside the list has no name to be written under: taken as None.
    bent->setPropertyValueInt(YXProperty::ArrowEndStyle, 9, false, false);
    EXPECT_EQ(bent->getPropertyValueInt(YXProperty::ArrowEndStyle), 0);
}

TEST_F(LinesTest, ArrowStylesThroughMemberWiseJsonAndTheOlderFile)
{
    YXDiagramArrow* arrow = addLine<YXDiagramArrow>({{0, 0}, {100, 0}});
    arrow->m_beginStyle = 4;
    arrow->m_endStyle = 5;
    BLJson json(arrow->obtainJsonString());
    EXPECT_EQ(json.getString("m_beginStyle", std::string()), "Diamond");
    EXPECT_EQ(json.getString("m_endStyle", std::string()), "Oval");

    YXJsonObjectFactory factory;
    json.setString("m_beginStyle", "Stealth");
    json.setString("m_endStyle", "Arrowhead");
    // False does not mean that nothing was loaded: the known begin name has been taken over as 3.
    EXPECT_FALSE(arrow->loadJsonString(json.toString(), &factory));
    EXPECT_EQ(arrow->m_beginStyle, 3);
    EXPECT_EQ(arrow->m_endStyle, 5) << "an unknown name keeps the style";

    struct Row
    {
        const char* json;
        int begin;
        int end;
    };
    // The rows run in order on the same arrow, and the begin style carries over. The first row
    // sets it to 2; "Normal" in the second leaves it at 2, and the third has no begin entry, so it
    // is still 2.
    for (const Row& row : {Row{R"({"beginStyle":"open","endStyle":"stealth"})", 2, 3},
                           Row{R"({"beginStyle":"Normal","endStyle":"oval"})", 2, 5},
                           Row{R"({"endStyle":"none"})", 2, 0}})
    {
        SCOPED_TRACE(row.json);
        BLJson old(row.json);
        EXPECT_TRUE(arrow->loadOldModelFileFromJson(&old));
        EXPECT_EQ(arrow->m_beginStyle, row.begin);
        EXPECT_EQ(arrow->m_endStyle, row.end);
    }
}

TEST_F(LinesTest, LinePaintColoursOnScreenInBlackAndWhiteAndOnPaper)
{
    YXDiagramLine* line = addLine({{0, 0}, {50, 0}});
    line->applyTheme(YXTheme::Dark);
    line->setColor(RJColor(10, 20, 30, 1.0));
    // With the theme mark off the line's own colour is painted; with it on, the theme decides.
    line->markUsingThemeColor(YXProperty::ObjectColor, false);
    EXPECT_EQ(paint(line).first("stroke")->color, RJColor(10, 20, 30, 1.0));
    line->markUsingThemeColor(YXProperty::ObjectColor, true);
    EXPECT_EQ(paint(line, {1}).first("stroke")->color, RJColor(0, 0, 0, 1.0)) << "paper uses the light colour";
    // Black and white still follows the dark theme on screen, giving white, while paper gets
    // black.
    line->getDiagramSetting()->m_isBlackWhite = true;
    EXPECT_EQ(paint(line).first("stroke")->color, RJColor(255, 255, 255, 1.0));
    EXPECT_EQ(paint(line, {1}).first("stroke")->color, RJColor(0, 0, 0, 1.0));
    line->getDiagramSetting()->m_isBlackWhite = false;
}

TEST_F(LinesTest, TheNameIsPaintedBesideTheLineAndTheStrokeSparesIt)
{
    YXDiagramLine* line = addLine({{0, 0}, {200, 0}});
    line->setName("link");
    line->setPropertyValueBool(YXProperty::ObjectShowName, true, false, false);
    const RJRect name = line->getInfoRects();
    ASSERT_GT(name.width, 0);
    // Begin without a connected end: below the start, centred on it, lw5 = 6 down.
    EXPECT_EQ(line->getInfoPosition(), YXPosition::BottomCenter);
    EXPECT_EQ(name.y, 6);
    EXPECT_EQ(name.x, -name.width / 2);
    const PaintedArrow painted = paint(line);
    ASSERT_NE(painted.first("drawText"), nullptr);
    EXPECT_EQ(painted.first("drawText")->text, "link");
    EXPECT_EQ(painted.count("clip"), 2u);
    // The probe point lies one unit inside the box, at y 7, while the line itself runs along y 0.
    EXPECT_TRUE(line->ptInRect(RJPoint(name.x + 1, name.y + 1))) << "the name box answers the mouse";
}
