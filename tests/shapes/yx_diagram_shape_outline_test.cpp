// The figures' outlines as the recording painter sees them, and the ellipse's connection points.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <libyx/shapes/yx_diagram_shape_cloud.h>
#include <libyx/shapes/yx_diagram_shape_database.h>
#include <libyx/shapes/yx_diagram_shape_desktop.h>
#include <libyx/shapes/yx_diagram_shape_ellipse.h>
#include <libyx/shapes/yx_diagram_shape_laptop.h>
#include <libyx/shapes/yx_diagram_shape_mobile.h>
#include <libyx/shapes/yx_diagram_shape_server.h>
#include <libyx/shapes/yx_diagram_shape_trigger.h>
#include <libyx/shapes/yx_diagram_shape_user.h>
#include <rj/rj_painter.h>

#include "yx_shape_test_support.h"

namespace
{
using shape_test::ellipseArcs;
using shape_test::only;
using shape_test::paintRecords;
using shape_test::RecordedArc;

// The figure drawn into exactly its rectangle: no border, no caption.
template <typename F> void prepare(F& figure, RJRect rect)
{
    // Since the figure fills its rectangle exactly, the tests can write expected coordinates as
    // plain fractions of it: a database 100 high has its lid centred at 12.5, an eighth of the
    // height. Any border or caption would shift those numbers.
    figure.applyTheme(YXTheme::Light);
    figure.setRect(rect);
    figure.setPropertyValueInt(YXProperty::ObjectBorderWidth, 0, false, false);
    figure.m_showName = false;
}

// Takes the first two arguments as x and y, so it suits operations that begin with a point, such
// as moveTo and lineTo. A record with fewer than two arguments would be read out of range.
std::vector<RJDoublePoint> points(const std::vector<RJPaintRecord>& records, const std::string& operation)
{
    std::vector<RJDoublePoint> result;
    for (const RJPaintRecord& record : only(records, operation))
        result.emplace_back(record.arguments[0], record.arguments[1]);
    return result;
}
} // namespace

// For a square of 100 the vertical semi-axis is 100 / 8 = 12.5. That puts the lid's centre at
// 12.5, the base's at 100 - 12.5 = 87.5, and the bands 25 apart between them.
TEST(ShapeOutline, DatabaseLidBaseAndThreeBands)
{
    YXDiagramShapeDatabase database;
    prepare(database, RJRect(0, 0, 100, 100));
    const std::vector<RecordedArc> arcs = ellipseArcs(paintRecords(database, {0}));
    // Two outline arcs come first, then three bands. The check is an ASSERT because the lines
    // below index up to arcs[4].
    ASSERT_EQ(arcs.size(), 5u);
    // The outline: upper half of the lid from the left end, lower half of the base from the right end.
    EXPECT_DOUBLE_EQ(arcs[0].cy, 12.5);
    // Angles are in degrees and grow clockwise on a y-down canvas. From 180 the lid runs over the
    // top to its right end, and from 0 the base runs under the bottom back to the left.
    EXPECT_DOUBLE_EQ(arcs[0].start, 180);
    EXPECT_TRUE(arcs[0].newSubpath);
    EXPECT_DOUBLE_EQ(arcs[1].cy, 87.5);
    EXPECT_DOUBLE_EQ(arcs[1].start, 0);
    // Without a new subpath the painter connects the lid's end at (100, 12.5) to the base's start
    // at (100, 87.5) by a straight line, which is the cylinder's right side.
    EXPECT_FALSE(arcs[1].newSubpath) << "joined by the right side";
    // The first band has the same centre as the lid, so together with the lid's upper half it
    // completes the lid's ellipse.
    const double bands[] = {12.5, 37.5, 62.5};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        // The bands follow the two outline arcs, hence the offset of 2.
        const RecordedArc& line = arcs[2 + i];
        EXPECT_DOUBLE_EQ(line.cx, 50);
        EXPECT_DOUBLE_EQ(line.cy, bands[i]);
        EXPECT_DOUBLE_EQ(line.rx, 50);
        EXPECT_DOUBLE_EQ(line.ry, 12.5);
        EXPECT_DOUBLE_EQ(line.sweep, 180);
    }
    // The navigator fills the outline only.
    EXPECT_EQ(ellipseArcs(paintRecords(database, {32})).size(), 2u);
}

// The design is 100 by 61 units, so a rectangle of 200 by 122 scales it by exactly 2 both ways.
// The first circle touches the bottom (49 + 12 = 61), the third the top (24 - 24 = 0) and the
// fourth the right edge (84 + 16 = 100).
TEST(ShapeOutline, CloudArcsJoinAtTheDesignPoints)
{
    YXDiagramShapeCloud cloud;
    prepare(cloud, RJRect(0, 0, 200, 122));
    const std::vector<RJPaintRecord> records = paintRecords(cloud, {0});
    const std::vector<RJDoublePoint> moves = points(records, "moveTo");
    ASSERT_EQ(moves.size(), 1u);
    // The path starts at the lowest point of the first circle: (12, 49 + 12) in design units,
    // doubled to (24, 122).
    EXPECT_DOUBLE_EQ(moves[0].x, 24);
    EXPECT_DOUBLE_EQ(moves[0].y, 122);
    const std::vector<RecordedArc> arcs = ellipseArcs(records);
    ASSERT_EQ(arcs.size(), 4u);
    const double centres[4][2] = {{12, 49}, {29, 32}, {60, 24}, {84, 45}};
    const double radii[4] = {12, 19, 24, 16};
    // Consecutive arcs meet where their circles cross. In design units the first arc ends at
    // 263.3002 degrees near (10.60, 37.08), and the second starts at 164.5861 degrees near (10.68,
    // 37.05).
    const double starts[4] = {90.0, 164.5861, 203.5565, 270.0};
    // Ends may pass 360 because they are compared as start plus sweep: 372.1468 lies 12.1468
    // degrees beyond a full turn, and 450 is the lowest point again, one turn after 90.
    const double ends[4] = {263.3002, 297.1496, 372.1468, 450.0};
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(arcs[i].cx, 2 * centres[i][0], 1e-9);
        EXPECT_NEAR(arcs[i].cy, 2 * centres[i][1], 1e-9);
        EXPECT_NEAR(arcs[i].rx, 2 * radii[i], 1e-9);
        EXPECT_NEAR(arcs[i].ry, 2 * radii[i], 1e-9);
        // The expected angles are written to four decimals, so they get a wider tolerance than the
        // scaled centres and radii.
        EXPECT_NEAR(arcs[i].start, starts[i], 1e-4);
        EXPECT_NEAR(arcs[i].start + arcs[i].sweep, ends[i], 1e-4);
        EXPECT_FALSE(arcs[i].newSubpath) << "each arc joins the path";
    }
    // The last arc ends at (84, 61) in design units and the path began at (12, 61), so closing it
    // draws the horizontal bottom edge.
    EXPECT_EQ(only(records, "closePath").size(), 1u) << "the flat bottom";
}

// The bolt is one moveTo followed by six lineTo calls, so the corner where it starts is missing
// from the expected list and is checked separately at the end.
TEST(ShapeOutline, TriggerBoltPoints)
{
    YXDiagramShapeTrigger trigger;
    prepare(trigger, RJRect(0, 0, 60, 100));
    const std::vector<RJPaintRecord> records = paintRecords(trigger, {0});
    const std::vector<RJDoublePoint> expected = {{56, 0}, {43, 37}, {56, 37}, {10, 92}, {20, 60}, {0, 60}};
    const std::vector<RJDoublePoint> lines = points(records, "lineTo");
    // The sizes must agree before the loop, which reads lines at the indexes of expected.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(lines[i].x, expected[i].x);
        EXPECT_DOUBLE_EQ(lines[i].y, expected[i].y);
    }
    EXPECT_DOUBLE_EQ(points(records, "moveTo")[0].x, 13);
}

// The width stays at 70 while the height changes, so a foot radius taken from the height would
// differ between the two passes. It has to be 0.0361445783 * 70, about 2.53, both times.
TEST(ShapeOutline, ManFeetFollowTheWidth)
{
    for (int height : {120, 200})
    {
        SCOPED_TRACE(height);
        YXDiagramShapeUser man(80);
        prepare(man, RJRect(0, 0, 70, height));
        const std::vector<RecordedArc> arcs = ellipseArcs(paintRecords(man, {0}));
        ASSERT_EQ(arcs.size(), 13u) << "head and twelve body arcs";
        // The left foot is the first body arc.
        EXPECT_NEAR(arcs[1].ry, 0.0361445783 * 70, 1e-9);
        // The foot rests on the bottom edge: its centre is one radius above it, at about 117.47
        // for a height of 120 and 197.47 for 200.
        EXPECT_NEAR(arcs[1].cy, height - 0.0361445783 * 70, 1e-9);
    }
}

// The code given to the constructor selects the form, and the forms are told apart by how many
// arcs and lines they add.
TEST(ShapeOutline, UserFormsAndTheirNavigatorPaths)
{
    struct Row
    {
        const char* label;
        int code;
        size_t arcs;
        size_t lines;
        // Kept apart from lines because the navigator may draw a simpler path: the user has five
        // lines normally but one there.
        size_t navigatorLines;
    };
    const std::vector<Row> rows = {
        {"user: torso, arms, legs and head", 74, 1, 5, 1},
        {"woman: head and thirteen dress arcs", 81, 14, 0, 0},
        {"man", 80, 13, 0, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramShapeUser user(row.code);
        prepare(user, RJRect(0, 0, 70, 120));
        const std::vector<RJPaintRecord> records = paintRecords(user, {0});
        EXPECT_EQ(ellipseArcs(records).size(), row.arcs);
        EXPECT_EQ(only(records, "addLine").size(), row.lines);
        // The fill has to preserve the path, as the single stroke that follows draws the same
        // outline. The navigator path is filled without being kept.
        EXPECT_EQ(only(records, "fillPreserve").size(), 1u);
        EXPECT_EQ(only(records, "stroke").size(), 1u);
        const std::vector<RJPaintRecord> navigator = paintRecords(user, {32});
        EXPECT_EQ(only(navigator, "addLine").size(), row.navigatorLines);
        EXPECT_EQ(only(navigator, "fill").size(), 1u);
    }
    // The user's head: radius min(0.214 w, h / 8) + 3, centred at x = w / 2.
    YXDiagramShapeUser user(74);
    prepare(user, RJRect(0, 0, 70, 120));
    const RecordedArc head = ellipseArcs(paintRecords(user, {0}))[0];
    // Here 0.214 * 70 = 14.98 is just below 120 / 8 = 15, so the width decides and the radius is
    // 17.98. A slightly wider figure would be limited by its height instead.
    EXPECT_NEAR(head.rx, 0.214 * 70 + 3, 1e-9);
    EXPECT_DOUBLE_EQ(head.cx, 35);
}

TEST(ShapeOutline, ServerDrawingsAndNavigator)
{
    struct Row
    {
        const char* label;
        // A value of -1 leaves the style property untouched, so that row tests what a new server
        // draws by default.
        int style;
        int height;
        size_t rects;
        double firstY;
    };
    const std::vector<Row> rows = {
        {"stacked units by default", -1, 100, 3, 0},
        {"tower case", 0, 100, 1, 5},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramShapeServer server;
        prepare(server, RJRect(0, 0, 100, row.height));
        if (row.style >= 0)
            server.setPropertyValueInt(YXProperty::ShapeServerStyle, row.style, false, false);
        const std::vector<RJPaintRecord> rects = only(paintRecords(server, {0}), "addRect");
        ASSERT_EQ(rects.size(), row.rects);
        // The tower's first rectangle starts 5 below the top, while the stacked units begin at the
        // very top.
        EXPECT_DOUBLE_EQ(rects[0].arguments[1], row.firstY);
    }
    // In the navigator the tower's box starts 4 + 6 + 5 below the top, the 5 shrinking with the height.
    for (const auto& [height, top] : std::vector<std::pair<int, double>>{{100, 15.0}, {50, 12.5}})
    {
        SCOPED_TRACE(height);
        YXDiagramShapeServer server;
        prepare(server, RJRect(0, 0, 100, height));
        server.setPropertyValueInt(YXProperty::ShapeServerStyle, 0, false, false);
        const std::vector<RJPaintRecord> navigator = paintRecords(server, {32});
        const std::vector<RJPaintRecord> rects = only(navigator, "addRect");
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_DOUBLE_EQ(rects[0].arguments[1], top);
        ASSERT_EQ(only(navigator, "stroke").size(), 1u);
        // The line width stays 6 at both heights, so only the box position depends on the height.
        EXPECT_DOUBLE_EQ(only(navigator, "stroke")[0].lineWidth, 6.0);
    }
}

TEST(ShapeOutline, ScreensAreOpenings)
{
    // Each drawing builds its openings as further closed subpaths of the path it fills even-odd.
    struct Row
    {
        const char* label;
        // A factory rather than an object, so that each row gets a fresh figure, which the
        // unique_ptr in the loop then owns.
        std::function<YXDiagramShapeFigure*()> make;
        int style;
        // Counts the closePath records before the first fillPreserve; subpaths closed after that
        // fill do not count.
        size_t closedBeforeFill;
    };
    const std::vector<Row> rows = {
        {"desktop: outline, stand line, screen", [] { return new YXDiagramShapeDesktop(); }, -1, 3},
        {"mobile first: case, screen, button, speaker", [] { return new YXDiagramShapeMobile(); }, 0, 4},
        {"mobile second: the speaker slot", [] { return new YXDiagramShapeMobile(); }, -1, 2},
        {"laptop: outline, then the screen", [] { return new YXDiagramShapeLaptop(); }, -1, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        std::unique_ptr<YXDiagramShapeFigure> figure(row.make());
        prepare(*figure, RJRect(0, 0, 120, 100));
        if (row.style >= 0)
            figure->setPropertyValueInt(YXProperty::ShapeMobileStyle, row.style, false, false);
        const std::vector<RJPaintRecord> records = paintRecords(*figure, {0});
        size_t closed = 0;
        for (const RJPaintRecord& record : records)
        {
            if (record.operation == "fillPreserve")
            {
                // Under the even-odd rule a subpath nested in the outline is left unfilled
                // whatever its direction, which is what turns a screen into an opening.
                EXPECT_EQ(record.fillRule, 1);
                break;
            }
            closed += record.operation == "closePath" ? 1 : 0;
        }
        EXPECT_EQ(closed, row.closedBeforeFill);
    }
}

// The centre is (50, 30) and the semi-axes are 50 and 30. For (150, 60) the offset (100, 30) is
// divided by sqrt(2 * 2 + 1 * 1), about 2.236, giving (44.7, 13.4) and, after rounding, (95, 43).
TEST(EllipseConnection, PointsOnTheOutline)
{
    YXDiagramShapeEllipse ellipse;
    ellipse.setRect(RJRect(0, 0, 100, 60));
    struct Row
    {
        const char* label;
        RJPoint in;
        RJPoint out;
    };
    const std::vector<Row> rows = {
        {"on the outline stays", {100, 30}, {100, 30}},
        {"along the ray from the centre", {150, 60}, {95, 43}},
        {"the other way", {-50, 0}, {5, 17}},
        {"above the centre goes to the top", {50, 10}, {50, 0}},
        {"the centre goes to the bottom", {50, 30}, {50, 60}},
        {"below goes to the bottom", {50, 90}, {50, 60}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The point is adjusted in place, so the row's input is copied first.
        RJPoint point = row.in;
        ellipse.connectorPointAdjust(nullptr, 0, point);
        EXPECT_EQ(point, row.out);
    }
}

// With a semi-axis of 0 the usual division by it is impossible. A point on the remaining axis
// still reaches that axis's end, (100, 0) here, and other points fall back to the centre.
TEST(EllipseConnection, FlatEllipsesAnswerPointsOnTheirAxis)
{
    struct Row
    {
        const char* label;
        RJRect rect;
        RJPoint in;
        RJPoint out;
    };
    const std::vector<Row> rows = {
        {"no height, along the axis", {0, 0, 100, 0}, {150, 0}, {100, 0}},
        {"no height, off the axis", {0, 0, 100, 0}, {150, 40}, {50, 0}},
        {"no extent at all", {0, 0, 0, 0}, {10, 10}, {0, 0}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramShapeEllipse ellipse;
        ellipse.setRect(row.rect);
        RJPoint point = row.in;
        ellipse.connectorPointAdjust(nullptr, 0, point);
        EXPECT_EQ(point, row.out);
        // Starts again from the row's input, since the first call has already moved its own point.
        RJPoint side = row.in;
        ellipse.connectorPointAdjustBySide(YXSide::Right, side);
        EXPECT_EQ(side.x, row.rect.width / 2) << "a flat ellipse has its sides at the centre";
    }
}

TEST(EllipseConnection, InflatedHitAndSides)
{
    YXDiagramShapeEllipse ellipse;
    ellipse.setRect(RJRect(0, 0, 100, 60));
    // A point exactly on the outline counts as within.
    EXPECT_TRUE(ellipse.connectorPointWithinInflateObject(RJPoint(100, 30), 0));
    EXPECT_FALSE(ellipse.connectorPointWithinInflateObject(RJPoint(95, 5), 0)) << "a corner is outside";
    // The inflation is added to both semi-axes. For the offset (45, -25) the sum of squared ratios
    // is about 1.50 with semi-axes 50 and 30, but about 0.66 with 70 and 50.
    EXPECT_TRUE(ellipse.connectorPointWithinInflateObject(RJPoint(95, 5), 20));
    EXPECT_FALSE(ellipse.connectorPointWithinInflateObject(RJPoint(50, 30), -30)) << "a semi-axis of 0";
    // The vertical semi-axis would be 30 - 40 = -10. Squaring would hide the sign, so this checks
    // that a negative size matches nothing, not even the centre.
    EXPECT_FALSE(ellipse.connectorPointWithinInflateObject(RJPoint(50, 30), -40));

    struct Row
    {
        const char* label;
        YXSide side;
        RJPoint in;
        RJPoint out;
    };
    // Only one coordinate moves: y for top and bottom, x for left and right. For (-3, 15) x
    // becomes 50 - 50 * sqrt(1 - 0.25), about 6.7, rounded to 7. Where the line through the point
    // misses the ellipse, that coordinate becomes the centre's.
    const std::vector<Row> rows = {
        {"top at the centre line", YXSide::Top, {50, -7}, {50, 0}},
        {"bottom", YXSide::Bottom, {50, 99}, {50, 60}},
        {"right", YXSide::Right, {130, 30}, {100, 30}},
        {"left off centre", YXSide::Left, {-3, 15}, {7, 15}},
        {"beyond the extent: the end of the axis", YXSide::Right, {130, 90}, {50, 90}},
        {"beyond the extent on top", YXSide::Top, {140, -5}, {140, 30}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        RJPoint point = row.in;
        ellipse.connectorPointAdjustBySide(row.side, point);
        EXPECT_EQ(point, row.out);
    }
}

TEST(EllipseConnectionDeathTest, UnknownSideIsABrokenInvariant)
{
    YXDiagramShapeEllipse ellipse;
    ellipse.setRect(RJRect(0, 0, 100, 60));
    RJPoint point(1, 1);
    // EXPECT_DEATH runs the statement in a child process and matches the pattern against its error
    // output, so the message has to name the method.
    EXPECT_DEATH(ellipse.connectorPointAdjustBySide(static_cast<YXSide>(7), point),
                 "connectorPointAdjustBySide");
}

TEST(EllipseConnection, ConnectionHighlightFollowsTheOutline)
{
    YXDiagramShapeEllipse ellipse;
    prepare(ellipse, RJRect(0, 0, 100, 60));
    // The figure's own outline already gives one arc, so a rectangular highlight must leave the
    // arc count at 1.
    ellipse.addHighlightSrc(YXDiagramObjectHighlightMode::Default, &ellipse);
    EXPECT_EQ(ellipseArcs(paintRecords(ellipse, {0})).size(), 1u) << "the default highlight is the rectangle";
    ellipse.addHighlightSrc(YXDiagramObjectHighlightMode::Connection, &ellipse);
    const std::vector<RJPaintRecord> records = paintRecords(ellipse, {0});
    const std::vector<RecordedArc> arcs = ellipseArcs(records);
    ASSERT_EQ(arcs.size(), 2u);
    // The second arc is the highlight, with the centre and vertical semi-axis of the ellipse
    // itself.
    EXPECT_DOUBLE_EQ(arcs[1].cx, 50);
    EXPECT_DOUBLE_EQ(arcs[1].ry, 30);
    EXPECT_EQ(only(records, "strokePreserve").size(), 1u);
}

TEST(ShapeOutline, EllipticalArcs)
{
    RJPaintRecorder recorder;
    RJPaintConfig config;
    config.setRecorder(&recorder);
    YXDiagramShapeEllipse figure;
    RJPainter* painter = rjCreatePainterWithObject(&config, &figure);
    // A unit circle is scaled to the radii and the scale later undone by 1 / radius, which a
    // radius of 0 would not allow. Such calls must therefore return before recording any
    // transformation.
    figure.addCircleArc(painter, 10, 10, 0, 5, 0, 360, 0, true);
    figure.addCircleArc(painter, 10, 10, 5, -1, 0, 360, 0, true);
    EXPECT_TRUE(recorder.getRecords().empty()) << "a radius that is not positive adds nothing";
    figure.addCircleArc(painter, 30, 20, 10, 4, 45, 90, 30, false);
    // Recorded after the arc so that there is an operation which would show a transformation left
    // in place.
    painter->translate(1, 2);
    rjDestroyPainter(painter);
    const std::vector<RecordedArc> arcs = ellipseArcs(recorder.getRecords());
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_DOUBLE_EQ(arcs[0].cx, 30);
    EXPECT_DOUBLE_EQ(arcs[0].cy, 20);
    EXPECT_DOUBLE_EQ(arcs[0].start, 75) << "start plus rotation";
    EXPECT_DOUBLE_EQ(arcs[0].sweep, 90);
    EXPECT_FALSE(arcs[0].newSubpath);
    // The scale, translation and rotation are undone in reverse order: the next operation is unscaled.
    const std::vector<RJPaintRecord>& records = recorder.getRecords();
    // Three transformations, the arc and the three that undo them take indexes 0 to 6, and the
    // translate call above adds the eighth record.
    ASSERT_GE(records.size(), 8u);
    EXPECT_EQ(records[4].operation, "rotate");
    EXPECT_DOUBLE_EQ(records[4].arguments[0], -30);
    EXPECT_EQ(records[6].operation, "scale");
    // The inverse of the radii 10 and 4: 1 / 10 = 0.1 and 1 / 4 = 0.25.
    EXPECT_DOUBLE_EQ(records[6].arguments[0], 0.1);
    EXPECT_DOUBLE_EQ(records[6].arguments[1], 0.25);
}
