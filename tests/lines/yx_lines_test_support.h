#pragma once

// A diagram of the test host with helpers that put boxes and lines on it as the library adopts them.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_arrow.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/foundation/yx_undo_object_json_reader.h>
#include <libyx/foundation/yx_undo_object_json_writer.h>

#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter_recorder.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

/// Records one paint pass of the object (and of what it paints) for a control with the given use cases.
inline void yxTestPaint(RJObject* object, RJPaintRecorder& recorder, std::vector<int> useCases = {0})
{
    RJControl control;
    control.setUseCases(useCases);
    RJPaintConfig config;
    config.setControl(&control);
    config.setRecorder(&recorder);
    object->paint(&config, object->getBoundingRect());
}

/// The operations an object painted in one pass for a control with the given use cases.
inline std::vector<RJPaintRecord> yxTestPaintRecords(RJObject* object, std::vector<int> useCases = {0})
{
    RJPaintRecorder recorder;
    yxTestPaint(object, recorder, std::move(useCases));
    return recorder.recordsOf(object);
}

/// The object-state snapshot of a line, and its loading back.
inline std::string snapshotOf(YXDiagramLine* line)
{
    YXUndoObjectJsonWriter writer;
    writer.beginWriteObjectJson();
    line->constructUndoObjectJsonHelper(YXUndoCustomUseCase::ObjectState, writer);
    writer.endWriteObjectJson();
    std::vector<std::string*> texts = writer.outputObjectJsons();
    std::string text = texts.empty() ? std::string() : *texts.front();
    for (std::string* t : texts)
        delete t;
    return text;
}

inline void restore(YXDiagramLine* line, const std::string& text)
{
    std::string copy = text;
    YXUndoObjectJsonReader reader({&copy});
    line->loadFromUndoObjectJsonHelper(YXUndoCustomUseCase::ObjectState, reader, reader.obtainObjectJson(0));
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
