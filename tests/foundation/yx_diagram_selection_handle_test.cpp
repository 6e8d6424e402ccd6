#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>

#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter_recorder.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string text(const RJRect& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + ")";
}

RJRect dragged(const RJRect& rect, const YXSelectionHandleInfo& info, int dx, int dy)
{
    return RJRect(rect.x + info.xFactor * dx, rect.y + info.yFactor * dy, rect.width + info.widthFactor * dx,
                  rect.height + info.heightFactor * dy);
}

// A canvas paint pass (use case 0) that records what the painters do.
struct RecordingPass
{
    explicit RecordingPass(std::set<int> useCases = {0})
    {
        config.setRecorder(&recorder);
        config.setUseCases(useCases);
    }
    RJPaintConfig config;
    RJPaintRecorder recorder;
};

const RJPaintRecord* findStroke(const RJPaintRecorder& recorder, const RJObject* object)
{
    return recorder.find("stroke", object);
}
} // namespace

TEST(SelectionHandleTable, IndexPositionCursorAndDrag)
{
    // Handle index, anchor point on a (100, 200, 60, 40) rectangle, cursor, and the rectangle after a drag
    // of (5, 7): the handle table as a host sees it.
    struct Row
    {
        int index;
        YXPosition position;
        RJPoint anchor;
        int cursor;
        RJRect afterDrag;
    };
    const RJRect rect(100, 200, 60, 40);
    const Row rows[] = {
        {0, YXPosition::TopLeft, {100, 200}, 37, {105, 207, 55, 33}},
        {1, YXPosition::TopCenter, {130, 200}, 34, {100, 207, 60, 33}},
        {2, YXPosition::TopRight, {160, 200}, 36, {100, 207, 65, 33}},
        {3, YXPosition::CenterLeft, {100, 220}, 35, {105, 200, 55, 40}},
        {4, YXPosition::CenterRight, {160, 220}, 35, {100, 200, 65, 40}},
        {5, YXPosition::BottomLeft, {100, 240}, 36, {105, 200, 55, 47}},
        {6, YXPosition::BottomCenter, {130, 240}, 34, {100, 200, 60, 47}},
        {7, YXPosition::BottomRight, {160, 240}, 37, {100, 200, 65, 47}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.index);
        const YXSelectionHandleInfo* info = yxObtainSelectionHandleInfo(row.index);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->index, row.index);
        EXPECT_EQ(info->position, row.position);
        EXPECT_EQ(yxObtainRectPointAtPosition(rect, info->position), row.anchor);
        EXPECT_EQ(yxObtainSelectionHandleCursor(row.index), row.cursor);
        const RJRect result = dragged(rect, *info, 5, 7);
        EXPECT_EQ(result, row.afterDrag) << text(result);
    }
    for (int index : {-1, 8, 100})
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(yxObtainSelectionHandleInfo(index), nullptr);
        EXPECT_EQ(yxObtainSelectionHandleCursor(index), 0);
    }
    // Mid points truncate towards zero.
    EXPECT_EQ(yxObtainRectPointAtPosition(RJRect(-11, -11, 7, 7), YXPosition::Center), RJPoint(-8, -8));
}

TEST(SelectionHandle, HitTestGrowsTheRectangleByTwo)
{
    YXDiagramSelectionHandle handle;
    handle.setRect(RJRect(50, 50, 8, 8));
    struct Row
    {
        const char* label;
        RJPoint point;
        bool hit;
    };
    const Row rows[] = {
        {"inside", {4, 4}, true},
        {"1 left", {-1, 4}, true},
        {"2 above", {4, -2}, true},
        {"3 left", {-3, 4}, false},
        {"1 right of the last column", {8, 4}, true},
        {"3 below the last row", {4, 10}, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(handle.ptInRect(row.point), row.hit);
    }
    EXPECT_TRUE(handle.inRect(RJRect(-5, -5, 4, 4))) << "meets the grown rectangle at (-2, -2)";
    EXPECT_FALSE(handle.inRect(RJRect(-6, -6, 4, 4)));

    handle.setHiding(true);
    EXPECT_FALSE(handle.ptInRect(RJPoint(4, 4)));
    EXPECT_FALSE(handle.inRect(RJRect(0, 0, 8, 8)));
    handle.setHiding(false);
    handle.setVisible(false);
    EXPECT_FALSE(handle.ptInRect(RJPoint(4, 4)));
    EXPECT_FALSE(handle.inRect(RJRect(0, 0, 8, 8)));
}

TEST(SelectionHandle, JsonWritesFiveKeysAndNeedsAllOfThem)
{
    YXDiagramSelectionHandle handle;
    handle.setIndex(5);
    handle.setControlHandle(true);
    handle.setLocked(true);
    handle.setControlLocked(true);
    handle.setHiding(true);
    handle.setRound(true);
    handle.setPressed(true);
    const std::string json = handle.obtainJsonString();
    for (const char* key : {"\"m_index\":5", "\"m_isControlHandle\":true", "\"m_isLocked\":true",
                            "\"m_isControlLocked\":true", "\"m_isHiding\":true"})
    {
        SCOPED_TRACE(key);
        EXPECT_NE(json.find(key), std::string::npos) << json;
    }
    EXPECT_EQ(json.find("ound\""), std::string::npos) << "round is not saved";
    EXPECT_EQ(json.find("ressed\""), std::string::npos) << "pressed is not saved";

    YXDiagramSelectionHandle copy;
    ASSERT_TRUE(copy.loadJsonString(json, nullptr));
    EXPECT_EQ(copy.getIndex(), 5);
    EXPECT_TRUE(copy.isControlHandle());
    EXPECT_TRUE(copy.isLocked());
    EXPECT_TRUE(copy.isControlLocked());
    EXPECT_TRUE(copy.isHiding());
    EXPECT_FALSE(copy.isRound());
    EXPECT_FALSE(copy.isPressed());

    struct MissingRow
    {
        const char* label;
        const char* find;
        const char* replace;
    };
    const MissingRow missingRows[] = {
        {"without m_index", "\"m_index\":5,", ""},
        {"without m_isHiding", "\"m_isHiding\":true", "\"other\":1"},
    };
    for (const MissingRow& row : missingRows)
    {
        SCOPED_TRACE(row.label);
        std::string missing = json;
        const size_t at = missing.find(row.find);
        ASSERT_NE(at, std::string::npos);
        missing.replace(at, std::string(row.find).size(), row.replace);
        YXDiagramSelectionHandle other;
        EXPECT_FALSE(other.loadJsonString(missing, nullptr)) << missing;
    }
}

TEST(SelectionHandle, PaintByState)
{
    struct Row
    {
        const char* label;
        bool locked;
        bool lockHighlighted;
        bool control;
        bool controlLocked;
        bool pressed;
        bool unknown;
        bool round;
        const char* shape;
        RJColor fill;
        RJColor stroke;
        double strokeWidth;
    };
    const RJColor white(255, 255, 255, 1.0);
    const RJColor grey(179, 179, 179, 1.0);
    const RJColor black(0, 0, 0, 1.0);
    const RJColor red(255, 74, 55, 1.0);
    const Row rows[] = {
        {"normal", false, false, false, false, false, false, false, "addRect", white, black, 1.5},
        {"round", false, false, false, false, false, false, true, "addArc", white, black, 1.5},
        {"pressed", false, false, false, false, true, false, false, "addRect", grey, black, 1.5},
        {"unknown owner", false, false, false, false, false, true, false, "addRect", grey, black, 1.5},
        {"unknown owner, lock highlighted", false, true, false, false, false, true, false, "addRect", grey,
         red, 1.5},
        {"control",
         false,
         false,
         true,
         false,
         false,
         false,
         false,
         "relativeLineTo",
         {64, 224, 128, 1.0},
         black,
         1.5},
        {"control locked", false, false, true, true, false, false, false, "relativeLineTo", white, black,
         1.5},
        {"control locked, pressed", false, false, true, true, true, false, false, "relativeLineTo", grey,
         black, 1.5},
        {"locked", true, false, false, false, false, false, false, "addLine", {}, {120, 120, 120, 1.0}, 1.5},
        {"locked, lock highlighted", true, true, false, false, false, false, false, "addLine", {}, red, 3.0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramSelectionHandle handle;
        handle.setRect(RJRect(10, 10, 8, 8));
        handle.setLineWidth(1.5);
        handle.setLocked(row.locked);
        handle.setLockHighlighted(row.lockHighlighted);
        handle.setControlHandle(row.control);
        handle.setControlLocked(row.controlLocked);
        handle.setPressed(row.pressed);
        handle.setOwnerUnknown(row.unknown);
        handle.setRound(row.round);
        RecordingPass pass;
        handle.paint(&pass.config, RJRect(0, 0, 8, 8));
        EXPECT_GT(pass.recorder.count(row.shape, &handle), 0u);
        const RJPaintRecord* stroke = findStroke(pass.recorder, &handle);
        ASSERT_NE(stroke, nullptr);
        EXPECT_EQ(stroke->color, row.stroke);
        EXPECT_DOUBLE_EQ(stroke->lineWidth, row.strokeWidth);
        const RJPaintRecord* fill = pass.recorder.find("fillPreserve", &handle);
        if (row.locked)
        {
            EXPECT_EQ(fill, nullptr) << "a cross is not filled";
            EXPECT_EQ(pass.recorder.count("addLine", &handle), 2u);
        }
        else
        {
            ASSERT_NE(fill, nullptr);
            EXPECT_EQ(fill->color, row.fill);
        }
    }
}

TEST(SelectionHandle, HexagonSteps)
{
    YXDiagramSelectionHandle handle;
    handle.setRect(RJRect(0, 0, 8, 8));
    handle.setControlHandle(true);
    RecordingPass pass;
    handle.paint(&pass.config, RJRect(0, 0, 8, 8));
    const RJPaintRecord* start = pass.recorder.find("moveTo", &handle);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->arguments, (std::vector<double>{0.0, 4.0}));
    std::vector<std::vector<double>> steps;
    for (const RJPaintRecord& record : pass.recorder.recordsOf(&handle))
        if (record.operation == "relativeLineTo")
            steps.push_back(record.arguments);
    const double rise = 4.0 * 0.8660254037844386;
    EXPECT_EQ(steps, (std::vector<std::vector<double>>{
                         {2.0, -rise}, {4.0, 0.0}, {2.0, rise}, {-2.0, rise}, {-4.0, 0.0}, {-2.0, -rise}}));
}

TEST(SelectionHandle, HiddenHandlePaintsNothing)
{
    YXDiagramSelectionHandle handle;
    handle.setRect(RJRect(0, 0, 8, 8));
    handle.setHiding(true);
    RecordingPass pass;
    handle.paint(&pass.config, RJRect(0, 0, 8, 8));
    EXPECT_TRUE(pass.recorder.getRecords().empty());
}

namespace
{
// A frame over (100, 100, 60, 40) with two handles at its top-left and bottom-right corners.
struct FrameFixture
{
    FrameFixture()
    {
        frame.setRect(RJRect(100, 100, 60, 40));
        first = new YXDiagramSelectionHandle();
        first->setRect(RJRect(-4, -4, 8, 8));
        last = new YXDiagramSelectionHandle();
        last->setRect(RJRect(56, 36, 8, 8));
        frame.addChild(first);
        frame.addChild(last);
    }
    YXDiagramSelectionFrame frame;
    YXDiagramSelectionHandle* first = nullptr;
    YXDiagramSelectionHandle* last = nullptr;
};
} // namespace

TEST(SelectionFrame, DefaultsAndHitTests)
{
    FrameFixture f;
    EXPECT_TRUE(f.frame.getHighlightable());
    EXPECT_TRUE(f.frame.getShowBorder());
    EXPECT_EQ(f.frame.getBorderColor(), RJColor(28, 137, 255, 1.0));
    EXPECT_EQ(f.frame.getHighlightColor(), RJColor(194, 220, 250, 0.8));
    EXPECT_EQ(f.frame.customSerializeTypeID(), "YXDiagramSelectionFrame");

    EXPECT_TRUE(f.frame.ptInRect(RJPoint(-5, -5))) << "through the grown handle";
    EXPECT_TRUE(f.frame.ptInRect(RJPoint(62, 42)));
    EXPECT_FALSE(f.frame.ptInRect(RJPoint(30, 0))) << "the frame line itself is not hit";
    EXPECT_FALSE(f.frame.ptInRect(RJPoint(30, 20)));
    EXPECT_TRUE(f.frame.inRect(RJRect(30, 20, 1, 1))) << "a rectangle meets the frame area";
    EXPECT_TRUE(f.frame.inRect(RJRect(-9, -9, 4, 4))) << "or a handle";
    EXPECT_FALSE(f.frame.inRect(RJRect(-20, 50, 4, 4)));

    EXPECT_EQ(f.frame.customDirtyRect(), RJRect(-4, -4, 68, 48));

    f.frame.setVisible(false);
    EXPECT_FALSE(f.frame.ptInRect(RJPoint(-5, -5)));
    EXPECT_FALSE(f.frame.inRect(RJRect(30, 20, 1, 1)));
}

TEST(SelectionFrame, LayoutCallbackRunsOnLayoutAndInvalidate)
{
    FrameFixture f;
    int calls = 0;
    f.frame.setLayoutCallback([&calls] { ++calls; });
    f.frame.layout();
    EXPECT_EQ(calls, 1);
    f.frame.invalidate();
    EXPECT_EQ(calls, 2);
    f.frame.setLayoutCallback(nullptr);
    f.frame.invalidate();
    EXPECT_EQ(calls, 2);
}

TEST(SelectionFrame, PaintsBandUnderTheLineAndOnlyOnTheCanvasOrErView)
{
    FrameFixture f;
    f.frame.setBandWidth(6.0);
    f.frame.setBorderWidth(1.0);
    f.frame.setHighlightColor(RJColor(10, 20, 30, 0.8));
    f.frame.setHighlighted(true);
    {
        RecordingPass pass;
        f.frame.paint(&pass.config, RJRect(-10, -10, 100, 100));
        const auto records = pass.recorder.recordsOf(&f.frame);
        const RJPaintRecord* band = pass.recorder.find("strokePreserve", &f.frame);
        const RJPaintRecord* line = pass.recorder.find("stroke", &f.frame);
        ASSERT_NE(band, nullptr);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(band->color, RJColor(10, 20, 30, 0.8));
        EXPECT_DOUBLE_EQ(band->lineWidth, 6.0);
        EXPECT_EQ(line->color, RJColor(28, 137, 255, 1.0));
        EXPECT_DOUBLE_EQ(line->lineWidth, 1.0);
        const RJPaintRecord* rect = pass.recorder.find("addRect", &f.frame);
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->arguments, (std::vector<double>{0, 0, 60, 40}));
        EXPECT_GT(pass.recorder.count("stroke", f.first), 0u) << "the handles paint after the frame";
        EXPECT_GT(pass.recorder.count("stroke", f.last), 0u);
    }
    {
        f.frame.setHighlighted(false);
        RecordingPass pass;
        f.frame.paint(&pass.config, RJRect(-10, -10, 100, 100));
        EXPECT_EQ(pass.recorder.count("strokePreserve", &f.frame), 0u) << "no band unless highlighted";
        EXPECT_EQ(pass.recorder.count("stroke", &f.frame), 1u);
    }
    {
        f.frame.setHighlighted(true);
        f.frame.setOwnerUnknown(true);
        RecordingPass pass;
        f.frame.paint(&pass.config, RJRect(-10, -10, 100, 100));
        EXPECT_EQ(pass.recorder.count("strokePreserve", &f.frame), 0u) << "an unknown owner shows no band";
        const RJPaintRecord* line = pass.recorder.find("stroke", &f.frame);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->color, RJColor(188, 188, 188, 1.0));
        f.frame.setOwnerUnknown(false);
    }
    struct UseCaseRow
    {
        const char* label;
        std::vector<int> useCases;
        bool painted;
    };
    const UseCaseRow useCaseRows[] = {
        {"canvas", {0}, true},
        {"ER view only", {34}, true},
        {"printed page", {1}, false},
        {"navigator", {32}, false},
        {"presentation", {33}, false},
        {"ER view that also prints", {34, 1}, false},
        {"canvas and print", {0, 1}, true},
    };
    for (const UseCaseRow& row : useCaseRows)
    {
        SCOPED_TRACE(row.label);
        RJControl control;
        control.setUseCases(row.useCases);
        RecordingPass pass;
        pass.config.setControl(&control);
        f.frame.paint(&pass.config, RJRect(-10, -10, 100, 100));
        EXPECT_EQ(!pass.recorder.getRecords().empty(), row.painted);
    }
}
