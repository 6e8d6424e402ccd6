// The diagram functions of the C interface for the object list, z-order and selection: each checks its
// arguments (objects must be the diagram's own) and calls one method.

#include <libyx/yx_c_interface.h>

#include <rj/rj_color.h>

#include <libyx/canvas/c_interface/yx_c_interface_checks.h>
#include <libyx/canvas/yx_diagram.h>

using yx_c_checks::isObjectOfDiagram;
using yx_c_checks::isTopLevelOrObjectOfDiagram;

namespace
{
// A drop row of `target`'s list: 0 (the front) to the row count (the back), or -1 for the back.
bool isDropRow(YXDiagram* diagram, YXDiagramObject* target, int index)
{
    // Both limits are included: for a list of 3 rows, -1 to 3 pass while -2 and 4 are refused. The
    // diagram and the target must have been checked before, since both are used here. The count is
    // asked with false, unlike in the listing functions below, which pass true.
    return index >= -1 && index <= diagram->obtainObjectListCount(target, false);
}
} // namespace

extern "C" int yx_diagramObtainObjectListCount(YXDiagram* diagram, YXDiagramObject* parent)
{
    // A null parent asks for the top level. A parent from elsewhere reads as an empty list, so a
    // host looping over the count simply finds nothing.
    if (!diagram || !isTopLevelOrObjectOfDiagram(diagram, parent))
        return 0;
    return diagram->obtainObjectListCount(parent, true);
}

extern "C" YXDiagramObject* yx_diagramObtainObjectListObject(YXDiagram* diagram, YXDiagramObject* parent,
                                                             int index)
{
    if (!diagram || !isTopLevelOrObjectOfDiagram(diagram, parent))
        return nullptr;
    return diagram->obtainObjectListObject(parent, index, true);
}

extern "C" void yx_diagramObjectSetName(YXDiagram* diagram, YXDiagramObject* object, const char* name)
{
    // The check also refuses a null diagram and a null object, so no separate tests are needed.
    if (!isObjectOfDiagram(diagram, object))
        return;
    diagram->objectSetName(object, name ? name : "");
}

extern "C" void yx_diagramObjectSetSelected(YXDiagram* diagram, YXDiagramObject* object, bool* selected,
                                            bool notify)
{
    // The flag comes by pointer but is only read: the host's variable is not updated with the
    // resulting state.
    if (!selected || !isObjectOfDiagram(diagram, object))
        return;
    diagram->objectSetSelected(object, *selected, notify);
}

extern "C" void yx_diagramObjectSetIsLocked(YXDiagram* diagram, YXDiagramObject* object, bool locked)
{
    if (!isObjectOfDiagram(diagram, object))
        return;
    diagram->objectSetIsLocked(object, locked);
}

extern "C" bool yx_diagramSelectedObjectsObtainIsReorderable(YXDiagram* diagram, YXDiagramObject* target,
                                                             int index)
{
    // The row test must come last, because it calls into the diagram and hands it the target; the
    // tests before it stop the expression when either is unusable.
    if (!diagram || !isTopLevelOrObjectOfDiagram(diagram, target) || !isDropRow(diagram, target, index))
        return false;
    return diagram->selectedObjectsObtainIsReorderable(target, index);
}

extern "C" void yx_diagramUpdateSelectedObjectsZOrder(YXDiagram* diagram, YXDiagramObject* target, int index)
{
    // The same tests as in the query above, so a drop refused there for its arguments is refused
    // here too, even if the host did not ask first.
    if (!diagram || !isTopLevelOrObjectOfDiagram(diagram, target) || !isDropRow(diagram, target, index))
        return;
    diagram->updateSelectedObjectsZOrder(target, index);
}

extern "C" void yx_diagramHandleSelectionChanged(YXDiagram* diagram)
{
    if (!diagram)
        return;
    diagram->handleSelectionChanged();
    // Flushing comes second so that what the selection change marked dirty goes out within the
    // same call.
    diagram->flushDirtyRect();
}

extern "C" void yx_diagramSelectAllObjects(YXDiagram* diagram)
{
    if (!diagram)
        return;
    diagram->selectAllObjects();
}

extern "C" void yx_diagramUnselectAllObjects(YXDiagram* diagram)
{
    if (!diagram)
        return;
    // The host's call passes false where the canvas's own mouse responders pass true.
    diagram->deselectAllObjects(false);
}

extern "C" void yx_diagramFocusOnObject(YXDiagram* diagram, YXDiagramObject* object, bool onlyWhenHidden)
{
    if (!isObjectOfDiagram(diagram, object))
        return;
    diagram->focusOnObject(object, onlyWhenHidden);
}

extern "C" void yx_diagramSetSelectedObjectsColor(YXDiagram* diagram, const RJColor* color)
{
    if (!diagram || !color)
        return;
    diagram->setSelectedObjectsColor(*color);
}

extern "C" void yx_diagramSetSelectedObjectsToDefaultColor(YXDiagram* diagram)
{
    if (!diagram)
        return;
    diagram->setSelectedObjectsToDefaultColor();
}

extern "C" void yx_diagramObtainFirstSelectedObjectColor(YXDiagram* diagram, RJColor* color)
{
    if (!color)
        return;
    *color = RJColor();
    // The colour already holds a default RJColor by now, so a null diagram still gives the host a
    // defined value instead of whatever its variable held.
    if (!diagram)
        return;
    *color = diagram->obtainFirstSelectedObjectColor();
}
