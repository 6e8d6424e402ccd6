// The workspace functions of the C interface: each tests its first pointer and calls one method.

#include <libyx/yx_c_interface.h>

#include <libyx/canvas/yx_workspace.h>

// C linkage keeps the function's name unmangled, so that a host written in C can link to it.
extern "C" void yx_workspaceSetTheme(YXWorkspace* workspace, YXTheme theme)
{
    if (!workspace)
        return;
    workspace->setTheme(theme);
}

extern "C" void yx_workspaceSetSnapToGrid(YXWorkspace* workspace, bool snap)
{
    if (!workspace)
        return;
    workspace->setIsSnapToGrid(snap);
}

extern "C" void yx_workspaceSetShowGridLine(YXWorkspace* workspace, bool show)
{
    if (!workspace)
        return;
    workspace->setIsShowGridLine(show);
}

extern "C" void yx_workspaceSetShowPageBorder(YXWorkspace* workspace, bool show)
{
    if (!workspace)
        return;
    workspace->setIsShowPageBorder(show);
}

extern "C" void yx_workspaceSetShowForeignKeyNames(YXWorkspace* workspace, bool show)
{
    if (!workspace)
        return;
    workspace->setIsShowForeignKeyNames(show);
}

// The order is kept by the workspace, not here: a diagram's getObjectListSortBy asks the workspace
// for it at every call.
extern "C" void yx_workspaceSetDiagramObjectListSortBy(YXWorkspace* workspace,
                                                       YXDiagramObjectListSortBy sortBy)
{
    if (!workspace)
        return;
    workspace->setDiagramObjectListSortBy(sortBy);
}

// Context and callback are handed on as given; neither is tested for null here.
extern "C" bool yx_workspaceRegisterCallback(YXWorkspace* workspace, void* context,
                                             YXMessageCallback callback)
{
    if (workspace)
        workspace->registerYXCallback(context, callback);
    // The answer is fixed and does not depend on the registration: it is true for a null workspace
    // too, where nothing is registered.
    return true;
}

// Only the workspace is tested. The two controls and the diagram go on as the host gave them, so a
// null among them reaches navigatorSetActiveDiagram.
extern "C" void yx_workspaceNavigatorSetActiveDiagram(YXWorkspace* workspace, RJControl* navigatorControl,
                                                      RJDiagram* diagram, RJControl* targetControl)
{
    if (!workspace)
        return;
    workspace->navigatorSetActiveDiagram(navigatorControl, diagram, targetControl);
}
