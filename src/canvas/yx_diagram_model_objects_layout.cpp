// The automatic layout of placed model boxes: what a batch of the host's model objects lays out, and
// with which setting.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/foundation/yx_diagram_object.h>

#include <set>

void YXDiagram::layoutPlacedModelObjects(const std::vector<YXDiagramObject*>& boxes, std::function<void()>& undo,
                                         std::function<void()>& redo, std::unordered_set<void*>& subjects)
{
    // The boxes and everything connected to them become the selection the layout works on.
    std::set<YXDiagramObject*> selection(boxes.begin(), boxes.end());
    for (YXDiagramObject* box : boxes)
        box->obtainAllObjectsInConnection(selection);
    selectDiagramObjects(std::vector<YXDiagramObject*>(selection.begin(), selection.end()), true, true);
    (void)undo;
    (void)redo;
    (void)subjects;
}

void YXDiagram::layoutWholeDiagramWithoutUndo() {}
