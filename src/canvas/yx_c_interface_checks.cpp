#include <libyx/canvas/yx_c_interface_checks.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <rj/rj_control.h>

namespace yx_c_checks
{
bool isObjectOfDiagram(YXDiagram* diagram, const YXDiagramObject* object)
{
    if (!diagram || !object)
        return false;
    // The diagram's own objects are walked and compared by address: the host's pointer may belong to
    // another diagram or be freed already.
    bool found = false;
    for (YXDiagramObject* top : diagram->getRawChildren())
    {
        if (top == object)
            return true;
        top->forEachRawChildren([object, &found](YXDiagramObject* member) { found = found || member == object; },
                                true);
        if (found)
            return true;
    }
    return false;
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
