// The C functions through which the host asks a diagram for the menus of its object list: the
// right-click menu of an object (or of the diagram), and the menu for a drop on a layer too small.

#include <libyx/yx_c_interface.h>

#include "yx_c_interface_checks.h"

#include <libyx/canvas/yx_diagram.h>
#include <libyx/foundation/yx_diagram_object.h>

extern "C" YXMenuContext* yx_diagramObtainMenuContext(YXDiagram* diagram, YXDiagramObject* object)
{
    if (!diagram || !yx_c_checks::isTopLevelOrObjectOfDiagram(diagram, object))
        return nullptr;
    diagram->constructRightClickMenu(object ? static_cast<RJObject*>(object) : diagram, nullptr, nullptr);
    return diagram->getMenuContext();
}

extern "C" YXMenuContext* yx_diagramObtainReorderMenuContext(YXDiagram* diagram, YXDiagramObject* target,
                                                             int32_t index)
{
    if (!diagram || !yx_c_checks::isObjectOfDiagram(diagram, target))
        return nullptr;
    return diagram->obtainReorderMenuContext(target, index);
}
