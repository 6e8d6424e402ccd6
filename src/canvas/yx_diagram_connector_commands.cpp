// YXDiagram: "Set As Connector" and "Reroute Connectors" as undo steps.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <libyx/iyx_diagram_delegate.h>

#include <libyx/lines/yx_diagram_line.h>

namespace
{
// One closure running the list in order, then the diagram's follow-up.
std::function<void()> runAll(std::vector<std::function<void()>> steps, std::function<void()> then)
{
    return [steps = std::move(steps), then = std::move(then)]
    {
        for (const auto& step : steps)
            if (step)
                step();
        then();
    };
}
} // namespace

void YXDiagram::setSelectedObjectAsConnector(bool asConnector)
{
    // A line that already is (or is not) a connector takes no part: its undo would give it the opposite
    // and let go of the ends it held. Objects without the flag take part (switching off, they let go of
    // the line ends they hold).
    std::set<YXDiagramObject*> selected;
    for (YXDiagramObject* object : m_selection->objects())
        if (object->obtainPropertyType(YXProperty::LineAsConnector) == YXPropertyType::None ||
            object->getPropertyValueBool(YXProperty::LineAsConnector) != asConnector)
            selected.insert(object);
    if (selected.empty())
        return;
    for (YXDiagramObject* object : selected)
        object->setPropertyValueBool(YXProperty::LineAsConnector, asConnector, false, false);
    auto setAll = [selected](bool value)
    {
        for (YXDiagramObject* object : selected)
            object->setPropertyValueBool(YXProperty::LineAsConnector, value, false, false);
    };
    std::vector<std::function<void()>> undo{[setAll, asConnector] { setAll(!asConnector); }};
    std::vector<std::function<void()>> redo{[setAll, asConnector] { setAll(asConnector); }};
    for (YXDiagramObject* object : selected)
    {
        if (asConnector)
            object->connectAll(undo, redo);
        else
            object->disconnectAll(undo, redo);
    }
    if (!m_delegate)
        return;
    std::unordered_set<void*> subjects;
    for (YXDiagramObject* object : selected)
        subjects.insert(object);
    auto refresh = [this] { handleSelectionChanged(); };
    handOnUndoAction(runAll(undo, refresh), runAll(redo, refresh), "Set As Connector", subjects);
}

void YXDiagram::rerouteConnectors(std::set<YXDiagramObject*> objects)
{
    if (objects.empty())
        return;
    std::vector<std::function<void()>> undo;
    std::vector<std::function<void()>> redo;
    std::unordered_set<void*> subjects;
    for (YXDiagramObject* object : objects)
    {
        auto* line = dynamic_cast<YXDiagramLine*>(object);
        if (!line)
            continue;
        std::function<void()> lineUndo;
        std::function<void()> lineRedo;
        line->prepareRerouteLine();
        line->rerouteLineHelper();
        line->finalizeRerouteLine(lineUndo, lineRedo, subjects);
        if (lineUndo)
            undo.push_back(lineUndo);
        if (lineRedo)
            redo.push_back(lineRedo);
    }
    if (undo.empty() || redo.empty() || !m_delegate)
        return;
    auto flush = [this] { repaintDirtyRect(getBoundingRect()); };
    handOnUndoAction(runAll(undo, flush), runAll(redo, flush), "Reroute Connectors", subjects);
}
