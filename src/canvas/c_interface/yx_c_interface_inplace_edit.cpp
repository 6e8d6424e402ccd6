// The diagram functions of the C interface for the host's in-place editor and the zoom mode after a
// manual zoom: each checks its arguments and calls one method.

#include <libyx/yx_c_interface.h>

#include <rj/rj_control.h>

#include <libyx/yx_show_inplace_edit_info.h>

#include <libyx/canvas/c_interface/yx_c_interface_checks.h>
#include <libyx/canvas/yx_diagram.h>
#include <libyx/commands/yx_present_diagram.h>

extern "C" void yx_diagramInplaceEditObtainControlRect(YXDiagram* diagram, const char* text, int* x, int* y,
                                                      int* width, int* height)
{
    if (!diagram || !x || !y || !width || !height)
        return;
    diagram->inplaceEditObtainControlRect(text ? text : "", *x, *y, *width, *height);
}

extern "C" void yx_diagramInplaceEditUpdateText(YXDiagram* diagram, const char* text, int32_t action)
{
    if (!diagram)
        return;
    // Every value is a verdict: 2 cancels, any other applies.
    diagram->inplaceEditUpdateText(text ? text : "", static_cast<YXInplaceEditUpdateTextActionType>(action));
}

extern "C" void yx_diagramInplaceEditNavigatePrevious(YXDiagram* diagram)
{
    if (diagram)
        diagram->inplaceEditNavigatePrevious();
}

extern "C" void yx_diagramInplaceEditNavigateNext(YXDiagram* diagram)
{
    if (diagram)
        diagram->inplaceEditNavigateNext();
}

extern "C" void yx_diagramResetDiagramZoomMode(YXDiagram* diagram, RJControl* control, bool keep)
{
    if (!diagram || !control || !yx_c_checks::isControlOfWorkspace(diagram->getWorkspace(), control) || keep)
        return;
    // The mode only: nothing is applied, the control keeps its scale.
    auto* view = dynamic_cast<YXPresentDiagram*>(control->getActiveDiagram());
    if (view && view->getSourceYXDiagram() == diagram)
    {
        view->resetDiagramZoomMode(keep);
        return;
    }
    diagram->resetDiagramZoomMode(keep);
}
