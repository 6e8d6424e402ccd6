// The automatic layout of placed model boxes: what a batch of the host's model objects lays out, and
// with which setting. Both use the diagram's own spacing and level.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/auto_layout/yx_diagram_auto_layout_state.h>

#include <libyx/foundation/yx_diagram_object.h>

#include <set>

namespace
{
// The diagram grows to hold the result and every box takes its automatic size first.
YXDiagramAutoLayoutSetting placementSetting(int spacing, int level, bool objectsSelected)
{
    YXDiagramAutoLayoutSetting setting;
    setting.resizeDiagram = true;
    setting.resetObjectSizes = true;
    setting.spacing = spacing;
    setting.level = level;
    setting.objectsSelected = objectsSelected;
    return setting;
}
} // namespace

void YXDiagram::layoutPlacedModelObjects(const std::vector<YXDiagramObject*>& boxes, std::function<void()>& undo,
                                         std::function<void()>& redo, std::unordered_set<void*>& subjects)
{
    // The boxes and everything connected to them become the selection the layout works on.
    std::set<YXDiagramObject*> selection(boxes.begin(), boxes.end());
    for (YXDiagramObject* box : boxes)
        box->obtainAllObjectsInConnection(selection);
    selectDiagramObjects(std::vector<YXDiagramObject*>(selection.begin(), selection.end()), true, true);
    autoLayoutObjects(placementSetting(m_autoLayout->spacing(), m_autoLayout->level(), true), true, false,
                      undo, redo, subjects);
}

void YXDiagram::layoutWholeDiagramWithoutUndo()
{
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    autoLayoutObjects(placementSetting(m_autoLayout->spacing(), m_autoLayout->level(), false), false, false,
                      undo, redo, subjects);
}
