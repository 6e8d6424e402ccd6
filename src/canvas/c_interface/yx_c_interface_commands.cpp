// The C functions of the diagram commands (rename, remove, copy and cut, filter, pages) and of the
// object queries: each checks its pointers and calls one method.

#include <libyx/yx_c_interface.h>

#include <libyx/canvas/c_interface/yx_c_string.h>
#include <libyx/canvas/yx_diagram.h>
#include <libyx/foundation/yx_diagram_object.h>

extern "C" void yx_diagramRenameSelectedObject(YXDiagram* diagram)
{
    if (diagram)
        diagram->renameSelectedObject();
}

extern "C" void yx_diagramRemoveSelectedObjects(YXDiagram* diagram, bool fromModel)
{
    if (!diagram)
        return;
    // The two removals differ in reach: one also takes the objects out of the model, the other
    // leaves the model as it is.
    if (fromModel)
        diagram->removeSelectedObjectsFromDiagramAndModel();
    else
        diagram->removeSelectedObjectsFromDiagramOnly();
}

extern "C" void yx_diagramCopySelectedObjects(YXDiagram* diagram, bool cut)
{
    if (diagram)
        diagram->copySelectedObjects(cut);
}

extern "C" void yx_diagramRefreshFilteredObjects(YXDiagram* diagram, const char* filter)
{
    // A null filter is passed on as empty text, so the method never receives a null pointer.
    if (diagram)
        diagram->refreshFilteredObjects(filter ? filter : "");
}

extern "C" void yx_diagramGotoPreviousFilteredObject(YXDiagram* diagram)
{
    if (diagram)
        diagram->gotoPreviousFilteredObject();
}

extern "C" void yx_diagramGotoNextFilteredObject(YXDiagram* diagram)
{
    if (diagram)
        diagram->gotoNextFilteredObject();
}

extern "C" void yx_diagramObtainPagesDimension(YXDiagram* diagram, int32_t* columns, int32_t* rows)
{
    // All three pointers are tested before anything is written: the host gets both numbers or
    // neither.
    if (!diagram || !columns || !rows)
        return;
    // The method fills plain int variables, while the host's are int32_t, so the values go through
    // locals that start at 0.
    int c = 0;
    int r = 0;
    diagram->obtainPagesDimension(c, r);
    *columns = c;
    *rows = r;
}

extern "C" void yx_diagramSetPagesDimension(YXDiagram* diagram, int32_t columns, int32_t rows)
{
    if (diagram)
        diagram->setPagesDimension(columns, rows);
}

extern "C" int32_t yx_diagramObjectObtainObjectType(YXDiagramObject* object)
{
    // A null object answers 0, so a host that must tell the two apart has to test its pointer
    // first.
    return object ? static_cast<int32_t>(object->getObjectType()) : 0;
}

extern "C" void yx_diagramObjectObtainName(YXDiagramObject* object, char** name)
{
    // A null object still yields a heap copy, of empty text. The host can therefore free the
    // result in the same way in both cases.
    if (name)
        *name = yxCreateCString(object ? object->obtainDisplayName() : std::string());
}

extern "C" bool yx_diagramObjectObtainIsRenamable(YXDiagramObject* object)
{
    // The lock is tested before the kind of object: a locked object reads as not renamable even
    // where its kind could be renamed.
    return object && !object->isLocked() && object->isRenamable();
}

extern "C" bool yx_diagramObjectObtainSelected(YXDiagramObject* object)
{
    return object && object->getSelected();
}

extern "C" bool yx_diagramObjectObtainIsLocked(YXDiagramObject* object)
{
    return object && object->isLocked();
}

extern "C" bool yx_diagramObjectObtainIsLockable(YXDiagramObject* object)
{
    return object && object->isLockable();
}

extern "C" bool yx_diagramObjectObtainIsVisible(YXDiagramObject* object)
{
    // Null counts as visible here, whereas the other yes-or-no queries on an object answer false
    // for it.
    return !object || object->getVisible();
}
