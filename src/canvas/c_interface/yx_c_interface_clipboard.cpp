// The C functions of pasting, printing and the zoom menu: each checks its pointers and calls one method.

#include <libyx/yx_c_interface.h>

#include <libyx/canvas/c_interface/yx_c_interface_checks.h>
#include <libyx/canvas/c_interface/yx_c_string.h>
#include <libyx/canvas/yx_diagram.h>
#include <libyx/commands/yx_present_diagram.h>

#include <rj/rj_control.h>

#include <vector>

// The block is passed on exactly as the host gave it; a null diagram makes the call do nothing.
extern "C" void yx_diagramPasteDiagramObjectsToDiagram(YXDiagram* diagram, void* data, int length, bool atClickedPoint)
{
    if (diagram)
        diagram->pasteDiagramObjectsToDiagram(data, length, atClickedPoint);
}

extern "C" void yx_diagramPasteTextToDiagram(YXDiagram* diagram, const char* text, bool atClickedPoint)
{
    if (diagram)
        diagram->pasteTextToDiagram(text, atClickedPoint);
}

// Gives the host a heap copy of the path, which it frees with yx_freeString. A null extension
// counts as empty text. With a null diagram `*out` is left as it was, so a host should set it
// beforehand.
extern "C" void yx_diagramObtainPasteImagePath(YXDiagram* diagram, const char* extension, char** out)
{
    if (diagram && out)
        *out = yxCreateCString(diagram->obtainPasteImagePath(extension ? extension : ""));
}

extern "C" void yx_diagramPasteImagesToDiagram(YXDiagram* diagram, const char* const* paths, size_t count,
                                               bool atClickedPoint)
{
    // A null list is accepted only with a count of 0 and then acts as an empty one; null with a
    // count of 3 is refused before the pointer is read.
    if (!diagram || (!paths && count != 0))
        return;
    // Only the pointers are copied, not the characters, so the host's strings must stay valid
    // until the call returns.
    std::vector<const char*> list;
    if (paths)
        list.assign(paths, paths + count);
    diagram->pasteImagesToDiagram(&list, atClickedPoint);
}

extern "C" bool yx_diagramPrint(YXDiagram* diagram)
{
    return diagram && diagram->print();
}

extern "C" bool yx_diagramPrintPDF(YXDiagram* diagram, const char* path)
{
    return diagram && path && diagram->printPDF(path);
}

extern "C" bool yx_diagramPrintPNG(YXDiagram* diagram, const char* path)
{
    return diagram && path && diagram->printPNG(path);
}

extern "C" bool yx_diagramPrintJPG(YXDiagram* diagram, const char* path)
{
    return diagram && path && diagram->printJPG(path);
}

extern "C" bool yx_diagramPrintSVG(YXDiagram* diagram, const char* path)
{
    return diagram && path && diagram->printSVG(path);
}

extern "C" YXMenuContext* yx_diagramObtainZoomMenuContext(YXDiagram* diagram, RJControl* control)
{
    // A null control is allowed and selects the diagram's own menu; only a control that is given
    // has to belong to the workspace.
    if (!diagram || (control && !yx_c_checks::isControlOfWorkspace(diagram->getWorkspace(), control)))
        return nullptr;
    auto* presentation = control ? dynamic_cast<YXPresentDiagram*>(control->getActiveDiagram()) : nullptr;
    // A control may be showing the presentation of another diagram. Its zoom menu would act on the
    // wrong view, so the request then falls through to the diagram itself.
    if (presentation && presentation->getSourceYXDiagram() == diagram)
    {
        // The menu is built first and read afterwards, from the same object: the context belongs
        // to the presentation here and to the diagram below.
        presentation->constructZoomMenu(nullptr, nullptr, nullptr);
        return presentation->getMenuContext();
    }
    diagram->constructZoomMenu(nullptr, nullptr, nullptr);
    return diagram->getMenuContext();
}
