// The diagram's side of the automatic layout: choosing and running the layout, fitting the page grid,
// the "Auto Layout" undo step and putting a recorded state back.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/auto_layout/yx_diagram_auto_layout_state.h>

#include <libyx/canvas/printing/yx_diagram_print_state.h>

#include <libyx/iyx_diagram_delegate.h>

#include <libyx/canvas/yx_diagram_page_limits.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/layout/yx_auto_layout.h>
#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/lines/yx_diagram_line.h>

#include <utility>

namespace
{
// The recorded state of the diagram before or after a run.
struct LayoutState
{
    YXDiagramSizeInfo size;
    std::vector<YXDiagramObjectSetRectInfo> objects;
    std::vector<YXDiagramLineSetVerticesInfo> lines;
};

void addRecordSubjects(const LayoutState& state, std::unordered_set<void*>& subjects)
{
    for (const YXDiagramObjectSetRectInfo& record : state.objects)
    {
        if (!record.object)
            continue;
        subjects.insert(record.object);
        record.object->obtainMoveInConnectionSubjects(subjects);
    }
    for (const YXDiagramLineSetVerticesInfo& record : state.lines)
    {
        if (!record.line)
            continue;
        subjects.insert(record.line);
        record.line->obtainMoveInConnectionSubjects(subjects);
    }
}
} // namespace

bool YXDiagram::attemptAutoLayout(YXAutoLayoutKind kind, const YXDiagramAutoLayoutSetting& setting,
                                  std::unique_ptr<YXAutoLayout>& layout,
                                  const std::function<void(YXAutoLayout&)>& recordBefore, bool& threw)
{
    // The previous layout object is gone completely before the next one is made.
    layout.reset();
    try
    {
        layout =
            m_autoLayout->factory() ? m_autoLayout->factory()(this, kind) : yxCreateAutoLayout(this, kind);
        if (!layout)
            return false;
        recordBefore(*layout);
        return layout->autoLayout(setting.resizeDiagram, setting.resetObjectSizes, m_autoLayout->spacing(),
                                  m_autoLayout->level(), setting.objectsSelected);
    }
    catch (...)
    {
        threw = true;
        return false;
    }
}

bool YXDiagram::autoLayoutObjects(YXDiagramAutoLayoutSetting setting, bool recordUndo, bool registerStep,
                                  std::function<void()>& undo, std::function<void()>& redo,
                                  std::unordered_set<void*>& subjects)
{
    if (recordUndo)
    {
        m_autoLayout->setSpacingAndLevel(setting.spacing, setting.level);
    }
    // The state before is recorded once, before the first run: undo after a failed planarization run and
    // the simple layout goes back to where everything was, and a run that throws is taken back.
    LayoutState before;
    bool recorded = false;
    std::unique_ptr<YXAutoLayout> layout;
    bool threw = false;
    bool succeeded = false;
    const std::function<void(YXAutoLayout&)> recordBefore = [&before, &recorded](YXAutoLayout& made)
    {
        if (recorded)
            return;
        made.obtainDiagramAndObjectInfo(before.size, before.objects, before.lines);
        recorded = true;
    };
    auto attempt = [&](YXAutoLayoutKind kind) { return attemptAutoLayout(kind, setting, layout, recordBefore, threw); };
    try
    {
        YXWorkspace* workspace = obtainWorkspace();
        if (workspace && workspace->getIsAutoLayoutEnabled())
            succeeded = attempt(YXAutoLayoutKind::Planarization);
        if (!succeeded)
            succeeded = attempt(YXAutoLayoutKind::Simple);
        if (!succeeded && threw && recorded)
        {
            // Nothing stays half moved by a layout that ended by an exception when none succeeded.
            layout.reset();
            applyDiagramLayout(before.size, before.objects, before.lines);
            handleSelectionChanged();
            flushDirtyRect();
        }

        if (!recordUndo)
        {
            layout.reset();
            if (setting.resizeDiagram)
            {
                std::function<void()> pageUndo;
                std::function<void()> pageRedo;
                std::unordered_set<void*> pageSubjects;
                adjustDiagramSizeToContainAllDiagramObjects(pageUndo, pageRedo, pageSubjects);
            }
            return succeeded;
        }
        if (!succeeded)
            return false;

        std::function<void()> pageUndo;
        std::function<void()> pageRedo;
        if (setting.resizeDiagram)
        {
            std::unordered_set<void*> pageSubjects;
            adjustDiagramSizeToContainAllDiagramObjects(pageUndo, pageRedo, pageSubjects);
        }
        LayoutState after;
        layout->obtainDiagramAndObjectInfo(after.size, after.objects, after.lines);
        layout.reset();
        handleSelectionChanged();
        flushDirtyRect();

        subjects.insert(static_cast<YXDiagram*>(this));
        addRecordSubjects(before, subjects);
        undo = [this, before, pageUndo]()
        {
            applyDiagramLayout(before.size, before.objects, before.lines);
            if (pageUndo)
                pageUndo();
            handleSelectionChanged();
            flushDirtyRect();
        };
        redo = [this, after = std::move(after), pageRedo]()
        {
            applyDiagramLayout(after.size, after.objects, after.lines);
            if (pageRedo)
                pageRedo();
            handleSelectionChanged();
            flushDirtyRect();
        };
        if (registerStep && m_delegate)
            handOnUndoAction(undo, redo, "Auto Layout", subjects);
        return true;
    }
    catch (...)
    {
        // Out of memory while recording: the host's call still returns.
        return false;
    }
}

void YXDiagram::applyDiagramLayout(YXDiagramSizeInfo sizeInfo, std::vector<YXDiagramObjectSetRectInfo> objectRects,
                                   std::vector<YXDiagramLineSetVerticesInfo> lineVertices)
{
    m_print->pagesSize() = sizeInfo.pages;
    setRectByPaperAndPages();
    for (const YXDiagramObjectSetRectInfo& record : objectRects)
    {
        if (!record.object)
            continue;
        record.object->invalidate();
        record.object->setRect(record.rect);
        record.object->invalidate();
    }
    for (const YXDiagramLineSetVerticesInfo& record : lineVertices)
    {
        auto* line = dynamic_cast<YXDiagramLine*>(record.line);
        if (!line)
            continue;
        auto* connector = dynamic_cast<YXDiagramConnector*>(line);
        // A line that has its recorded route already is left alone: assigning it again places its ends on
        // their objects anew, and an end placed otherwise (on an outline, by a handle) may move by a unit.
        if (line->getGlobalPointsByObjectPoints(line->m_vertices, false) == record.vertices &&
            (!connector || (static_cast<int32_t>(connector->m_vertexMode) == record.vertexMode &&
                            static_cast<int32_t>(connector->m_startAxis) == record.startAxis)))
            continue;
        if (connector)
        {
            connector->m_vertexMode = static_cast<YXConnectorVertexMode>(record.vertexMode);
            connector->m_startAxis = static_cast<YXAxis>(record.startAxis);
        }
        line->assignVertices(line->getObjectPointsByGlobalPoints(record.vertices, false), false);
    }
}

std::vector<int> YXDiagram::autoLayoutSettingDebug() const
{
    const int digits = m_debugProperties[4];
    return {m_debugProperties[1], m_debugProperties[2], digits / 1000 % 10, digits / 100 % 10, digits / 10 % 10,
            digits % 10};
}

void YXDiagram::adjustDiagramSizeToContainAllDiagramObjects(std::function<void()>& undo,
                                                            std::function<void()>& redo,
                                                            std::unordered_set<void*>& subjects)
{
    const RJSize old = m_print->pagesSize();
    // From nothing: the grid that just holds every object, smaller than before when objects moved in.
    RJSize fitted(0, 0);
    setSuitablePagesSizeToContainAllDiagramObjects(YXSizeExpandDirection::Both, m_print->paperSize(), fitted);
    fitted = RJSize(yx_page_limits::clampPages(fitted.width), yx_page_limits::clampPages(fitted.height));
    m_print->pagesSize() = fitted;
    setRectByPaperAndPages();
    undo = [this, old]()
    {
        m_print->pagesSize() = old;
        setRectByPaperAndPages();
    };
    redo = [this, fitted]()
    {
        m_print->pagesSize() = fitted;
        setRectByPaperAndPages();
    };
    subjects.insert(static_cast<YXDiagram*>(this));
}
