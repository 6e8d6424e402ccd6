// The C functions that present a diagram, end its presentation and open its ER view.

#include <libyx/yx_c_interface.h>

#include <libyx/canvas/c_interface/yx_c_interface_checks.h>
#include <libyx/canvas/yx_diagram.h>

extern "C" void yx_diagramBeginPresentation(YXDiagram* diagram, RJControl* control)
{
    if (diagram && yx_c_checks::isControlOfWorkspace(diagram->getWorkspace(), control))
        diagram->beginPresentation(control);
}

extern "C" void yx_diagramEndPresentation(YXDiagram* diagram)
{
    if (diagram)
        diagram->endPresentation();
}

extern "C" void yx_diagramOpenERDiagram(YXDiagram* diagram, RJControl* control)
{
    if (diagram && yx_c_checks::isControlOfWorkspace(diagram->getWorkspace(), control))
        diagram->openERDiagram(control);
}
