#pragma once

// A diagram of the test host with helpers that put boxes and lines on it as the library adopts them.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_arrow.h>
#include <libyx/lines/yx_diagram_line.h>

#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter_recorder.h>

#include <gtest/gtest.h>

#include <vector>

/// The operations an object painted in one pass for a control with the given use cases.
inline std::vector<RJPaintRecord> yxTestPaintRecords(RJObject* object, std::vector<int> useCases = {0})
{
    RJControl control;
    control.setUseCases(useCases);
    RJPaintRecorder recorder;
    RJPaintConfig config;
    config.setControl(&control);
    config.setRecorder(&recorder);
    object->paint(&config, object->getBoundingRect());
    return recorder.recordsOf(object);
}

class LinesTest : public ::testing::Test
{
protected:
    LinesTest() : m_diagram(m_host.createDiagram())
    {
        // The canvas snaps dragged points when the workspace snaps: the tests' numbers are unsnapped.
        m_host.m_workspace->setIsSnapToGrid(false);
    }
    ~LinesTest() override { m_host.freeDiagram(m_diagram); }

    YXDiagramObject* addBox(const char* name, RJRect rect) { return yxTestAddObject(m_diagram, name, rect); }

    /// A line (or arrow) with the vertices given in diagram coordinates, adopted and front-most.
    template <class Line = YXDiagramLine> Line* addLine(const std::vector<RJPoint>& globalVertices)
    {
        auto* line = new Line();
        m_diagram->setupDiagramObject(line, false);
        m_diagram->addDiagramObject(line, false, true);
        line->setRect(RJRect(0, 0, 1, 1));
        line->assignVertices(line->obtainLocalVertices(globalVertices), false);
        return line;
    }

    std::vector<RJPoint> globalVertices(YXDiagramLine* line) { return line->obtainGlobalVertices(line->m_vertices); }
    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }

    YXTestHost m_host;
    YXDiagram* m_diagram;
};
