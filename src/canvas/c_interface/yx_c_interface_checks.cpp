#include <libyx/canvas/c_interface/yx_c_interface_checks.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_workspace.h>
#include <rj/rj_control.h>

namespace yx_c_checks
{
bool isObjectOfDiagram(YXDiagram* diagram, const YXDiagramObject* object)
{
    // By address among the diagram's own objects: the host's pointer may belong to another diagram or
    // be freed already.
    return diagram && diagram->isListedObject(object);
}

bool isDiagramOfWorkspace(YXWorkspace* workspace, const RJDiagram* diagram)
{
    if (!workspace || !diagram || !workspace->containDiagram(diagram))
        return false;
    return dynamic_cast<const YXDiagram*>(diagram) != nullptr;
}

bool isControlOfWorkspace(YXWorkspace* workspace, const RJControl* control)
{
    if (!workspace || !control)
        return false;
    return workspace->containControl(control) || !control->getContext();
}
} // namespace yx_c_checks
