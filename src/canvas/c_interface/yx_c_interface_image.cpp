// The picture functions of the C interface: each checks its arguments and calls one method.

#include <libyx/yx_c_interface.h>

#include <libyx/canvas/c_interface/yx_c_interface_checks.h>
#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_workspace.h>

#include <vector>

extern "C" void yx_diagramCreateDiagramImage(YXDiagram* diagram, const char* const* paths, size_t count,
                                             RJControl* control)
{
    if (!diagram || (!paths && count != 0))
        return;
    if (control && !yx_c_checks::isControlOfWorkspace(diagram->getWorkspace(), control))
        return;
    std::vector<const char*> list;
    if (paths)
        list.assign(paths, paths + count);
    diagram->createDiagramImage(&list, RJPoint(0, 0), control, false);
}
