// Geometry at the ends of the int range: a note placed or sized there, a padding that large, a control
// origin or a mouse event there. Each case is laid out, painted, hit by the pointer and written; the
// sanitizer build turns any overflow into a failure.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/shapes/yx_diagram_note.h>

#include <rj/rj_render.h>

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>

namespace
{

struct Extreme
{
    const char* label;
    RJRect rect;
    RJPadding padding;
    RJPoint origin;
    RJControlPoint pointer;
    RJRect stored; // the note's rectangle as a copy reads it back
};

void exercise(const Extreme& row)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    YXTestControl control(host.m_workspace.get(), diagram);
    auto* note = new YXDiagramNote();
    diagram->setupDiagramObject(note, true);
    note->setRect(row.rect);
    note->setPadding(row.padding);
    diagram->addDiagramObject(note, true, true);
    control.setDiagramOrigin(row.origin);
    diagram->verifyLayout();
    const std::string path = (std::filesystem::temp_directory_path() / "yx_overflow.png").string();
    rjRenderControlToPNG(&control, path);
    std::filesystem::remove(path);
    for (RJEventType type : {RJEventTypeMouseMoved, RJEventTypeLeftMouseDown, RJEventTypeLeftMouseDragged,
                             RJEventTypeLeftMouseUp, RJEventTypeDoubleClick})
        control.sendMouseEvent(type, row.pointer);
    control.sendMouseEvent(RJEventTypeMouseMoved, RJControlPoint(10, 10));
    diagram->selectDiagramObject(note, true, true, true);
    diagram->handleSelectionChanged();
    diagram->verifyLayout();
    rjRenderControlToPNG(&control, path);
    std::filesystem::remove(path);
    const std::string text = diagram->obtainJsonString();
    YXDiagram* copy = host.createDiagram();
    YXJsonObjectFactory factory;
    EXPECT_TRUE(copy->loadJsonString(text, &factory));
    ASSERT_EQ(copy->getRawChildren().size(), 1u);
    EXPECT_EQ(copy->getRawChildren()[0]->getRect(), row.stored);
}
} // namespace

TEST(GeometryOverflow, ExtremeRectanglesPaddingsOriginsAndPointersStayInRange)
{
    // What a copy reads lies inside the diagram: left of it moves in, beyond the 100 pages' room moves back.
    const Extreme rows[] = {
        {"note at x = INT_MIN", RJRect(INT_MIN, 10, 100, 50), RJPadding(), RJPoint(), RJControlPoint(10, 10),
         RJRect(0, 10, 100, 50)},
        {"note near INT_MAX with width 1000", RJRect(2147483600, 10, 1000, 50), RJPadding(), RJPoint(),
         RJControlPoint(10, 10), RJRect(83210, 10, 1000, 50)},
        // The press and drag on the note let the canvas correct it into the content area.
        {"note of INT_MAX by INT_MAX", RJRect(10, 10, INT_MAX, INT_MAX), RJPadding(), RJPoint(),
         RJControlPoint(10, 10), RJRect(10, 10, 842, 595)},
        {"padding INT_MAX", RJRect(10, 10, 100, 50), RJPadding(INT_MAX, INT_MAX, INT_MAX, INT_MAX), RJPoint(),
         RJControlPoint(10, 10), RJRect(10, 10, 100, 50)},
        {"origin at (INT_MAX, INT_MIN)", RJRect(10, 10, 100, 50), RJPadding(), RJPoint(INT_MAX, INT_MIN),
         RJControlPoint(10, 10), RJRect(10, 10, 100, 50)},
        {"pointer at (INT_MAX, INT_MIN)", RJRect(10, 10, 100, 50), RJPadding(), RJPoint(),
         RJControlPoint(INT_MAX, INT_MIN), RJRect(10, 10, 100, 50)},
    };
    for (const Extreme& row : rows)
    {
        SCOPED_TRACE(row.label);
        exercise(row);
    }
}
